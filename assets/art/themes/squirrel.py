"""The squirrel's oak wood: russet fur, oak bark, autumn leaves, acorns and hammers."""

from ..draw import (WHITE, blob, circle, dark, ellipse, glow, ink, light, path, place, rect, shadow, shine, star, stem,
                    stroke, vertical)
from ..parts import GOLD, arch, door, drum, gem, stairs, window
from ..picture import theme
from .alpaca import animal, canopy, face, grand_crown, mound, portrait, sparkles, sprout, trunk
from .dinosaur import regrowth
from .sloth import GLINTS, REGROWING

RUSSET = "#e8803a"
BELLY = "#fbe3c0"
OAK = "#9c6a42"
RING = "#e9c48e"
OAKLEAF = "#7cc24a"
AUTUMN = "#f0a030"
ACORN = "#d0893e"
CAP = "#8c5a34"
IRON = "#a3b2c2"
HANDLE = "#c98e55"
MOON = "#bcd4ff"
DEAD = "#a08c7a"
HOLE = "#4a2e1c"


def bark_drum(x, y, r, height, colour=OAK, lines=4):
    """A round trunk wall with furrowed bark."""
    furrows = [stroke(f"M{x + r * t} {y - height * .15 + abs(t) * 4}q{r * .06} {-height * .3} 0 {-height * .6}",
                      dark(colour, 0.22), 2.5)
               for t in (-0.7, -0.25, 0.25, 0.7)[:lines]]
    return [drum(x, y, r, height, colour, top=RING), furrows,
            ellipse(x, y - height, r * .6, r * .24, line=dark(RING, 0.2), width=2),
            ellipse(x, y - height, r * .28, r * .11, line=dark(RING, 0.2), width=2)]


def hole(x, y, w, h):
    return path(arch(w, h).replace(f"M{-w / 2} 0", f"M{x - w / 2} {y}"), fill=vertical(HOLE, dark(HOLE, 0.3)),
                line=dark(OAK, 0.4), width=3.5)


def oak_leaf(x, y, size=1, rotate=0, colour=OAKLEAF):
    d = ("M0 0C-4-4-10-6-8-12C-14-12-16-18-10-22C-16-26-12-34-6-32C-8-40-2-44 0-46C2-44 8-40 6-32"
         "C12-34 16-26 10-22C16-18 14-12 8-12C10-6 4-4 0 0z")
    return place(x, y, path(d, colour, width=2.5), stroke("M0-2V-40", dark(colour, 0.25), 1.6), scale=size,
                 rotate=rotate)


def acorn(x=0, y=0, size=1, colour=ACORN):
    return place(x, y, path("M-20-30C-22-4-10 10 0 14C10 10 22-4 20-30z", colour),
                 shine("M-12-22Q-12-8-6 2", 4, 0.7),
                 path("M-24-28C-26-46 26-46 24-28C12-22-12-22-24-28z", CAP),
                 [stroke(f"M{-16 + 8 * i}-40l4 10", dark(CAP, 0.25), 1.6) for i in range(5)],
                 stem("M0-42Q0-50 6-54", CAP, 3), scale=size)


# Producers: a broken trunk, a heap of deadwood, an old tree


def broken_trunk():
    top = "M-22-90L-14-104L-6-92L4-110L12-94L22-100V-20H-22z"
    return [shadow(44), trunk(0, 8, 40, 44, OAK), path(top + "", OAK, width=3.5),
            path("M-14-104L-6-92L4-110L12-94L22-100L22-92Q0-84-22-92z", fill=RING, line=dark(OAK, 0.3), width=2.5),
            [stroke(f"M{dx}-30q3-24 0-50", dark(OAK, 0.22), 2.5) for dx in (-10, 8)],
            stem("M20-64q16-6 24-20", OAK, 5), oak_leaf(44, -84, 0.6, 30), oak_leaf(42, -84, 0.5, 80),
            blob([(-18, 0, 8), (-8, 4, 7)], "#8fc85a"), shine("M-16-40V-80", 3, 0.4)]


def stick(x, y, length, rotate, colour=DEAD):
    return place(x, y, stem(f"M{-length / 2} 0H{length / 2}", colour, 9),
                 ellipse(length / 2, 0, 4, 6, fill=RING, line=dark(colour, 0.4), width=2),
                 stem(f"M{-length * .1} -2l-10 -14", colour, 3), rotate=rotate)


