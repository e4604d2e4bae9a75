#!/usr/bin/python3
"""Lays a drawing module's pictures side by side, to be judged together.

    tools/assets/contact_sheet.py themes.alpaca sheet.png [--only REGEX] [--zoom 1]
    tools/assets/contact_sheet.py all DIR [--zoom 1]      every drawing module, a sheet each, into DIR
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
from raster import render

SHEET_WIDTH = 1560
CAPTION_HEIGHT = 14


def tile(picture, zoom):
    drawing = picture.drawing
    if picture.tight:
        cells = 2 if picture.box == CASTLE_ROOM else 1
        w, h = 100 * cells, 60.5 * cells
        drawing = [poly([(0, -h), (w, 0), (0, h), (-w, 0)], fill="#a2d85e"), drawing]
    image = render(drawing, picture.box, zoom)
    return image.crop(image.getbbox()) if picture.tight else image


def contact_sheet(pictures, zoom):
    with ThreadPoolExecutor(2) as pool:
        tiles = list(pool.map(lambda picture: tile(picture, zoom), pictures))
    rows, x = [[]], 0
    for picture, image in zip(pictures, tiles):
        width = max(image.width, 130) + 8
        if x + width > SHEET_WIDTH and rows[-1]:
            rows.append([])
            x = 0
        rows[-1].append((x + 4, Path(picture.names[0]).stem, image))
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
    if args.module == "all":
        art = Path(__file__).resolve().parents[2] / "assets" / "art"
        modules = sorted(".".join(p.relative_to(art).with_suffix("").parts) for p in art.rglob("*.py")
                         if "PICTURES" in p.read_text() and p.name != "picture.py")
        Path(args.output).mkdir(parents=True, exist_ok=True)
    else:
        modules = [args.module]
    for module in modules:
        pictures = importlib.import_module("art." + module).PICTURES
        output = Path(args.output) / f"{module}.png" if args.module == "all" else args.output
        contact_sheet([p for p in pictures if re.search(args.only, p.names[0])], args.zoom).save(output)
        if args.module == "all":
            print(output)


if __name__ == "__main__":
    main()
