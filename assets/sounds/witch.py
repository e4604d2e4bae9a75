"""The witch: her arrival, her cackle, the magic that zaps her, her cries and her defeat; and the thunder."""

import numpy as np

from . import sound
from .kit import (TAU, adsr, bandpass, bell, coloured, glide, highpass, hz, lowpass, mix, noise, osc, perc,
                  phase, pluck, reverb, rng, segments, sparkle, sweep, times, vibrato, voice)


def rumble(dur, seed, crack=True):
    """Thunder: a bright crack, then a low roll that swells and fades in uneven waves."""
    t = times(dur)
    r = rng(seed)
    low = lowpass(coloured(dur, 6, seed), 260, 2)
    waves = lowpass(r.standard_normal(len(t)), 3.0, 1)
    waves = 0.4 + np.clip(waves / (np.std(waves) * 2.5) + 0.5, 0, 1.2)
    body = low * waves * segments(dur, (0, 0), (0.06, 1), (0.4, 0.9), (dur, 0)) ** 1.5
    out = body / (np.max(np.abs(body)) + 1e-9)
    if crack:
        snap = highpass(noise(0.25, seed + 1), 700) * perc(0.25, 0.001, 0.045)
        splinter = lowpass(coloured(0.6, 3, seed + 2), 2500) * perc(0.6, 0.005, 0.12)
        out = mix(dur, (0, out), (0, snap, 0.35), (0.01, splinter, 0.45))
    return out


def cackle(dur, syllables, start_note, fall=3, seed=0):
    """Cartoon laughter: syllables of a nasal 'eh-heh' that step down in pitch, quick and bouncy."""
    out = np.zeros(int(dur * 44100) + 1)
    gap = dur / syllables
    for k in range(syllables):
        d = gap * 0.8
        f = vibrato(glide(hz(start_note, -fall * k / max(syllables - 1, 1) + 1.5),
                          hz(start_note, -fall * k / max(syllables - 1, 1) - 1.5), d), d, 30, 0.6)
        v = voice(f, d, "e", 0.6) * segments(d, (0, 0), (0.012, 1), (d * 0.5, 0.8), (d, 0))
        breath = bandpass(noise(d, seed + k), 3000, 1.5) * segments(d, (0, 0.3), (d * 0.3, 0)) * 0.2
        out[int(k * gap * 44100):][:len(v)] += v + breath[:len(v)]
    return out


@sound("merge/sounds/thunder.mp3")
def thunder():
    """Thunder over the island: a crack and a long rolling rumble."""
    return reverb(rumble(2.6, 151), 0.25, 1.4)


@sound("merge/sounds/witch_attack.mp3")
def witch_attack():
    """The witch poked: she scurries off with a cheeky 'he-he-he-heh'."""
    dur = 0.9
    scurry = mix(0.3, *[(0.06 * i, lowpass(noise(0.03, 160 + i), 1800) * perc(0.03, 0.001, 0.008), 0.4)
                        for i in range(5)])
    return reverb(mix(dur, (0, cackle(0.62, 4, "A5", 4, 161)), (0.05, scurry)), 0.18, 0.6)


@sound("merge/sounds/witch_attacked.mp3")
def witch_attacked():
    """The witch after a hit: a squawked 'ow!' that falls and wobbles."""
    dur = 0.65
    f = vibrato(segments(0.5, (0, hz("C6")), (0.06, hz("E6")), (0.5, hz("G4"))), 0.5, 9, 0.8, delay=0.1)
    ow = voice(f, 0.5, "o", 0.5) * segments(0.5, (0, 0), (0.02, 1), (0.3, 0.8), (0.5, 0))
    bonk = mix(0.2, (0, np.sin(TAU * phase(glide(600, 300, 0.2), 0.2)) * perc(0.2, 0.001, 0.05)))
    return reverb(mix(dur, (0, bonk, 0.6), (0.04, ow)), 0.18, 0.6)


