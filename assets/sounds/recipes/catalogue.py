"""Every sound file: its recipe and its level. Run through tools/make_sounds.

The words come first: every line stands 10 dB over the music while it plays, so the music is
quiet and the lines are as loud as their peaks allow.

The mixer adds its channels, so the peaks are a budget. Wherever sounds meet, their sum should stay
under 0.79 (-2 dBFS), where the mixer's limiter would start, which keeps the true peak under 0.89
(-1 dB). The music, played at 0.7, takes 0.13 of full scale. A line said alone may take 0.5; those
that the game says over each other take less: the fridge's tins (a word every half second, with a
jingle each, and a jingle and two clicks at the last), three guitars tuned in one quick stroke
(three pegs and three words of praise a few frames apart, and on release three jingles in unison),
and the bath's five quick "Perfect!"s. tools/hear_praise measures all of this in play.
"""

import sys
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

import effects
import jingles
import mp3
import music
import voice
from studio import fade, levelled

FOLDER = Path(__file__).resolve().parent.parent


@dataclass
class Sound:
    recipe: Callable
    lufs: float  # of a whole loop or spoken line, or of another one-shot's loudest 0.2 s
    peak: float
    loop: bool = False
    words: str = ""  # of a spoken line

    @property
    def sustained(self):
        return self.loop or bool(self.words)


def spoken(line, lufs=-14, peak=0.4):
    return Sound(lambda: voice.say(*line), lufs, peak, words=line[0])


MUSIC = "Backgrund Sound.mp3"
SOUNDS = {
    MUSIC: Sound(music.tune, -25.5, 0.18, loop=True),

    "spray.mp3": Sound(effects.spray, -21, 0.25, loop=True),
    "glue.mp3": Sound(effects.glue, -19.5, 0.35, loop=True),
    "hairDryer.mp3": Sound(effects.dryer, -20.5, 0.25, loop=True),
    "congo_brake_wall.mp3": Sound(effects.drill, -20, 0.28, loop=True),
    "saw_wood.mp3": Sound(effects.saw, -20, 0.35, loop=True),
    "water.mp3": Sound(effects.water, -20, 0.28, loop=True),
    "tv_radio_noise.mp3": Sound(effects.static, -23, 0.2, loop=True),

    "hammer1.mp3": Sound(effects.hammer, -19, 0.3),
    "tile_break-02.mp3": Sound(effects.tile_breaks, -20, 0.23),
    "lampOff.mp3": Sound(effects.lamp_switch, -23, 0.35),
    "Camera.mp3": Sound(effects.camera, -22, 0.3),
    "wrench.mp3": Sound(effects.guitar_peg, -23, 0.12),
    "sofa_string_attached.mp3": Sound(effects.spring, -18, 0.28),
    "whoosh.mp3": Sound(effects.whoosh, -19, 0.25),
    "tool_fly_back.mp3": Sound(effects.piece_flies_home, -20, 0.32),

    "BtnSound.mp3": Sound(jingles.button, -20.5, 0.26),
    "SelectTool.mp3": Sound(jingles.select_tool, -21, 0.17),
    "item_selection_1.mp3": Sound(jingles.item_placed, -22.5, 0.16),
    "puzzlePut.mp3": Sound(jingles.hop, -23.5, 0.14),
    "pop_up_open.mp3": Sound(jingles.panel_opens, -17.5, 0.25),
    "pop_up_close.mp3": Sound(jingles.panel_closes, -18, 0.25),
    "Taskcompleted.mp3": Sound(jingles.wire_joined, -18, 0.25),
    "fix_success.mp3": Sound(jingles.small_success, -21.5, 0.1),
    "fix_success.mp3.mp3": Sound(jingles.small_success_with_flourish, -19, 0.17),
    "general_success3.mp3": Sound(jingles.big_success, -18, 0.22),

    "excellent1.mp3": spoken(voice.EXCELLENT, -13.5, 0.42),
    "fantastic1.mp3": spoken(voice.FANTASTIC, -13.5, 0.5),
    "good-01.mp3": spoken(voice.GOOD, -14, 0.35),
    "nice-01.mp3": spoken(voice.NICE, -13.5, 0.5),
    "perfect.mp3": spoken(voice.PERFECT, -14, 0.37),
    "perfect1.mp3": spoken(voice.PERFECT_CALM, -13.5, 0.5),
    "perfect-01.mp3": spoken(voice.PERFECT_SLOW, -14, 0.35),
    "superb1.mp3": spoken(voice.SUPERB, -14, 0.35),
    "welldone1.mp3": spoken(voice.WELL_DONE, -13.5, 0.5),
    "that_was_easy-02.mp3": spoken(voice.THAT_WAS_EASY, -14, 0.3),
    "this_room_could_use_some_renovation-01.mp3": spoken(voice.RENOVATION, -11.6, 0.55),
}


def main(names):
    for name in names or SOUNDS:
        if name not in SOUNDS:
            sys.exit(f"There is no recipe for {name}.")
        sound = SOUNDS[name]
        made = sound.recipe() if sound.loop else fade(sound.recipe(), 0.0005, 0.01)
        levels = levelled(made, sound.lufs, sound.peak, sound.loop, sound.sustained)
        mp3.write(FOLDER / name, levels, sound.loop)
        print(name)


if __name__ == "__main__":
    main(sys.argv[1:])
