"""Reads a map source (assets/maps/N.map) into cells and items. The format is described in docs/assets.md,
section Maps; in short:

    board 1                    the game mode the map is for
    size 66 34                 rows and columns in use

    [regions]                  a character a cell: '.' no cell, 1-9 and a-v regions 1..31, A-J islands 90..99
    52|. . 1 1 2               each line starts with its row; cell (r, c) is at text column 2c + r mod 2
    [ground]                   a character a cell: the terrain; upper case starts inactive (grey)
    [clouds]                   "scatter", or "region R: v v v" to pick the region's cloud pictures
    [items]
    region 2:
      producer 1.1 @ 52,10     a word, index.level (or one of them), then cells, or "xN [grey]"
      house 1.1 x13            placed on free active cells of the region; "grey" on inactive ones
      free @ 48,4              cells that stay empty at the start
"""

import re
from dataclasses import dataclass, field

import rules

TERRAINS = "gfsmwvpn"  # meadow, flowers, sand, moss, snow, ash, marble, night grass: the cell tag 0..7
TERRAIN_NAMES = ["meadow grass", "flower meadow", "beach sand", "forest moss", "snow", "volcanic ash",
                 "marble paving", "night grass"]


class MapError(Exception):
    pass


def region_of_char(ch):
    if ch.isdigit() and ch != "0":
        return int(ch)
    if "a" <= ch <= "v":
        return 10 + ord(ch) - ord("a")
    if "A" <= ch <= "J":
        return 90 + ord(ch) - ord("A")
    return None


def char_of_region(region):
    if 1 <= region <= 9:
        return str(region)
    if 10 <= region <= 31:
        return chr(ord("a") + region - 10)
    return chr(ord("A") + region - 90)


@dataclass
class Cell:
    region: int
    tag: int
    active: bool
    cloud: int = 0


@dataclass
class Item:
    type: int
    index: int
    level: int
    extra: int = 0
    line: int = 0  # where the source placed it
    auto: bool = False


@dataclass
class Map:
    path: str
    mode: int = 1
    rows: int = 0
    cols: int = 0
    cells: dict = field(default_factory=dict)  # (row, col) -> Cell, valid cells only
    items: dict = field(default_factory=dict)  # (row, col) -> Item
    free: set = field(default_factory=set)  # cells kept empty
    cloud_lists: dict = field(default_factory=dict)  # region -> variants

    def region_cells(self, region):
        return sorted(p for p, c in self.cells.items() if c.region == region)

    def ordinary_regions(self):
        return sorted({c.region for c in self.cells.values() if c.region < 90})

    def island_regions(self):
        return sorted({c.region for c in self.cells.values() if c.region >= 90})


def neighbours(row, col):
    """The four diagonal neighbours of the staggered grid: left-top, top-right, right-bottom, bottom-left."""
    odd = row % 2
    return [(row - 1, col - 1 + odd), (row - 1, col + odd), (row + 1, col + odd), (row + 1, col - 1 + odd)]


def castle_slaves(row, col):
    odd = row % 2
    return [(row + 1, col - 1 + odd), (row + 1, col + odd), (row + 2, col)]


def scatter(row, col):
    """A cloud picture for a cell such that no two neighbours share one."""
    return (5 * row + 9 * col) % 16


ROW_LINE = re.compile(r"^\s*(\d+)\s*\|(.*)$")
ITEM_LINE = re.compile(r"^(\w+)(?:\s+(\d+(?:\.\d+)?))?\s*(?:@\s*(.*)|x\s*(\d+)(\s+grey)?)?$")
POSITION = re.compile(r"^(\d+)\s*,\s*(\d+)$")


def _strip(line):
    return line.split("#", 1)[0].rstrip()


