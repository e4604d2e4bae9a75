"""Skeletons: renders each character's parts, packs them onto its own pages and writes spine/<name>.json and
spine/<name>.atlas (docs/assets.md, "Skeletons").

Every module under assets/art/characters/ that has `SKELETONS` (a list of `Rig`) is a character module.
Parts are rendered once (cached under the output's .cache/skeletons/ by the hash of their SVG text and
density) and trimmed to what they draw; an attachment is its trimmed picture, centred where it was drawn.
A skeleton whose description has not changed since its last build is left alone.
"""

import hashlib
import importlib
import json
import os
import pkgutil
import sys
from pathlib import Path

from PIL import Image

from steps.pictures import draw_page, pack, write_atomically

VERSION = 1  # bump to rebuild every skeleton when the output changes shape
FOLDER = "spine"
TOUCH = "touch"  # the region of invisible boxes: a few transparent pixels


def character_modules(source):
    if str(source) not in sys.path:
        sys.path.insert(0, str(source))
    package = importlib.import_module("art.characters")
    modules = []
    for info in pkgutil.walk_packages(package.__path__, "art.characters."):
        if not info.ispkg:
            module = importlib.import_module(info.name)
            if hasattr(module, "SKELETONS"):
                modules.append(module)
    return modules


class Piece:
    """One region on its way onto a page (the shape `pack` and `draw_page` expect)."""

    class Names:
        def __init__(self, name):
            self.names = (name,)

    def __init__(self, name, image):
        self.picture = Piece.Names(name)
        self.image = image
        self.rect = None


def number(v):
    return round(v, 3) if abs(v - round(v)) > 1e-6 else int(round(v))


def keys_json(keys, count, convert):
    """Keys (t, value..., [easing]) of `count` values each, converted to skeleton terms."""
    out = []
    for key in keys:
        values, ease = list(key[1:1 + count]), key[1 + count] if len(key) > 1 + count else None
        out.append([number(key[0]), *convert(values)] + ([ease] if ease and ease != "linear" else []))
    return out


