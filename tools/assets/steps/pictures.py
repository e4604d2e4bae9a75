"""Pictures: renders every drawing and packs the frames into the game's five sheets.

Every module under assets/art/ that has `PICTURES` is a drawing module. Each Picture is rendered once
(cached under the output's .cache/pictures/ by the hash of its SVG text and density) and goes to the sheet
of its first name's folder, e.g. merge/images/atlas/1/AlpacaHouse_1.png to merge/images/atlas.plist; all
its names show the same pixels. A picture named outside the sheets' folders becomes a PNG file of its own.

A sheet index is JSON (docs/assets.md, "Sheets"): its pages (power-of-two PNGs with their pixels per
design unit) and each frame's page, rectangle, untrimmed size, offset and, for a tight picture, anchor.
"""

import hashlib
import importlib
import json
import os
import pkgutil
import sys
import threading

import numpy as np
from PIL import Image

from hull import outline

# Pixels per design unit for each sheet. Board items are seen at about their design size, so one pixel a
# unit; the interface is looked at closely on large phones, so it gets more.
SHEETS = {
    "atlas": 1.0,  # board items
    "atlas_ui": 1.0,  # item pictures of dialogs (most are the board pictures under a second name)
    "ui": 1.5,  # buttons, panels, icons
    "bg": 1.0,  # backgrounds and the board's ground
    "effect": 1.0,  # effects over the board
}
SHEET_FOLDER = "merge/images"
# Sheets drawn together on the board share their pages (named after the first), so that an item, the
# effects on it and its marks stay in one batch.
PAGE_GROUPS = [("atlas", "effect")]
# The largest page: what GLES 2 phones take, and room for the board's pictures on one page.
MAX_PAGE = 4096
BLEED = 2  # edge pixels repeated around a frame, so filtering at its edge samples itself
PAD = BLEED + 1  # a frame's rectangle from its cell's edge: the bleed and a transparent pixel
ALIGN = 4  # cells start on multiples of this, so the first mipmap levels never mix two frames
# A page taller than this is stored as strips of this many rows, which the game loads one at a time: a
# decoded page held whole beside its texture would double its memory while it loads.
STRIP_ROWS = 1024
VERSION = 5  # bump to rebuild every sheet when the packing or the index changes (2-4: outlines, 5: strips)


def sheet_of(name):
    parts = name.split("/")
    if len(parts) > 3 and "/".join(parts[:2]) == SHEET_FOLDER and parts[2] in SHEETS:
        return parts[2]
    return None


def drawing_modules(source):
    """Every module under art/ that exports PICTURES, by name."""
    art = source / "art"
    if str(source) not in sys.path:
        sys.path.insert(0, str(source))
    modules = []
    for info in pkgutil.walk_packages([str(art)], "art."):
        if info.ispkg:
            continue
        module = importlib.import_module(info.name)
        if hasattr(module, "PICTURES"):
            modules.append(module)
    return modules


class Frame:
    """One picture on its way into a sheet."""

    def __init__(self, picture, module, density, svg):
        self.picture = picture
        self.module = module
        self.density = density
        self.svg = svg
        self.key = hashlib.sha1(f"{density:g}\n{svg}".encode()).hexdigest()
        self.image = None  # trimmed pixels
        self.rect = None  # (page, x, y) once packed

    def trim(self, full):
        """Cuts away the transparent border, remembering what the frame stands for."""
        p = self.picture
        x, y, w, h = p.box
        sx, sy = full.width / w, full.height / h  # the rendered size may round
        self.full_size = (w, h)
        bbox = None if p.insets else full.getchannel("A").getbbox()
        if bbox is None:
            bbox = (0, 0, full.width, full.height) if p.insets or not p.tight else (0, 0, 1, 1)
        left, top, right, bottom = bbox
        self.image = full.crop(bbox)
        tw, th = (right - left) / sx, (bottom - top) / sy
        if p.tight:
            # The frame is the drawn part; the drawing's origin (a cell's centre) becomes its anchor.
            ox, oy = -x * sx, -y * sy
            self.size = (tw, th)
            self.offset = (0, 0)
            self.anchor = ((ox - left) / (right - left), (bottom - oy) / (bottom - top))
        else:
            self.size = (w, h)
            self.offset = ((left + right) / 2 / sx - w / 2, h / 2 - (top + bottom) / 2 / sy)
            self.anchor = None
        self.insets = p.insets
        self.hull = None if p.insets else outline(np.asarray(self.image.getchannel("A")))


