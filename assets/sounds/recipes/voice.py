"""The spoken lines.

Left to itself the voice reads like a newsreader, so each line is directed: every sound of it is
written as phone:milliseconds, and after an @ come the pitches in Hz that the voice passes through
during it. The phones must be those that Festival finds in the text; the error lists them if not.
"""

import re
import subprocess
import tempfile
from pathlib import Path

import numpy as np
from scipy import ndimage, signal

from studio import RATE, dice, fade, gain, in_room, samples

EXCELLENT = "Excellent!", "eh:135@265,335 k:65 s:95 ax:50@300 l:70 ax:95@225,200 n:70@185 t:80"
FANTASTIC = "Fantastic!", """
    f:60 ae:95@240,250 n:60@240 t:75 ae:180@280,340,315 s:100 t:55 ih:85@220,190 k:100"""
GOOD = "Good!", "g:55@220 uh:215@260,315,280,205 d:130@190"
NICE = "Nice!", "n:70@220 ay:260@260,330,285,200 s:160"
PERFECT = "Perfect!", "p:65 er:160@280,325,305 f:110 ax:80@225,195 k:85 t:90"
PERFECT_CALM = "Perfect!", "p:65 er:165@245,290,270 f:110 ax:80@210,185 k:85 t:90"
PERFECT_SLOW = "Perfect!", "p:110 er:165@270,315,300 f:110 ax:100@225,195 k:85 t:90"
# The bathroom cuts this one off after half a second.
SUPERB = "Superb!", "s:115 uh:55@205 p:85 er:175@250,280,225,190 b:65@175"
WELL_DONE = "Well done!", """
    w:75@230 eh:85@275,295 l:80@280   d:70@245 ah:190@300,330,255 n:150@205,185"""
THAT_WAS_EASY = "That was easy!", """
    dh:40@225 ae:105@255,280 t:65   w:60@245 aa:55@235 z:80@220
    iy:175@270,335,320 z:90@260 iy:170@215,190"""
RENOVATION = "This room could use some renovation.", """
    dh:45@220 ih:75@255,275 s:110   r:70@260 uw:120@290,300 m:75@265   k:90 uh:55@240 d:55@225
    y:75@230 uw:105@260,255 z:55@235   s:90 ah:70@230 m:75@215
    r:80@220 eh:75@250,255 n:65@240 ax:55@225 v:70@210
    ey:175@255,300,275 sh:125 ax:80@205 n:140@185,178"""

MODEL = "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice"
MODEL_RATE, MODEL_WARP, MODEL_TERMS, FRAME = 32000, 0.45, 45, 0.005
PAUSE = 0.15
SMILE = 1.02  # raises the formants, as a smile does
# Hz and dB: less boom, and presence where the music and the jingles leave room for it.
TONE = (0, -30), (170, -9), (330, 0), (1200, 0), (2500, 6), (4500, 5), (7000, 0), (14000, -12)
BREATH = (4000, 8000)  # over this range a vowel turns from tone into breath


def say(text, direction):
    phones = [re.fullmatch(r"(\w+):(\d+)@?(.*)", word).groups() for word in direction.split()]
    names, milliseconds, pitches = zip(*phones)
    edges = PAUSE + np.cumsum([0, *map(int, milliseconds)]) / 1000
    cepstra, voiced = _articulate(text, list(names), [0, *edges, edges[-1] + PAUSE])
    pitch = _melody(pitches, edges, len(voiced))

    speech = _even_out(_vocode(cepstra, voiced, pitch))[:samples(edges[-1] + 0.02)]
    onset = np.argmax(np.abs(speech) > 0.03 * np.abs(speech).max())
    return fade(in_room(speech[onset:], 0.05, 0.2), 0.003, 0.02)


def _melody(pitches, edges, frames):
    """The pitch of every frame: a glide through the directed ones, with a slight human waver."""
    points = []
    for listed, start, end in zip(pitches, edges, edges[1:]):
        notes = [int(hz) for hz in re.findall(r"\d+", listed)]
        points += [(start + (end - start) * (n + 0.5) / len(notes), hz)
                   for n, hz in enumerate(notes)]
    glide = ndimage.gaussian_filter1d(np.interp(np.arange(frames) * FRAME, *zip(*points)), 3)
    return glide * (1 + 0.012 * ndimage.gaussian_filter1d(dice("waver").randn(frames), 2))


