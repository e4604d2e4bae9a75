"""What a map's items and producers can supply, played through in the order the game opens its regions.
The model and its assumptions are listed in pack.py's docstring."""

from collections import Counter, defaultdict

import rules


def eq(level):
    """Level-1 items that make one item of a level when every merge takes five: 2.5 to a level."""
    return 2.5 ** (level - 1)


def merge_up(pool, top, on_merge=None):
    """Merges a pool {level: count} from the bottom up to `top`, five at a time (five give two), and three or
    four of what is left (they give one). Returns the merged pool; `on_merge(level, items, results)` hears of
    every merge."""
    pool = Counter(pool)
    for level in range(1, top):
        c = pool[level]
        fives, rest = divmod(c, 5)
        results = 2 * fives + (1 if rest >= 3 else 0)
        if on_merge:
            for _ in range(fives):
                on_merge(level, 5, 2)
            if rest >= 3:
                on_merge(level, rest, 1)
        pool[level] = rest - 3 if rest >= 3 else rest
        pool[level + 1] += results
    return pool


def score(pool):
    return sum(count * 3 ** (level - 1) for level, count in pool.items())


def stars(index, points):
    s, total = 0, 0
    for need in rules.STAR_SCORES[index - 1]:
        total += need
        if points >= total:
            s += 1
    return s


def producers_in(m, region):
    return [(p, i) for p, i in sorted(m.items.items()) if m.cells[p].region == region and i.type in
            (rules.PRODUCER, rules.WISH_MAKER, rules.FLOWER_MAKER, rules.ENERGY_MAKER)]


def placed_in(m, region):
    return [(p, i) for p, i in sorted(m.items.items()) if m.cells[p].region == region and i.extra < 253]


class Island:
    """The main island played region by region."""

    def __init__(self, m):
        self.m = m
        self.keys = defaultdict(Counter)  # animal -> {level: count}, what has come to the board so far
        self.houses = defaultdict(Counter)
        self.key_from = defaultdict(lambda: [0.0, 0.0])  # animal -> [placed, producers], level-1 equivalents
        self.house_from = defaultdict(lambda: [0.0, 0.0])
        self.freed = 0
        self.freed_in = {}
        self.castle_in = {}
        self.cage_region = {i.index: m.cells[p].region for p, i in m.items.items() if i.type == rules.CAGE}
        self.castle_region = {i.index: m.cells[p].region for p, i in m.items.items()
                              if i.type == rules.HOUSE and i.extra < 253 and i.level == rules.HOUSE_MAX[i.index - 1]}
        self.opened = 0
        self.energy = 0
        self.boxes = Counter()
        self.balls = Counter()
        self.trees = 0
        self.wasted = []

    def run(self):
        for region in self.m.ordinary_regions():
            self.opened = region
            for p, item in placed_in(self.m, region):
                self.place(item)
            self.progress()
            for p, item in producers_in(self.m, region):
                self.run_producer(item)
        return self

    def place(self, item):
        t, i, l = item.type, item.index, item.level
        if t == rules.KEY:
            if i <= self.freed:
                self.wasted.append((self.opened, i, l))
            self.keys[i][l] += 1
            self.key_from[i][0] += eq(l)
        elif t == rules.HOUSE and l < rules.HOUSE_MAX[i - 1]:
            self.houses[i][l] += 1
            self.house_from[i][0] += eq(l)
        elif t == rules.BOX:
            self.boxes[l] += 1
        elif t == rules.BALL:
            self.balls[l] += 1
        elif t == rules.TREE:
            self.trees += eq(l)

    def run_producer(self, item):
        steps = rules.PRODUCER_STEPS[item.index - 1][item.level - 1]
        for s in range(steps - 1):
            cost, _, lines = rules.ORDINARY_STEPS[s]
            self.energy += cost
            for type_, level, low, _ in lines:
                for _ in range(low):
                    self.produce(item.index, type_, level)
            self.progress()
        self.energy += rules.FINAL_STEPS[steps - 1][0]
        self.boxes[item.level] += 1

    def produce(self, own, type_, level):
        if type_ == rules.KEY and self.freed < 11:
            animal = self.freed + 1
            self.keys[animal][level] += 1
            self.key_from[animal][1] += eq(level)
        elif type_ in (rules.HOUSE, rules.KEY):  # with every animal free, key lines give houses
            self.houses[own][level] += 1
            self.house_from[own][1] += eq(level)
        elif type_ == rules.TREE:
            self.trees += 1

    def progress(self):
        while self.freed < 11:
            animal = self.freed + 1
            top = rules.KEY_MAX[animal - 1]
            if self.cage_region.get(animal, 99) > self.opened or merge_up(self.keys[animal], top)[top] < 1:
                break
            self.freed = animal
            self.freed_in[animal] = self.opened
            self.keys[animal].clear()  # the keys left over vanish with the freed animal
        for index in range(1, 12):
            if index in self.castle_in:
                continue
            if index > 1 and index - 1 not in self.castle_in:
                break
            below = rules.HOUSE_MAX[index - 1] - 1
            if self.castle_region.get(index, 99) > self.opened or merge_up(self.houses[index], below)[below] < 3:
                break
            self.castle_in[index] = self.opened

    def castle_stars(self, index):
        """Stars from the houses of the index beyond the three that build the castle, eaten by it."""
        spare = score(self.houses[index]) - 3 ** (rules.HOUSE_MAX[index - 1] - 1)
        return stars(index, max(spare, 0))


