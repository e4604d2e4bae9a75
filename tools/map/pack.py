#!/usr/bin/python3
"""Packs a map source into the board layout file the game reads, after checking it.

    tools/map/pack.py assets/maps/1.map -o build/release/assets/merge/map/1.txt [--quiet]

The layout file is one compact JSON object: "rows", "cols", "map" (packed cells: bit 0 valid, bit 1
inactive, bits 8..15 region, 16..19 cloud picture, 24..31 ground) and "layout" (item numbers: type, index,
level and extra in bytes 0..3, as signed 32-bit decimals). Nothing is written when a check fails, and the
exit status is 1.

Checks: regions 1..N without gaps, each in one piece and touching the one before it; magic islands 90..99;
items only on cells of their region (and of their game mode); one cage and one castle of each animal; two
wands; grey land that the producers open when they end; the tutorial's fixed cells; the portal's free
ground. Then the economy, below.

The economy is an accounting of one careful player who spends no diamonds:
- Regions open in order, the magic islands never (they are bought with diamonds). On the main island the
  witch is always beaten in the end: her life is paid with magic balls from feeding animals, which food
  from regrowing trees, dandelions and castles renews without end; the table shows how many level-5 balls
  each region costs at the magic percent of the castles built before it. What is finite, and so what the
  check is about, are keys and houses: producers end, and the rest lies on the map.
- When a region opens the player takes everything on it, grey land included (its producers open it), then
  runs each of its producers, row by row, through all its steps. Result counts are the least of their
  range. Boxes are counted but not opened for the check: their houses go to whichever castle lacks a star.
- After every step the player frees the next animal when its cage's region is open and its keys merge
  into one key of the top level, and completes the next castle when its region is open and its houses
  merge into three of the level below the castle. Keys from producers belong to the next animal to free;
  once every animal is free they are houses of the producer's own index. The keys left over when an
  animal is freed vanish.
- Merges take five where they can (five give two) and three or four of the rest (they give one), from the
  bottom level up; what is left waits for more. No glass bonus is counted (a glass is taken through an
  offer). Building times, energy and board space are not limits: they cost time.
- Castle stars count the houses of the index beyond the castle's own, at 3^(level - 1) points each.
- On the dragon event's board a region opens when a fountain of its number exists. Every chain is merged
  to its top (wishes and flowers give one fountain of their level, at most 3, per result), chests are
  merged to level 3 and opened, and the experience of every merge (the items merged) and producer step
  counts toward the dragon, with its bonus from level 5 and the free chests of the gift track. Energy is
  shown against what the board and three days of regeneration give; it is not a limit.
"""

import argparse
import json
import os
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import checks  # noqa: E402
import economy  # noqa: E402
import source  # noqa: E402


def signed(n):
    return n - (1 << 32) if n & 0x80000000 else n


def item_number(item):
    return signed((item.type & 255) | (item.index & 255) << 8 | (item.level & 255) << 16 | (item.extra & 255) << 24)


def cell_number(cell):
    return (1 | (0 if cell.active else 2) | (cell.region & 255) << 8 | (cell.cloud & 15) << 16 |
            (cell.tag & 255) << 24)


def layout(m):
    grid = [[0] * m.cols for _ in range(m.rows)]
    items = [[0] * m.cols for _ in range(m.rows)]
    for (r, c), cell in m.cells.items():
        grid[r][c] = cell_number(cell)
    for (r, c), item in m.items.items():
        items[r][c] = item_number(item)
    return {"rows": m.rows, "cols": m.cols, "map": grid, "layout": items}


def write(path, text):
    path = Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    temp = path.with_name(f".{path.name}.{os.getpid()}.tmp")
    temp.write_text(text)
    os.replace(temp, path)


def pack(source_path, output=None, quiet=False):
    """Reads, checks and accounts a map; writes its layout file when everything holds. True on success."""
    def out(line):
        if not quiet:
            print(line)
    try:
        m = source.read(source_path)
    except source.MapError as e:
        print(f"map: {e}", file=sys.stderr)
        return False
    trouble = checks.all_checks(m)
    out(f"{source_path}: {len(m.cells)} cells, {len(m.ordinary_regions())} regions, islands "
        f"{m.island_regions()}, {sum(1 for i in m.items.values() if i.extra < 253)} items")
    trouble += economy.report_island(m, out) if m.mode == 1 else economy.report_night(m, out)
    for t in trouble:
        print(f"map: {source_path}: {t}", file=sys.stderr)
    if trouble:
        return False
    if output:
        write(output, json.dumps(layout(m), separators=(",", ":")))
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("source", type=Path)
    parser.add_argument("-o", "--output", type=Path)
    parser.add_argument("--quiet", action="store_true", help="print only trouble")
    args = parser.parse_args()
    return 0 if pack(args.source, args.output, args.quiet) else 1


if __name__ == "__main__":
    sys.exit(main())
