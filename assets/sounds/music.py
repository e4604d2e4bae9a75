"""The island's tune: a gentle piece in G major that loops for as long as the game is open.

24 bars of 4/4 at 90 beats a minute (64 s): A (marimba) - B (ocarina, a pad beneath) - A' (marimba and
glockenspiel), over a strummed ukulele, a round bass and light percussion. The last bar turns back to
the first. Everything is rendered into one turn of the loop with room to ring on; what rings past the end
is folded onto the start, and the room's echo is circular, so the end runs into the start without a seam.
"""

import numpy as np

from . import sound
from .kit import (RATE, TAU, adsr, bandpass, bell, chord, convolve, count, fold, highpass, line, lowpass,
                  marimba, near, noise, pan, perc, phase, pluck, render, rng, room, thump, times, vibrato)

BPM = 90
BEAT = 60 / BPM  # 29400 samples: every beat falls on a whole sample
BARS = 24
SCALE = {7, 9, 11, 0, 2, 4, 6}  # G major

CHORDS = ("G | D/F# | Em | C | G | C | Am D | G | "
          "C | D | Bm | Em | Am | D | G/B C | D7 | "
          "G | D/F# | Em | C | G | C | Am D | G D7")

A = ("D5:1.5 B4:.5 G4 B4 | A4:1.5 F#4:.5 D4 F#4 | G4 B4 E5 D5:.5 B4:.5 | C5:1.5 B4:.5 A4 G4 | "
     "D5:1.5 B4:.5 G4 D5 | E5:1.5 D5:.5 C5 E5 | C5 B4:.5 A4:.5 F#4 A4 | G4:3 r")
B = ("G5:1.5 E5:.5 C5 E5 | F#5:1.5 E5:.5 D5 A4 | B4 D5 F#5 D5:.5 B4:.5 | G5:2 E5 B4 | "
     "C5 E5 A5:1.5 G5:.5 | F#5 E5:.5 D5:.5 A4 D5 | D5 B4 C5 E5 | D5:2 C5 A4")
A2 = ("D5:1.5 B4:.5 G4:.5 A4:.5 B4 | A4:1.5 F#4:.5 D4 F#4:.5 A4:.5 | G4 B4 E5 G5:.5 F#5:.5 | "
      "E5:1.5 D5:.5 C5 A4 | B4 D5 G5:1.5 F#5:.5 | E5 G5:.5 E5:.5 C5 E5 | D5 C5:.5 B4:.5 A4 C5 | B4 G4 A4 C5")

# Down and up strokes of the ukulele in a bar: (beat, down?, strength).
STRUM = [(0, True, 1.0), (1, True, 0.7), (1.5, False, 0.55), (2.5, False, 0.6), (3, True, 0.8), (3.5, False, 0.55)]


def bars_of_chords():
    """[(beat, beats, symbol), ...]: one chord a bar, or two sharing it."""
    out = []
    for b, bar in enumerate(CHORDS.split("|")):
        names = bar.split()
        for i, name in enumerate(names):
            out.append((4 * b + 4 * i / len(names), 4 / len(names), name))
    return out


# --- voices -------------------------------------------------------------------------------------------------

def mallet(f, dur, v):
    return marimba(f, min(dur + 0.6, 2.0), 0.45 + 0.2 * v) * v


def glock(f, dur, v):
    return bell(f * 2, 1.2, 0.5) * v


def ocarina(f, dur, v):
    """A soft round whistle that sings on long notes."""
    d = dur + 0.1
    fv = vibrato(f, d, 5.0, 0.18, delay=0.25)
    tone = np.sin(TAU * phase(fv, d)) + 0.12 * np.sin(TAU * phase(fv * 2, d)) + 0.04 * np.sin(TAU * phase(fv * 3, d))
    breath = bandpass(noise(d, int(f)), f * 2, 2.0) * 0.05
    return (tone + breath) * adsr(d, 0.04, 0.2, 0.8, 0.12) * v


def uke(f, dur, v):
    d = dur + 0.05
    s = pluck(f, d, 0.35 + 0.2 * v, seed=int(f * 7) % 997, decay=0.995)
    s[-count(0.05):] *= np.linspace(1, 0, count(0.05))  # the next stroke damps the string
    return lowpass(s, 3200) * v


def bass(f, dur, v):
    d = dur + 0.05
    t = times(d)
    tone = np.sin(TAU * phase(f, d)) + 0.25 * np.sin(TAU * phase(2 * f, d)) * np.exp(-t / 0.15)
    return tone * perc(d, 0.006, 0.5) * adsr(d, 0.001, 0.1, 1.0, 0.06) * v


def pad(f, dur, v):
    d = dur + 0.4
    tone = sum(np.sin(TAU * phase(f * 2 ** (c / 1200), d)) for c in (-6, 0, 6)) / 3
    return tone * adsr(d, 0.5, 0.4, 0.8, 0.6) * v


# --- the parts ----------------------------------------------------------------------------------------------

def melody_events():
    """Marimba in A and A', ocarina in B; glockenspiel doubles A' an octave up."""
    a, b, a2 = line(A), line(B), line(A2)
    shift = lambda ev, bars: [(beat + 4 * bars, l, n, 1.0) for beat, l, n in ev]
    return shift(a, 0) + shift(a2, 16), shift(b, 8), shift(a2, 16)


