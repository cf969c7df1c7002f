"""Writes MP3 files that decode to exactly the samples that went in, so that loops close."""

import subprocess
import tempfile

import numpy as np
from scipy.io import wavfile

from studio import RATE

RUN_UP = 2 * 1152  # two frames


def write(path, sound, loop):
    """A loop is encoded with its own end before it and its own start after it.

    The encoder would otherwise take its edges for jumps from silence and smear them into a click.
    The header then tells decoders to skip the extra.
    """
    if loop:
        sound = np.concatenate([sound[-RUN_UP:], sound, sound[:RUN_UP]])
    with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
        wavfile.write(wave.name, RATE, np.round(sound * 32767).astype(np.int16))
        subprocess.run(["lame", "--quiet", "--noreplaygain", "-V2", wave.name, path], check=True)
    if loop:
        path.write_bytes(_skipping_run_up(bytearray(path.read_bytes())))


def _skipping_run_up(data):
    """The LAME header holds the samples to skip at either end, 12 bits each, and a checksum."""
    header = data.index(b"LAME")
    skips, checksum = slice(header + 21, header + 24), slice(header + 34, header + 36)
    start, end = (count + RUN_UP for count in divmod(int.from_bytes(data[skips], "big"), 4096))
    assert max(start, end) < 4096
    data[skips] = (start * 4096 + end).to_bytes(3, "big")
    data[checksum] = _crc16(data[:checksum.start]).to_bytes(2, "big")
    return data


def _crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    return crc