def need_key(animal):
    return 3 * eq(rules.KEY_MAX[animal - 1] - 1)


def need_castle(index):
    return 3 * eq(rules.HOUSE_MAX[index - 1] - 1)


def report_island(m, out):
    """Prints the supply table of the main island; returns the list of shortfalls."""
    isl = Island(m).run()
    trouble = []
    placed_keys, placed_houses = defaultdict(Counter), defaultdict(Counter)
    for item in m.items.values():
        if item.type == rules.KEY:
            placed_keys[item.index][item.level] += 1
        elif item.type == rules.HOUSE and item.level < rules.HOUSE_MAX[item.index - 1]:
            placed_houses[item.index][item.level] += 1

    def alone_key(a):
        top = rules.KEY_MAX[a - 1]
        return "enough" if merge_up(placed_keys[a], top)[top] >= 1 else "short"

    def alone_castle(c):
        below = rules.HOUSE_MAX[c - 1] - 1
        return "enough" if merge_up(placed_houses[c], below)[below] >= 3 else "short"

    def when(found):
        return f"region {found}" if found else "never"
    out("animal      cage  key   need  placed  producers  freed      placed alone")
    for a in range(1, 12):
        placed, made = isl.key_from[a]
        freed = isl.freed_in.get(a)
        out(f"{a:2} {rules.ANIMALS[a - 1]:9} {isl.cage_region.get(a, '-'):>3}  {rules.KEY_MAX[a - 1]:3} "
            f"{need_key(a):6.0f}  {placed:6.0f}  {made:9.0f}  {when(freed):9}  {alone_key(a)}")
        if not freed:
            trouble.append(f"animal {a} ({rules.ANIMALS[a - 1]}) cannot be freed")
    out("")
    out("castle      at  level   need  placed  producers  built      placed alone  stars")
    for c in range(1, 12):
        placed, made = isl.house_from[c]
        built = isl.castle_in.get(c)
        out(f"{c:2} {rules.ANIMALS[c - 1]:9} {isl.castle_region.get(c, '-'):>3}  {rules.HOUSE_MAX[c - 1]:5} "
            f"{need_castle(c):6.0f}  {placed:6.0f}  {made:9.0f}  {when(built):9}  "
            f"{alone_castle(c):12}  {isl.castle_stars(c) if built else '-'}")
        if not built:
            trouble.append(f"castle {c} ({rules.ANIMALS[c - 1]}) cannot be completed")
    out("(need, placed and producers in level-1 items, five of a level making two of the next)")
    out("")
    # The witch: her life by region, against the magic percent the castles give by then.
    percent = 0
    line = []
    for region in m.ordinary_regions()[1:]:
        level = region - 1
        percent = sum(rules.MAGIC_PERCENT[c - 1][0] for c, r in isl.castle_in.items() if r < region)
        balls = rules.WITCH_LIFE[level] / (rules.BALL_DAMAGE[4] * (1 + percent / 100))
        line.append(f"{region}:{rules.WITCH_LIFE[level]}/{balls:.0f}")
    out("witch life by region / level-5 balls at the magic percent of the castles built before it:")
    for i in range(0, len(line), 8):
        out("  " + "  ".join(line[i:i + 8]))
    placed_damage = sum(c * rules.BALL_DAMAGE[l - 1] for l, c in isl.balls.items())
    out(f"placed magic balls: {sum(isl.balls.values())} ({placed_damage} damage); the rest come from feeding")
    out(f"producers: {sum(1 for i in m.items.values() if i.type == rules.PRODUCER)}, energy for all their steps "
        f"{isl.energy}; boxes: {dict(sorted(isl.boxes.items()))}")
    for region, animal, level in isl.wasted:
        out(f"note: a level-{level} key of animal {animal} in region {region} comes after the animal is free")
    return trouble


