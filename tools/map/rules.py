"""The game's numbers that a board layout is designed against: item types, level limits, and the parts of
the balance tables that decide what a layout supplies. They mirror Classes/items/ItemNames.cpp and
Classes/items/BalanceTables.cpp; a change there is a change here."""

# ---- Item types and the words the map sources use for them ----

ANIMAL, PRODUCER, KEY, CAGE, HOUSE, TREE, FOOD, DIAMOND, GOLD, BALL, BOX, BUBBLE, WAND, GLASS = range(1, 15)
WISH, FLOWER, FOUNTAIN, CHEST, ENERGY, WISH_MAKER, FLOWER_MAKER, ENERGY_MAKER, DRAGON, TOP_FOUNTAIN = range(15, 25)

# word: (type, has an animal index, has a level). "castle" is a house at the top level of its index.
WORDS = {
    "producer": (PRODUCER, True, True),
    "key": (KEY, True, True),
    "cage": (CAGE, True, False),
    "house": (HOUSE, True, True),
    "castle": (HOUSE, True, False),
    "tree": (TREE, True, True),
    "food": (FOOD, True, False),
    "diamond": (DIAMOND, False, True),
    "gold": (GOLD, False, True),
    "ball": (BALL, False, True),
    "box": (BOX, False, True),
    "wand": (WAND, False, False),
    "wish": (WISH, False, True),
    "flower": (FLOWER, False, True),
    "fountain": (FOUNTAIN, False, True),
    "chest": (CHEST, False, True),
    "energy": (ENERGY, False, True),
    "wishmaker": (WISH_MAKER, False, True),
    "flowermaker": (FLOWER_MAKER, False, True),
    "energymaker": (ENERGY_MAKER, False, True),
    "dragon": (DRAGON, False, True),
    "topfountain": (TOP_FOUNTAIN, False, False),
}
NAME_OF_TYPE = {t: w for w, (t, _, _) in WORDS.items() if w != "castle"}

MODE2_TYPES = set(range(WISH, TOP_FOUNTAIN + 1))
MODE1_ONLY = {ANIMAL, PRODUCER, KEY, CAGE, HOUSE, TREE, FOOD, BALL, BOX, WAND}

ANIMALS = ["Alpaca", "Sloth", "Parrot", "Squirrel", "Ostrich", "Panda", "Penguin", "Elk", "Dinosaur", "Butterfly",
           "Unicorn"]

# ---- Level limits, by animal index 1..11 (entry index - 1) ----

HOUSE_MAX = [6, 7, 8, 9, 9, 10, 10, 11, 11, 12, 12]  # the castle level
KEY_MAX = [2, 4, 5, 6, 7, 8, 8, 9, 9, 10, 10]
TREE_RIPE = 4

# Highest level of the chains without an animal index.
TOP_LEVEL = {DIAMOND: 7, GOLD: 7, BALL: 5, BOX: 4, WISH: 9, FLOWER: 9, FOUNTAIN: 9, CHEST: 3, ENERGY: 4,
             WISH_MAKER: 3, FLOWER_MAKER: 3, ENERGY_MAKER: 3, DRAGON: 5, PRODUCER: 3, TREE: 4}


def top_level(type_, index):
    if type_ == HOUSE:
        return HOUSE_MAX[index - 1] - 1  # the top level is the castle, written as "castle"
    if type_ == KEY:
        return KEY_MAX[index - 1]
    return TOP_LEVEL.get(type_, 0)


# ---- Mode-1 producers ----

# Steps of a producer by its index and level.
PRODUCER_STEPS = [[2, 3, 7], [3, 5, 7], [4, 7, 9], [5, 7, 10], [7, 9, 10], [7, 9, 11], [7, 9, 11], [9, 11, 13],
                  [10, 12, 14], [11, 13, 15], [11, 13, 15]]

