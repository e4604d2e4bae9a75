"""The little synthesiser every sound is made with.

Signals are float64 NumPy arrays at RATE samples a second, mono (n,) or stereo (n, 2), about -1..1.
Times are seconds, frequencies hertz. A frequency may be a number or an array as long as the note (a glide).
Nothing here keeps state: the same call gives the same samples, so a build repeats exactly.
"""

import numpy as np

RATE = 44100
TAU = 2 * np.pi
NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


# --- pitch and time -----------------------------------------------------------------------------------------

def midi(name):
    """'A4' -> 69, 'F#3' -> 54, 'Bb5' -> 82; a number passes through."""
    if not isinstance(name, str):
        return name
    step, rest = NAMES[name[0].upper()], name[1:]
    while rest and rest[0] in "#b":
        step += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + step


def hz(name, detune=0.0):
    """Frequency of a note name or MIDI number, `detune` in semitones."""
    return 440.0 * 2 ** ((midi(name) - 69 + detune) / 12)


def count(dur):
    return max(1, int(round(dur * RATE)))


def times(dur):
    return np.arange(count(dur)) / RATE


def rng(seed):
    return np.random.default_rng(seed)


# --- oscillators --------------------------------------------------------------------------------------------

def phase(freq, dur, start=0.0):
    """Running phase in cycles for a steady or gliding frequency."""
    n = count(dur)
    if np.ndim(freq) == 0:
        return start + np.arange(n) * (freq / RATE)
    f = np.resize(np.asarray(freq, float), n)
    return start + np.concatenate(([0.0], np.cumsum(f[:-1]))) / RATE


def _blep(p, dt):
    """PolyBLEP residual that rounds off a saw's or square's jump at phase 0 (p in 0..1)."""
    out = np.zeros_like(p)
    a = p < dt
    x = p[a] / dt[a]
    out[a] = x + x - x * x - 1
    b = p > 1 - dt
    x = (p[b] - 1) / dt[b]
    out[b] = x * x + x + x + 1
    return out


def osc(freq, dur, shape="sine", start=0.0, width=0.5):
    """One oscillator: sine, tri, saw or square (band-limited), `width` the square's duty."""
    ph = phase(freq, dur, start)
    if shape == "sine":
        return np.sin(TAU * ph)
    p = ph % 1.0
    dt = np.clip(np.resize(np.asarray(freq, float), len(p)) / RATE, 1e-6, 0.5)
    if shape == "saw":
        return 2 * p - 1 - _blep(p, dt)
    if shape == "square":
        q = (p + 1 - width) % 1.0
        return np.where(p < width, 1.0, -1.0) + _blep(p, dt) - _blep(q, dt)
    if shape == "tri":
        return 1 - 4 * np.abs(((ph + 0.25) % 1.0) - 0.5)
    raise ValueError(shape)


def partials(freq, dur, ratios, amps, decays=None):
    """Additive tone: sines at freq * ratio, each with its amplitude and (optional) own decay time."""
    t = times(dur)
    out = np.zeros(len(t))
    for i, (r, a) in enumerate(zip(ratios, amps)):
        if np.ndim(freq) == 0 and freq * r > RATE * 0.45:
            continue
        s = a * np.sin(TAU * phase(np.asarray(freq) * r, dur))
        if decays is not None:
            s *= np.exp(-t / decays[i])
        out += s
    return out


def fm(freq, dur, ratio=1.0, index=1.0, feedback=0.0):
    """Two-operator FM: a sine carrier whose phase a sine at freq * ratio swings by `index` (a number or curve)."""
    mod = np.sin(TAU * phase(np.asarray(freq) * ratio, dur))
    if feedback:
        mod = np.sin(TAU * phase(np.asarray(freq) * ratio, dur) + feedback * mod)
    return np.sin(TAU * phase(freq, dur) + np.resize(np.asarray(index, float), len(mod)) * mod)


def vibrato(freq, dur, rate=5.5, depth=0.2, delay=0.0):
    """A frequency curve wobbling `depth` semitones at `rate` Hz, fading in after `delay`."""
    t = times(dur)
    fade = np.clip((t - delay) / 0.15, 0, 1) if delay else 1.0
    freq = freq if np.ndim(freq) == 0 else np.resize(np.asarray(freq, float), len(t))
    return freq * 2 ** (depth * fade * np.sin(TAU * rate * t) / 12)


def glide(f0, f1, dur, curve="exp"):
    """A frequency curve from f0 to f1: 'exp' (even in pitch) or 'lin'."""
    x = np.linspace(0, 1, count(dur))
    return f0 * (f1 / f0) ** x if curve == "exp" else f0 + (f1 - f0) * x


# --- noise --------------------------------------------------------------------------------------------------

def noise(dur, seed=1):
    return rng(seed).uniform(-1, 1, count(dur))


