"""The tune: forty bars in C major with a light swing. See band.py for the notation."""

from dataclasses import dataclass

from band import BEATS_IN_BAR, play
from studio import arrange, at_loudness, band, clock, decay, dip, in_room, noise, steadied

TEMPO = 105
SWING = 0.58
SECTION_BEATS = 8 * BEATS_IN_BAR
SECTION_SECONDS = SECTION_BEATS * 60 / TEMPO

THEME = """
    E5 G5:.5 E5:.5 C5 r:.5 D5:.5 | E5:.5 A5 G5:.5 E5 r |
    F5 A5:.5 F5:.5 C5 r:.5 D5:.5 | B4:.5 D5 E5:.5 D5 r |
    E5 G5:.5 E5:.5 C5 r:.5 E5:.5 | A5:.5 C6 B5:.5 A5 E5 |"""
THEME_ASKING = THEME + " F5:.5 E5:.5 D5 A4 C5 | D5:2 r:2 |"
THEME_ANSWERING = THEME + " F5 D5:.5 A4:.5 B4 D5 | C5:2 r:2 |"
ECHOES = "r:4 | r:3 C5:.5 A4:.5 | r:4 | r:3 B4:.5 G4:.5 | r:4 | r:4 | r:4 | r:2 G4:.5 E4:.5 C4 |"
UNDER_THEME = """
    G4:2 E4:2 | C4:2 E4:2 | A4:3 F4 | G4:2 F4:2 |
    E4:2 G4:2 | C5:3 A4 | A4 F4 G4 F4 | E4:2 r:2 |"""

DAYDREAM = """
    E4 A4:2 B4 | G4:3 E4 | F4 A4 C5:1.5 D5:.5 | E5:3 r |
    F5:1.5 E5:.5 D5 A4 | C5:1.5 B4:.5 A4 E4 | F4 A4 D5 C5 | B4:3 r |"""
DAYDREAM_GLINTS = """
    r:4 | r:2 B5:.5 G5:.5 E5 | r:4 | r:2 G5:.5 C6:.5 E6 |
    r:4 | r:4 | r:4 | r:2 D6:.5 B5:.5 G5 |"""

TIPTOE_CALL = """
    A4:.5 C5:.5 F5 C5 r | r:4 | F4:.5 A4:.5 D5 A4 r | r:4 |
    A4:.5 C5:.5 F5 A5 F5 | G5 E5 C5 E5 | r:4 | r:2 G4:.5 A4:.5 B4:.5 D5:.5 |"""
TIPTOE_REPLY = """
    r:4 | G5:.5 E5:.5 C5 E5:2 | r:4 | E5:.5 C5:.5 G4 C5:2 |
    r:4 | r:4 | F5 E5 D5 A4 | B4:2 r:2 |"""

# The bass's root and fifth, and the notes of the guitar's and the strings' chord.
CHORDS = {
    "C": ("C3", "G2", "G3 C4 E4"),
    "Dm": ("D3", "A2", "A3 D4 F4"),
    "Em": ("E2", "B2", "G3 B3 E4"),
    "F": ("F2", "C3", "A3 C4 F4"),
    "G": ("G2", "D3", "G3 B3 D4"),
    "G7": ("G2", "B2", "G3 B3 F4"),
    "Am": ("A2", "E2", "A3 C4 E4"),
}

# Accompaniments, as the first and the second half of a bar.
STROLLING = {"bass": ("{root}:1.5 r:.5", "{fifth}:1.5 r:.5"),
             "guitar": ("r {chord}:.75 r:.25", "r {chord}:.5 {chord}:.5"),
             "strings": ("{low}+{high}:2", "{low}+{high}:2")}
FLOATING = {"bass": ("{root}:2", "r {fifth}"),
            "harp": ("{low}:.5 {middle}:.5 {high}", "r:.5 {middle}:.5 {high}:.5 {middle}:.5"),
            "strings": ("{chord}:2", "{chord}:2")}