def deadwood():
    return [shadow(66, 12), stick(-14, 4, 100, 12), stick(16, 2, 96, -18), stick(-4, -12, 90, -4),
            stick(6, -26, 70, 26, "#8c7868"),
            place(-44, 18, path("M-12 0Q-12-16 0-16Q12-16 12 0z", "#e2534a", width=3),
                  rect(-5, 0, 10, 8, "#fbe9c8", r=2, width=2),
                  [circle(dx, dy, 2.5, fill=WHITE) for dx, dy in ((-5, -8), (4, -11))]),
            oak_leaf(44, 22, 0.6, 110, "#c9913e")]


def old_tree():
    gnarl = ("M-44 10Q-30 0-28-30Q-30-60-40-90Q-20-96-8-80Q4-96 26-92Q18-70 24-40Q28-10 48 10Q0 22-44 10z")
    return [shadow(88, 14), stem("M-20-86Q-56-100-74-128M16-84Q52-100 70-126", OAK, 12),
            path(gnarl, OAK), hole(0, -20, 24, 30),
            [stroke(d, dark(OAK, 0.22), 2.5) for d in ("M-18-40q-6-20 0-40", "M14-44q4-18-2-36")],
            blob([(-30, 6, 10), (-20, 10, 8)], "#8fc85a"),
            canopy(-58, -150, 50, AUTUMN), canopy(58, -146, 48, "#e8882a"), canopy(0, -188, 62, "#f6b340"),
            [oak_leaf(x, y, 0.5, r, c) for x, y, r, c in ((-70, 14, -100, AUTUMN), (64, 18, 110, "#e8882a"))]]


# Keys: hammers, each grander than the last


def hammer(head, length=96, handle=HANDLE, tilt=-35, lift=24):
    """A hammer leaning with its handle end on the ground and its `head` drawn at the top."""
    return place(0, 6, place(0, 0, stem(f"M0 0V{-length}", handle, 8),
                             stroke(f"M-2 -12V{-length * .5}", light(handle, 0.4), 2.5),
                             place(0, -length, head), rotate=-tilt))


def claw_hammer(colour=IRON, size=1):
    return place(0, 0, path("M-26-12H14V12H-26z", colour, width=3.5),
                 path("M14-12Q34-18 38-2Q28-10 14-2z", colour, width=3),
                 path("M14 12Q34 18 38 2Q28 10 14 2z", colour, width=3), shine("M-20-6H6", 3, 0.7), scale=size)


def small_hammer():
    return [shadow(34), hammer(claw_hammer(size=0.7), 54)]


def wooden_hammer():
    head = [drum(0, 26, 22, 52, "#d9a066"), ellipse(0, -26, 22, 9, fill=RING, line=dark("#d9a066", 0.4), width=3)]
    return [shadow(40), hammer(place(0, 0, head, rotate=90), 76, "#b97c45")]


def big_hammer():
    head = [rect(-42, -24, 84, 48, IRON, r=6), rect(-48, -28, 12, 56, dark(IRON, 0.1), r=4),
            rect(36, -28, 12, 56, dark(IRON, 0.1), r=4),
            shine("M-30-14H26", 4, 0.7)]
    return [shadow(52), hammer(head, 104, "#a8703e", -30)]


def star_hammer():
    head = [rect(-34, -14, 68, 28, "#ffd95a", r=10), star(0, 0, 30, GOLD, waist=0.48, width=3.5),
            circle(-6, -8, 4, fill=WHITE)]
    return [shadow(50), hammer(head, 104), sparkles((50, -110, 7))]


def moon_hammer():
    night = "#7d6ad6"
    crescent = "M-4-15A15 15 0 1 0 10 10A12 12 0 1 1-4-15z"
    head = [rect(-46, -22, 92, 44, night, r=14), [rect(x, -26, 14, 52, MOON, r=5, width=3) for x in (-50, 36)],
            shine("M-34-12H26", 4, 0.6), place(-6, 2, path(crescent, MOON, width=3)), star(14, -8, 6, WHITE, line=None)]
    return [shadow(52), hammer(head, 104, "#8f7bd8", -30), sparkles((54, -128, 7), (-34, -132, 5))]


def magic_hammer():
    head = [path("M-44-20Q-54 0-44 20H44Q54 0 44-20z", GOLD, width=3.5),
            rect(-16, -24, 32, 48, "#ff7fb0", r=8, width=3),
            gem(0, 0, 12, "#c04cf0"), shine("M-36-10H-20", 4, 0.8), star(-44, 0, 8, WHITE, line=None),
            star(44, 0, 8, WHITE, line=None)]
    return [shadow(56), glow(0, -90, 90, "#ffe38a", 0.65), hammer(head, 112, "#ffd1e6", -28),
            sparkles((-60, -140, 9), (70, -40, 7), (-44, -20, 6), (56, -150, 6))]