# The ordinary steps 0..13: (energy cost, experience, [(type, level, min, max)]). A producer of n steps runs
# steps 0..n-2 and then a final step that gives one box of its own level.
ORDINARY_STEPS = [
    (3, 5, [(HOUSE, 1, 2, 2)]),
    (5, 5, [(HOUSE, 1, 3, 3)]),
    (7, 5, [(HOUSE, 1, 3, 3), (KEY, 1, 1, 1), (TREE, 1, 1, 1)]),
    (10, 6, [(HOUSE, 1, 3, 3), (HOUSE, 2, 1, 1), (KEY, 1, 1, 1)]),
    (13, 6, [(HOUSE, 1, 2, 2), (HOUSE, 2, 2, 2), (KEY, 1, 1, 1), (TREE, 1, 1, 1)]),
    (15, 6, [(HOUSE, 1, 3, 3), (HOUSE, 2, 3, 3), (KEY, 2, 1, 1)]),
    (18, 7, [(HOUSE, 1, 3, 3), (HOUSE, 2, 6, 6), (KEY, 1, 1, 1)]),
    (21, 7, [(HOUSE, 1, 2, 2), (HOUSE, 2, 7, 7), (KEY, 2, 1, 1), (TREE, 1, 1, 1)]),
    (25, 7, [(HOUSE, 1, 3, 3), (HOUSE, 2, 9, 9), (KEY, 2, 1, 1), (TREE, 1, 1, 1)]),
    (28, 8, [(HOUSE, 1, 3, 3), (HOUSE, 2, 12, 12), (KEY, 1, 1, 1), (KEY, 2, 2, 2), (TREE, 1, 1, 1)]),
    (30, 8, [(HOUSE, 1, 2, 2), (HOUSE, 2, 14, 14), (KEY, 1, 1, 2), (KEY, 2, 2, 3), (TREE, 1, 1, 1)]),
    (33, 8, [(HOUSE, 2, 16, 18), (KEY, 1, 1, 2), (KEY, 2, 2, 3), (TREE, 1, 1, 1)]),
    (36, 9, [(HOUSE, 2, 21, 23), (KEY, 1, 1, 2), (KEY, 2, 2, 4), (TREE, 1, 1, 1)]),
    (38, 9, [(HOUSE, 2, 25, 27), (KEY, 1, 1, 2), (KEY, 2, 3, 5), (TREE, 1, 1, 1)]),
]
# Final step of a chain of n steps: (energy cost, experience), at entry n - 1.
FINAL_STEPS = [(3, 7), (5, 7), (7, 7), (10, 8), (13, 8), (15, 8), (18, 9), (21, 9), (25, 9), (28, 10), (30, 10),
               (33, 10), (36, 11), (38, 11), (40, 11)]

# ---- Boxes: (min draws, max draws, [(type, level, weight)]) by box level ----

BOXES = [
    (2, 6, [(TREE, 1, 20), (HOUSE, 1, 30), (GOLD, 1, 35)]),
    (3, 8, [(TREE, 1, 30), (HOUSE, 2, 36), (GOLD, 1, 35)]),
    (5, 9, [(TREE, 2, 10), (HOUSE, 2, 36), (GOLD, 1, 30), (DIAMOND, 1, 8)]),
    (12, 15, [(TREE, 2, 27), (HOUSE, 2, 36), (GOLD, 2, 45), (DIAMOND, 1, 34)]),
]

# ---- Castles: the score of each star, counted from the last, and the magic percent of 0..3 stars ----

STAR_SCORES = [(50, 150, 250), (150, 300, 500), (500, 1000, 1500), (500, 1000, 1500), (1500, 2200, 2800),
               (1000, 1500, 2000), (1500, 2000, 2500), (1500, 2000, 2500), (2000, 2500, 3000), (2500, 3000, 3500),
               (2500, 3000, 3500)]
MAGIC_PERCENT = [(10, 20, 30, 40), (20, 30, 40, 50), (20, 30, 40, 50)] + [(40, 50, 60, 70)] * 8

# ---- The witch: life of each level (level 28 is stored as 1,650,000) and the damage of a magic ball ----

WITCH_LIFE = [0, 10, 10, 40, 80, 200, 350, 500, 750, 1000, 2500, 4500, 5700, 9200, 13000, 18000, 20000, 35000,
              45000, 50000, 55000, 60000, 70000, 85000, 95000, 110000, 125000, 145000, 1650000, 185000, 250000,
              300000]