@sound("merge/sounds/witch_shock.mp3")
def witch_shock():
    """Magic strikes the witch: a crackling electric zap."""
    dur = 0.6
    r = rng(171)
    t = times(dur)
    jitter = lowpass(r.standard_normal(len(t)), 60, 1)
    buzz_f = 110 * 2 ** (jitter / (np.std(jitter) + 1e-9) * 0.25)
    buzz = osc(buzz_f, dur, "saw") + 0.6 * osc(buzz_f * 1.5, dur, "square", width=0.3)
    buzz = bandpass(buzz, 1800, 0.8) * (0.6 + 0.4 * np.sign(np.sin(TAU * 32 * t)))
    crackle = np.zeros(len(t))
    for at in np.sort(r.uniform(0, dur * 0.8, 28)):
        i = int(at * 44100)
        k = int(r.uniform(0.002, 0.008) * 44100)
        crackle[i:i + k] += highpass(r.uniform(-1, 1, k), 3000)[:len(crackle[i:i + k])] * r.uniform(0.4, 1)
    env = segments(dur, (0, 0), (0.005, 1), (0.35, 0.8), (dur, 0))
    zing = np.sin(TAU * phase(glide(hz("E7"), hz("E6"), 0.3), 0.3)) * perc(0.3, 0.002, 0.08)
    return reverb(mix(dur, (0, buzz * env, 0.5), (0, crackle * env, 0.5), (0, zing, 0.25)), 0.15, 0.5)


@sound("merge/sounds/witch_dead.mp3")
def witch_dead():
    """The witch beaten: a wailing whistle spirals down, she vanishes in a poof, and the island twinkles."""
    dur = 2.3
    wail_f = vibrato(glide(hz("C7"), hz("C4"), 0.95), 0.95, 7, 1.2)
    wail = (np.sin(TAU * phase(wail_f, 0.95)) + 0.25 * osc(wail_f, 0.95, "tri")) \
        * segments(0.95, (0, 0), (0.04, 1), (0.8, 0.8), (0.95, 0))
    poof = lowpass(noise(0.45, 181), 2200) * perc(0.45, 0.004, 0.09)
    poof += 0.5 * np.sin(TAU * phase(glide(200, 60, 0.45), 0.45)) * perc(0.45, 0.002, 0.08)
    tw = [(1.1 + 0.08 * i, bell(hz(n), 0.8, 0.6), 0.3) for i, n in enumerate(["C6", "E6", "G6", "C7", "E7"])]
    return reverb(mix(dur, (0, wail, 0.4), (0.92, poof, 0.7), *tw,
                      (1.15, sparkle(1.0, 18, 4000, 9500, seed=185, spread=0.7), 0.25)), 0.25, 1.1)


@sound("merge/sounds/witch_come.mp3")
def witch_come():
    """The witch arrives (the music rests meanwhile): wind and thunder, a sneaky tiptoe tune in the minor,
    an eerie wobbling whistle above it, and her cackle to close. About nine seconds, gentle rather than scary.
    """
    dur = 9.5
    t = times(dur)
    wind = sweep(noise(dur, 191), 700 + 500 * np.sin(TAU * 0.23 * t) + 300 * np.sin(TAU * 0.61 * t), 6.0, "band")
    wind = highpass(wind, 300) * segments(dur, (0, 0), (1.0, 0.8), (7.5, 0.6), (dur, 0))
    sneak = []
    tune = ["D3", "F3", "A3", "G#3", "A3", "F3", "D3", "E3", "F3", "G#3", "A3", "C4", "Bb3", "A3", "G#3", "A3"]
    for i, n in enumerate(tune):
        at = 1.3 + 0.3 * i
        sneak.append((at, lowpass(pluck(hz(n), 0.35, 0.25, seed=200 + i, decay=0.99), 1400), 0.4 if i % 2 else 0.5))
        if i % 4 == 0:
            sneak.append((at, lowpass(pluck(hz(n, -12), 0.5, 0.2, seed=220 + i, decay=0.993), 900), 0.45))
    eerie_notes = [(1.6, "A5", 1.1), (2.8, "F5", 1.1), (4.0, "G#5", 0.9), (5.0, "A5", 1.4)]
    eerie = []
    for at, n, d in eerie_notes:
        f = vibrato(segments(d, (0, hz(n, -0.8)), (d * 0.3, hz(n))), d, 6.5, 0.45)
        eerie.append((at, np.sin(TAU * phase(f, d)) * adsr(d, 0.12, 0.2, 0.85, 0.3), 0.08))
    drone = sum(osc(hz(n), 5.0, "tri") for n in ["D3", "A3"]) * adsr(5.0, 0.8, 0.5, 0.8, 1.5)
    drone = lowpass(drone, 900)
    laugh = cackle(1.3, 6, "D6", 6, 230)
    chord = [(6.95 + 0.06 * i, bell(hz(n), 2.2, 0.5), 0.06) for i, n in enumerate(["D6", "F6", "G#6", "B6"])]
    return reverb(mix(dur, (0, wind, 0.12), (0.05, rumble(3.0, 193), 1.5), (1.2, drone, 0.07), *sneak, *eerie,
                      (5.6, laugh, 1.1), *chord, (6.6, rumble(2.8, 197, crack=False), 0.45)), 0.3, 1.6)
