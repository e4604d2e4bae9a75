#!/usr/bin/python3
"""Sounds: renders every recipe under assets/sounds/, evens out loudness and encodes the files the game plays.

Each recipe (`@sound(name)`, assets/sounds/__init__.py) runs in a process of its own; its samples are mastered
(brought to a common loudness, peaks held under a ceiling, short fades on effects), written as 16-bit WAV under
the output's .cache/sounds/ and encoded beside the target, then renamed into place: effects to MP3 with lame,
music to Ogg Vorbis with oggenc. After a rebuild the encoded files are decoded again and checked: no sample at
full scale, effects within a few dB of each other, the music's loop joining without a jump. A failed check
stops the build.

Run by hand:
    tools/assets/steps/sounds.py check  build/release/assets           the table of every built sound
    tools/assets/steps/sounds.py sheet  build/release/assets out.png   waveforms and spectrograms to look at
    tools/assets/steps/sounds.py render merge/sounds/merge.mp3 out.wav  one recipe, mastered
"""

import importlib
import os
import pkgutil
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

import numpy as np

RATE = 44100
EFFECT_TARGET = -16.0  # loudness of an effect while it sounds, LUFS-like (see `loudness`)
MUSIC_TARGET = -21.0  # the music sits under the effects
CEILING = -1.5  # dBFS; highest inter-sample peak allowed before encoding (encoding adds a little)
EVEN_WITHIN = 2.0  # dB an effect may stray from the target after encoding
FADE_IN, FADE_OUT = 0.002, 0.03  # seconds, effects only: the music's ends meet each other
SILENCE = -50.0  # dB under the peak; trailing quiet below this is cut from effects
MP3 = ["lame", "--quiet", "--noreplaygain", "-m", "m", "-V", "2"]
OGG = ["oggenc", "--quiet", "-q", "5"]

ROOT = Path(__file__).resolve().parents[3]


# --- recipes ------------------------------------------------------------------------------------------------

def recipes(source):
    """Every registered recipe: {name: (function, loop, module file)}."""
    if sys.path[0] != str(source):
        sys.path.insert(0, str(source))
    import sounds
    for info in pkgutil.iter_modules(sounds.__path__):
        if info.name != "kit":
            importlib.import_module(f"sounds.{info.name}")
    return {name: (fn, loop, Path(sys.modules[fn.__module__].__file__))
            for name, (fn, loop) in sorted(sounds.RECIPES.items())}


# --- measuring ----------------------------------------------------------------------------------------------

def k_weighted(x):
    """Frequency weighting for loudness: the ear's lift around 2 kHz and its deafness to rumble (as LUFS)."""
    n = len(x)
    size = 1 << int(np.ceil(np.log2(n + 4096)))
    f = np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1e-3)
    shelf = np.sqrt((1 + (f / 1700) ** 4 * 10 ** (4 / 10)) / (1 + (f / 1700) ** 4))  # +4 dB above 2 kHz
    hp = (f / 38) ** 2 / np.sqrt(1 + (f / 38) ** 4)
    g = (shelf * hp)[:, None]
    return np.fft.irfft(np.fft.rfft(x, size, axis=0) * g, size, axis=0)[:n]


def as_played(x):
    """Stereo as the mixer plays it: a mono effect comes out of both speakers."""
    return np.stack([x, x], 1) if x.ndim == 1 else x


def loudness(x):
    """How loud a sound is while it sounds, in LUFS-like units.

    Energy in 200 ms windows (10 ms apart), K-weighted and summed over both channels; the mean of the windows
    within 10 dB of the loudest. A window as long as the ear's integration makes a short click count for less
    than a held note of the same peak, as it sounds; the gate ignores silence and tails.
    """
    y = k_weighted(as_played(x))
    e = np.sum(y ** 2, 1)
    w, hop = int(0.2 * RATE), int(0.01 * RATE)
    if len(e) < w:
        e = np.concatenate([e, np.zeros(w - len(e))])
    c = np.concatenate([[0.0], np.cumsum(e)])
    starts = np.arange(0, len(e) - w + 1, hop)
    z = (c[starts + w] - c[starts]) / w
    gated = z[z >= z.max() * 0.1]
    return -0.691 + 10 * np.log10(np.mean(gated) + 1e-20)