class Build:
    def __init__(self, ctx, rig):
        from art.draw import document
        self.ctx, self.rig = ctx, rig
        self.pixels = rig.density * rig.zoom  # pixels for each drawing unit
        self.svgs = {}  # (slot, attachment) -> svg text
        for slot in rig.slots:
            for name, a in slot.attachments.items():
                if a.drawing is not None:
                    self.svgs[(slot.name, name)] = document(a.drawing, rig.room)
        self.digest = hashlib.sha1(repr((VERSION, self.pixels, rig.mipmaps, rig.scale, rig.origin, rig.zoom, rig.room,
                                         sorted(self.svgs.items()), list(rig.bones.values()),
                                         [(s.name, s.bone, s.show, s.blend, s.colour,
                                           [(n, a.box, a.shift, a.fit) for n, a in s.attachments.items()])
                                          for s in rig.slots],
                                         [(a.name, a.duration, a.bones, a.slots) for a in rig.animations.values()])
                                        ).encode()).hexdigest()
        self.json_path = ctx.output / FOLDER / f"{rig.name}.json"
        self.atlas_path = ctx.output / FOLDER / f"{rig.name}.atlas"

    def fresh(self):
        try:
            first = self.atlas_path.read_text().split("\n", 1)[0]
        except OSError:
            return False
        return first == f"# digest {self.digest}" and self.json_path.exists()

    def key(self, svg):
        return hashlib.sha1(f"{self.pixels:g}\n{svg}".encode()).hexdigest()

    def write(self, images):
        """`images`: svg key -> rendered image of the whole room."""
        rig = self.rig
        rx, ry, _, _ = rig.room
        regions, pieces, seen = {}, [], {}  # (slot, attachment) -> (region, centre, size)
        for (slot, name), svg in self.svgs.items():
            key = self.key(svg)
            image = images[key]
            bbox = image.getchannel("A").getbbox()
            if bbox is None:
                raise SystemExit(f"assets: skeleton {rig.name}: {slot}/{name} draws nothing")
            left, top, right, bottom = bbox
            centre = (rx + (left + right) / 2 / self.pixels, ry + (top + bottom) / 2 / self.pixels)
            size = ((right - left) / self.pixels, (bottom - top) / self.pixels)
            if key not in seen:
                region = name if name not in {p.picture.names[0] for p in pieces} else f"{slot}.{name}"
                seen[key] = region
                pieces.append(Piece(region, image.crop(bbox)))
            regions[(slot, name)] = (seen[key], centre, size)
        pieces.append(Piece(TOUCH, Image.new("RGBA", (2, 2))))
        pages = []
        folder = self.atlas_path.parent
        stem = Path(rig.name).name
        lines = [f"# digest {self.digest}", f"# {rig.name}: made by the asset build from assets/art/characters"]
        for number_, (width, height, placed) in enumerate(pack(pieces)):
            texture = f"{stem}.png" if number_ == 0 else f"{stem}-{number_}.png"
            page = draw_page(width, height, placed)
            write_atomically(folder / texture, lambda p, page=page: page.save(p, compress_level=6))
            pages.append(texture)
            filter = "mipmap" if rig.mipmaps else "linear"
            lines += ["", f"page {texture}", f"  size {width} {height}", f"  filter {filter}"]
            for piece, _, _ in placed:
                x, y, w, h = piece.rect
                lines += [f"region {piece.picture.names[0]}", f"  rect {x} {y} {w} {h}"]
        for stale in folder.glob(f"{stem}-*.png"):
            if stale.name not in pages:
                stale.unlink()
        write_atomically(self.json_path, lambda p: p.write_text(self.skeleton_text(regions)))
        write_atomically(self.atlas_path, lambda p: p.write_text("\n".join(lines) + "\n"))
        return sum(1 for _ in pages)

    def skeleton_text(self, regions):
        rig = self.rig
        bones = []
        for b in rig.bones.values():
            entry = {"name": b.name}
            if b.parent:
                entry["parent"] = b.parent
                x, y = rig.local(b.name)
                if x or y:
                    entry["at"] = [number(x), number(y)]
            bones.append(entry)
        slots, skin = [], {}
        shown = [regions[(s.name, s.show)] for s in rig.slots
                 if s.show and (s.name, s.show) in regions and not s.name.startswith("shadow")]
        for s in rig.slots:
            entry = {"name": s.name, "bone": s.bone}
            if s.colour:
                entry["color"] = s.colour
            if s.show:
                entry["attachment"] = s.show
            if s.blend != "normal":
                entry["blend"] = s.blend
            slots.append(entry)
            bx, by = rig.bones[s.bone].at
            for name, a in s.attachments.items():
                if a.drawing is None:
                    # An invisible box: as given, or around everything the setup pose shows.
                    if a.box:
                        x, y, w, h = a.box
                    else:
                        x = min(c[0] - z[0] / 2 for _, c, z in shown)
                        y = min(c[1] - z[1] / 2 for _, c, z in shown)
                        w = max(c[0] + z[0] / 2 for _, c, z in shown) - x
                        h = max(c[1] + z[1] / 2 for _, c, z in shown) - y
                    region, centre, size = TOUCH, (x + w / 2, y + h / 2), (w, h)
                else:
                    region, centre, size = regions[(s.name, name)]
                    if a.fit:
                        x, y, w, h = a.fit
                        centre, size = (x + w / 2, y + h / 2), (w, h)
                    centre = (centre[0] + a.shift[0], centre[1] + a.shift[1])
                ax, ay = rig.units(centre[0] - bx, centre[1] - by)
                k = rig.zoom / rig.scale
                att = {"region": region, "at": [number(ax), number(ay)],
                       "size": [number(size[0] * k), number(size[1] * k)]}
                skin.setdefault(s.name, {})[name] = att
        animations = {}
        for a in rig.animations.values():
            entry = {}
            for bone, channels in sorted(a.bones.items()):
                assert bone in rig.bones, (rig.name, a.name, bone)
                out = {}
                for channel, keys in channels.items():
                    if channel == "rotate":
                        out[channel] = keys_json(keys, 1, lambda v: [number(-v[0])])
                    elif channel == "translate":
                        out[channel] = keys_json(keys, 2, lambda v: [number(c) for c in rig.units(v[0], v[1])])
                    else:
                        out[channel] = keys_json(keys, 2, lambda v: [number(v[0]), number(v[1])])
                entry.setdefault("bones", {})[bone] = out
            for slot, channels in sorted(a.slots.items()):
                assert any(s.name == slot for s in rig.slots), (rig.name, a.name, slot)
                out = {}
                for channel, keys in channels.items():
                    if channel == "attachment":
                        out[channel] = [[number(t), v] for t, v in keys]
                    elif channel == "color":
                        out[channel] = keys_json(keys, 1, lambda v: v)
                    else:
                        out[channel] = keys_json(keys, 1, lambda v: [number(v[0])])
                entry.setdefault("slots", {})[slot] = out
            entry["duration"] = number(a.duration)
            animations[a.name] = entry
        data = {"bones": bones, "slots": slots, "skins": {"default": skin}, "animations": animations}
        return text(data)