def render_all(ctx, frames):
    """Renders what the cache lacks, in parallel."""
    from raster import render_svg

    cache = ctx.output / ".cache" / "pictures"
    cache.mkdir(parents=True, exist_ok=True)

    def one(frame):
        path = cache / f"{frame.key}.png"
        if not path.exists():
            image = render_svg(frame.svg, frame.density)
            # Two frames may share one drawing and render at once: each writes its own temporary file.
            temp = path.with_suffix(f".{os.getpid()}-{threading.get_ident()}.tmp.png")
            image.save(temp)
            os.replace(temp, path)
            return image, True
        with Image.open(path) as image:
            return image.convert("RGBA"), False

    rendered = 0
    for frame, (image, fresh) in zip(frames, ctx.pool.map(one, frames)):
        frame.trim(image)
        rendered += fresh
    return rendered


class Skyline:
    """Bottom-left skyline packing of rectangles into one page."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.sky = [[0, 0, width]]  # x, y, width of each segment

    def _fits(self, i, w, h):
        x = self.sky[i][0]
        if x + w > self.width:
            return None
        y, left = 0, w
        while left > 0:
            if i >= len(self.sky):
                return None
            y = max(y, self.sky[i][1])
            if y + h > self.height:
                return None
            left -= self.sky[i][2]
            i += 1
        return y

    def insert(self, w, h):
        best = None
        for i, (x, _, sw) in enumerate(self.sky):
            y = self._fits(i, w, h)
            if y is not None and (best is None or (y + h, sw) < best[0]):
                best = ((y + h, sw), i, x, y)
        if best is None:
            return None
        _, i, x, y = best
        self.sky.insert(i, [x, y + h, w])
        j = i + 1
        while j < len(self.sky):
            end = self.sky[j - 1][0] + self.sky[j - 1][2]
            if self.sky[j][0] >= end:
                break
            cut = end - self.sky[j][0]
            if self.sky[j][2] <= cut:
                del self.sky[j]
            else:
                self.sky[j][0] += cut
                self.sky[j][2] -= cut
                break
        k = 0
        while k + 1 < len(self.sky):
            if self.sky[k][1] == self.sky[k + 1][1]:
                self.sky[k][2] += self.sky[k + 1][2]
                del self.sky[k + 1]
            else:
                k += 1
        return x, y


def cell(frame):
    w, h = frame.image.size
    return (-(-(w + 2 * PAD) // ALIGN) * ALIGN, -(-(h + 2 * PAD) // ALIGN) * ALIGN)


def pack(frames):
    """Pages of (width, height, [(frame, x, y)]): each the smallest power of two that holds what it can."""
    todo = sorted(frames, key=lambda f: (-cell(f)[1], -cell(f)[0], f.picture.names[0]))
    for f in todo:
        if max(cell(f)) > MAX_PAGE:
            raise SystemExit(f"assets: {f.picture.names[0]} is {f.image.size}, too big for a {MAX_PAGE} page")
    sizes = sorted(((w, h) for w in (2 ** k for k in range(6, 13)) for h in (2 ** k for k in range(6, 13))
                    if w <= MAX_PAGE and h <= MAX_PAGE and w >= h // 2 and h >= w // 2), key=lambda s: (s[0] * s[1], s[1]))
    pages = []
    while todo:
        area = sum(cell(f)[0] * cell(f)[1] for f in todo)
        chosen = None
        for w, h in sizes:
            if w * h < area:
                continue
            sky, placed = Skyline(w, h), []
            for f in todo:
                at = sky.insert(*cell(f))
                if at is None:
                    break
                placed.append((f, *at))
            else:
                chosen = (w, h, placed)
                break
        if chosen is None:  # more than one page: fill a big one and go on
            sky, placed, rest = Skyline(MAX_PAGE, MAX_PAGE), [], []
            for f in todo:
                at = sky.insert(*cell(f))
                (placed.append((f, *at)) if at else rest.append(f))
            chosen = (MAX_PAGE, MAX_PAGE, placed)
            todo = rest
        else:
            todo = []
        pages.append(chosen)
    return pages


def draw_page(width, height, placed):
    page = np.zeros((height, width, 4), np.uint8)
    for frame, cx, cy in placed:
        pixels = np.asarray(frame.image)
        h, w = pixels.shape[:2]
        x, y = cx + PAD, cy + PAD
        page[y:y + h, x:x + w] = pixels
        # Bleed: repeat the edge rows, then the edge columns (corners included).
        page[y - BLEED:y, x:x + w] = pixels[0]
        page[y + h:y + h + BLEED, x:x + w] = pixels[-1]
        page[y - BLEED:y + h + BLEED, x - BLEED:x] = page[y - BLEED:y + h + BLEED, x:x + 1]
        page[y - BLEED:y + h + BLEED, x + w:x + w + BLEED] = page[y - BLEED:y + h + BLEED, x + w - 1:x + w]
        frame.rect = (x, y, w, h)
    return Image.fromarray(page, "RGBA")


def rounded(values):
    return [round(v, 3) for v in values]


def write_atomically(path, write):
    path.parent.mkdir(parents=True, exist_ok=True)
    temp = path.with_name(f".{path.name}.{os.getpid()}.tmp{path.suffix}")
    write(temp)
    os.replace(temp, path)


def files_of(page):
    """The files a page's pixels are stored in: its strips, or the one file named after it."""
    return page.get("strips", [page["texture"]])


