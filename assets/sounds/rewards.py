"""Good things happening: merging, magic, boxes, crops, mines and the rewards they give."""

import numpy as np

from . import sound
from .kit import (TAU, add, bell, chime, glide, highpass, hz, lowpass, mix, noise, partials, perc, phase,
                  pluck, reverb, segments, sparkle, sweep, thump, times, vibrato)


def arpeggio(notes, step, voice, length, gain=1.0, rise=0.0):
    """Notes one after another `step` seconds apart, each `length` long, optionally louder as they go."""
    return [(i * step, voice(hz(n), length), gain * (1 + rise * i)) for i, n in enumerate(notes)]


def clink(f, dur=0.25, seed=1):
    """A small metal strike, coin or pick on stone: inharmonic partials and a tick of noise."""
    ring = partials(f, dur, [1, 2.32, 3.87, 5.41], [1, 0.7, 0.45, 0.3], [dur / 3, dur / 5, dur / 8, dur / 12])
    tick = highpass(noise(0.004, seed), 4000) * perc(0.004, 0.0002, 0.001)
    return mix(dur, (0, ring * perc(dur, 0.0005, dur)), (0, tick, 0.6))


@sound("merge/sounds/merge.mp3")
def merge():
    """Three things become one: a quick upward sparkle of bells over a round chime."""
    dur = 0.95
    bells = arpeggio(["C6", "E6", "G6", "C7"], 0.045, lambda f, d: bell(f, d, 0.6), 0.5, 0.3, 0.25)
    base = chime(hz("C5"), 0.6, 0.5) * 0.5 + chime(hz("G5"), 0.6, 0.4) * 0.3
    swish = highpass(sweep(noise(0.25, 5), glide(2000, 9000, 0.25), 2.0, "band"), 1500) * perc(0.25, 0.03, 0.07)
    dust = sparkle(0.7, 12, 4500, 9000, seed=12, spread=0.45)
    return reverb(mix(dur, (0, base, 0.6), *bells, (0, swish, 0.15), (0.12, dust, 0.22)), 0.22, 0.9)


@sound("merge/sounds/magic.mp3")
def magic():
    """A magic ball flung at the witch: a whirling shimmer that rises and streaks away."""
    dur = 1.1
    t = times(dur)
    rise = glide(hz("G5"), hz("G7"), dur)
    whirl = np.sin(TAU * phase(vibrato(rise, dur, 11, 1.2), dur))
    whirl *= segments(dur, (0, 0), (0.08, 1), (0.7, 0.7), (dur, 0))
    glitter = sum(np.sin(TAU * phase(vibrato(rise * r, dur, 7 + r, 0.6), dur)) * a for r, a in [(1.5, .4), (2, .3)])
    air = sweep(noise(dur, 51), glide(1200, 8000, dur), 3.0, "band") * segments(dur, (0, 0), (0.3, 1), (dur, 0))
    dust = sparkle(dur, 20, 3500, 9000, seed=52, spread=dur * 0.85) * np.clip(t / 0.3, 0, 1)
    return reverb(mix(dur, (0, whirl, 0.45), (0, glitter * whirl, 0.3), (0, air, 0.35), (0, dust, 0.35)), 0.28, 0.7)


@sound("merge/sounds/open_box.mp3")
def open_box():
    """A box opened: the lid knocks loose and a burst of bright things pours out."""
    dur = 1.1
    knock = mix(0.2, (0, thump(260, 120, 0.2, 0.015)), (0, lowpass(noise(0.05, 61), 1500) * perc(0.05, 0.001, 0.01), 0.6))
    creak = lowpass(noise(0.1, 62), 2500) * segments(0.1, (0, 0), (0.05, 1), (0.1, 0)) * 0.4
    up = np.sin(TAU * phase(glide(hz("C5"), hz("C6"), 0.18), 0.18)) * perc(0.18, 0.01, 0.08)
    bells = arpeggio(["G5", "C6", "E6", "G6", "C7"], 0.05, lambda f, d: bell(f, d, 0.7), 0.6, 0.28, 0.15)
    return reverb(mix(dur, (0, knock), (0.03, creak), (0.12, up, 0.3),
                      *[(at + 0.16, s, g) for at, s, g in bells],
                      (0.2, sparkle(0.8, 18, 3500, 9000, seed=63, spread=0.5), 0.3)), 0.22, 0.9)


@sound("merge/sounds/food_create.mp3")
def food_create():
    """A crop ripens: it springs up with a boing and a fresh little ding."""
    dur = 0.7
    boing = np.sin(TAU * phase(vibrato(glide(hz("C5"), hz("C6"), 0.2), 0.2, 18, 0.8), 0.2)) * perc(0.2, 0.004, 0.07)
    ding = add(chime(hz("G6"), 0.5, 0.5) * 0.6, chime(hz("D7"), 0.4, 0.3) * 0.3)
    pop = mix(0.05, (0, thump(900, 400, 0.05, 0.01)))
    return reverb(mix(dur, (0, pop, 0.5), (0.01, boing, 0.6), (0.17, ding, 0.6)), 0.2, 0.7)


@sound("merge/sounds/food_get.mp3")
def food_get():
    """Something picked up: two quick rising plucks and a crisp little bite."""
    dur = 0.42
    bite = highpass(noise(0.03, 71), 1800) * perc(0.03, 0.001, 0.008)
    one = pluck(hz("E6"), 0.3, 0.8, seed=72, decay=0.994)
    two = pluck(hz("A6"), 0.35, 0.8, seed=73, decay=0.994)
    blip = lambda f: np.sin(TAU * phase(f, 0.12)) * perc(0.12, 0.002, 0.04)
    return reverb(mix(dur, (0, bite, 0.35), (0, one, 0.45), (0, blip(hz("E6")), 0.3),
                      (0.07, two, 0.55), (0.07, blip(hz("A6")), 0.35)), 0.15, 0.5)


@sound("merge/sounds/mine.mp3")
def mine():
    """The wand sets to work on a mine: two pick strikes on stone, tink ... tink."""
    dur = 0.75
    def strike(f, seed):
        grit = lowpass(noise(0.07, seed), 3000) * perc(0.07, 0.001, 0.015)
        return mix(0.4, (0, clink(f, 0.35, seed)), (0, grit, 0.6), (0, thump(180, 90, 0.1, 0.01), 0.4))
    return reverb(mix(dur, (0, strike(1800, 81)), (0.26, strike(2050, 82), 0.85)), 0.15, 0.6)


@sound("merge/sounds/mine_done.mp3")
def mine_done():
    """Work done and a reward claimed: a jingle of coins and a rising three-note chime."""
    dur = 1.1
    coins = [(0.0, 2600, 1.0), (0.05, 3100, 0.8), (0.09, 2850, 0.7), (0.14, 3400, 0.6), (0.2, 3000, 0.45)]
    jingle = [(at, clink(f, 0.3, 90 + i), g * 0.5) for i, (at, f, g) in enumerate(coins)]
    notes = arpeggio(["E6", "G6", "C7"], 0.09, lambda f, d: chime(f, d, 0.5), 0.7, 0.5, 0.2)
    return reverb(mix(dur, *jingle, *[(at + 0.05, s, g) for at, s, g in notes],
                      (0.3, sparkle(0.6, 10, 4000, 9000, seed=95, spread=0.35), 0.2)), 0.2, 0.8)