_SINC = None


def true_peak(x):
    """Highest magnitude between samples too (4x oversampling through a windowed sinc), in dBFS."""
    global _SINC
    if _SINC is None:
        k = np.arange(-16, 16)
        _SINC = [np.sinc(k + p / 4) * np.kaiser(32, 8) for p in range(4)]
    y = as_played(x)
    peak = np.max(np.abs(y))
    for c in range(y.shape[1]):
        for h in _SINC[1:]:
            peak = max(peak, np.max(np.abs(np.convolve(y[:, c], h, "same"))))
    return 20 * np.log10(peak + 1e-20)


# --- mastering ----------------------------------------------------------------------------------------------

def limit(x, ceiling):
    """Holds peaks under `ceiling` (linear) with a gain that bends over 3 ms ahead of each peak."""
    w = int(0.003 * RATE)
    peak = np.max(np.abs(as_played(x)), 1)
    need = np.minimum(1.0, ceiling / np.maximum(peak, 1e-12))
    pad = np.pad(need, (w, w), mode="edge")
    hold = np.lib.stride_tricks.sliding_window_view(pad, 2 * w + 1).min(1)
    c = np.concatenate([[0.0], np.cumsum(np.pad(hold, (w // 2, w - w // 2), mode="edge"))])
    gain = (c[w:] - c[:-w])[:len(x)] / w
    return x * (gain if x.ndim == 1 else gain[:, None])


def master(x, loop):
    """Brings a rendered signal to its loudness target under the peak ceiling."""
    x = np.asarray(x, float)
    if not np.all(np.isfinite(x)) or np.max(np.abs(x)) == 0:
        raise ValueError("recipe gave silence or non-numbers")
    target, ceiling = (MUSIC_TARGET if loop else EFFECT_TARGET), 10 ** (CEILING / 20)
    if loop:
        # Only a steady gain: a limiter or fade would break the seam. Lower it if the peaks demand.
        x = x * 10 ** ((target - loudness(x)) / 20)
        over = true_peak(x) - CEILING
        return x * 10 ** (-max(over, 0) / 20)
    loud = np.max(np.abs(as_played(x)), 1)
    keep = np.nonzero(loud > loud.max() * 10 ** (SILENCE / 20))[0]
    x = x[:keep[-1] + 1 + int(FADE_OUT * RATE)]
    for _ in range(5):  # limiting lowers loudness a little, so measure again
        x = x * 10 ** ((target - loudness(x)) / 20)
        if true_peak(x) <= CEILING + 0.05:
            break
        x = limit(x, ceiling * 0.97)
    return fade(x)


def fade(x):
    """Raised-cosine ramps over the first FADE_IN and the last FADE_OUT seconds."""
    x = np.array(x)
    ramp = lambda k: (0.5 - 0.5 * np.cos(np.linspace(0, np.pi, k)))[(slice(None),) + (None,) * (x.ndim - 1)]
    a, b = min(int(FADE_IN * RATE), len(x)), min(int(FADE_OUT * RATE), len(x))
    x[:a] *= ramp(a)
    x[len(x) - b:] *= ramp(b)[::-1]
    return x


def write_wav(path, x, seed=0):
    """16-bit PCM with a whisper of triangular dither."""
    d = np.random.default_rng(seed)
    y = x * 32767 + (d.random(x.shape) - d.random(x.shape))
    pcm = np.clip(np.round(y), -32767, 32767).astype("<i2")
    with wave.open(str(path), "wb") as f:
        f.setnchannels(1 if x.ndim == 1 else 2)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(pcm.tobytes())


def read_wav(path):
    with wave.open(str(path), "rb") as f:
        data = np.frombuffer(f.readframes(f.getnframes()), "<i2").astype(float) / 32768
        channels, rate = f.getnchannels(), f.getframerate()
    if rate != RATE:
        raise ValueError(f"{path}: {rate} Hz")
    return data.reshape(-1, channels)[:, 0] if channels == 1 else data.reshape(-1, channels)


def render(source, name, wav):
    fn, loop, _ = recipes(source)[name]
    write_wav(wav, master(fn(), loop))


# --- the build step -----------------------------------------------------------------------------------------

def decode(path):
    """Samples of an encoded file as the game will hear them."""
    with tempfile.TemporaryDirectory() as tmp:
        out = Path(tmp) / "x.wav"
        if path.suffix == ".ogg":
            subprocess.run(["oggdec", "--quiet", "-o", str(out), str(path)], check=True)
        else:
            subprocess.run(["lame", "--quiet", "--decode", str(path), str(out)], check=True)
        return read_wav(out)


def make(ctx, name):
    cache = ctx.output / ".cache" / "sounds"
    target = ctx.output / name
    wav = cache / (name.replace("/", "_") + ".wav")
    cache.mkdir(parents=True, exist_ok=True)
    target.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run([sys.executable, __file__, "render", name, str(wav), "--source", str(ctx.source)], check=True)
    part = target.with_name(target.stem + ".part" + target.suffix)
    try:
        if target.suffix == ".ogg":
            subprocess.run(OGG + ["-o", str(part), str(wav)], check=True)
        else:
            subprocess.run(MP3 + [str(wav), str(part)], check=True)
        os.replace(part, target)
    finally:
        part.unlink(missing_ok=True)


def build(ctx):
    found = recipes(ctx.source)
    kit = [ctx.source / "sounds" / "kit.py", ctx.source / "sounds" / "__init__.py"]
    stale = [name for name, (_, _, module) in found.items() if ctx.stale([ctx.output / name], kit + [module])]
    if not stale:
        return
    for job in [ctx.pool.submit(make, ctx, name) for name in stale]:
        job.result()
    rows, trouble = check(ctx.output, found)
    print_table(rows)
    if trouble:
        raise SystemExit("sounds: " + "; ".join(trouble))


# --- the check ----------------------------------------------------------------------------------------------

def seam(x):
    """How the loop's last sample leads into its first, against the steps just around the seam.

    Returns (jump, neighbours, bend, neighbours' bend, gap dB): the step across the seam and the largest step
    among the 2048 samples either side, the same for the change of slope, and how far the quieter of the last
    and the first 20 ms falls under the whole piece (a gap of silence would show there).
    """
    x = as_played(x)
    around = np.concatenate([x[-2048:], x[:2048]])
    d = np.abs(np.diff(around, axis=0)).max(1)
    d2 = np.abs(np.diff(around, 2, axis=0)).max(1)
    jump, bend = d[2047], max(d2[2046], d2[2047])
    others = np.delete(d, 2047).max()
    others2 = np.delete(d2, [2046, 2047]).max()
    k = int(0.02 * RATE)
    rms = lambda y: 10 * np.log10(np.mean(y ** 2) + 1e-20)
    return jump, others, bend, others2, rms(x) - min(rms(x[-k:]), rms(x[:k]))


def check(output, found):
    rows, trouble = [], []
    for name, (_, loop, _) in found.items():
        path = output / name
        if not path.exists():
            trouble.append(f"{name} missing")
            continue
        x = decode(path)
        peak = 20 * np.log10(np.max(np.abs(x)) + 1e-20)
        row = {"name": name, "seconds": len(x) / RATE, "loudness": loudness(x), "peak": peak, "loop": ""}
        if np.max(np.abs(x)) >= 32767 / 32768:
            trouble.append(f"{name} clips")
        if not loop and abs(row["loudness"] - EFFECT_TARGET) > EVEN_WITHIN:
            trouble.append(f"{name} is {row['loudness']:.1f} LUFS, not within {EVEN_WITHIN} dB of {EFFECT_TARGET}")
        if loop:
            jump, others, bend, others2, gap = seam(x)
            row["loop"] = f"step {jump:.4f} (around {others:.4f}) bend {bend:.4f} ({others2:.4f}) ends {gap:.1f} dB under"
            if jump > others or bend > 1.5 * others2 or gap > 20:
                trouble.append(f"{name} jumps at its loop point: {row['loop']}")
        rows.append(row)
    return rows, trouble


def print_table(rows):
    print(f"  {'sound':36} {'seconds':>7} {'LUFS':>6} {'peak':>6}  loop")
    for r in rows:
        print(f"  {r['name']:36} {r['seconds']:7.2f} {r['loudness']:6.1f} {r['peak']:6.1f}  {r['loop']}")


# --- looking at sounds --------------------------------------------------------------------------------------

def picture(x, name, width=760, height=150):
    """A waveform above a spectrogram (0..11 kHz, dark is loud), the time axis marked every 100 ms."""
    from PIL import Image, ImageDraw
    y = as_played(x).mean(1)
    img = Image.new("RGB", (width, 2 * height + 16), "white")
    draw = ImageDraw.Draw(img)
    cols = np.array_split(y, width)
    mid = height // 2
    for i, c in enumerate(cols):
        if len(c):
            draw.line([(i, mid - c.max() * mid), (i, mid - c.min() * mid)], fill=(40, 90, 200))
    win = 1024
    padded = np.pad(y, (win // 2, win))
    starts = (np.arange(width) * len(y) / width).astype(int)
    frames = np.stack([padded[i:i + win] for i in starts]) * np.hanning(win)
    db = np.clip((20 * np.log10(np.abs(np.fft.rfft(frames, axis=1))[:, :256] + 1e-9) + 30) / 70, 0, 1)
    shade = (255 * (1 - db.T[::-1])).astype(np.uint8)
    img.paste(Image.fromarray(shade).resize((width, height)), (0, height + 16))
    seconds = len(y) / RATE
    for k in range(int(seconds * 10) + 1):
        px = int(k / 10 / seconds * width)
        draw.line([(px, height), (px, height + (8 if k % 10 == 0 else 4))], fill="black")
    draw.text((4, 2), f"{name}  {seconds:.2f} s", fill="black")
    return img


def sheet(output, found, out):
    from PIL import Image
    tiles = [picture(decode(output / name), Path(name).name) for name in found]
    columns = 2
    w, h = tiles[0].width + 10, tiles[0].height + 10
    page = Image.new("RGB", (columns * w, (len(tiles) + columns - 1) // columns * h), (200, 200, 200))
    for i, t in enumerate(tiles):
        page.paste(t, ((i % columns) * w, (i // columns) * h))
    page.save(out)


def main(argv):
    import argparse
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("command", choices=["check", "sheet", "render"])
    parser.add_argument("paths", nargs="+")
    parser.add_argument("--source", type=Path, default=ROOT / "assets")
    parser.add_argument("--only", default="", help="sheet: only names containing this")
    args = parser.parse_args(argv)
    found = recipes(args.source.resolve())
    if args.command == "render":
        render(args.source.resolve(), args.paths[0], args.paths[1])
    elif args.command == "check":
        rows, trouble = check(Path(args.paths[0]), found)
        print_table(rows)
        for t in trouble:
            print("trouble:", t)
        return 1 if trouble else 0
    else:
        chosen = {n: v for n, v in found.items() if args.only in n}
        sheet(Path(args.paths[0]), chosen, args.paths[1])
    return 0


if __name__ == "__main__":
    sys.path = [p for p in sys.path if Path(p or ".").resolve() != Path(__file__).resolve().parent]
    sys.exit(main(sys.argv[1:]))
