"""Building blocks for the recipes.

A sound is a numpy array at RATE: (samples,) for mono, (samples, 2) for stereo. Filters work on the
whole spectrum at once, so they wrap around: a loop that goes in comes out a loop.
"""

import zlib

import numpy as np
from scipy import ndimage, signal

RATE = 44100
MOST_LIMITING = 5.5  # dB
# A sound that starts together with a word of praise leaves it the band that carries its sense
# (Hz, octaves either side, dB), and is softer, for as long as a word lasts.
ROOM_FOR_A_WORD = 2200, 1.6, 15
UNDER_A_WORD = 0.35
WORD_SECONDS = 0.8


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of every sample."""
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def dice(name):
    """Random numbers that are the same on every run."""
    return np.random.RandomState(zlib.crc32(name.encode()))


def unit(sound):
    """The sound at an RMS of 1, so that the factors in a recipe say how loud its layers are."""
    return sound / np.sqrt(np.mean(sound**2))


def curve(t, *points):
    """Straight lines through (time, value) points."""
    return np.interp(t, *zip(*points))


def decay(t, seconds, attack=0.001):
    """The envelope of something struck: it falls to 1/e in `seconds`."""
    return np.minimum(t / attack, 1) * np.exp(-t / seconds)


def filtered(sound, response):
    """`response` maps frequencies in Hz to gains."""
    hertz = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(sound.T) * response(hertz), len(sound)).T


def band(sound, low, high):
    """Falls by 12 dB an octave outside low..high."""
    return filtered(sound, lambda f: 1 / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 4)))


def dip(sound, hertz, octaves, decibels):
    """Turns the band around `hertz` down by `decibels`, and less over `octaves` either side."""
    return filtered(sound, lambda f: gain(-decibels * np.exp(-(np.log2(f / hertz) / octaves) ** 2)))


def under_a_word(sound):
    t = np.arange(len(sound)) / RATE
    dipped = curve(t, (0, 1), (WORD_SECONDS, 1), (WORD_SECONDS + 0.2, 0))
    return (dip(sound, *ROOM_FOR_A_WORD).T * dipped * UNDER_A_WORD + sound.T * (1 - dipped)).T


def resonate(sound, *peaks):
    """The sound heard through a body with (Hz, Q, gain) resonances."""
    def response(f):
        return sum(g / (1 + 1j * q * (f / hz - hz / f)) for hz, q, g in peaks)

    return filtered(sound, response)


def noise(name, seconds, low, high):
    return unit(band(dice(name).randn(samples(seconds)), low, high))


def wander(name, seconds, hertz):
    """A slow random drift around 0."""
    return unit(filtered(noise(name, seconds, 0.1, hertz), lambda f: f < 3 * hertz))


def swept_noise(name, centre, octaves=0.6):
    """A band of noise that follows `centre`, which holds a frequency for every sample."""
    centres = 100 * 2 ** np.arange(0, 7, 0.5)
    return sum(noise(f"{name}{hz}", len(centre) / RATE, hz / 1.2, hz * 1.2)
               * np.exp(-(np.log2(centre / hz) / octaves) ** 2) for hz in centres)


def turns(hertz, loop=False):
    """The cycles done so far at a changing frequency. A loop ends on a whole one."""
    done = np.cumsum(hertz) / RATE
    return done * round(done[-1]) / done[-1] if loop else done


def tone(cycles, *harmonics):
    """The harmonics are out of step with each other, which sounds the same and peaks lower."""
    return sum(level * np.sin(2 * np.pi * (k * cycles + 0.13 * k * k))
               for k, level in enumerate(harmonics, 1))


def struck(seconds, *modes):
    """A hard object that rings in (Hz, decay time, gain) modes."""
    t = clock(seconds)
    return sum(g * np.sin(2 * np.pi * hz * t) * decay(t, ring, 0.0004) for hz, ring, g in modes)


def burst(name, ring, low, high):
    """The noise of an impact."""
    return noise(name, ring * 8, low, high) * decay(clock(ring * 8), ring, 0.0004)


def bubble(hertz, ring, rise=0.5):
    t = clock(ring * 7)
    return tone(turns(hertz * (1 + rise * t / (3 * ring))), 1, 0.12) * decay(t, ring, 0.002)


def arrange(seconds, events, loop=False):
    """Sums (start time, sound) events. What overruns is faded out or, in a loop, wraps around."""
    events = list(events)
    stereo = any(sound.ndim == 2 for _, sound in events)
    mix = np.zeros((samples(seconds), 2) if stereo else samples(seconds))
    for start, sound in events:
        if stereo and sound.ndim == 1:
            sound = np.column_stack([sound, sound])
        places = samples(start) + np.arange(len(sound))
        kept = loop | (places < len(mix))
        np.add.at(mix, places[kept] % len(mix), sound[kept])
    return mix if loop else fade(mix, 0, seconds / 4)


def fade(sound, rise, fall):
    t = np.arange(len(sound)) / RATE
    ramp = np.minimum(t / max(rise, 1e-9), 1) * np.minimum((t[-1] - t) / fall, 1)
    return (sound.T * np.sin(ramp * np.pi / 2) ** 2).T


def in_room(sound, wet, seconds=0.3, loop=False):
    """Adds the echo of a small, soft room that dies away in `seconds`. The length stays."""
    t = clock(seconds)

    def echo(channel, side):
        walls = noise(f"room {side}", seconds, 250, 4000) * gain(-60 * t / seconds) * (t > 0.012)
        return signal.fftconvolve(channel, wet * walls / np.linalg.norm(walls))

    if sound.ndim == 1:
        echoes = echo(sound, 0)
    else:
        echoes = np.column_stack([echo(sound[:, side], side) for side in (0, 1)])
    return sound + arrange(len(sound) / RATE, [(0, echoes)], loop)


def _heard_power(sound):
    """The power of every sample on two speakers, weighted as the ear hears it (BS.1770)."""
    weighted = signal.lfilter([1.53084, -2.65098, 1.16908], [1, -1.66366, 0.71260], sound, axis=0)
    weighted = signal.lfilter([1, -2, 1], [1, -1.98917, 0.98920], weighted, axis=0)
    return 2 * weighted**2 if sound.ndim == 1 else np.sum(weighted**2, axis=1)


def loudness(sound, sustained, seconds=0.2):
    """LUFS on two speakers (BS.1770): of all if `sustained`, else of the loudest `seconds`."""
    power = _heard_power(sound)
    if not sustained:
        power = ndimage.uniform_filter1d(power, samples(seconds), mode="constant").max()
    return -0.691 + 10 * np.log10(power.mean())


def at_loudness(sound, lufs, sustained=False):
    return sound * gain(lufs - loudness(sound, sustained))


def steadied(sound, seconds, loop=False):
    """Turns down whatever is louder than the sound's median over `seconds`, by half as many dB."""
    level = np.sqrt(ndimage.gaussian_filter1d(_heard_power(sound), samples(seconds) / 2,
                                              mode="wrap" if loop else "nearest"))
    return (sound.T * np.maximum(level / np.median(level), 1) ** -0.5).T


def levelled(sound, lufs, peak, loop, sustained):
    """The sound at `lufs` (see `loudness`), turned down smoothly wherever its true peak would pass
    `peak`.

    It stays quieter than asked rather than be squashed by more than MOST_LIMITING.
    """
    crests = np.abs(signal.resample_poly(sound, 4, 1, axis=0)).reshape(len(sound), -1).max(axis=1)
    edges, reach = "wrap" if loop else "nearest", samples(0.008)
    crests = ndimage.maximum_filter1d(crests, 2 * reach + 1, mode=edges)
    drive = gain(lufs - loudness(sound, sustained))
    for _ in range(6):
        drive = min(drive, gain(MOST_LIMITING) * peak / crests.max())
        gains = peak / np.maximum(crests, peak / drive)
        for _ in range(2):
            gains = ndimage.uniform_filter1d(gains, reach, mode=edges)
        result = (sound.T * gains).T
        drive *= gain(lufs - loudness(result, sustained))
    return result