def read(path):
    text = open(path, encoding="utf-8").read().splitlines()
    m = Map(path=str(path))
    section, grids = None, {"regions": {}, "ground": {}}
    item_lines = []
    cloud_lines = []
    for number, raw in enumerate(text, 1):
        line = _strip(raw)
        if not line.strip():
            continue
        where = f"{path}:{number}"
        head = line.strip()
        if head.startswith("[") and head.endswith("]"):
            section = head[1:-1]
            if section not in ("regions", "ground", "clouds", "items"):
                raise MapError(f"{where}: unknown section [{section}]")
            continue
        if section in grids:
            row = ROW_LINE.match(line)
            if not row:
                raise MapError(f"{where}: a grid line starts with its row number and '|'")
            r = int(row.group(1))
            if r in grids[section]:
                raise MapError(f"{where}: row {r} given twice in [{section}]")
            grids[section][r] = (row.group(2), where)
        elif section == "clouds":
            cloud_lines.append((head, where))
        elif section == "items":
            item_lines.append((head, where, number))
        else:
            words = head.split()
            if words[0] == "board" and len(words) == 2:
                m.mode = int(words[1])
            elif words[0] == "size" and len(words) == 3:
                m.rows, m.cols = int(words[1]), int(words[2])
            else:
                raise MapError(f"{where}: expected 'board N' or 'size ROWS COLS' before the sections")
    if not (0 < m.rows <= 80 and 0 < m.cols <= 40):
        raise MapError(f"{path}: size must be 1..80 rows and 1..40 columns")
    _read_grids(m, grids)
    _read_clouds(m, cloud_lines)
    _read_items(m, item_lines)
    return m


def _grid_chars(m, grid, name):
    chars = {}
    for r, (content, where) in grid.items():
        if r >= m.rows:
            raise MapError(f"{where}: row {r} is outside the {m.rows} rows")
        for i, ch in enumerate(content):
            if ch == " ":
                continue
            if (i - r % 2) % 2:
                raise MapError(f"{where}: '{ch}' at text column {i} sits between two cells of row {r}")
            c = (i - r % 2) // 2
            if c >= m.cols:
                raise MapError(f"{where}: column {c} is outside the {m.cols} columns")
            chars[(r, c)] = (ch, where)
    return chars


def _read_grids(m, grids):
    regions = _grid_chars(m, grids["regions"], "regions")
    ground = _grid_chars(m, grids["ground"], "ground")
    for pos, (ch, where) in regions.items():
        if ch == ".":
            continue
        region = region_of_char(ch)
        if region is None:
            raise MapError(f"{where}: '{ch}' names no region")
        if pos not in ground or ground[pos][0] == ".":
            raise MapError(f"{where}: cell {pos[0]},{pos[1]} has a region but no ground")
        g = ground[pos][0]
        if g.lower() not in TERRAINS:
            raise MapError(f"{ground[pos][1]}: '{g}' names no terrain (one of {TERRAINS}, upper case for grey)")
        m.cells[pos] = Cell(region=region, tag=TERRAINS.index(g.lower()), active=g.islower())
    for pos, (ch, where) in ground.items():
        if ch != "." and pos not in m.cells:
            raise MapError(f"{where}: cell {pos[0]},{pos[1]} has ground but no region")


def _read_clouds(m, lines):
    for head, where in lines:
        if head == "scatter":
            continue
        found = re.match(r"^region\s+(\d+)\s*:\s*([\d\s]+)$", head)
        if not found:
            raise MapError(f"{where}: expected 'scatter' or 'region R: v v ...'")
        variants = [int(v) for v in found.group(2).split()]
        if any(not 0 <= v <= 15 for v in variants):
            raise MapError(f"{where}: cloud variants are 0..15")
        m.cloud_lists[int(found.group(1))] = variants
    for (r, c), cell in m.cells.items():
        variants = m.cloud_lists.get(cell.region)
        cell.cloud = variants[scatter(r, c) % len(variants)] if variants else scatter(r, c)