def build_sheets(ctx, group, frames_of):
    """Packs a group of sheets onto shared pages, each sheet's index listing every page of the group and
    its own frames; untouched when nothing in the group changed. Returns each sheet's index data and
    whether it was packed."""
    indexes = {sheet: ctx.output / SHEET_FOLDER / f"{sheet}.plist" for sheet in group}
    frames = [f for sheet in group for f in frames_of[sheet]]
    owner = {id(f): sheet for sheet in group for f in frames_of[sheet]}
    digest = hashlib.sha1(json.dumps([VERSION, MAX_PAGE, list(group)] +
                                     sorted([owner[id(f)], f.key, f.picture.names, f.picture.tight, f.picture.box,
                                             f.picture.insets] for f in frames),
                                     default=str).encode()).hexdigest()
    folder = ctx.output / SHEET_FOLDER
    try:
        old = {sheet: json.loads(index.read_text()) for sheet, index in indexes.items()}
        if all(d.get("digest") == digest and all((folder / f).exists() for p in d["pages"] for f in files_of(p))
               for d in old.values()):
            return {sheet: (d, False) for sheet, d in old.items()}
    except (OSError, ValueError, KeyError):
        pass
    by_density = {}
    for f in frames:
        by_density.setdefault(f.density, []).append(f)
    first = group[0]
    pages, entries = [], {sheet: {} for sheet in group}
    for density, members in sorted(by_density.items()):
        for width, height, placed in pack(members):
            number = len(pages)
            texture = f"{first}.png" if number == 0 else f"{first}-{number}.png"
            image = draw_page(width, height, placed)
            page = {"texture": texture, "scale": density, "size": [width, height]}
            if height > STRIP_ROWS:
                stem = texture.removesuffix(".png")
                page["strips"] = [f"{stem}.rows{y}.png" for y in range(0, height, STRIP_ROWS)]
            for y, name in zip(range(0, height, STRIP_ROWS), files_of(page)):
                strip = image.crop((0, y, width, min(height, y + STRIP_ROWS))) if "strips" in page else image
                write_atomically(folder / name, lambda p, strip=strip: strip.save(p, compress_level=6))
            pages.append(page)
            for frame, _, _ in placed:
                entry = {"page": number, "rect": list(frame.rect), "size": rounded(frame.size),
                         "offset": rounded(frame.offset)}
                if frame.anchor:
                    entry["anchor"] = rounded(frame.anchor)
                if frame.insets:
                    entry["insets"] = list(frame.insets)
                if frame.hull:
                    entry["hull"] = frame.hull
                for name in frame.picture.names:
                    entries[owner[id(frame)]][name] = entry
    # Pages of an older build that are no longer used, the group's members' own included.
    used = {f for p in pages for f in files_of(p)}
    for sheet in group:
        for stale in [*folder.glob(f"{sheet}-*.png"), *folder.glob(f"{sheet}.rows*.png"), folder / f"{sheet}.png"]:
            if stale.name not in used and stale.exists():
                stale.unlink()
    out = {}
    for sheet in group:
        data = {"digest": digest, "pages": pages, "frames": dict(sorted(entries[sheet].items()))}
        write_atomically(indexes[sheet], lambda p, data=data: p.write_text(index_text(data)))
        out[sheet] = (data, True)
    return out