def strum_events(chords):
    out = []
    for beat, beats, name in chords:
        _, tones = chord(name)
        voicing = sorted(near(pc, 60, 71) for pc in tones[:3])
        voicing.append(min(near(pc, voicing[-1] + 1, voicing[-1] + 12) for pc in tones))  # a bright top string
        for at, down, strength in STRUM:
            if not beat <= at + 4 * (beat // 4) < beat + beats:
                continue
            start = 4 * (beat // 4) + at
            order = voicing if down else voicing[::-1][:3]
            nxt = min([s for s, _, _ in STRUM if s > at] + [4]) - at
            for k, note in enumerate(order):
                out.append((start + k * 0.018 / BEAT, nxt, note, strength * (0.85 + 0.15 * (k == 0))))
    return out


def bass_events(chords):
    """Root and fifth under each chord, with a passing note into the next bar."""
    out = []
    prev = 43
    for i, (beat, beats, name) in enumerate(chords):
        low, tones = chord(name)
        root = near(low, 40, 51)
        if abs(root + 12 - prev) < abs(root - prev) and root + 12 <= 52:
            root += 12
        fifth = root + (tones[2] - low) % 12
        nxt = chords[(i + 1) % len(chords)]
        nroot = near(chord(nxt[2])[0], 40, 51)
        if beats == 4:
            steps = (-1, -2) if nroot > root else (1, 2)  # a step of the scale into the next bass note
            approach = next(nroot + s for s in steps if (nroot + s) % 12 in SCALE)
            if approach == root:
                approach = fifth
            out += [(beat, 1.5, root, 1.0), (beat + 1.5, 0.5, fifth, 0.7), (beat + 2, 1, root, 0.85),
                    (beat + 3, 1, approach, 0.75)]
        else:
            out += [(beat, 1.5, root, 1.0), (beat + 1.5, 0.5, fifth, 0.7)]
        prev = root
    return out


def pad_events(chords):
    return [(beat, beats, near(pc, 55, 66), 1.0) for beat, beats, name in chords for pc in chord(name)[1][:3]
            if 32 <= beat < 64]


def percussion(length):
    """Kick on one and three, shaker on the eighths, a woodblock on two and four from the B part on."""
    out = np.zeros((length + count(2.0), 2))
    r = rng(5)
    kick = thump(120, 55, 0.35, 0.03)
    block = lambda f: bandpass(thump(f, f * 0.9, 0.08, 0.02), f, 3.0)
    for bar in range(BARS):
        strong = 0.55 if bar < 8 else 0.8
        for beat in (0, 2):
            at = (4 * bar + beat) * BEAT
            i = int(round(at * RATE))
            out[i:i + len(kick)] += pan(kick * 0.5 * strong, 0)
        for e in range(8):
            at = (4 * bar + e / 2) * BEAT
            i = int(round(at * RATE))
            shake = highpass(r.uniform(-1, 1, count(0.06)), 6000) * perc(0.06, 0.008, 0.015)
            out[i:i + len(shake)] += pan(shake * (0.07 if e % 2 == 0 else 0.11) * (0.7 + 0.3 * strong), 0.45)
        if bar >= 8:
            for beat in (1, 3):
                i = int(round((4 * bar + beat) * BEAT * RATE))
                hit = block(1250 if beat == 1 else 1050)
                out[i:i + len(hit)] += pan(hit * 0.22, -0.3)
    for beat, f in ((3.5, 1400), (3.75, 1600)):  # a little knock turning back to the top
        i = int(round((4 * (BARS - 1) + beat) * BEAT * RATE))
        hit = block(f)
        out[i:i + len(hit)] += pan(hit * 0.2, -0.3)
    return out


@sound("merge/sounds/main.ogg", loop=True)
def main():
    length = int(round(BARS * 4 * BEAT * RATE))
    chords = bars_of_chords()
    marimba_part, ocarina_part, glock_part = melody_events()
    m = render(marimba_part, mallet, BEAT, length)
    o = render(ocarina_part, ocarina, BEAT, length)
    g = render(glock_part, glock, BEAT, length)
    u = render(strum_events(chords), uke, BEAT, length)
    b = lowpass(fold(render(bass_events(chords), bass, BEAT, length), length), 900, circular=True)
    p = lowpass(fold(render(pad_events(chords), pad, BEAT, length), length), 1800, circular=True)

    def stereo(x, where, gain):
        return pan(fold(x, length) * gain, where)  # fold leaves an already folded part as it is

    send = (stereo(m, 0.05, 0.9) + stereo(o, 0.0, 0.55) + stereo(g, 0.3, 0.14) + stereo(u, -0.35, 0.55)
            + stereo(p, 0.3, 0.06))
    drums = np.stack([fold(percussion(length)[:, c], length) for c in range(2)], 1)
    dry = send + stereo(b, 0.0, 0.45) + drums
    wet = convolve(send + 0.3 * drums, room(2.2, 9, stereo=True, damp=3500), circular=True)
    return highpass(dry + 0.22 * wet, 30, circular=True)
