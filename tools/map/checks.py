"""Checks of a map's shape and of the cells the game relies on. Each check returns a list of troubles;
an empty list passes."""

import rules
from source import castle_slaves, neighbours

# The main island's tutorial drags, in order: (from, to). The first is the key merge of step 1, the others
# the three tree merges of steps 5 to 7 (Part of the board's tutorial guidance).
KEY_DRAG = ((59, 7), (58, 8))
TREE_DRAGS = [((58, 6), (57, 6), 1), ((57, 6), (56, 8), 2), ((56, 10), (56, 8), 3)]
TUTORIAL_PRODUCER = (52, 10)
PORTAL = (48, 4)
# Cells the portal's arch covers above its foot: kept free so no item stands in front of it.
PORTAL_ARCH = [(47, 3), (47, 4), (46, 4)]
# The magic-island dialog promises this many treasures on an island (every other island: one).
ISLAND_TREASURES = {91: 14, 92: 23}
WANDS = 2  # both permanent wands of the game lie in region 2; a third would count as the temporary one


def regions(m):
    out = []
    ordinary = m.ordinary_regions()
    last = rules.WITCH_LAST_LEVEL + 1 if m.mode == 1 else 8
    if ordinary != list(range(1, len(ordinary) + 1)):
        out.append(f"ordinary regions must run 1..N without gaps, found {ordinary}")
    if ordinary and ordinary[-1] > last:
        why = "the witch cannot be beaten beyond level 30" if m.mode == 1 else "the location mark stops at 8"
        out.append(f"ordinary regions end at {last} ({why}), found {ordinary[-1]}")
    for island in m.island_regions():
        if island > 99:
            out.append(f"region {island}: magic islands are 90..99")
    for r in ordinary + m.island_regions():
        cells = m.region_cells(r)
        if not connected(m, set(cells)):
            out.append(f"region {r} is in pieces")
        if r >= 2 and r < 90 and not adjoins(m, r, r - 1):
            out.append(f"region {r} does not adjoin region {r - 1}")
    return out


def connected(m, cells):
    if not cells:
        return True
    seen, todo = set(), [next(iter(cells))]
    while todo:
        p = todo.pop()
        if p in seen:
            continue
        seen.add(p)
        todo.extend(n for n in neighbours(*p) if n in cells and n not in seen)
    return seen == cells


def adjoins(m, a, b):
    return any(m.cells.get(n) and m.cells[n].region == b for p in m.region_cells(a) for n in neighbours(*p))


def items(m):
    out = []
    for pos, item in sorted(m.items.items()):
        where = f"line {item.line}: {rules.NAME_OF_TYPE[item.type]} at {pos[0]},{pos[1]}"
        if m.mode == 1 and item.type in rules.MODE2_TYPES:
            out.append(f"{where}: a dragon-event item on the main island")
        if m.mode == 2 and item.type in rules.MODE1_ONLY:
            out.append(f"{where}: a main-island item on the dragon event's board")
    for island in m.island_regions():
        count = sum(1 for p, i in m.items.items() if m.cells[p].region == island and i.extra < 253)
        promised = ISLAND_TREASURES.get(island, 1)
        if count != promised:
            out.append(f"magic island {island} holds {count} items; its dialog promises {promised}")
    if m.mode == 1:
        for type_, word in ((rules.CAGE, "cage"), (rules.HOUSE, "castle")):
            for index in range(1, 12):
                found = [p for p, i in m.items.items() if i.type == type_ and i.index == index and i.extra < 253
                         and (type_ == rules.CAGE or i.level == rules.HOUSE_MAX[index - 1])]
                if len(found) != 1:
                    out.append(f"{word} {index}: found {len(found)}, want one")
                elif m.cells[found[0]].region >= 90:
                    out.append(f"{word} {index} stands on a magic island, which only diamonds open")
        wands = [p for p, i in m.items.items() if i.type == rules.WAND]
        if len(wands) != WANDS or any(m.cells[p].region != 2 or not m.cells[p].active for p in wands):
            out.append(f"the map holds {len(wands)} wands; want {WANDS}, both on active cells of region 2")
    else:
        kinds = {i.type for i in m.items.values()}
        for type_ in (rules.WISH_MAKER, rules.FLOWER_MAKER, rules.ENERGY_MAKER):
            if type_ not in kinds:
                out.append(f"the board has no {rules.NAME_OF_TYPE[type_]}")
        if not m.island_regions():
            out.append("the board has no magic island")
    return out


BLOCKERS = {rules.PRODUCER, rules.CAGE, rules.WISH_MAKER, rules.FLOWER_MAKER, rules.ENERGY_MAKER}
PRODUCERS = {rules.PRODUCER, rules.WISH_MAKER, rules.FLOWER_MAKER, rules.ENERGY_MAKER}


def is_blocker(m, pos):
    item = m.items.get(pos)
    return item is not None and (item.type in BLOCKERS or (item.type == rules.HOUSE and m.mode == 1 and
                                                          item.level == rules.HOUSE_MAX[item.index - 1]))


def opened_by_producers(m):
    """The cells that are active once every producer has run its chain: a producer that ends wakes the grey
    cells around it, and the wake floods through its region until it meets another producer, cage or
    castle, whose own cell wakes but passes nothing on. Returns the set of active cells."""
    active = {p for p, c in m.cells.items() if c.active}

    def activate(p):
        todo = [p]
        while todo:
            q = todo.pop()
            if q in active:
                continue
            active.add(q)
            if is_blocker(m, q):
                item = m.items[q]
                if item.type == rules.HOUSE:  # a castle wakes its other cells
                    master = q if item.extra < 253 else None
                    if master is None:
                        for cand in m.items:
                            if m.items[cand].type == rules.HOUSE and m.items[cand].extra < 253 and \
                                    q in castle_slaves(*cand):
                                master = cand
                    for s in [master] + castle_slaves(*master):
                        active.add(s)
                continue
            todo.extend(n for n in neighbours(*q) if n in m.cells and m.cells[n].region == m.cells[q].region
                        and n not in active)

    ran = set()
    while True:
        ready = [p for p in m.items if m.items[p].type in PRODUCERS and p in active and p not in ran]
        if not ready:
            return active
        for p in ready:
            ran.add(p)
            for n in neighbours(*p):
                if n in m.cells and m.cells[n].region == m.cells[p].region:
                    activate(n)


