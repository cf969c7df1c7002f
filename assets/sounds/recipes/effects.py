"""Tools and things, each built from what makes its noise.

Whatever repeats within a loop fits it a whole number of times.
"""

import numpy as np

from band import hertz
from studio import (arrange, band, bubble, burst, clock, curve, decay, dice, fade, in_room, noise,
                    resonate, struck, swept_noise, tone, turns, under_a_word, unit, wander)


def spray(seconds=2):
    jet = unit(resonate(noise("jet", seconds, 1800, 7500), (3400, 2, 1), (6200, 3, 0.8)))
    sputter = np.maximum(wander("sputter", seconds, 70), 0)
    droplets = noise("droplets", seconds, 1200, 4000) * sputter
    return jet * (1 + 0.07 * wander("pressure", seconds, 5)) + 0.3 * droplets


def glue(seconds=2.4, squeezes=4):
    """Air pockets squelching through a nozzle, in slow squeezes."""
    luck, events = dice("glue"), []
    length = seconds / squeezes
    for squeeze in range(squeezes):
        start, pitch, t = squeeze * length, luck.uniform(0.85, 1.2), clock(length * 1.35)
        ooze = swept_noise(f"ooze {squeeze}", pitch * curve(t, (0, 600), (0.35, 1700), (0.7, 800)))
        flutter = (0.5 + 0.5 * np.sin(2 * np.pi * turns(curve(t, (0, 22), (0.7, 48))))) ** 3
        events.append((start - 0.1, 0.25 * ooze * (0.2 + flutter) * np.hanning(len(t))))
        for moment in luck.uniform(0, length, 11):
            note = pitch * luck.uniform(350, 700) * (1 + moment)
            pocket = bubble(note, luck.uniform(0.004, 0.012), rise=0.8)
            events.append((start + moment, luck.uniform(0.3, 0.8) * pocket))
        events.append((start + 0.42, 0.8 * bubble(260 * pitch, 0.03, rise=1)))
    return arrange(seconds, events, loop=True)


def dryer(seconds=3):
    """A fan motor and its air. The bathroom's power hammer uses it too, hence the slight rattle."""
    shaft = turns(hertz("G3") * (1 + 0.003 * wander("fan", seconds, 2)), loop=True)
    motor = unit(tone(shaft, 1, 0.7, 0.35, 0.4, 0.1, 0.25, 0, 0.3, 0, 0, 0, 0.12))
    nozzle = (650, 1.2, 1), (1900, 2, 0.6), (4000, 2, 0.25)
    air = unit(resonate(noise("air", seconds, 200, 5000), *nozzle))
    return (air + 0.55 * motor) * (1 + 0.12 * np.sin(2 * np.pi * 25 * clock(seconds)))


def drill(seconds=2.4, blows=40):
    """A hammer drill: geared motor, quick blows and crumbling plaster."""
    luck = dice("drill")
    shaft = turns(hertz("C3") * (1 + 0.015 * wander("load", seconds, 2)), loop=True)
    buzz = tone(shaft, *[k**-0.6 for k in range(1, 36)])
    motor = unit(resonate(buzz, (420, 2, 1), (1500, 3, 1), (2900, 4, 0.7)))
    gears = unit(tone(11 * shaft, 1, 0.3))
    knock = struck(0.1, (170, 0.014, 1.3), (520, 0.01, 0.9), (1240, 0.008, 0.6), (2630, 0.006, 0.4))
    moments = [(n + 0.3) * seconds / blows for n in range(blows)]
    knocks = arrange(seconds, [(at, luck.uniform(0.75, 1) * knock) for at in moments], loop=True)
    grit = noise("grit", seconds, 900, 4500) * (0.4 + 0.5 * band(np.abs(unit(knocks)), 0.01, 80))
    return 0.8 * motor + 0.2 * gears + 0.75 * unit(knocks) + 0.5 * grit


def saw(strokes=3, stroke=1):
    """Teeth catching in a plank: a pull, then a deeper push, in time with the picture."""
    events, t = [], clock(stroke / 2)
    speed = np.sin(np.pi * t / (stroke / 2))
    for n in range(2 * strokes):
        force, pitch = ((0.7, 1.25), (1, 1))[n % 2]
        teeth = (1 - turns(pitch * (50 + (130 + 7 * (n % 3)) * speed)) % 1) ** 3
        dust = noise(f"rasp {n}", stroke / 2, 300, 6000)
        rasp = (0.15 + teeth) * dust + 0.7 * (teeth - teeth.mean())
        wood = (380, 4, 0.5), (900 * pitch, 3, 1), (2100 * pitch, 4, 1), (3900, 6, 0.5)
        plank = resonate(rasp, *wood)
        events.append((n * stroke / 2, force * unit(plank) * np.abs(speed) ** 0.7))
    return arrange(strokes * stroke, events, loop=True)


def water(seconds=4.3):
    """A tap filling a tub: many small bubbles, a few big ones, and the splash."""
    luck, events = dice("water"), []
    small, middling, big = (1300, 900, 3600, 0.35), (330, 450, 1100, 0.7), (50, 220, 450, 0.9)
    for count, low, high, force in small, middling, big:
        for pitch in np.exp(luck.uniform(np.log(low), np.log(high), count)):
            moment, level = luck.uniform(0, seconds), force * luck.uniform(0.2, 1)
            events.append((moment, level * bubble(pitch, 9 / pitch, rise=0.25)))
    splash = noise("splash", seconds, 700, 5000) * (1 + 0.3 * wander("gush", seconds, 14))
    rumble = noise("tub", seconds, 120, 400)
    stream = unit(arrange(seconds, events, loop=True)) + 0.35 * splash + 0.2 * rumble
    return in_room(stream, 0.4, 0.5, loop=True)


