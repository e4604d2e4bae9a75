"""The sloth's forest: mossy greens, honey-brown planks and logs, red apples and potions."""

from ..draw import (blob, circle, clip, dark, ellipse, glow, ink, light, mix, path, place, poly, rect, shadow, shine, stem,
                    stroke, vertical)
from ..parts import SLOPE, ball, block, cone, door, drum, flag, flower, leaf, stairs, window
from ..picture import theme
from .dinosaur import regrowth
from .alpaca import (animal, canopy, facade, face, gable, grand_crown, mound, panes, portrait, sparkles, sprout, trunk,
                     wall_at)

MOSS = "#6fbf4c"
DEEP = "#3f9a4a"
AUTUMN = "#d98a3a"
WOOD = "#d29658"
LOG = "#b3743f"
ROOF = "#9a5a34"
APPLE = "#f0483e"
BLOSSOM = "#ffc1d6"
FUR = "#a98c70"
MASK = "#f4e4c8"
PATCH = "#6b4a32"
TWIG = "#8d6a4f"
DEAD = "#9b8a7a"


def siding(x, y, left, right, height, colour, step=14, logs=False):
    """Board or log courses across both walls of a box; logs also show their cut ends at the front corner."""
    lines = []
    for z in range(step, int(height), step):
        lines.append(stroke(f"M{x - left} {y - left * SLOPE - z}L{x} {y - z}L{x + right} {y - right * SLOPE - z}",
                            dark(colour, 0.3), 2))
    ends = [[circle(x, y - z + step / 2, step / 2 + 1, mix(colour, "#f3d29b", 0.5), width=2),
             circle(x, y - z + step / 2, step / 5, fill=dark(colour, 0.15))] for z in range(step, int(height) + 1,
                                                                                            step)] \
        if logs else None
    return [lines, ends]


def log_drum(x, y, r, height, colour=LOG):
    """A round tower of stacked logs."""
    rings = [path(f"M{x - r} {y - z}A{r} {r * .4} 0 0 0 {x + r} {y - z}", line=dark(colour, 0.3), width=2)
             for z in range(16, int(height) - 4, 16)]
    return [drum(x, y, r, height, colour), rings]


# Producers: a staked sapling, a brown tree and a big vine-hung tree


def staked_sapling():
    return [shadow(42), mound(36), stem("M18 4V-66", "#c9a26e", 3), stroke("M18-40Q8-36 2-34", "#e8d08a", 3),
            trunk(0, 2, 56, 9, TWIG), leaf(0, -50, 34, -50, MOSS), leaf(0, -50, 34, 40, MOSS),
            leaf(0, -54, 30, -5, MOSS),
            leaf(-2, -30, 24, -80, MOSS)]


def brown_tree():
    return [shadow(58, 12), trunk(0, 8, 90, 20, LOG, ((0.6, -1, 26), (0.7, 1, 22))), canopy(0, -104, 58, AUTUMN),
            [leaf(x, y, 14, r, "#c96e2a") for x, y, r in ((-44, 2, -120), (40, 8, 100))]]


def big_tree():
    vines = [stem(f"M{x} {y}q{x * .05} 30 0 {len}", "#4e9a3a", 3)
             for x, y, len in ((-60, -100, 56), (58, -96, 66), (-18, -86, 40))]
    return [shadow(86, 14), trunk(0, 10, 120, 34, LOG, ((0.62, -1, 44), (0.7, 1, 40))),
            canopy(-40, -140, 56, DEEP), canopy(44, -136, 54, DEEP), canopy(0, -176, 66, MOSS),
            vines,
            [leaf(x, y + len, 16, 180, "#4e9a3a") for x, y, len in ((-60, -100, 56), (58, -96, 66), (-18, -86, 40))]]


# Keys: ever finer potions


