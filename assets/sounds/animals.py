"""Caged animals: the cage snapping shut, and an animal set free."""

import numpy as np

from . import sound
from .kit import (TAU, glide, highpass, hz, marimba, mix, noise, osc, partials, perc, phase, pluck, reverb,
                  segments, lowpass, sparkle, times, vibrato)


def latch(f, seed):
    """A metal latch: a hard clack with a short iron ring."""
    ring = partials(f, 0.18, [1, 1.51, 2.63, 3.9], [1, 0.8, 0.5, 0.3], [0.05, 0.035, 0.02, 0.012])
    snap = highpass(noise(0.01, seed), 2000) * perc(0.01, 0.0003, 0.002)
    return mix(0.18, (0, ring * 0.5), (0, snap, 0.9), (0, lowpass(noise(0.02, seed + 1), 900) * perc(0.02), 0.5))


def squeak(f0, f1, dur):
    """A small happy animal cry: a sine leaping up with a quick wobble."""
    t = times(dur)
    f = vibrato(glide(f0, f1, dur), dur, 22, 0.7)
    return (np.sin(TAU * phase(f, dur)) + 0.3 * np.sin(TAU * phase(f * 2, dur))) * perc(dur, 0.01, dur / 2.5) \
        * np.clip(t / 0.02, 0, 1)


@sound("merge/sounds/animal_lock.mp3")
def animal_lock():
    """The cage shuts on an animal: clack-clack of the latch and a small sad 'aww' sliding down."""
    dur = 0.85
    aww_f = vibrato(segments(0.5, (0, hz("E5")), (0.12, hz("E5")), (0.45, hz("B4"))), 0.5, 6, 0.25)
    aww = (osc(aww_f, 0.5, "tri") + 0.2 * osc(aww_f, 0.5, "square", width=0.4))
    aww = lowpass(aww, 2500) * segments(0.5, (0, 0), (0.03, 1), (0.3, 0.7), (0.5, 0))
    return reverb(mix(dur, (0, latch(900, 131)), (0.09, latch(700, 133), 0.8), (0.25, aww, 0.35)), 0.15, 0.6)


@sound("merge/sounds/animal_unlock.mp3")
def animal_unlock():
    """The cage opens: the latch springs, a glad run of plucks climbs, and the animal squeaks for joy."""
    dur = 1.3
    run = [(0.12 + 0.07 * i, pluck(hz(n), 0.6, 0.4, seed=140 + i, decay=0.995), 0.4)
           for i, n in enumerate(["C5", "E5", "G5", "C6", "E6"])]
    wood = [(0.12 + 0.07 * i, marimba(hz(n), 0.3, 0.5), 0.2) for i, n in enumerate(["C5", "E5", "G5", "C6", "E6"])]
    cries = [(0.55, squeak(hz("G5"), hz("D6"), 0.16), 0.35), (0.72, squeak(hz("A5"), hz("G6"), 0.2), 0.4)]
    return reverb(mix(dur, (0, latch(1100, 141), 0.8), *run, *wood, *cries,
                      (0.5, sparkle(0.9, 14, 4000, 9000, seed=148, spread=0.55), 0.22)), 0.2, 0.7)
