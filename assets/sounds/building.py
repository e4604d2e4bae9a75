"""Houses and castles: a building finished, a castle woken up, a castle gaining a star."""

import numpy as np

from . import sound
from .kit import (TAU, adsr, bell, chime, fm, glide, highpass, hz, lowpass, mix, noise, perc, phase, reverb,
                  sparkle, sweep, thump, times, vibrato)


def knock(seed):
    """A hammer on wood: a low thunk with a dry crack."""
    return mix(0.18, (0, thump(420, 170, 0.18, 0.012)),
               (0, lowpass(noise(0.03, seed), 2500) * perc(0.03, 0.0005, 0.006), 0.7),
               (0, highpass(noise(0.006, seed + 1), 3000) * perc(0.006, 0.0002, 0.0015), 0.4))


def horn(note, dur, bright=0.7):
    """A cheerful little brass note: FM whose brightness swells with the attack, a touch of vibrato late."""
    t = times(dur)
    f = vibrato(hz(note), dur, 5.5, 0.12, delay=0.18)
    index = bright * (1.2 + 1.6 * np.minimum(t / 0.04, 1) * np.exp(-t / 0.5))
    return fm(f, dur, 1.0, index) * adsr(dur, 0.025, 0.15, 0.75, min(0.12, dur / 3))


@sound("merge/sounds/build_done.mp3")
def build_done():
    """A house finished: two hammer knocks, then a bright chord rings out from it."""
    dur = 1.45
    chord = [(0.0, "G5"), (0.035, "B5"), (0.07, "D6"), (0.105, "G6")]
    ring = [(0.34 + at, bell(hz(n), 0.9, 0.6), 0.32) for at, n in chord]
    warm = [(0.34, chime(hz("G4"), 0.8, 0.4), 0.35), (0.34, chime(hz("D5"), 0.8, 0.3), 0.25)]
    return reverb(mix(dur, (0, knock(101), 0.8), (0.16, knock(103), 1.0), *ring, *warm,
                      (0.4, sparkle(0.7, 10, 4000, 9000, seed=105, spread=0.4), 0.2)), 0.2, 0.9)


@sound("merge/sounds/build_levelup.mp3")
def build_levelup():
    """A castle gains a star: a short fanfare, ta-ta-ta taaa, with the bells joining the last note."""
    dur = 1.45
    notes = [(0.0, "G5", 0.11), (0.12, "G5", 0.11), (0.24, "G5", 0.11), (0.36, "C6", 0.7)]
    brass = [(at, horn(n, d), 0.5 if d < 0.5 else 0.6) for at, n, d in notes]
    under = [(0.36, horn("E5", 0.7, 0.5), 0.3), (0.36, horn("G4", 0.7, 0.4), 0.3)]
    bells = [(0.36 + 0.05 * i, bell(hz(n), 0.9, 0.5), 0.22) for i, n in enumerate(["C6", "E6", "G6", "C7"])]
    return reverb(mix(dur, *brass, *under, *bells, (0.4, sparkle(0.8, 16, 4000, 9500, seed=111, spread=0.5), 0.22)),
                  0.22, 0.8)


@sound("merge/sounds/build_xp.mp3")
def build_xp():
    """A castle wakes in colour: a shimmer sweeps up into a glowing chord."""
    dur = 1.0
    rise = glide(hz("C5"), hz("C7"), 0.35)
    shimmer = np.sin(TAU * phase(vibrato(rise, 0.35, 14, 0.5), 0.35)) * perc(0.35, 0.15, 0.12)
    air = sweep(noise(0.4, 121), glide(1500, 9000, 0.4), 2.5, "band") * perc(0.4, 0.2, 0.1)
    glow = [(0.3, chime(hz(n), 0.65, 0.4), g) for n, g in [("C6", 0.4), ("E6", 0.3), ("G6", 0.25)]]
    return reverb(mix(dur, (0, shimmer, 0.35), (0, air, 0.2), *glow,
                      (0.3, sparkle(0.6, 12, 4500, 9500, seed=122, spread=0.35), 0.25)), 0.25, 0.9)
