#!/usr/bin/python3
"""Finds the clicks in a capture of `listen`: the one-sample steps where effects start and stop.

    build/bin/listen Kitchen mix.raw > events.txt
    tools/clicks.py mix.raw events.txt

For each moment at which an effect starts, the effects stop or their volume changes, it prints the
largest step from one sample to the next around it, in dBFS: 20 log10(|x[n] - x[n-1]| / 32768).
Around is from 25 ms before to 70 ms after, since the capture runs up to a frame ahead of the game
and the mixer hears of a change up to two of its buffers late. Beside it is the largest step that
the sounds make by themselves, in the 70 ms on either side of that: noise such as the spray steps by
-17 dBFS from one sample to the next however it ends. The last lines give the largest of each kind,
and the largest step in the millisecond before and after each stretch of silence: in a capture
without the music, that is where a cut or a hard start shows.
"""

import argparse
import math
import sys
from array import array
from dataclasses import dataclass, field

RATE = 44100
LEAD = int(0.025 * RATE)
WINDOW = int(0.07 * RATE)
EDGE = RATE // 1000


@dataclass
class Moment:
    second: float
    changes: list = field(default_factory=list)

    @property
    def kind(self):
        if any(change.startswith("stop") for change in self.changes):
            return "stop"
        if any(change.startswith("volume") for change in self.changes):
            return "volume"
        return "start"


def moments(lines):
    """What changes, moment by moment; an effects volume that stays as it was is no change."""
    found, volume = {}, None
    for line in lines:
        second, kind, name = (line.rstrip("\n").split("\t") + [""])[:3]
        if kind == "effects-volume":
            if name == volume:
                continue
            volume, change = name, f"volume {name}"
        elif kind == "stop-effects":
            change = "stop"
        elif kind in ("loop", "effect"):
            change = f"{kind} {name}"
        else:
            continue
        found.setdefault(second, Moment(float(second))).changes.append(change)
    return list(found.values())


def decibels(step):
    return 20 * math.log10(step / 32768) if step else -math.inf


def largest_step(samples, first, last):
    """The largest step between frames first and last, over both channels."""
    first, last = max(first, 1), min(last, len(samples) // 2)
    steps = (abs(samples[2 * frame + side] - samples[2 * frame + side - 2])
             for frame in range(first, last) for side in (0, 1))
    return max(steps, default=0)


def silences(samples):
    """The first and last frame of each stretch of digital silence that lasts a millisecond."""
    frames, start = len(samples) // 2, None
    for frame in range(frames + 1):
        silent = frame < frames and samples[2 * frame] == 0 and samples[2 * frame + 1] == 0
        if silent and start is None:
            start = frame
        elif not silent and start is not None:
            if frame - start >= EDGE and start > 0 and frame < frames:
                yield start, frame
            start = None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("capture", help="raw 16-bit stereo at 44100 Hz, as listen writes it")
    parser.add_argument("events", type=argparse.FileType(), help="what listen printed")
    arguments = parser.parse_args()
    samples = array("h")
    with open(arguments.capture, "rb") as capture:
        samples.frombytes(capture.read())
    if sys.byteorder == "big":
        samples.byteswap()

    largest = {}
    print("second\taround\tby itself\twhat")
    for moment in moments(arguments.events):
        first = int(moment.second * RATE) - LEAD
        around = decibels(largest_step(samples, first, first + LEAD + WINDOW))
        by_itself = decibels(max(largest_step(samples, first - WINDOW, first),
                                 largest_step(samples, first + LEAD + WINDOW,
                                              first + LEAD + 2 * WINDOW)))
        print(f"{moment.second:.3f}\t{around:.1f}\t{by_itself:.1f}\t{', '.join(moment.changes)}")
        best = largest.get(moment.kind)
        if best is None or around > best[0]:
            largest[moment.kind] = around, by_itself, moment.second
    for kind, (around, by_itself, second) in sorted(largest.items()):
        print(f"largest at a {kind}: {around:.1f} dBFS at {second:.3f} s, "
              f"where the sounds make {by_itself:.1f} by themselves")

    edges = {"into": (-math.inf, 0), "out of": (-math.inf, 0)}
    for start, end in silences(samples):
        for way, frame, step in (("into", start, largest_step(samples, start - EDGE, start + 1)),
                                 ("out of", end, largest_step(samples, end, end + EDGE))):
            if decibels(step) > edges[way][0]:
                edges[way] = decibels(step), frame / RATE
    for way, (step, second) in edges.items():
        if step > -math.inf:
            print(f"largest in the millisecond {way} silence: {step:.1f} dBFS at {second:.3f} s")


if __name__ == "__main__":
    main()