def bottle(d, glass, liquid, level, cork=True):
    """A glass vessel standing on the origin whose outline is `d`, filled to `level` (a y) with `liquid`."""
    return [path(d, fill=vertical(light(glass, 0.6) + "e0", glass + "c0"), line=ink(glass), width=4),
            clip(d, rect(-80, level, 160, 120, fill=vertical(light(liquid, 0.2), dark(liquid, 0.15))),
                 ellipse(0, level, 60, 6, fill=light(liquid, 0.45))),
            path(d, line=ink(liquid), width=4)]


def common_potion():
    d = "M-8-62V-44C-26-38-32-24-32-14C-32 2-18 8 0 8C18 8 32 2 32-14C32-24 26-38 8-44V-62z"
    return [shadow(36), bottle(d, "#cfeeff", "#6ad35a", -24), rect(-10, -72, 20, 12, "#c89262", r=3, width=3),
            shine("M-20-24q-2-10 6-16", 4, 0.8)]


def excellent_potion():
    d = "M-9-80V-50L-38 0Q-40 8-32 8H32Q40 8 38 0L9-50V-80z"
    return [shadow(42), bottle(d, "#cfeeff", "#3fa2ff", -28), rect(-11, -92, 22, 14, "#c89262", r=3, width=3),
            stroke("M-13-80H13", "#7a5a3a", 3), shine("M-24-8L-8-38", 4, 0.8), circle(6, -12, 4, fill="#ffffffa0")]


def refined_potion():
    d = "M-7-104V-70C-7-64-26-60-26-40V-4Q-26 8-14 8H14Q26 8 26-4V-40C26-60 7-64 7-70V-104z"
    return [shadow(34), bottle(d, "#e6dcff", "#a35cf0", -48), rect(-10, -116, 20, 14, "#c89262", r=4, width=3),
            rect(-27, -34, 54, 18, "#fff4d6", r=3, width=2.5), stroke("M-14-25H14", "#a35cf0", 3),
            path("M-8-70q-10 6-4 12M8-70q10 6 4 12", line="#f0537a", width=3),
            shine("M-18-44V-12", 4, 0.8)]


def magic_potion():
    d = "M-8-84V-70C-20-76-44-74-44-50C-44-26-14-10 0 8C14-10 44-26 44-50C44-74 20-76 8-70V-84z"
    crown = "M-16-84L-18-104L-8-96L0-110L8-96L18-104L16-84z"
    return [shadow(44), glow(0, -48, 76, "#ffd0f0", 0.7), bottle(d, "#ffe0f2", "#ff4fa8", -46),
            path(crown, "#ffc933", width=3), circle(0, -110, 4, fill="#ffffff"),
            shine("M-32-52q0-12 10-16", 4, 0.85), sparkles((-50, -96, 8), (52, -88, 7), (46, -14, 6), (-4, -34, 5))]


# Houses: from a plank to a log villa


def plank(x, y, length=92, width=22, colour=WOOD):
    return [block(x, y, length, width, 10, colour), stroke(f"M{x - length * .15} {y - 14 - length * .15 * SLOPE + 4}"
                                                          f"l{-length * .6} {-length * .6 * SLOPE}",
                                                          dark(colour, 0.2), 2)]


def one_plank():
    return [shadow(56), plank(24, 22)]


def plank_pile():
    return [shadow(70, 12), plank(40, 26, 96), plank(6, 30, 96, 22, light(WOOD, 0.06)),
            place(18, 4, plank(0, 0, 96, 22, dark(WOOD, 0.04))), block(-30, -10, 24, 84, 10, WOOD)]