def coloured(dur, slope, seed=1):
    """Noise whose power falls `slope` dB per octave (3 pink, 6 brown), scaled to a peak near 1."""
    n = count(dur)
    spec = np.fft.rfft(rng(seed).standard_normal(n))
    f = np.maximum(np.fft.rfftfreq(n, 1 / RATE), 20.0)
    spec *= (f / 1000.0) ** (-slope / (20 * np.log10(2)))
    out = np.fft.irfft(spec, n)
    return out / (np.max(np.abs(out)) + 1e-12)


# --- envelopes ----------------------------------------------------------------------------------------------

def perc(dur, attack=0.002, decay=None, curve=5.0):
    """Strike: a short linear rise then an exponential fall that reaches about -40 dB at the end."""
    t = times(dur)
    rise = np.clip(t / max(attack, 1e-5), 0, 1)
    tau = decay if decay else dur / curve
    return rise * np.exp(-np.maximum(t - attack, 0) / tau)


def adsr(dur, a=0.01, d=0.05, s=0.7, r=0.1):
    """Held note of total length `dur`: attack, decay to sustain level, release at the end."""
    t = times(dur)
    held = max(dur - r, a)
    e = np.where(t < a, t / max(a, 1e-5), s + (1 - s) * np.exp(-(t - a) / max(d, 1e-5)))
    tail = np.clip((t - held) / max(r, 1e-5), 0, 1)
    return e * (1 - tail) ** 2


def segments(dur, *points):
    """Piecewise-linear curve through (time, value) points, held after the last."""
    ts, vs = zip(*points)
    return np.interp(times(dur), ts, vs)


# --- filters ------------------------------------------------------------------------------------------------

def _spectral(x, gain_of, circular=False):
    """Applies a zero-phase filter given by its gain at each frequency (offline, so phase may be ignored).

    `circular` treats x as one turn of a loop: what the filter smears past either end wraps round.
    """
    n = len(x)
    size = n if circular else 1 << int(np.ceil(np.log2(n + 2048)))
    f = np.fft.rfftfreq(size, 1 / RATE)
    g = gain_of(np.maximum(f, 1e-3))
    if x.ndim > 1:
        g = g[:, None]
    return np.fft.irfft(np.fft.rfft(x, size, axis=0) * g, size, axis=0)[:n]


def lowpass(x, cutoff, order=2, circular=False):
    return _spectral(x, lambda f: 1 / np.sqrt(1 + (f / cutoff) ** (2 * order)), circular)


def highpass(x, cutoff, order=2, circular=False):
    return _spectral(x, lambda f: 1 / np.sqrt(1 + (cutoff / f) ** (2 * order)), circular)


def bandpass(x, centre, q=2.0):
    """Resonant band around `centre`, peak gain 1; higher q is narrower."""
    return _spectral(x, lambda f: 1 / np.sqrt(1 + (q * (f / centre - centre / f)) ** 2))


def formants(x, bands):
    """Voice-like colour: the sum of bandpasses [(centre, q, gain), ...]."""
    return sum(g * bandpass(x, c, q) for c, q, g in bands)


def sweep(x, cutoff, q=0.7, mode="low"):
    """State-variable filter whose cutoff follows a curve (array or number): 'low', 'band' or 'high'."""
    n = len(x)
    fc = np.clip(np.resize(np.asarray(cutoff, float), n), 20, RATE * 0.24)
    g = (2 * np.sin(np.pi * fc / RATE)).tolist()
    damp = 1.0 / q
    low = band = 0.0
    out = [0.0] * n
    pick = {"low": 0, "band": 1, "high": 2}[mode]
    for i, s in enumerate(x.tolist()):
        f = g[i]
        low += f * band
        high = s - low - damp * band
        band += f * high
        out[i] = (low, band, high)[pick]
    return np.array(out)


# --- instruments --------------------------------------------------------------------------------------------

def pluck(freq, dur, bright=0.5, seed=1, decay=0.996):
    """Plucked string (Karplus-Strong): a burst of noise circulating in a delay line one period long.

    `bright` 0..1 is how hard it is picked; `decay` the loss each pass (closer to 1 rings longer).
    """
    period = RATE / freq
    p = max(2, int(period - 0.5))
    stretch = (p + 0.5) / period  # the loop rings at p + 0.5 samples; resampling puts it on pitch
    n = count(dur)
    m = int(n * stretch) + 2
    burst = lowpass(rng(seed).uniform(-1, 1, p), 800 + 9000 * bright, 1)
    y = np.zeros(m + p + 1)
    y[1:p + 1] = burst
    for k in range(p + 1, len(y), p):
        end = min(k + p, len(y))
        y[k:end] = decay * 0.5 * (y[k - p:end - p] + y[k - p - 1:end - p - 1])
    y = y[1:]
    out = np.interp(np.arange(n) * stretch, np.arange(len(y)), y)
    return out / (np.max(np.abs(burst)) + 1e-9)


