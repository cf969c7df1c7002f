"""Clicks and rewards. See band.py for the notation.

They keep to C, D, E, G and A, which suit every bar of the tune. Those that sound together with a
word of praise make room for it.
"""

from band import hertz, play
from studio import (arrange, at_loudness, bubble, burst, clock, curve, in_room, noise, tone, turns,
                    under_a_word)

TEMPO = 600  # a beat is a tenth of a second


def jingle(seconds, *layers):
    return in_room(arrange(seconds, [(0, layer) for layer in layers]), 0.25, 0.5)


def part(instrument, line, lufs):
    return play(instrument, line, TEMPO, lufs)


def pop(note, lufs):
    body, lips = bubble(hertz(note) / 1.15, 0.018), 0.2 * burst("pop", 0.002, 900, 4000)
    return at_loudness(arrange(0.15, [(0, body), (0, lips)]), lufs)


def spark(lufs):
    t = clock(0.09)
    buzz = tone(turns(curve(t, (0, 110), (0.09, 260))), *[1] * 14)
    fizz = 1 + 0.5 * noise("spark", 0.09, 200, 3000)
    return at_loudness(buzz * fizz * curve(t, (0, 0), (0.01, 1), (0.09, 0)), lufs)


def button():
    return jingle(0.22, part("marimba", "G5", -20), pop("C5", -23))


def select_tool():
    """Often a few frames after a word of praise."""
    return under_a_word(jingle(0.3,
                               part("marimba", "E5:.6 A5:1.5", -20),
                               part("celesta", "r:.6 A6", -27)))


def item_placed():
    return under_a_word(jingle(0.25,
                               part("marimba", "C5+G5:1.5", -21),
                               part("celesta", "G6", -26),
                               pop("G4", -23)))


def hop():
    return under_a_word(jingle(0.3, part("pizzicato", "G4:.7 C5", -21), pop("E5", -22)))


def panel_opens():
    return jingle(0.55, part("harp", "C5:.45 E5:.45 G5:.45 C6:3", -20), pop("G4", -25))


def panel_closes():
    return jingle(0.45, part("harp", "C6:.45 G5:.45 E5:.45 C5:2", -20), pop("G4", -27))


def wire_joined():
    chime = "r:.7 G5:.8 D6:3"
    return jingle(0.6, spark(-28), part("celesta", chime, -20), part("vibraphone", chime, -24))


def small_success():
    """Pitched above the praise, and over in half a second, when the bathroom stops all effects."""
    return under_a_word(jingle(0.5,
                               part("celesta", "G5:.6 C6:.6 E6:.6", -24),
                               part("celesta", "r:1.8 G6:2", -20),
                               part("glockenspiel", "r:1.8 C7:2", -23)))


def small_success_with_flourish():
    return under_a_word(jingle(1.1,
                               part("celesta", "G5:.6 C6:.6 E6:.6 G6:1.2 E6:.8 G6+C7:5", -20),
                               part("harp", "C5:.6 E5:.6 G5:2.6 C5+G5+E6:5", -24)))


def big_success():
    """A soft run under the praise, then the chord when the word is out.

    The run reaches its top C within half a second, which is all that the bathroom's mirror allows.
    """
    return under_a_word(jingle(1.7,
                               part("harp", "C5:.5 E5:.5 G5:.5 A5:.5 C6:3", -24),
                               part("celesta", "r:1 E6:.5 G6:.5 C7:3.4 G6:1.2 E6+G6+C7:8", -20),
                               part("vibraphone", "r:6.6 C5+E5+G5:8", -22),
                               part("glockenspiel", "r:6.6 C7:1.5 G6:1.5 C7:4", -28)))
