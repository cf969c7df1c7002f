"""Every sound file: its recipe and its level. Run through tools/make_sounds.

The mixer adds its channels, so the peaks are a budget. The music, played at 0.7, takes 0.3 of full
scale, and whatever sounds together on top of it should keep the sum under 0.89 (-1 dB). The
tightest spots are the fridge's last tin (two words of praise, a jingle and two clicks) and three
guitars tuned in one quick stroke: three pegs and three words of praise a few frames apart, and on
release three jingles in unison, while the words still ring.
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
    lufs: float  # of a whole loop, or of a one-shot's loudest 0.2 s
    peak: float
    loop: bool = False
    words: str = ""  # of a spoken line


def spoken(line, lufs=-14.5, peak=0.33):
    return Sound(lambda: voice.say(*line), lufs, peak, words=line[0])


MUSIC = "Backgrund Sound.mp3"
SOUNDS = {
    MUSIC: Sound(music.tune, -16.4, 0.41, loop=True),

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
    "wrench.mp3": Sound(effects.guitar_peg, -23, 0.06),
    "sofa_string_attached.mp3": Sound(effects.spring, -18, 0.28),
    "whoosh.mp3": Sound(effects.whoosh, -19, 0.25),
    "tool_fly_back.mp3": Sound(effects.piece_flies_home, -20, 0.32),

    "BtnSound.mp3": Sound(jingles.button, -20.5, 0.26),
    "SelectTool.mp3": Sound(jingles.select_tool, -19.5, 0.17),
    "item_selection_1.mp3": Sound(jingles.item_placed, -24, 0.12),
    "puzzlePut.mp3": Sound(jingles.hop, -26, 0.11),
    "pop_up_open.mp3": Sound(jingles.panel_opens, -17.5, 0.25),
    "pop_up_close.mp3": Sound(jingles.panel_closes, -18, 0.25),
    "Taskcompleted.mp3": Sound(jingles.wire_joined, -18, 0.25),
    "fix_success.mp3": Sound(jingles.small_success, -21.5, 0.1),
    "fix_success.mp3.mp3": Sound(jingles.small_success_with_flourish, -19, 0.17),
    "general_success3.mp3": Sound(jingles.big_success, -18, 0.22),

    "excellent1.mp3": spoken(voice.EXCELLENT),
    "fantastic1.mp3": spoken(voice.FANTASTIC),
    "good-01.mp3": spoken(voice.GOOD, -15.5, 0.27),
    "nice-01.mp3": spoken(voice.NICE),
    "perfect.mp3": spoken(voice.PERFECT, -15.5, 0.22),
    "perfect1.mp3": spoken(voice.PERFECT_CALM, -15, 0.3),
    "perfect-01.mp3": spoken(voice.PERFECT_SLOW, -15, 0.3),
    "superb1.mp3": spoken(voice.SUPERB, -15.5, 0.27),
    "welldone1.mp3": spoken(voice.WELL_DONE),
    "that_was_easy-02.mp3": spoken(voice.THAT_WAS_EASY, -15.5, 0.27),
    "this_room_could_use_some_renovation-01.mp3": spoken(voice.RENOVATION),
}


def main(names):
    for name in names or SOUNDS:
        if name not in SOUNDS:
            sys.exit(f"There is no recipe for {name}.")
        sound = SOUNDS[name]
        made = sound.recipe() if sound.loop else fade(sound.recipe(), 0.0005, 0.01)
        mp3.write(FOLDER / name, levelled(made, sound.lufs, sound.peak, sound.loop), sound.loop)
        print(name)


if __name__ == "__main__":
    main(sys.argv[1:])