def _kind(word, value, where):
    if word not in rules.WORDS:
        raise MapError(f"{where}: '{word}' is no item (one of {', '.join(sorted(rules.WORDS))})")
    type_, has_index, has_level = rules.WORDS[word]
    parts = value.split(".") if value else []
    if len(parts) != has_index + has_level:
        shape = {(True, True): "INDEX.LEVEL", (True, False): "INDEX", (False, True): "LEVEL", (False, False): ""}
        raise MapError(f"{where}: '{word}' takes {shape[(has_index, has_level)] or 'no number'}")
    numbers = [int(p) for p in parts]
    index = numbers.pop(0) if has_index else 0
    level = numbers.pop(0) if has_level else 1
    if has_index and not 1 <= index <= 11:
        raise MapError(f"{where}: animal index {index} is not 1..11")
    if word == "castle":
        level = rules.HOUSE_MAX[index - 1]
    elif word == "cage":
        level = 1
    elif word == "food":
        level = 0
    elif has_level and not 1 <= level <= rules.top_level(type_, index):
        raise MapError(f"{where}: {word} {value}: level {level} is not 1..{rules.top_level(type_, index)}")
    return type_, index, level


def _read_items(m, lines):
    region, autos = None, []
    for head, where, number in lines:
        found = re.match(r"^region\s+(\d+)\s*:$", head)
        if found:
            region = int(found.group(1))
            if not m.region_cells(region):
                raise MapError(f"{where}: region {region} has no cells")
            continue
        if region is None:
            raise MapError(f"{where}: items come under a 'region R:' line")
        found = ITEM_LINE.match(head)
        if not found:
            raise MapError(f"{where}: expected 'WORD [INDEX.LEVEL] @ r,c ...' or 'WORD [INDEX.LEVEL] xN [grey]'")
        word, value, cells, count, grey = found.groups()
        if word == "free":
            for pos in _positions(cells or "", where):
                _check_in_region(m, pos, region, where)
                m.free.add(pos)
            continue
        kind = _kind(word, value, where)
        if cells is not None:
            for pos in _positions(cells, where):
                _check_in_region(m, pos, region, where)
                _put(m, pos, Item(*kind, line=number), where)
                if word == "castle":
                    for l, slave in enumerate(castle_slaves(*pos)):
                        if slave not in m.cells or m.cells[slave].region != region:
                            raise MapError(f"{where}: the castle at {pos[0]},{pos[1]} needs cell "
                                           f"{slave[0]},{slave[1]} in region {region}")
                        _put(m, slave, Item(*kind, extra=253 + l, line=number), where)
        else:
            if word in ("castle", "cage", "producer") or kind[0] in (rules.WISH_MAKER, rules.FLOWER_MAKER,
                                                                      rules.ENERGY_MAKER):
                raise MapError(f"{where}: a {word} stands where the map says: give its cell with '@'")
            autos.append((region, kind, int(count or 1), bool(grey), where, number))
    for region, kind, count, grey, where, number in autos:
        spots = [p for p in _spread(m.region_cells(region))
                 if p not in m.items and p not in m.free and m.cells[p].active != grey]
        if len(spots) < count:
            raise MapError(f"{where}: region {region} has {len(spots)} free {'grey' if grey else 'active'} "
                           f"cells, not {count}")
        for pos in spots[:count]:
            m.items[pos] = Item(*kind, line=number, auto=True)


def _positions(text, where):
    out = []
    for token in text.split():
        found = POSITION.match(token)
        if not found:
            raise MapError(f"{where}: '{token}' is no cell (write ROW,COL)")
        out.append((int(found.group(1)), int(found.group(2))))
    if not out:
        raise MapError(f"{where}: no cells given after '@'")
    return out


def _check_in_region(m, pos, region, where):
    cell = m.cells.get(pos)
    if cell is None:
        raise MapError(f"{where}: {pos[0]},{pos[1]} is no cell of the map")
    if cell.region != region:
        raise MapError(f"{where}: {pos[0]},{pos[1]} lies in region {cell.region}, not {region}")


def _put(m, pos, item, where):
    if pos in m.items:
        raise MapError(f"{where}: {pos[0]},{pos[1]} already holds an item (line {m.items[pos].line})")
    if pos in m.free:
        raise MapError(f"{where}: {pos[0]},{pos[1]} is kept free")
    m.items[pos] = item


def _spread(cells):
    """The cells of a region in an order that scatters consecutive picks across it."""
    def key(p):
        r, c = p
        return ((r * 7919 + c * 104729) * 2654435761) % 4294967296
    return sorted(cells, key=key)
