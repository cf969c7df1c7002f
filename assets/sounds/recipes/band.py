"""Plays written notes on the soundfont's instruments.

A line of music reads "C5 E5:.5 G5:.5 r C4+E4+G4 | ...": a note with its octave (C4 is middle C;
F#4, Bb3), r for a rest, + for notes that sound together, and after the colon the length in beats
if it is not 1. Bar lines are checked.
"""

import re
import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from studio import RATE, at_loudness, dice

SOUNDFONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
PROGRAMS = {"celesta": 8, "glockenspiel": 9, "vibraphone": 11, "marimba": 12, "guitar": 24,
            "bass": 32, "pizzicato": 45, "harp": 46, "strings": 49, "clarinet": 71, "flute": 73}
BEATS_IN_BAR = 4
RING_SECONDS = 2
STRUM_SECONDS = 0.012  # between the notes of a chord
VELOCITY = 76

NOTE_OFF, NOTE_ON, PROGRAM_CHANGE = 0x80, 0x90, 0xC0
END_OF_TRACK = [0xFF, 0x2F, 0]


def key_number(note):
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", note).groups()
    semitone = "C D EF G A B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental]
    return 12 * (int(octave) + 1) + semitone


def hertz(note):
    return 440 * 2 ** ((key_number(note) - 69) / 12)


def read(line):
    """Yields (beat, length in beats, keys) for every note or chord."""
    beat = 0
    for word in line.split():
        if word == "|":
            if beat % BEATS_IN_BAR:
                raise ValueError(f"bar {int(beat // BEATS_IN_BAR) + 1} does not add up in: {line}")
            continue
        notes, _, length = word.partition(":")
        length = float(length or 1)
        if notes != "r":
            yield beat, length, [key_number(note) for note in notes.split("+")]
        beat += length


def play(instrument, line, tempo, lufs, pan=0, swing=0.5):
    """Stereo sound of one line.

    `pan` runs from -1 to 1; `swing` is where in the beat its second quaver falls.
    """
    def seconds(beat):
        return (beat // 1 + np.interp(beat % 1, [0, 0.5, 1], [0, swing, 1])) * 60 / tempo

    touch = dice(instrument)
    events = [(0, [PROGRAM_CHANGE, PROGRAMS[instrument]])]
    for beat, length, keys in read(line):
        accent = 6 if beat % 2 == 0 else 0 if beat % 1 == 0 else -6
        for order, key in enumerate(keys):
            velocity = VELOCITY + accent + touch.randint(-3, 4)
            events.append((seconds(beat) + order * STRUM_SECONDS, [NOTE_ON, key, velocity]))
            events.append((seconds(beat + length) - 0.01, [NOTE_OFF, key, 0]))
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + RING_SECONDS, END_OF_TRACK))
    return at_loudness(np.outer(_synthesise(_midi_file(events)), [1 - pan, 1 + pan]), lufs)


def _midi_file(events):
    """At MIDI's default tempo, 500 ticks a beat make a tick one millisecond."""
    track, now = b"", 0
    for seconds, message in events:
        wait = round(seconds * 1000) - now
        now += wait
        track += bytes([0x80 | wait >> 14, 0x80 | wait >> 7 & 0x7F, wait & 0x7F, *message])
    header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, 500)
    return header + b"MTrk" + struct.pack(">I", len(track)) + track


def _synthesise(midi):
    with tempfile.TemporaryDirectory() as folder:
        notes, sound = Path(folder, "notes.mid"), Path(folder, "sound.raw")
        notes.write_bytes(midi)
        subprocess.run(["fluidsynth", "-niq", "--reverb=0", "--chorus=0", "-r", str(RATE),
                        "-o", "synth.dynamic-sample-loading=1", "-o", "synth.default-soundfont=",
                        "-T", "raw", "-O", "float", "-F", sound, SOUNDFONT, notes], check=True)
        return np.fromfile(sound, np.float32).reshape(-1, 2).mean(axis=1, dtype=float)