def shack():
    x, y, left, right, h = 6, 34, 70, 54, 44
    roof = [wall_at(x, y, left, right, a, b, z) for a, b, z in
            ((-10, -12, h + 6), (left + 10, -12, h + 6), (left + 10, right + 10, h + 34), (-10, right + 10, h + 34))]
    return [shadow(74, 14), block(x, y, left, right, h, WOOD), siding(x, y, left, right, h, WOOD, 13),
            facade(x, y, "left", 40, 0, door(0, 0, 24, 38, LOG)), panes(x, y, "right", ((30, 20),), 14, 16),
            poly(roof, "#b97a46"), stroke(f"M{roof[0][0] + 20} {roof[0][1] - 26}L{roof[1][0] + 20} {roof[1][1] - 26}",
                                          dark("#b97a46", 0.25), 2),
            poly([wall_at(x, y, left, right, a, b, z)
                  for a, b, z in ((30, 10, h + 18), (52, 10, h + 18), (52, 34, h + 23), (30, 34, h + 23))],
                 "#b9c3c8", width=2.5),
            stem(f"M{roof[2][0] - 28} {roof[2][1] + 30}v-30", "#8a8f96", 6),
            rect(roof[2][0] - 38, roof[2][1] - 4, 20, 6, "#8a8f96", r=2, width=2.5),
            shine(f"M{roof[1][0] + 30} {roof[1][1] - 16}l24 -14", 3.5, 0.5), leaf(-64, 18, 20, -60, MOSS),
            place(60, 22, rect(-6, -56, 12, 58, light(WOOD, 0.1), r=2, width=3), rotate=-12),
            drum(-80, 26, 13, 24, "#a8703c"), stroke("M-93 14q13 6 26 0", dark("#a8703c", 0.35), 2.5)]


def cabin():
    x, y, left, right, h = 4, 38, 92, 70, 58
    house = gable(x, y, left, right, h, 48, LOG, ROOF, rows=2, scallop=False)
    chimney = wall_at(x, y, left, right, 70, 20, 120)
    return [shadow(84, 14), house[:1], siding(x, y, left, right, h, LOG, 14, logs=True),
            facade(x, y, "left", 60, 0, door(0, 0, 26, 40, WOOD)), panes(x, y, "left", ((22, 22),), 16, 20),
            panes(x, y, "right", ((36, 22),), 16, 20),
            house[1:], block(chimney[0], chimney[1] + 18, 14, 14, 30, "#b9a79a"),
            smoke(chimney[0] + 4, chimney[1] - 20), woodpile(72, 36), sprout(-80, 30, 14, MOSS, 20)]


def smoke(x, y):
    return blob([(x, y, 9), (x + 10, y - 16, 12), (x + 4, y - 36, 9)], "#f1ede8", 3)


def woodpile(x, y):
    """Logs stacked end on."""
    return [[circle(x + dx, y + dy, 9, mix(LOG, "#f3d29b", 0.5), width=2.5) for dx, dy in
             ((-10, 0), (8, 0), (-1, -15))], [circle(x + dx, y + dy, 3, fill=dark(LOG, 0.2)) for dx, dy in
                                             ((-10, 0), (8, 0), (-1, -15))]]


def wooden_mansion():
    x, y, left, right, h = -4, 48, 110, 80, 104
    house = gable(x, y, left, right, h, 56, WOOD, ROOF, rows=3, scallop=False)
    return [shadow(100, 16), house[:1], siding(x, y, left, right, h, WOOD, 13),
            facade(x, y, "left", 64, 0, door(0, 0, 30, 46, LOG)),
            panes(x, y, "left", ((26, 24), (26, 70), (64, 70), (96, 24), (96, 70)), 18, 24),
            panes(x, y, "right", ((40, 28), (40, 70)), 18, 24),
            house[1:], stairs(x - 64, y - 40, 34, 2, WOOD)]


def log_mansion():
    x, y, left, right, h = -20, 56, 116, 76, 96
    house = gable(x, y, left, right, h, 60, LOG, ROOF, rows=3, scallop=False)
    chimney = wall_at(x, y, left, right, 96, 26, h + 70)
    return [shadow(110, 18), block(chimney[0], chimney[1] + 40, 16, 16, 56, "#b9a79a"),
            smoke(chimney[0] + 4, chimney[1] - 26), house[:1], siding(x, y, left, right, h, LOG, 16, logs=True),
            facade(x, y, "left", 66, 0, door(0, 0, 30, 48, WOOD)),
            panes(x, y, "left", ((28, 26), (28, 64), (66, 64), (100, 26)), 18, 26),
            panes(x, y, "right", ((40, 36),), 20, 26),
            house[1:], log_drum(92, 30, 34, 150), window(92, -64, 16, 24), window(92, -14, 14, 20),
            cone_roof(92, -116, 50, 70), flag(92, -186, "#f0483e", 30), woodpile(-112, 40)]