def static(seconds=4):
    """A set between stations: hiss, crackle, hum and a wandering whistle."""
    luck = dice("static")
    hiss = noise("hiss", seconds, 400, 3800) * (1 + 0.12 * wander("fading", seconds, 4))
    ticks = [burst(f"tick {n}", 0.003, 800, 4500) for n in range(60)]
    events = [(luck.uniform(0, seconds), luck.uniform(0.5, 2) * tick) for tick in ticks]
    crackle = arrange(seconds, events, loop=True)
    hum = tone(100 * clock(seconds), 1, 0.6, 0.5, 0.3, 0.3, 0.2)
    whistle = tone(turns(900 * 2 ** (0.4 * wander("dial", seconds, 0.6)), loop=True), 1, 0.2)
    return hiss + crackle + 0.25 * hum + 0.35 * whistle


def hammer():
    nail = struck(0.4, (2093, 0.06, 0.7), (3390, 0.04, -0.5), (5270, 0.015, 0.2))
    plank = struck(0.4, (196, 0.045, 0.6), (392, 0.04, -0.8), (655, 0.03, 0.8), (1080, 0.025, -0.7))
    blow = 0.7 * burst("blow", 0.005, 600, 5000)
    return in_room(arrange(0.35, [(0, nail), (0, plank), (0, blow)]), 0.35)


def tile_breaks():
    """A crack, a thud and a few shards settling."""
    luck = dice("shards")
    events = [(0, burst("crack", 0.012, 900, 5500)), (0.025, 0.6 * burst("split", 0.03, 500, 3500)),
              (0, struck(0.3, (150, 0.04, 1), (310, 0.03, 0.7), (1320, 0.03, 0.5)))]
    for moment in 0.05 + 0.3 * np.linspace(0, 1, 11) ** 1.5 + luck.uniform(0, 0.02, 11):
        pitch = luck.uniform(1500, 3400)
        modes = (pitch, 0.018, 1), (1.58 * pitch, 0.012, 0.6), (2.31 * pitch, 0.007, 0.3)
        shard = struck(0.15, *modes)
        events.append((moment, 0.8 * np.exp(-moment / 0.22) * shard))
    return in_room(arrange(0.48, events), 0.3)


def click(pitch):
    """A small plastic catch."""
    body = struck(0.08, (0.3 * pitch, 0.012, 0.7), (pitch, 0.008, 1), (1.9 * pitch, 0.005, 0.6))
    return arrange(0.08, [(0, body), (0, 0.6 * burst(f"click {pitch}", 0.004, pitch, 6000))])


def lamp_switch():
    return in_room(arrange(0.2, [(0, 0.6 * click(2100)), (0.045, click(1400))]), 0.3)


def camera():
    """The shutter opens and closes, then the film winds on."""
    t = clock(0.2)
    motor = tone(turns(curve(t, (0, 250), (0.06, 390), (0.2, 350))), *[1] * 12)
    winder = fade(unit(band(motor, 700, 2600)), 0.03, 0.06)
    events = [(0, click(2400)), (0.01, 0.4 * burst("curtain", 0.018, 1800, 6500)),
              (0.09, click(1600)), (0.1, 0.4 * burst("mirror", 0.02, 1000, 5000)),
              (0.19, 0.13 * winder)]
    return in_room(arrange(0.48, events), 0.2)


def guitar_peg():
    """A peg's ratchet, and a nylon string pulled up to pitch. It sounds with a word of praise."""
    t = clock(0.6)
    cycles = turns(hertz("G4") * 2 ** (-2 / 12 * np.exp(-t / 0.07)))
    pluck = [np.sin(0.17 * np.pi * k) / k * decay(t, 0.3 / k**0.7, 0.003) for k in range(1, 13)]
    ratchet = [(0.035 * n, 0.25 * click(2300 + 150 * n)) for n in range(3)]
    return under_a_word(in_room(arrange(0.6, [(0, tone(cycles, *pluck)), *ratchet]), 0.25))


def spring():
    """Boing: a buzzing coil whose pitch wobbles as it settles."""
    t = clock(0.65)
    wobble = np.sin(2 * np.pi * 13 * t) * np.exp(-t / 0.35)
    cycles = turns(hertz("G3") * (1 - 0.35 * np.exp(-t / 0.06) + 0.13 * wobble))
    twang = curve(t, (0, 2.5), (0.15, 5), (0.65, 3)) + 2 * wobble
    coil = tone(cycles, *[0.6 / k + np.exp(-((k - twang) / 1.5) ** 2) for k in range(1, 20)])
    return in_room(arrange(0.65, [(0, unit(coil) * decay(t, 0.2, 0.004)), (0, click(1900))]), 0.2)


def whoosh():
    t = clock(0.42)
    rush = swept_noise("whoosh", curve(t, (0, 500), (0.12, 2000), (0.42, 450)))
    return rush * curve(t, (0, 0), (0.02, 0.4), (0.11, 1), (0.42, 0)) ** 1.5


def piece_flies_home():
    t = clock(0.2)
    swell = curve(t, (0, 0), (0.02, 0.5), (0.1, 1), (0.2, 0))
    swish = swept_noise("swish", curve(t, (0, 800), (0.2, 3200))) * swell
    clink = struck(0.35, (hertz("G5"), 0.07, 1), (hertz("G6"), 0.05, 0.5), (hertz("D7"), 0.03, 0.3))
    events = [(0, 0.2 * swish), (0.15, 0.5 * click(1500)), (0.15, clink)]
    return in_room(arrange(0.45, events), 0.25)
