"""Bubbles and dandelions: the light, airy things that float over the board."""

import numpy as np

from . import sound
from .kit import TAU, glide, highpass, hz, mix, noise, perc, phase, reverb, segments, sparkle, sweep, times


def blub(f0, f1, dur, attack=0.004):
    """One bubble sound: a sine whose pitch swoops up as the bubble's cavity shrinks."""
    t = times(dur)
    f = f0 + (f1 - f0) * (1 - np.exp(-t / (dur * 0.35)))
    return np.sin(TAU * phase(f, dur)) * perc(dur, attack, dur / 3.5)


@sound("merge/sounds/bubble_click.mp3")
def bubble_click():
    """A bubble tapped open: a wet pop and two droplets flung off it."""
    dur = 0.36
    pop = blub(420, 1500, 0.07, 0.001)
    burst = highpass(noise(0.012, 31), 2500) * perc(0.012, 0.0003, 0.003)
    return reverb(mix(dur, (0, pop), (0, burst, 0.4),
                      (0.075, blub(900, 2100, 0.05), 0.45), (0.13, blub(1200, 2600, 0.045), 0.3)), 0.12, 0.4)


@sound("merge/sounds/bubble_create.mp3")
def bubble_create():
    """A new bubble blown up: a rising run of blubs that swells into a soft shimmer."""
    dur = 0.75
    notes = [(0.00, 300, 700, 0.09, 0.5), (0.07, 420, 950, 0.09, 0.6), (0.14, 560, 1250, 0.09, 0.75),
             (0.21, 700, 1650, 0.12, 0.9)]
    parts = [(at, blub(a, b, d), g) for at, a, b, d, g in notes]
    ring = np.sin(TAU * phase(hz("E6"), 0.45)) * perc(0.45, 0.01, 0.12)
    ring += 0.5 * np.sin(TAU * phase(hz("B6"), 0.45)) * perc(0.45, 0.01, 0.08)
    return reverb(mix(dur, *parts, (0.3, ring, 0.25), (0.28, sparkle(0.35, 6, 4000, 8000, seed=4), 0.15)), 0.18, 0.6)


@sound("merge/sounds/dandelion.mp3")
def dandelion():
    """A dandelion blown apart: a soft breath of air and its seeds twinkling away."""
    dur = 1.2
    t = times(dur)
    air = sweep(noise(dur, 41), glide(900, 3500, dur), q=1.4, mode="band")
    air = highpass(air, 500) * segments(dur, (0, 0), (0.12, 1), (0.5, 0.6), (dur, 0))
    seeds = sparkle(dur, 22, 3000, 7500, seed=42, spread=dur * 0.8)
    seeds *= np.clip(1.3 - t / dur, 0, 1)
    lift = np.sin(TAU * phase(glide(hz("G5"), hz("D6"), 0.4), 0.4)) * perc(0.4, 0.03, 0.12)
    return reverb(mix(dur, (0, air, 0.3), (0.05, seeds, 0.55), (0.02, lift, 0.2)), 0.22, 0.6)