# Houses: from a log to the acorn palace


def log(x, y, length, r, rotate=20):
    return place(x, y, rect(-length / 2, -r, length, 2 * r, OAK, r=r * .4, width=3.5),
                 [stroke(f"M{-length * .35 + 14 * i} {-r * .5}h{length * .2}", dark(OAK, 0.22), 2.2) for i in range(3)],
                 ellipse(length / 2, 0, r * .7, r, fill=RING, line=dark(OAK, 0.35), width=3.5),
                 ellipse(length / 2, 0, r * .4, r * .6, line=dark(RING, 0.2), width=2),
                 circle(length / 2, 0, 2.5, fill=dark(RING, 0.3)),
                 shine(f"M{-length * .4} {-r * .55}H{length * .1}", 3.5, 0.5), rotate=rotate)


def lone_log():
    return [shadow(56), log(0, -16, 96, 18, 24), oak_leaf(-40, 8, 0.5, -60)]


def stump(x=0, y=8, r=34, height=40):
    roots = [path(f"M{x + side * r * .7} {y - 6}Q{x + side * r * 1.2} {y - 4} {x + side * r * 1.4} {y + 8}"
                  f"Q{x + side * r} {y + 8} {x + side * r * .5} {y + 4}z", OAK, width=3) for side in (-1, 1)]
    return [roots, bark_drum(x, y, r, height)]


def stump_house():
    return [shadow(54), stump(), sprout(18, -32, 14, OAKLEAF, 16)]


def tree_hole():
    return [shadow(54), stump(0, 8, 40, 84), hole(-4, -26, 30, 36),
            oak_leaf(28, -74, 0.6, 40), oak_leaf(30, -76, 0.5, 90), blob([(-30, 8, 9), (-18, 12, 7)], "#8fc85a")]


def oak_tree_hole():
    return [shadow(62, 12), canopy(0, -140, 56, OAKLEAF), stump(0, 10, 40, 116), hole(-4, -28, 30, 38),
            window(16, -72, 12, 14, frame=OAK),
            [oak_leaf(x, y, 0.6, r) for x, y, r in ((-36, -98, -60), (36, -100, 60))]]


def leaf_roof(x, y, r, height, colour=OAKLEAF):
    """A crown of leaves sitting on a trunk house, like a cap."""
    return [canopy(x, y - height * .55, r, colour, lumps=7, squash=0.55)]


def oak_house():
    return [shadow(74, 12), stump(0, 10, 52, 104), door(-8, 18, 28, 44, "#c98e55"), window(26, -36, 14, 18, frame=OAK),
            window(-28, -48, 14, 18, frame=OAK), block_chimney(36, -120), leaf_roof(0, -116, 66, 40),
            acorn(-44, 14, 0.5)]


def block_chimney(x, y):
    return [rect(x - 8, y - 30, 16, 34, "#b9a79a", r=2, width=3), rect(x - 10, y - 34, 20, 8, "#cbbab0", r=2, width=3)]


def oak_room():
    return [shadow(84, 14), stump(0, 12, 58, 126), door(-10, 20, 30, 46, "#c98e55"),
            [window(dx, dy, 16, 20, frame=OAK) for dx, dy in ((30, -34), (-30, -84), (24, -86))],
            path("M-62-56H62L56-44H-56z", "#c98e55", width=3),
            [stem(f"M{dx}-56v-16", "#c98e55", 3) for dx in (-50, -26, 26, 50)],
            stroke("M-52-72H52", ink("#c98e55"), 5), stroke("M-52-72H52", "#c98e55", 3),
            leaf_roof(0, -118, 76, 44, AUTUMN), acorn(52, 20, 0.5)]


def oak_mansion():
    return [shadow(104, 16), stump(58, -6, 38, 130), window(58, -70, 14, 18, frame=OAK),
            leaf_roof(58, -130, 50, 30, AUTUMN),
            stump(-36, 14, 56, 140), door(-44, 22, 30, 46, "#c98e55"),
            [window(dx, dy, 16, 20, frame=OAK) for dx, dy in ((-10, -34), (-62, -90), (-14, -92))],
            stem("M-4-70Q24-64 42-72", "#c98e55", 7), stroke("M-4-84Q24-78 42-86", ink("#c98e55"), 3),
            leaf_roof(-36, -138, 80, 44), acorn(-90, 18, 0.5), acorn(92, 6, 0.45)]


