#!/usr/bin/python3
"""Draws a map source as a picture for the designer's eye: the cells as diamonds in their ground's colour
(grey ones darker), region borders, region numbers, and a letter for each item.

    tools/map/render.py assets/maps/1.map /tmp/map1.png [--scale 0.25]
"""

import argparse
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, str(Path(__file__).resolve().parent))

import rules  # noqa: E402
import source  # noqa: E402

# The sunlit shade of each ground's plate.
GROUND = [(180, 226, 106), (168, 227, 122), (251, 233, 182), (134, 195, 94), (255, 255, 255), (154, 143, 152),
          (251, 248, 242), (63, 138, 120)]
FLOWERS = (236, 120, 170)
WATER = (29, 136, 204)
LETTERS = {rules.PRODUCER: "P", rules.KEY: "k", rules.CAGE: "C", rules.HOUSE: "h", rules.TREE: "t",
           rules.FOOD: "f", rules.DIAMOND: "d", rules.GOLD: "g", rules.BALL: "b", rules.BOX: "x", rules.WAND: "W",
           rules.WISH: "w", rules.FLOWER: "l", rules.FOUNTAIN: "o", rules.CHEST: "x", rules.ENERGY: "e",
           rules.WISH_MAKER: "P", rules.FLOWER_MAKER: "P", rules.ENERGY_MAKER: "E", rules.DRAGON: "D",
           rules.TOP_FOUNTAIN: "F"}
CELL_W, CELL_H = 130.0, 78.65


def centre(r, c, s):
    return ((c + 0.5 * (r % 2) + 0.5) * CELL_W * s + 40, (r + 1) * CELL_H / 2 * s + 40)


def diamond(r, c, s):
    x, y = centre(r, c, s)
    w, h = CELL_W * s / 2, CELL_H * s / 2
    return [(x - w, y), (x, y - h), (x + w, y), (x, y + h)]


def render(m, path, s=0.25):
    width = int((m.cols + 1) * CELL_W * s + 80)
    height = int((m.rows + 2) * CELL_H / 2 * s + 80)
    image = Image.new("RGB", (width, height), WATER)
    draw = ImageDraw.Draw(image)
    try:
        font = ImageFont.truetype("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", max(9, int(40 * s)))
    except OSError:
        font = ImageFont.load_default()
    for (r, c), cell in m.cells.items():
        colour = GROUND[cell.tag]
        if not cell.active:
            colour = tuple(int(v * 0.55 + 60) for v in colour)
        if cell.region >= 90:
            colour = tuple(int(v * 0.7 + 70) for v in colour)
        draw.polygon(diamond(r, c, s), fill=colour)
        if cell.tag == 1:  # a few petals tell the flower meadow from the grass
            x, y = centre(r, c, s)
            for dx, dy in ((-20, -4), (14, 8)):
                draw.ellipse([x + dx * s - 5 * s, y + dy * s - 5 * s, x + dx * s + 5 * s, y + dy * s + 5 * s],
                             fill=FLOWERS)
    for (r, c), cell in m.cells.items():
        pts = diamond(r, c, s)
        # the four edges: left-top, top-right, right-bottom, bottom-left neighbours
        edges = [(pts[0], pts[1]), (pts[1], pts[2]), (pts[2], pts[3]), (pts[3], pts[0])]
        for edge, n in zip(edges, source.neighbours(r, c)):
            other = m.cells.get(n)
            if other is None:
                draw.line(edge, fill=(250, 240, 200), width=max(1, int(6 * s)))
            elif other.region != cell.region:
                draw.line(edge, fill=(200, 30, 60), width=max(1, int(8 * s)))
    for (r, c), item in m.items.items():
        if item.extra >= 253:
            continue
        x, y = centre(r, c, s)
        if item.type == rules.HOUSE and item.level == rules.HOUSE_MAX[item.index - 1]:
            x, y = (x + centre(r + 2, c, s)[0]) / 2, (y + centre(r + 2, c, s)[1]) / 2
            draw.rectangle([x - 30 * s, y - 30 * s, x + 30 * s, y + 30 * s], outline=(120, 0, 120),
                           width=max(1, int(8 * s)))
            letter = "K"
        else:
            letter = LETTERS.get(item.type, "?")
        colour = (255, 255, 255) if item.type in (rules.PRODUCER, rules.CAGE, rules.WAND) else (20, 20, 20)
        draw.text((x, y), letter, fill=colour, font=font, anchor="mm")
    for region in m.ordinary_regions() + m.island_regions():
        cells = m.region_cells(region)
        xs = [centre(r, c, s)[0] for r, c in cells]
        ys = [centre(r, c, s)[1] for r, c in cells]
        x, y = sum(xs) / len(xs), sum(ys) / len(ys)
        draw.text((x, y - 18 * s), str(region), fill=(150, 0, 30), font=font, anchor="mm")
    image.save(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("source", type=Path)
    parser.add_argument("output", type=Path)
    parser.add_argument("--scale", type=float, default=0.25)
    args = parser.parse_args()
    render(source.read(args.source), args.output, args.scale)


if __name__ == "__main__":
    main()