def cone_roof(x, y, r, height, colour=ROOF):
    return [cone(x, y, r, height, colour),
            [stroke(f"M{x - r * t} {y - height * (1 - t) * .5 + 2}Q{x} {y - height * (1 - t) * .3 + r * .3 * t}"
                    f" {x + r * t} {y - height * (1 - t) * .5 + 2}", dark(colour, 0.25), 2) for t in (0.45, 0.75)]]


def log_villa():
    x, y, left, right, h = -20, 110, 190, 130, 120
    hall = gable(x, y, left, right, h, 90, LOG, ROOF, eave=10, rows=4, scallop=False)
    towers = [(-196, 14, 42, 200), (170, 4, 44, 210)]
    keep = (40, -120, 38, 170)
    tower = lambda tx, ty, r, th: [log_drum(tx, ty, r, th), window(tx, ty - th * .5, 16, 26),
                                   window(tx, ty - th * .2, 14, 22),
                                   cone_roof(tx, ty - th + 6, r * 1.35, r * 1.9),
                                   flag(tx, ty - th - r * 1.8, APPLE, 36)]
    return [shadow(220, 30), tower(*keep), hall[:1], siding(x, y, left, right, h, LOG, 17, logs=True),
            facade(x, y, "left", 100, 0, door(0, 0, 46, 70, WOOD)),
            panes(x, y, "left", ((34, 30), (166, 30), (34, 80), (100, 82), (166, 80)), 22, 32),
            panes(x, y, "right", ((44, 34), (96, 34), (44, 80), (96, 80)), 22, 32),
            hall[1:], [tower(*t) for t in towers], stairs(x - 100, y - 60, 52, 3, WOOD),
            [canopy(cx, cy, 26, MOSS) for cx, cy in ((-218, 92), (212, 96))],
            [apple(ax, ay, 0.5) for ax, ay in ((-60, 150), (80, 146))]]


# The apple tree: buds, sapling, blossom, apples, regrowing, dead


def apple(x=0, y=0, size=1, colour=APPLE):
    return place(x, y, path("M0-50C-10-58-34-56-36-30C-38-6-18 10 0 2C18 10 38-6 36-30C34-56 10-58 0-50z", colour),
                 stem("M0-46Q2-58 6-64", "#7a4a2a", 3), leaf(6, -58, 26, 70, MOSS),
                 shine("M-22-40Q-28-30-26-18", 5, 0.75), scale=size)


def fruit(spots, colour, r=10):
    return [ball(x, y, r, colour) for x, y in spots]


APPLES = ((-38, -96), (30, -108), (-6, -70), (44, -74), (-26, -134), (8, -140))


def tree_buds():
    return [shadow(46), mound(46), stem("M0 4Q-4-26 2-58", TWIG, 6), stem("M1-30q12-8 22-12M0-18q-10-6-18-8", TWIG, 4),
            leaf(2, -60, 30, -34, MOSS, 0.48), leaf(2, -60, 26, 40, MOSS, 0.48), ball(2, -64, 9, "#9ed35a"),
            ball(24, -44, 8, "#9ed35a"), ball(-19, -27, 7, "#9ed35a"), leaf(24, -48, 16, 50, MOSS)]


def apple_sapling():
    return [shadow(46), mound(36), trunk(0, 2, 60, 10, LOG), canopy(0, -76, 34, MOSS, lumps=5)]


def blossom_tree():
    return [shadow(66, 12), trunk(0, 10, 86, 22, LOG, ((0.6, -1, 28), (0.7, 1, 24))), canopy(0, -104, 62, MOSS),
            flower_dots(APPLES, BLOSSOM)]


RIPE = ((-62, -104), (-36, -136), (-4, -176), (30, -150), (62, -100), (-10, -110), (34, -110), (-58, -140), (66, -136))