def bell(freq, dur, bright=1.0):
    """Small bell or glockenspiel: inharmonic partials, the high ones dying first."""
    ratios = [1.0, 2.76, 5.40, 8.93, 13.34]
    amps = np.array([1.0, 0.55, 0.3, 0.16, 0.08]) * [1, bright, bright, bright, bright]
    decays = [dur / 3.5, dur / 6, dur / 10, dur / 16, dur / 24]
    return partials(freq, dur, ratios, amps, decays) * perc(dur, 0.001, dur)


def marimba(freq, dur, hard=0.5):
    """Wooden bar struck with a soft mallet: fundamental, a 4x and a 10x partial, and a tick of the mallet."""
    t = times(dur)
    body = (np.sin(TAU * phase(freq, dur)) * np.exp(-t / (0.18 + 60 / freq))
            + 0.35 * hard * np.sin(TAU * phase(freq * 3.93, dur)) * np.exp(-t / 0.05)
            + 0.12 * hard * np.sin(TAU * phase(freq * 9.2, dur)) * np.exp(-t / 0.015))
    tick = bandpass(noise(0.006), freq * 6, 1.0) * hard * 0.3
    body[:len(tick)] += tick
    return body * np.clip(t / 0.0015, 0, 1)


def chime(freq, dur, bright=0.6):
    """Soft electric-piano bell: FM whose index falls quickly from bright to mellow."""
    t = times(dur)
    index = 0.3 + 2.5 * bright * np.exp(-t / 0.08)
    return fm(freq, dur, 1.0, index) * perc(dur, 0.002, dur / 4) + 0.25 * fm(freq, dur, 14.0, 0.6) * np.exp(-t / 0.03)


def thump(f0, f1, dur, drop=0.04):
    """Soft drum or knock: a sine falling from f0 to f1 within `drop` seconds, decaying over `dur`."""
    t = times(dur)
    f = f1 + (f0 - f1) * np.exp(-t / drop)
    return np.sin(TAU * phase(f, dur)) * perc(dur, 0.001, dur / 4)


def sparkle(dur, count_=14, low=2500, high=7000, seed=3, spread=None):
    """Glittery dust: tiny bell pings at random times and pitches over `spread` seconds."""
    r = rng(seed)
    spread = dur * 0.7 if spread is None else spread
    out = np.zeros(count(dur))
    for _ in range(count_):
        start = r.uniform(0, spread)
        f = np.exp(r.uniform(np.log(low), np.log(high)))
        length = min(r.uniform(0.08, 0.25), dur - start)
        if length < 0.02:
            continue
        ping = np.sin(TAU * phase(f, length)) * perc(length, 0.001, length / 4) * r.uniform(0.3, 1.0)
        place(out, ping, start)
    return out


def voice(f, dur, vowel="a", buzz=0.5):
    """A cartoon voice: a pulse at the curve `f` through the formants of a vowel."""
    table = {"a": [(800, 6, 1.0), (1200, 8, 0.6), (2600, 10, 0.25)],
             "e": [(530, 6, 1.0), (1850, 8, 0.7), (2500, 10, 0.3)],
             "i": [(300, 5, 1.0), (2300, 9, 0.8), (3000, 10, 0.3)],
             "o": [(500, 6, 1.0), (850, 7, 0.7), (2400, 10, 0.15)],
             "u": [(320, 5, 1.0), (800, 7, 0.4), (2300, 10, 0.1)]}
    src = osc(f, dur, "square", width=0.3) * buzz + osc(f, dur, "saw") * (1 - buzz)
    return formants(src, table[vowel])


# --- space --------------------------------------------------------------------------------------------------

def room(length=1.6, seed=7, stereo=False, damp=4000.0):
    """An impulse response: dense noise decaying over `length`, the highs dying faster (about -60 dB at the end)."""
    n = count(length)
    t = np.arange(n) / RATE
    chans = []
    for c in range(2 if stereo else 1):
        r = rng(seed + c)
        low = lowpass(r.standard_normal(n), damp, 1) * np.exp(-6.9 * t / length)
        high = highpass(r.standard_normal(n), damp, 1) * np.exp(-6.9 * t / (length * 0.35))
        ir = low + 0.5 * high
        ir[:count(0.012)] *= np.linspace(0, 1, count(0.012))  # a short gap before the room answers
        chans.append(ir / np.sqrt(np.sum(ir ** 2)))
    return np.stack(chans, 1) if stereo else chans[0]