def acorn_cap(x, y, r):
    """An acorn's cap as a roof, with its little stalk as the finial."""
    return place(x, y, path(f"M{-r} 0C{-r * 1.05} {-r * .9} {r * 1.05} {-r * .9} {r} 0"
                            f"C{r * .5} {r * .22} {-r * .5} {r * .22} {-r} 0z", CAP),
                 [stroke(f"M{-r * .7 + r * .35 * i} {-r * .5 + abs(i - 2) * r * .1}l{r * .14} {r * .4}",
                         dark(CAP, 0.25), 2) for i in range(5)],
                 stem(f"M0 {-r * .65}Q0 {-r * .95} {r * .2} {-r * 1.05}", CAP, 4),
                 shine(f"M{-r * .7} {-r * .3}Q{-r * .5} {-r * .6} {-r * .1} {-r * .66}", 3.5, 0.5))


def acorn_tower(x, y, r, height, wall=ACORN, windows=2):
    return [drum(x, y, r, height, wall),
            [window(x, y - height * (0.28 + 0.32 * i), r * .5, r * .7, frame=OAK) for i in range(windows)],
            acorn_cap(x, y - height, r * 1.3)]


def oak_villa():
    return [shadow(116, 16), acorn_tower(-84, 4, 28, 180), acorn_tower(86, 0, 28, 190),
            stump(0, 18, 62, 150), door(-8, 26, 32, 50, "#c98e55"),
            [window(dx, dy, 16, 22, frame=OAK) for dx, dy in ((32, -40), (-34, -40), (-24, -100), (24, -100))],
            acorn_cap(0, -136, 80), stairs(-8, 32, 30, 2, "#c98e55")]


def acorn_palace():
    return [shadow(220, 30), acorn_tower(-120, -110, 30, 190), acorn_tower(120, -110, 30, 190),
            path("M-170-30L0-116L170-30V40Q0 130-170 40z", OAK),
            [stroke(f"M{dx} {-60 + abs(dx) * .4}V{60 - abs(dx) * .2}", dark(OAK, 0.2), 3) for dx in (-130, -80, 80,
                                                                                                     130)],
            drum(0, 70, 110, 150, ACORN), acorn_cap(0, -80, 138),
            door(0, 84, 50, 80, "#c98e55"), [window(dx, -14, 22, 30, frame=OAK) for dx in (-64, 64)],
            [window(dx, 40, 18, 26, frame=OAK) for dx in (-80, 80)], stairs(0, 94, 56, 3, "#c98e55"),
            acorn_tower(-200, 30, 34, 160, OAK), acorn_tower(200, 30, 34, 160, OAK),
            [oak_leaf(x, y, 0.9, r, c)
             for x, y, r, c in ((-130, 114, -70, AUTUMN), (134, 118, 70, OAKLEAF), (-226, 92, -30, OAKLEAF),
                                                           (228, 92, 40, AUTUMN))],
            [acorn(x, y, 0.6) for x, y in ((-100, 130), (110, 136))]]


# The oak: seedling, sapling, catkins, acorns, regrowing, dead


ACORNS = ((-40, -96), (34, -110), (-6, -72), (46, -76), (-26, -136), (10, -144))


def oak_seedling():
    return [shadow(40), mound(40), acorn(-10, 2, 0.6), stem("M-4-10Q2-30 2-40", "#6bab3c", 3),
            oak_leaf(2, -38, 0.55, -50),
            oak_leaf(2, -38, 0.55, 50)]


def oak_sapling():
    return [shadow(46), mound(36), trunk(0, 2, 62, 10, OAK, ((0.55, -1, 16), (0.7, 1, 14))),
            [oak_leaf(x, y, 0.75, r)
             for x, y, r in ((-18, -44, -50), (16, -52, 46), (0, -60, 0), (-24, -64, -20), (24, -68, 20))]]


RIPE = ((-62, -102), (-36, -134), (-4, -176), (30, -148), (62, -98), (-10, -108), (34, -108), (-58, -138), (66, -134))


def grown_oak(fills):
    """The oak in its prime, broad and full: it bears acorns, and after a harvest it grows them again."""
    return [shadow(86, 14), trunk(0, 10, 96, 30, OAK, ((0.55, -1, 40), (0.65, 1, 36))),
            grand_crown(0, -124, 62, OAKLEAF),
            fills]