def grey_land(m):
    out = []
    active = opened_by_producers(m)
    grey = [p for p, c in m.cells.items() if not c.active]
    stuck = sorted(p for p in grey if p not in active)
    if stuck:
        out.append(f"{len(stuck)} grey cells that no producer opens, first {stuck[0][0]},{stuck[0][1]}")
    for p, item in m.items.items():
        if item.type in PRODUCERS and not m.cells[p].active and p not in active:
            out.append(f"producer at {p[0]},{p[1]} stands on grey land that nothing opens")
        if item.type == rules.CAGE and p not in active:
            out.append(f"cage {item.index} at {p[0]},{p[1]} stays grey, so no key can reach it")
    behind = {m.cells[p].region for p in grey}
    for r in sorted(behind):
        if not any(m.items[p].type in PRODUCERS for p in m.items if m.cells[p].region == r):
            out.append(f"region {r} has grey land but no producer")
    return out


def merge_group(m, kinds, dragged, target):
    """The items a drag of `dragged` onto `target` merges: the dragged item, the target and every equal item
    joined to the target through diagonal neighbours."""
    want = kinds.get(target)
    if want is None or kinds.get(dragged) != want:
        return []
    group, todo = {dragged, target}, [target]
    while todo:
        p = todo.pop()
        for n in neighbours(*p):
            if n not in group and kinds.get(n) == want:
                group.add(n)
                todo.append(n)
    return group


def tutorial(m):
    """The main island's tutorial plays on fixed cells: three Flower keys and the first cage in region 1, the
    saplings for three guided tree merges, the first producer at 52,10 and two wands in region 2."""
    if m.mode != 1:
        return []
    out = []
    region1 = {p: i for p, i in m.items.items() if m.cells[p].region == 1}
    for p, item in region1.items():
        if item.type not in (rules.KEY, rules.CAGE, rules.TREE):
            out.append(f"{p[0]},{p[1]}: region 1 holds only keys, the cage and trees (the tutorial hides the rest)")
        if not m.cells[p].active:
            out.append(f"{p[0]},{p[1]}: region 1 is all active ground")
        if item.type == rules.TREE and item.index != 1:
            out.append(f"{p[0]},{p[1]}: the trees of region 1 are the tutorial's pumpkins (index 1)")
    kinds = {p: (i.type, i.index, i.level) for p, i in region1.items()}
    key = (rules.KEY, 1, 1)
    keys = [p for p, k in kinds.items() if k[:2] == key[:2]]
    if kinds.get(KEY_DRAG[0]) != key or kinds.get(KEY_DRAG[1]) != key:
        out.append(f"the Flower keys of the first drag stand at {KEY_DRAG[0]} and {KEY_DRAG[1]}")
    elif len(merge_group(m, kinds, *KEY_DRAG)) != 3 or len(keys) != 3:
        out.append("region 1 holds exactly three Flower keys, all merged by the first drag")
    if [k for k in kinds.values() if k[:2] == (rules.CAGE, 1)] != [(rules.CAGE, 1, 1)]:
        out.append("region 1 holds the first cage")
    # Play the three tree merges: each makes one tree of the next level on its target.
    trees = {p: k for p, k in kinds.items() if k[0] == rules.TREE}
    for level in (1, 2, 3):
        placed = [p for p, k in trees.items() if k == (rules.TREE, 1, level)]
        if len(placed) != (3 if level == 1 else 2):
            out.append(f"region 1 holds {3 if level == 1 else 2} pumpkin saplings of level {level}, "
                       f"found {len(placed)}")
    for dragged, target, level in TREE_DRAGS:
        want = (rules.TREE, 1, level)
        if trees.get(dragged) != want or trees.get(target) != want:
            out.append(f"the tree merge of level {level} drags {dragged} onto {target}: both need a level-{level} "
                       "pumpkin sapling")
            break
        group = merge_group(m, trees, dragged, target)
        if len(group) != 3 or len([p for p, k in trees.items() if k == want]) != 3:
            out.append(f"the tree merge of level {level} must take all three level-{level} saplings")
            break
        for p in group:
            del trees[p]
        trees[target] = (rules.TREE, 1, level + 1)
    room = [p for p in m.region_cells(1) if p not in m.items]
    if len(room) < 12:
        out.append(f"region 1 has {len(room)} empty cells; the harvest and the first feeding need 12")
    producer = m.items.get(TUTORIAL_PRODUCER)
    if producer is None or (producer.type, producer.index, producer.level) != (rules.PRODUCER, 1, 1) or \
            m.cells[TUTORIAL_PRODUCER].region != 2 or not m.cells[TUTORIAL_PRODUCER].active:
        out.append(f"a producer 1.1 stands on an active cell of region 2 at {TUTORIAL_PRODUCER}")
    for p in [PORTAL] + PORTAL_ARCH:
        cell = m.cells.get(p)
        if cell is None or cell.region >= 90 or p in m.items:
            out.append(f"{p[0]},{p[1]}: the zones portal stands on free ground here")
    return out


def all_checks(m):
    return regions(m) + items(m) + grey_land(m) + tutorial(m)