def convolve(x, ir, circular=False):
    """x convolved with ir; the result is longer by the ir unless `circular` wraps the tail onto the start."""
    n = len(x)
    size = n if circular else n + len(ir) - 1
    fft_size = size if circular else 1 << int(np.ceil(np.log2(size)))
    if circular and len(ir) > n:
        ir = fold(ir, n)
    X = np.fft.rfft(x, fft_size, axis=0)
    H = np.fft.rfft(ir, fft_size, axis=0)
    if X.ndim != H.ndim:
        H = H[:, None] if H.ndim == 1 else H
        X = X[:, None] if X.ndim == 1 else X
    return np.fft.irfft(X * H, fft_size, axis=0)[:size]


def reverb(x, mix=0.2, length=1.2, seed=7):
    """Adds a room: dry plus `mix` of the wet signal, longer by the room's length."""
    wet = convolve(x, room(length, seed, stereo=x.ndim > 1))
    out = np.zeros_like(wet)
    out[:len(x)] = x
    return out + mix * wet


def echo(x, delay=0.12, feedback=0.4, repeats=4, tone=4000.0):
    """Repeats fading by `feedback` each time, each a little darker."""
    out = np.zeros((len(x) + count(delay) * repeats,) + x.shape[1:])
    out[:len(x)] += x
    y = x
    for k in range(1, repeats + 1):
        y = lowpass(y, tone, 1) * feedback
        place(out, y, delay * k)
    return out


def fold(x, n):
    """Wraps everything after sample n back onto the start: what rings past a loop's end sounds at its start."""
    out = np.array(x[:n], float)
    for k in range(n, len(x), n):
        part = x[k:k + n]
        out[:len(part)] += part
    return out


# --- putting sounds together --------------------------------------------------------------------------------

def place(out, sound, at, gain=1.0):
    """Adds `sound` into `out` starting at `at` seconds, cut at the end of `out`."""
    i = int(round(at * RATE))
    if i >= len(out):
        return out
    part = sound[:len(out) - i]
    out[i:i + len(part)] += gain * part
    return out


def add(*signals):
    """The sum of signals of any lengths, as long as the longest."""
    out = np.zeros((max(len(x) for x in signals),) + np.shape(signals[0])[1:])
    for x in signals:
        out[:len(x)] += x
    return out


def mix(dur, *parts):
    """A new mono signal of `dur` seconds holding each (time, sound[, gain])."""
    out = np.zeros(count(dur))
    for p in parts:
        place(out, p[1], p[0], p[2] if len(p) > 2 else 1.0)
    return out


def pan(x, position):
    """Mono to stereo at a position -1 (left) .. 1 (right), at even power."""
    a = (position + 1) * np.pi / 4
    return np.stack([x * np.cos(a), x * np.sin(a)], 1)


# --- a tiny sequencer ---------------------------------------------------------------------------------------

QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
             "sus4": (0, 5, 7), "sus2": (0, 2, 7), "add9": (0, 4, 7, 14), "dim": (0, 3, 6)}


def line(text, per_bar=4.0):
    """A melody as text, to [(beat, beats, midi or None for a rest), ...].

    Tokens are 'D5:1.5' (a note for 1.5 beats), 'G4' (one beat) or 'r:2' (a rest); '|' marks a bar, and each
    bar must add up to `per_bar` beats, so a slip in the writing shows at once.
    """
    events, beat = [], 0.0
    for number, bar in enumerate(text.split("|")):
        start = beat
        for token in bar.split():
            name, _, length = token.partition(":")
            length = float(length) if length else 1.0
            events.append((beat, length, None if name == "r" else midi(name)))
            beat += length
        if abs(beat - start - per_bar) > 1e-9:
            raise ValueError(f"bar {number + 1} holds {beat - start:g} beats, not {per_bar:g}: {bar.strip()}")
    return events


def chord(symbol):
    """'Am', 'D7', 'D/F#', 'G/B' -> (bass pitch class, [pitch classes, root first])."""
    symbol, _, over = symbol.partition("/")
    root = symbol[0]
    rest = symbol[1:]
    if rest[:1] in ("#", "b"):
        root, rest = root + rest[0], rest[1:]
    pc = midi(root + "0") % 12
    tones = [(pc + i) % 12 for i in QUALITIES[rest]]
    return (midi(over + "0") % 12 if over else pc), tones


def near(pc, low, high):
    """The MIDI note of pitch class `pc` lying in low..high (the lowest if several do)."""
    n = low + (pc - low) % 12
    return n if n <= high else n - 12


def render(events, voice, beat_seconds, length, gain=1.0):
    """Plays [(beat, beats, midi, velocity), ...] with voice(frequency, seconds, velocity) into a buffer of
    `length` samples plus room for the last notes to ring; notes may overhang their written length."""
    out = np.zeros(length + count(8.0))
    for beat, beats, note, velocity in events:
        if note is None:
            continue
        place(out, voice(hz(note), beats * beat_seconds, velocity), beat * beat_seconds, gain)
    return out