def _articulate(text, phones, times):
    """The model's mel cepstrum for every frame, and whether the frame is voiced."""
    with tempfile.TemporaryDirectory() as folder:
        labels, spectrum, pitch = (Path(folder, name) for name in ("labels", "spectrum", "pitch"))
        dump = f'(hts_dump_feats (utt.synth (Utterance Text "{text}")) hts_feats_list "{labels}")'
        subprocess.run(["festival", "-b", "(voice_cmu_us_slt_arctic_hts)", dump], check=True)
        contexts = [line.split()[2] for line in labels.read_text().splitlines()]
        found = [re.search(r"-(\w+)\+", context)[1] for context in contexts[1:-1]]
        if found != phones:
            raise ValueError(f'the phones of "{text}" are: {" ".join(found)}')
        labels.write_text("".join(f"{start * 1e7:.0f} {end * 1e7:.0f} {context}\n"
                                  for start, end, context in zip(times, times[1:], contexts)))
        subprocess.run(["hts_engine", "-m", MODEL, "-vp", "-om", spectrum, "-of", pitch, labels],
                       check=True)
        cepstra = np.fromfile(spectrum, np.float32).reshape(-1, MODEL_TERMS)
        return cepstra, np.fromfile(pitch, np.float32) > 0


def _response(cepstra, hertz):
    """The mouth's gain at `hertz` in every frame."""
    delay = np.exp(-1j * np.minimum(2 * np.pi * hertz / SMILE / MODEL_RATE, np.pi))
    warped = (delay - MODEL_WARP) / (1 - MODEL_WARP * delay)
    mouth = np.exp(np.polyval(cepstra.T[::-1], warped).real)
    return mouth * gain(np.interp(hertz, *zip(*TONE)))


def _vocode(cepstra, voiced, pitch):
    """Harmonics and breath through the model's mouth shapes: softer than the model's own buzz."""
    t = np.arange(samples((len(pitch) - 1) * FRAME)) / RATE
    voicing = ndimage.gaussian_filter1d(voiced.astype(float), 1)
    return _harmonics(t, cepstra, voicing, pitch) + _breath(t, cepstra, voicing)


def _at(t, per_frame):
    return np.interp(t, np.arange(len(per_frame)) * FRAME, per_frame)


def _harmonics(t, cepstra, voicing, pitch):
    hertz = np.outer(np.arange(1, BREATH[1] / pitch.min()), pitch)
    levels = _response(cepstra, hertz) * np.sqrt(np.interp(hertz, BREATH, [1, 0]))

    # A frame keeps the model's power wherever its harmonics fall; high notes are sung out a little.
    step = 50
    density = sum(_response(cepstra, hz) ** 2 for hz in range(step // 2, BREATH[0], step))
    power = density * 4 * step / MODEL_RATE
    levels *= np.sqrt(power / np.sum(levels**2, axis=0)) * pitch / pitch.max()

    # Schroeder's phases spread each pulse over its period: the voice is louder for the same peak.
    shares = ndimage.gaussian_filter1d(levels**2 / np.sum(levels**2, axis=0), 4)
    steps = 2 * np.pi * (1 - np.cumsum(shares, axis=0))
    offsets = np.cumsum(steps, axis=0) - steps

    phase = 2 * np.pi * np.cumsum(_at(t, pitch)) / RATE
    return sum(_at(t, level * np.sqrt(voicing)) * np.cos(k * phase + _at(t, offset))
               for k, (level, offset) in enumerate(zip(levels, offsets), 1))


def _breath(t, cepstra, voicing):
    window = {"fs": RATE, "nperseg": 256, "noverlap": 192}
    hertz, moments, spectrum = signal.stft(dice("breath").randn(len(t)), **window)
    for row, hz in zip(spectrum, hertz):
        share = np.maximum(1 - voicing * np.interp(hz, BREATH, [0.995, 0]), 0)
        row *= _at(moments, _response(cepstra, hz) * np.sqrt(share * RATE / MODEL_RATE))
    return signal.istft(spectrum, **window)[1][:len(t)]


def _even_out(speech):
    """Brings the weak syllables and the consonants up, so that they carry over the music."""
    level = np.sqrt(ndimage.gaussian_filter1d(speech**2, samples(0.012)))
    return speech * np.maximum(level / level.max(), 0.03) ** -0.5