WITCH_LAST_LEVEL = 30  # magic balls attack only a witch below level 31
BALL_DAMAGE = [10, 30, 90, 270, 810]

# ---- Mode 2 ----

# Ordinary steps of the three producers: (energy cost, experience, [(type, level, count)]).
MODE2_STEPS = {
    WISH_MAKER: [(3, 5, [(WISH, 1, 2)]), (5, 5, [(WISH, 1, 3)]), (7, 5, [(WISH, 1, 5)]),
                 (10, 5, [(WISH, 2, 1), (WISH, 1, 5)]), (13, 5, [(WISH, 2, 2), (WISH, 1, 5)]),
                 (15, 5, [(WISH, 2, 2), (WISH, 1, 7)]), (18, 5, [(WISH, 2, 4), (WISH, 1, 5)]),
                 (21, 5, [(WISH, 2, 6), (WISH, 1, 3)])],
    FLOWER_MAKER: [(3, 5, [(FLOWER, 1, 2)]), (5, 5, [(FLOWER, 1, 3)]), (7, 5, [(FLOWER, 1, 5)]),
                   (10, 5, [(FLOWER, 2, 1), (FLOWER, 1, 5)]), (13, 5, [(FLOWER, 2, 2), (FLOWER, 1, 5)]),
                   (15, 5, [(FLOWER, 2, 2), (FLOWER, 1, 7)]), (18, 5, [(FLOWER, 2, 4), (FLOWER, 1, 5)]),
                   (21, 5, [(FLOWER, 2, 6), (FLOWER, 1, 3)]), (25, 5, [(FLOWER, 2, 8), (FLOWER, 1, 2)]),
                   (28, 5, [(FLOWER, 2, 10)])],
    ENERGY_MAKER: [(3, 5, [(ENERGY, 1, 1), (GOLD, 1, 1)]), (5, 5, [(ENERGY, 2, 1), (ENERGY, 1, 2), (GOLD, 1, 1)]),
                   (7, 5, [(ENERGY, 1, 3), (GOLD, 1, 1)]), (10, 5, [(ENERGY, 2, 1), (ENERGY, 1, 3), (GOLD, 1, 1)]),
                   (13, 5, [(ENERGY, 1, 5), (GOLD, 1, 1)])],
}
# (steps, final cost, final experience, chest level) by producer type and level.
MODE2_CHAINS = {
    WISH_MAKER: [(3, 7, 5, 1), (5, 13, 5, 2), (9, 25, 15, 3)],
    FLOWER_MAKER: [(5, 13, 5, 2), (9, 25, 15, 2), (11, 30, 15, 3)],
    ENERGY_MAKER: [(3, 7, 5, 1), (4, 10, 5, 2), (6, 15, 10, 2)],
}
# Chests: [(type, level, min, max)] by chest level.
CHESTS = [
    [(WISH, 1, 1, 1), (FLOWER, 1, 1, 1), (FOUNTAIN, 1, 1, 1), (ENERGY, 1, 1, 1), (GOLD, 1, 1, 1)],
    [(WISH, 1, 4, 4), (FLOWER, 1, 4, 4), (FOUNTAIN, 1, 2, 2), (ENERGY, 1, 2, 2), (GOLD, 1, 3, 4)],
    [(WISH, 2, 4, 4), (FLOWER, 2, 4, 4), (FOUNTAIN, 2, 2, 2), (ENERGY, 2, 2, 2), (GOLD, 2, 3, 3)],
]
ENERGY_AMOUNT = [3, 9, 27, 81]
DRAGON_EXP_STEPS = [10, 30, 100, 300, 600, 1000, 2000, 3500, 5000, 10000]
# Free chests of the dragon-gift track, by the dragon level that unlocks them.
DRAGON_GIFT_CHESTS = {3: 1, 5: 1, 7: 2}
ENERGY_PER_DAY = 720  # one point every 120 s while below 80
EVENT_DAYS = 3