# Where a harvested crown buds again, and where it sparkles.
REGROWING = ((-36, -136), (30, -150), (-10, -108), (62, -100), (-62, -104))
GLINTS = ((-78, -166, 10), (80, -150, 8), (6, -200, 9))


def grown_apple_tree(fills):
    """The tree in its prime, spreading wide: it bears apples, and after a harvest it grows them again."""
    return [shadow(84, 14), trunk(0, 10, 96, 28, LOG, ((0.55, -1, 40), (0.65, 1, 36))), grand_crown(0, -124, 62, MOSS),
            fills]


def flower_dots(spots, colour):
    return [flower(x, y, 11, colour, "#ffe05a") for x, y in spots]


def dead_tree():
    return [shadow(54, 12), trunk(0, 10, 80, 20, DEAD), stem("M-4-72Q-20-96-40-104M-30-98q-4-12 2-20M4-70Q14-100 36-112"
                                                              "M22-100q10-4 14-14M0-76V-112", DEAD, 6),
            leaf(-44, 8, 18, -110, "#b58a4a"), leaf(30, 12, 16, 100, "#c69a54")]


# The sloth


def sloth_head(sleepy=True):
    return [ellipse(0, 0, 34, 30, FUR),
            ellipse(0, 4, 27, 22, fill=vertical(light(MASK, 0.3), MASK), line=dark(MASK, 0.2), width=2),
            [ellipse(side * 12, 0, 10, 7, fill=PATCH, opacity=0.85) for side in (-1, 1)],
            face(0, 0, 12, 0.9, sleepy, "smile"), ellipse(0, 7, 5, 3.5, fill="#4a3020"),
            shine("M-26-12q6-12 18-14", 3.5, 0.5)]


def sloth_figure():
    arm = lambda side: stem(f"M{side * 24}-62Q{side * 44}-40 {side * 30}-14", FUR, 12)
    claws = lambda side: [stroke(f"M{side * 30 + dx}-12l{side * 2} 8", "#f4e4c8", 3) for dx in (-5, 0, 5)]
    wave = [stem("M24-64Q52-78 50-118", FUR, 12),
            [stroke(f"M{50 + dx}-120l{dx * .4} -9", "#f4e4c8", 3) for dx in (-5, 0, 5)]]
    return [shadow(50, 10), ellipse(-18, 2, 16, 10, dark(FUR, 0.05)), ellipse(18, 2, 16, 10, dark(FUR, 0.05)),
            path("M-34-30C-40-70-22-92 0-92C22-92 40-70 34-30C30-4 16 4 0 4C-16 4-30-4-34-30z", FUR),
            ellipse(0, -30, 20, 22, fill=light(FUR, 0.35), line=None), arm(-1), claws(-1),
            leaf(-30, -14, 30, -30, MOSS),
            place(0, -104, sloth_head()), wave, flower_on_head(), shine("M-26-60q0-14 8-22", 4, 0.45)]


def flower_on_head():
    return [leaf(-18, -128, 18, -60, MOSS), flower(-18, -130, 11, BLOSSOM)]


def sloth_portrait():
    return portrait("#a7dc83", ellipse(0, 70, 48, 40, FUR), sloth_head(), y=8, scale=1.5)


PICTURES = [
    *theme(2, "Sloth", producers=("Tree", [staked_sapling(), brown_tree(), big_tree()]),
           keys=("ManaPotion", [common_potion(), excellent_potion(), refined_potion(), magic_potion()]),
           houses=("Wood", [one_plank(), plank_pile(), shack(), cabin(), wooden_mansion(), log_mansion(), log_villa()]),
           trees=("Apple", [tree_buds(), apple_sapling(), blossom_tree(), grown_apple_tree(fruit(RIPE, APPLE, 11)),
                            grown_apple_tree(regrowth(REGROWING, glints=GLINTS, left=fruit(((-4, -176), (66, -136)), APPLE, 8))), dead_tree()]),
           food=[shadow(40), apple()]),
    *animal(2, "Sloth", sloth_figure(), sloth_portrait()),
]