def text(data):
    """The skeleton as JSON with a bone, slot, attachment or timeline on each line."""
    def dumps(v):
        return json.dumps(v, separators=(", ", ": "))

    out = ['{', ' "bones": [', ",\n".join(f"  {dumps(b)}" for b in data["bones"]), ' ],',
           ' "slots": [', ",\n".join(f"  {dumps(s)}" for s in data["slots"]), ' ],',
           ' "skins": {"default": {']
    out.append(",\n".join(f"  {dumps(slot)}: {{\n" + ",\n".join(f"   {dumps(n)}: {dumps(a)}" for n, a in atts.items())
                          + "\n  }" for slot, atts in data["skins"]["default"].items()))
    out += [' }},', ' "animations": {']
    anims = []
    for name, a in data["animations"].items():
        parts = []
        for group in ("bones", "slots"):
            if group in a:
                parts.append(f'   "{group}": {{\n' + ",\n".join(
                    f"    {dumps(owner)}: {dumps(channels)}" for owner, channels in a[group].items()) + "\n   }")
        parts.append(f'   "duration": {dumps(a["duration"])}')
        anims.append(f"  {dumps(name)}: {{\n" + ",\n".join(parts) + "\n  }")
    out += [",\n".join(anims), ' }', '}']
    return "\n".join(out) + "\n"


def build(ctx):
    from raster import render_svg

    rigs = [rig for module in character_modules(ctx.source) for rig in module.SKELETONS]
    names = [r.name for r in rigs]
    duplicates = {n for n in names if names.count(n) > 1}
    if duplicates:
        raise SystemExit(f"assets: skeletons defined twice: {', '.join(sorted(duplicates))}")
    builds = [b for b in (Build(ctx, rig) for rig in rigs) if not b.fresh()]
    if not builds:
        return
    cache = ctx.output / ".cache" / "skeletons"
    cache.mkdir(parents=True, exist_ok=True)
    jobs = {}
    for b in builds:
        for svg in b.svgs.values():
            jobs.setdefault(b.key(svg), (svg, b.pixels))

    def one(item):
        key, (svg, pixels) = item
        path = cache / f"{key}.png"
        if path.exists():
            with Image.open(path) as image:
                return key, image.convert("RGBA"), False
        image = render_svg(svg, pixels)
        temp = path.with_suffix(f".{os.getpid()}.tmp.png")
        image.save(temp)
        os.replace(temp, path)
        return key, image, True

    images, rendered = {}, 0
    for key, image, fresh in ctx.pool.map(one, jobs.items()):
        images[key] = image
        rendered += fresh
    pages = sum(b.write(images) for b in builds)
    print(f"assets: skeletons: {len(builds)} of {len(rigs)} built, {rendered} parts rendered, {pages} page(s)")