def oak_tree(fill=None):
    return [shadow(68, 12), trunk(0, 10, 86, 24, OAK, ((0.6, -1, 28), (0.7, 1, 24))), canopy(0, -106, 64, OAKLEAF),
            fill]


def catkins():
    return [place(x, y, stem("M0 0q3 10-1 22", "#f3d25a", 5),
                  [circle(0 + (i % 2) * 2, 6 * i, 3.2, "#ffe070", width=1.6) for i in range(4)])
            for x, y in ACORNS]


def dead_oak():
    return [shadow(54, 12), trunk(0, 10, 80, 22, DEAD),
            stem("M-4-72Q-24-92-44-96M-32-92q-6-10-2-22M4-72Q14-100 40-110M26-100q10-2 16-12M0-76Q-4-100 4-120", DEAD,
                 6),
            oak_leaf(-44, 12, 0.5, -110, "#b98e52"), oak_leaf(36, 14, 0.45, 100, "#c49a56")]


# The squirrel


def squirrel_head():
    ear = "M-9 4C-11-12-5-26 2-34C9-24 11-8 9 4z"
    ears = [place(side * 17, -20, path(ear, RUSSET, width=3.5), path("M-3-20C-2-26 0-30 2-33C5-28 6-24 5-20z",
                                                                    fill="#ffc9b0"),
                  path("M2-34q-6-8-2-14q4 6 8 4q-2 8-6 10z", dark(RUSSET, 0.15), width=2.5), rotate=side * 12)
            for side in (-1, 1)]
    return [ears, ellipse(0, 0, 32, 27, RUSSET), ellipse(0, 10, 21, 14, fill=BELLY),
            face(0, 0, 13, 0.95, False, "cat"), ellipse(0, 6, 3.5, 2.6, fill="#5a3220"),
            shine("M-22-10q4-10 14-12", 3.5, 0.55)]


def squirrel_figure():
    tail = ("M8-6C44 0 70-30 66-74C64-100 72-122 56-140C40-156 14-148 14-128C14-116 26-110 36-116"
            "C44-108 40-92 40-76C40-48 26-30 8-26z")
    return [shadow(52, 10), path(tail, light(RUSSET, 0.08)),
            path("M40-112C48-98 48-84 48-72C48-48 36-28 22-18", line=light(RUSSET, 0.35), width=7),
            [stroke(f"M{x} {y}l{dx} {dy}", dark(RUSSET, 0.2), 2.5) for x, y, dx, dy in
             ((54, -60, 8, -4), (58, -96, 8, -2), (42, -146, 4, -6))],
            shine("M26-140q12-8 24-2", 3.5, 0.6),
            path("M-28-10C-32-44-18-66 0-66C18-66 30-44 26-10C24 4 12 8 0 8C-12 8-26 4-28-10z", RUSSET),
            ellipse(-2, -22, 14, 20, fill=BELLY), ellipse(-16, 4, 12, 7, dark(RUSSET, 0.05)),
            ellipse(12, 4, 12, 7, dark(RUSSET, 0.05)),
            acorn(-2, -20, 0.55), [ellipse(side * 12, -30, 7, 6, RUSSET) for side in (-1, 1)],
            place(-2, -88, squirrel_head(), scale=1.08)]


def squirrel_portrait():
    return portrait("#ffc98a", ellipse(0, 70, 44, 40, RUSSET), squirrel_head(), y=22, scale=1.35)


PICTURES = [
    *theme(4, "Squirrel", producers=("SquirrelResources", [broken_trunk(), deadwood(), old_tree()]),
           keys=("SquirrelUnlock",
                 [small_hammer(), wooden_hammer(), big_hammer(), star_hammer(), moon_hammer(), magic_hammer()]),
           houses=("SquirrelHouse",
                   [lone_log(), stump_house(), tree_hole(), oak_tree_hole(), oak_house(), oak_room(), oak_mansion(),
                                     oak_villa(), acorn_palace()]),
           trees=("SquirrelFood",
                  [oak_seedling(), oak_sapling(), oak_tree(catkins()), grown_oak([acorn(x, y, 0.42) for x, y in RIPE]),
                                   grown_oak(regrowth(REGROWING, glints=GLINTS, left=[acorn(x, y, 0.3) for x, y in ((-4, -176), (66, -134))])), dead_oak()]),
           food=[shadow(32), acorn(0, -14, 1.1)]),
    *animal(4, "Squirrel", squirrel_figure(), squirrel_portrait()),
]
