#!/usr/bin/python3
"""Lays a drawing module's pictures side by side, to be judged together.

    tools/assets/contact_sheet.py themes.alpaca sheet.png [--only REGEX] [--zoom 1]
    tools/assets/contact_sheet.py all DIR [--zoom 1]      every drawing module, a sheet each, into DIR
    tools/assets/contact_sheet.py characters.animals sheet.png [--only REGEX]
                                                          each skeleton's animations, a few moments of each

`all` also writes a sheet of poses for every character module (`skeletons.<module>.png`).
"""

import argparse
import importlib
import re
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "assets"))

from PIL import Image, ImageDraw

from art.draw import poly
from art.picture import CASTLE_ROOM
from pose import posed
from raster import render

SHEET_WIDTH = 1560
CAPTION_HEIGHT = 14
POSE_HEIGHT = 220  # pixels a posed figure's room is shown in
MOMENTS = (0, 1 / 3, 2 / 3)  # shares of an animation shown


def tile(picture, zoom):
    drawing = picture.drawing
    if picture.tight:
        cells = 2 if picture.box == CASTLE_ROOM else 1
        w, h = 100 * cells, 60.5 * cells
        drawing = [poly([(0, -h), (w, 0), (0, h), (-w, 0)], fill="#a2d85e"), drawing]
    image = render(drawing, picture.box, zoom)
    return image.crop(image.getbbox()) if picture.tight else image


def poses(rigs, zoom):
    """(caption, image) for the setup pose and a few moments of each animation of each rig."""
    jobs = []
    for rig in rigs:
        density = zoom * POSE_HEIGHT / rig.room[3]
        jobs.append((f"{rig.name} setup", rig, None, 0, density))
        for name, animation in rig.animations.items():
            for share in MOMENTS:
                t = round(animation.duration * share, 2)
                jobs.append((f"{rig.name} {name} {t:g}", rig, name, t, density))
    with ThreadPoolExecutor(2) as pool:
        images = list(pool.map(lambda job: render(posed(job[1], job[2], job[3]), job[1].room, job[4]), jobs))
    return [(job[0], image) for job, image in zip(jobs, images)]


def contact_sheet(pictures, zoom):
    with ThreadPoolExecutor(2) as pool:
        tiles = list(pool.map(lambda picture: tile(picture, zoom), pictures))
    return lay_out([(Path(picture.names[0]).stem, image) for picture, image in zip(pictures, tiles)])


def lay_out(tiles):
    rows, x = [[]], 0
    for caption, image in tiles:
        width = max(image.width, 130) + 8
        if x + width > SHEET_WIDTH and rows[-1]:
            rows.append([])
            x = 0
        rows[-1].append((x + 4, caption, image))
        x += width
    heights = [max(image.height for _, _, image in row) + CAPTION_HEIGHT + 8 for row in rows]
    sheet = Image.new("RGBA", (SHEET_WIDTH, sum(heights)), "#3a9fdc")
    bottom = 0
    for row, height in zip(rows, heights):
        bottom += height
        for x, caption, image in row:
            sheet.alpha_composite(image, (x, bottom - CAPTION_HEIGHT - image.height))
            ImageDraw.Draw(sheet).text((x, bottom - CAPTION_HEIGHT), caption, fill="white")
    return sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("module")
    parser.add_argument("output")
    parser.add_argument("--only", default="")
    parser.add_argument("--zoom", type=float, default=1)
    args = parser.parse_args()
    art = Path(__file__).resolve().parents[2] / "assets" / "art"
    if args.module == "all":
        def modules_with(word):
            return sorted(".".join(p.relative_to(art).with_suffix("").parts) for p in art.rglob("*.py")
                          if word in p.read_text() and p.name not in ("picture.py", "rig.py"))
        jobs = [(m, Path(args.output) / f"{m}.png", "PICTURES") for m in modules_with("PICTURES")]
        jobs += [(m, Path(args.output) / f"skeletons.{m}.png", "SKELETONS") for m in modules_with("SKELETONS =")]
        Path(args.output).mkdir(parents=True, exist_ok=True)
    else:
        module = importlib.import_module("art." + args.module)
        jobs = [(args.module, args.output, "SKELETONS" if hasattr(module, "SKELETONS") else "PICTURES")]
    for module, output, kind in jobs:
        found = getattr(importlib.import_module("art." + module), kind)
        if kind == "PICTURES":
            sheet = contact_sheet([p for p in found if re.search(args.only, p.names[0])], args.zoom)
        else:
            sheet = lay_out(poses([r for r in found if re.search(args.only, r.name)], args.zoom))
        sheet.save(output)
        if args.module == "all":
            print(output)


if __name__ == "__main__":
    main()