class Night:
    """The dragon event's board played region by region."""

    def __init__(self, m):
        self.m = m
        self.pools = defaultdict(Counter)  # type -> {level: count}
        self.exp = 0  # experience from producer steps
        self.cost = 0
        self.opened = []
        self.gift_levels = set()

    def add(self, type_, level, count=1):
        self.pools[type_][level] += count

    def run(self):
        regions = self.m.ordinary_regions()
        region = regions[0]
        while True:
            self.opened.append(region)
            for p, item in placed_in(self.m, region):
                if item.type in (rules.WISH_MAKER, rules.FLOWER_MAKER, rules.ENERGY_MAKER):
                    self.run_producer(item)
                else:
                    self.add(item.type, item.level)
            nxt = region + 1
            if nxt not in regions or self.merged()[0] < nxt:
                break
            region = nxt
        self.gifts()
        return self

    def run_producer(self, item):
        steps, cost, exp, chest = rules.MODE2_CHAINS[item.type][item.level - 1]
        for s in range(steps - 1):
            c, e, lines = rules.MODE2_STEPS[item.type][s]
            self.cost += c
            self.exp += e
            for type_, level, count in lines:
                self.add(type_, level, count)
        self.cost += cost
        self.exp += exp
        self.add(rules.CHEST, chest)

    def merged(self):
        """(highest fountain level, merge experience, energy collected, gold) after merging everything,
        the chests first and opened at their highest level."""
        pools = {t: Counter(p) for t, p in self.pools.items()}
        exp = [0]

        def count(level, items, results):
            exp[0] += items

        chests = merge_up(pools.get(rules.CHEST, {}), 3, count)
        for level, n in chests.items():
            for type_, lv, low, _ in rules.CHESTS[level - 1]:
                pools.setdefault(type_, Counter())[lv] += low * n
        fountains = pools.setdefault(rules.FOUNTAIN, Counter())
        for type_ in (rules.WISH, rules.FLOWER):
            def bonus(level, items, results):
                exp[0] += items
                fountains[min(level, 3)] += results
            merge_up(pools.get(type_, {}), 9, bonus)
        fountains = merge_up(fountains, 9, count)
        energy = merge_up(pools.get(rules.ENERGY, {}), 4, count)
        gold = merge_up(pools.get(rules.GOLD, {}), 7, count)
        top = max([lv for lv, n in fountains.items() if n > 0], default=0)
        return (top, exp[0], sum(rules.ENERGY_AMOUNT[lv - 1] * n for lv, n in energy.items()),
                sum(3 ** (lv - 1) * n for lv, n in gold.items()))

    def dragon(self):
        """Dragon level and experience after all the experience the board gives, gained a merge at a time."""
        total = self.exp + self.merged()[1]
        level, have = 0, 0
        for _ in range(0, total, 5):
            have += 5
            if level >= 5:
                have = int(level * 0.15 * 5 + have)
            if level <= 9 and have >= rules.DRAGON_EXP_STEPS[level]:
                have -= rules.DRAGON_EXP_STEPS[level]
                level += 1
        return level, have, total

    def gifts(self):
        """The free chests of the dragon-gift track join the board as the dragon reaches their levels."""
        while True:
            level = self.dragon()[0]
            new = [lv for lv in rules.DRAGON_GIFT_CHESTS if lv <= level and lv not in self.gift_levels]
            if not new:
                return
            for lv in new:
                self.gift_levels.add(lv)
                self.add(rules.CHEST, rules.DRAGON_GIFT_CHESTS[lv])


def report_night(m, out):
    night = Night(m).run()
    trouble = []
    top, merge_exp, energy, gold = night.merged()
    level, have, total = night.dragon()
    out("region  fountain  supply reaches")
    for region in m.ordinary_regions():
        mark = "opened" if region in night.opened else "CLOSED"
        out(f"{region:6}  {region:8}  {mark}")
    out(f"highest fountain: level {top} (level 8 opens the last region)")
    out(f"dragon experience: {night.exp} from producer steps + {merge_exp} from merges = {total}; "
        f"dragon level {level}" + (f" and {have}/{rules.DRAGON_EXP_STEPS[level]}" if level < 10 else ""))
    regen = rules.ENERGY_PER_DAY * rules.EVENT_DAYS
    out(f"energy: producers ask {night.cost}; the board's energy items give {energy}, three days of "
        f"regeneration {regen}; gold {gold}")
    if top < 8 or len(night.opened) < len(m.ordinary_regions()):
        trouble.append("the fountains do not reach level 8, so a region stays closed")
    if level < 10:
        trouble.append(f"the dragon reaches level {level}, not 10")
    return trouble