CREEPING = {"bass": ("{root} r", "{fifth} {root}"),
            "guitar": ("{low}:.5 {middle}+{high}:1.5", "{low} {middle}+{high}"),
            "strings": ("{low}+{middle}:2", "{low}+{middle}:2")}


@dataclass
class Section:
    chords: str  # one a bar, or two joined by a comma
    accompaniment: dict
    melodies: dict
    shaker: bool = False


FORM = [
    Section("C Am F G C Am Dm G", STROLLING,
            {"vibraphone": THEME_ASKING}),
    Section("C Am F G C Am Dm,G7 C", STROLLING,
            {"flute": THEME_ANSWERING, "pizzicato": ECHOES}, shaker=True),
    Section("Am Em F C Dm Am F G", FLOATING,
            {"clarinet": DAYDREAM, "celesta": DAYDREAM_GLINTS}),
    Section("F C Dm C F C,Am Dm G7", CREEPING,
            {"pizzicato": TIPTOE_CALL, "vibraphone": TIPTOE_REPLY}),
    Section("C Am F G7 C Am Dm,G7 C", STROLLING,
            {"marimba": THEME_ANSWERING, "clarinet": UNDER_THEME}, shaker=True),
]

# Each instrument's loudest moment in a section (LUFS), and its place from left to right.
DESK = {
    "marimba": (-19.5, 0.1), "vibraphone": (-19, 0.15), "celesta": (-23.5, 0.3),
    "flute": (-20, 0.1), "clarinet": (-21.5, -0.1), "pizzicato": (-21, -0.15),
    "guitar": (-24, -0.25), "harp": (-24.5, -0.25), "strings": (-28, 0.2), "bass": (-23.5, 0),
}
MELLOWED = {"clarinet": 1600, "flute": 3000, "strings": 2500}  # Hz above which they are turned down
SHAKER_LUFS = -38
# Hz, octaves either side and dB: the band that carries the sense of speech is left to the voice,
# and no moment of the tune stands out over a word.
ROOM_FOR_WORDS = 2000, 1.1, 6


def accompany(chords, halves):
    line = []
    for bar in chords.split():
        names = bar.split(",")
        for pattern, name in zip(halves, (names[0], names[-1])):
            root, fifth, chord = CHORDS[name]
            low, middle, high = chord.split()
            line.append(pattern.format(root=root, fifth=fifth if len(names) == 1 else root,
                                       low=low, middle=middle, high=high,
                                       chord=chord.replace(" ", "+")))
        line.append("|")
    return " ".join(line)


def shaker():
    shakes, swell = [], decay(clock(0.2), 0.025, attack=0.015)
    for beat in range(SECTION_BEATS):
        for late, force in (0, 1 if beat % 2 else 0.6), (SWING, 0.45):
            beads = noise(f"shake {beat} {late}", 0.2, 4500, 8000)
            shakes.append(((beat + late) * 60 / TEMPO, force * beads * swell))
    return at_loudness(arrange(SECTION_SECONDS, shakes, loop=True), SHAKER_LUFS)


def perform(section):
    lines = {name: accompany(section.chords, halves)
             for name, halves in section.accompaniment.items()}
    takes = [band(play(name, line, TEMPO, *DESK[name], swing=SWING), 55, MELLOWED.get(name, 9000))
             for name, line in (lines | section.melodies).items()]
    if section.shaker:
        takes.append(shaker())
    together = arrange(2 * SECTION_SECONDS, [(0, take) for take in takes])  # with room to ring out
    return at_loudness(together, -20, sustained=True)


def tune():
    sections = [(number * SECTION_SECONDS, perform(section)) for number, section in enumerate(FORM)]
    together = arrange(len(FORM) * SECTION_SECONDS, sections, loop=True)
    return steadied(dip(in_room(together, 0.35, 1.2, loop=True), *ROOM_FOR_WORDS), 0.2, loop=True)