def save_as(source, path):
    """Copies a rendered PNG to `path`, converting it when the name asks for WebP."""
    if path.suffix.lower() == ".webp":
        with Image.open(source) as image:
            image.save(path, "WEBP", quality=90, method=4)
    else:
        path.write_bytes(source.read_bytes())


def index_text(data):
    """The index as JSON with a page or a frame on each line."""
    def lines(items):
        return ",\n".join(f"  {item}" for item in items)

    pages = lines(json.dumps(p) for p in data["pages"])
    frames = lines(f"{json.dumps(n)}: {json.dumps(e)}" for n, e in data["frames"].items())
    return (f'{{\n "digest": "{data["digest"]}",\n "pages": [\n{pages}\n ],\n'
            f' "frames": {{\n{frames}\n }}\n}}\n')


def build(ctx):
    frames, seen = [], {}
    modules = drawing_modules(ctx.source)
    from art.draw import document

    for module in modules:
        for picture in module.PICTURES:
            names = [n for n in picture.names if n not in seen]
            for n in picture.names:
                if n in seen:
                    print(f"assets: {n} is drawn by both {seen[n]} and {module.__name__}; keeping the first")
                seen.setdefault(n, module.__name__)
            if not names:
                continue
            if len(names) != len(picture.names):
                picture = type(picture)(tuple(names), picture.drawing, picture.box, picture.tight, picture.density,
                                        picture.insets)
            sheet = sheet_of(names[0])
            density = (SHEETS[sheet] if sheet else 1) * picture.density
            frames.append(Frame(picture, module.__name__, density, document(picture.drawing, picture.box)))
    rendered = render_all(ctx, frames)

    sheets = {name: [] for name in SHEETS}
    for f in frames:
        sheet = sheet_of(f.picture.names[0])
        if sheet:
            sheets[sheet].append(f)
        else:
            # Outside the sheets: an image file under each of its names, at its full box, in the format
            # its name asks for (PNG, or WebP for the large backgrounds).
            rendered_file = ctx.output / ".cache" / "pictures" / f"{f.key}.png"
            for name in f.picture.names:
                path = ctx.output / name
                if ctx.stale([path], [rendered_file]):
                    write_atomically(path, lambda p, source=rendered_file: save_as(source, p))
    report = []
    grouped = {sheet for group in PAGE_GROUPS for sheet in group}
    built = {}
    for group in [*PAGE_GROUPS, *((sheet,) for sheet in SHEETS if sheet not in grouped)]:
        built.update(build_sheets(ctx, group, sheets))
    sharer = {sheet: group[0] for group in PAGE_GROUPS for sheet in group[1:]}
    for sheet in SHEETS:
        data, changed = built[sheet]
        if sheet in sharer:
            report.append(f"{sheet} {len(data['frames'])} frames on {sharer[sheet]}'s pages")
            continue
        pixels = sum(p["size"][0] * p["size"][1] for p in data["pages"])
        report.append(f"{sheet} {len(data['frames'])} frames on {len(data['pages'])} page(s) "
                      f"[{', '.join('x'.join(map(str, p['size'])) for p in data['pages'])}] "
                      f"{pixels * 4 * 4 / 3 / 2 ** 20:.0f} MB{' (packed)' if changed else ''}")
    if rendered or any("(packed)" in line for line in report):
        print(f"assets: pictures: {len(frames)} pictures, {rendered} rendered; " + "; ".join(report))
