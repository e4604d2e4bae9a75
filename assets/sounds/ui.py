"""Touches: the button click, tapping and dropping a board item, and a dialog stepping in."""

import numpy as np

from . import sound
from .kit import bandpass, glide, highpass, lowpass, marimba, mix, noise, osc, perc, thump, times, hz, TAU, phase


@sound("merge/sounds/Click-Button.mp3")
def click_button():
    """Every button: a round, quick pop that drops in pitch, with a crisp edge."""
    dur = 0.11
    t = times(dur)
    f = 700 + 900 * np.exp(-t / 0.012)
    body = np.sin(TAU * phase(f, dur)) * perc(dur, 0.0008, 0.022)
    edge = highpass(noise(0.008, 11), 3000) * perc(0.008, 0.0003, 0.002)
    return mix(dur, (0, body), (0, edge, 0.35), (0.004, osc(2400, 0.03) * perc(0.03, 0.001, 0.006), 0.12))


@sound("merge/sounds/tile_click.mp3")
def tile_click():
    """Tapping an item on the board: a short wooden tok, lower and drier than a button."""
    dur = 0.16
    tok = marimba(hz("A5"), dur, hard=0.8) * perc(dur, 0.001, 0.035)
    return mix(dur, (0, tok, 0.8), (0, thump(520, 300, 0.06, 0.01), 0.5))


@sound("merge/sounds/tile_move.mp3")
def tile_move():
    """An item set down on a cell: a soft plop with a light tap of arrival."""
    dur = 0.24
    plop = thump(340, 150, dur, 0.03)
    bloop = np.sin(TAU * phase(glide(300, 620, 0.09), 0.09)) * perc(0.09, 0.002, 0.025)
    settle = lowpass(noise(0.05, 4), 1200) * perc(0.05, 0.001, 0.01)
    tap = marimba(hz("E6"), 0.08, hard=0.4) * perc(0.08, 0.001, 0.02)
    return mix(dur, (0, plop, 0.9), (0, bloop, 0.35), (0, settle, 0.3), (0.012, tap, 0.25))


@sound("merge/sounds/walk.mp3")
def walk():
    """A dialog stepping in: a light swish up and two soft footfalls, the second a step higher."""
    dur = 0.42
    swish = bandpass(noise(0.22, 21), 2800, 2.5) * np.sin(np.linspace(0, np.pi, len(times(0.22)))) ** 2
    swish = highpass(swish, 900)
    step = lambda f: mix(0.12, (0, thump(f * 1.9, f, 0.12, 0.012), 0.8),
                         (0, lowpass(noise(0.03, int(f)), 1800) * perc(0.03, 0.001, 0.006), 0.5))
    pip = lambda note: marimba(hz(note), 0.16, hard=0.3) * perc(0.16, 0.001, 0.05)
    return mix(dur, (0, swish, 0.12), (0.1, step(260)), (0.1, pip("G5"), 0.45),
               (0.24, step(330)), (0.24, pip("C6"), 0.5))
