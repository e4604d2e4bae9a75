"""The parrot's jungle: scarlet, sun yellow and sea blue, buildings grown from flower buds, and berries."""

from ..draw import (WHITE, around, circle, clip, dark, ellipse, glow, ink, light, mirrored, path, place, rect, shadow,
                    shine, star, stem, stroke)
from ..parts import GOLD, block, door, drum, flag, flower, gem, leaf, on_wall, stairs, window
from ..picture import theme
from .alpaca import animal, canopy, face, mound, portrait, sparkles, sprout

SCARLET = "#f0424f"
SUN = "#ffc93a"
SEA = "#2fb8e0"
PINK = "#ff7fb0"
CORAL = "#ff8a5c"
JUNGLE = "#3fbf62"
BUD = "#ff9cc6"
CREAMY = "#fff1dc"
BERRY = "#6c5ce7"
TWIG = "#9a7050"


def petal(x, y, length, width, colour, rotate=0):
    """A broad rounded petal growing up from (x, y)."""
    w = width / 2
    return place(x, y, path(f"M0 0C{-w * 1.2} {-length * .2} {-w * 1.5} {-length * .9} {-w * .5} {-length}"
                            f"Q0 {-length * 1.06} {w * .5} {-length}"
                            f"C{w * 1.5} {-length * .9} {w * 1.2} {-length * .2} 0 0z",
                            colour, width=3), stroke(f"M0 {-length * .15}V{-length * .7}", dark(colour, 0.12), 2),
                 rotate=rotate)


def hibiscus(x, y, r, colour, petals=5, heart=SUN):
    return place(x, y, around(petals, petal(0, 0, r, r * 0.9, colour)), circle(0, 0, r * 0.2, fill=dark(colour, 0.3)),
                 stem(f"M0 0Q{r * .3} {-r * .4} {r * .55} {-r * .7}", heart, 2),
                 circle(r * .58, -r * .74, r * 0.1, heart, width=2))


def bud(x, y, r, height, colour=BUD, sepals=True):
    """A closed flower bud standing on (x, y)."""
    d = (f"M0 0C{-r * 1.25} {-height * .15} {-r * .95} {-height * .75} 0 {-height}"
         f"C{r * .95} {-height * .75} {r * 1.25} {-height * .15} 0 0z")
    return place(x, y, path(d, colour),
                 stroke(f"M{-r * .1} {-height * .05}Q{r * .6} {-height * .45} 0 {-height}", dark(colour, 0.18), 2.5),
                 stroke(f"M{r * .15} {-height * .05}Q{-r * .5} {-height * .5} {-r * .2} {-height * .92}",
                        dark(colour, 0.12), 2),
                 shine(f"M{-r * .7} {-height * .3}Q{-r * .68} {-height * .6} {-r * .35} {-height * .78}",
                       max(2.5, r / 12), 0.6),
                 [leaf(0, 4, height * .42, side * 58, JUNGLE, girth=0.4) for side in (-1, 1)] if sepals else None)


# Producers: a flower, a cluster of them, the queen of flowers


def one_flower():
    return [shadow(40), stem("M0 8Q-4-20 2-40", JUNGLE, 3), leaf(0, 6, 36, -60, JUNGLE), leaf(0, 6, 32, 64, JUNGLE),
            hibiscus(2, -50, 30, SCARLET)]


def flowering_clusters():
    return [shadow(64, 12), canopy(0, -36, 56, JUNGLE, lumps=6, squash=0.6),
            [hibiscus(x, y, r, c) for x, y, r, c in ((-34, -46, 22, SCARLET), (30, -54, 22, PINK), (-2, -80, 24, CORAL),
                                                     (14, -18, 18, SUN), (-38, -14, 15, PINK))]]


def queen_of_flowers():
    crown = "M-16 0L-20-22L-9-12L0-28L9-12L20-22L16 0z"
    return [shadow(70, 12), glow(0, -110, 80, "#fff2a0", 0.5), stem("M0 8Q-6-40 0-80", JUNGLE, 6),
            leaf(0, 6, 60, -60, JUNGLE), leaf(0, 6, 58, 62, JUNGLE), leaf(-2, -36, 44, -80, JUNGLE),
            leaf(0, -40, 40, 82, JUNGLE),
            place(0, -104, around(8, petal(0, 0, 58, 40, PINK), start=22.5), around(8, petal(0, 0, 46, 34, SCARLET)),
                  around(6, petal(0, 0, 28, 22, CORAL), start=30), circle(0, 0, 12, SUN, width=3),
                  place(0, -6, path(crown, GOLD, width=3), circle(0, -28, 3.5, fill=WHITE))),
            sparkles((-66, -170, 9), (68, -150, 7))]


# Keys: feathers that grow into magic wings


def feather(x, y, length, width, colour, rotate=0, tip=None):
    """A feather on its quill, from (x, y) up."""
    w, l = width / 2, length
    d = (f"M0 {-l * .12}C{-w * 1.3} {-l * .3} {-w * 1.1} {-l * .85} 0 {-l}"
         f"C{w * 1.1} {-l * .85} {w * 1.3} {-l * .3} 0 {-l * .12}z")
    tip_part = None
    if tip:
        tip_part = clip(d, path(f"M{-w * 2} {-l * .72}Q0 {-l * .62} {w * 2} {-l * .72}V{-l * 1.1}H{-w * 2}z", fill=tip))
    return place(x, y, path(d, colour, width=3), tip_part, path(d, line=ink(colour), width=3),
                 stroke(f"M0 {l * .02}V{-l * .92}", dark(colour, 0.25), 2.5),
                 [stroke(f"M0 {-l * t}l{side * w * .6} {-l * .06}", dark(colour, 0.12),
                         1.6) for t in (0.35, 0.55) for side in (-1, 1)],
                 rotate=rotate)


def wing(length, colours, feathers=5, lift=0.5):
    """A wing spread to the right of its shoulder at the origin: rows of scalloped feathers, longest at the back."""
    rows = []
    for i, colour in enumerate(colours):
        k = 1 - 0.3 * i  # each row reaches less far
        tip_x, tip_y = length * k, -length * lift * k
        low_x, low_y = length * 0.22, length * 0.42 * k
        n = feathers - i
        along = [(tip_x + (low_x - tip_x) * j / (2 * n), tip_y + (low_y - tip_y) * j / (2 * n))
                 for j in range(2 * n + 1)]
        scallops = "".join(f"Q{along[2 * j + 1][0] + length * .1:.1f} {along[2 * j + 1][1] + length * .1:.1f}"
                           f" {along[2 * j + 2][0]:.1f} {along[2 * j + 2][1]:.1f}" for j in range(n))
        start = -length * .06
        rows.append(path(f"M{start} {start}C{length * .3 * k} {-length * .5 * k} {tip_x * .8} {tip_y * 1.1}"
                         f" {tip_x} {tip_y}{scallops}Q{length * .05} {low_y} {start} {start}z", colour, width=3))
    return [rows, shine(f"M{length * .1} {-length * .16}Q{length * .3} {-length * .34} {length * .52} {-length * .36}",
                        3, 0.6)]


def juvenile_feather():
    return [shadow(30), place(0, 10, feather(0, 0, 62, 30, SUN, 16))]


def adult_feather():
    return [shadow(34), place(-8, 14, feather(0, 0, 104, 30, SCARLET, 22, tip=SEA))]


def young_wings():
    return [shadow(46), place(0, -24, mirrored(place(6, 0, wing(60, [SEA, light(SEA, 0.4)], 3, 0.45)))),
            ellipse(0, -16, 9, 16, SEA)]


def adult_wings():
    return [shadow(58), place(0, -34, mirrored(place(8, 0, wing(80, [SEA, SUN, SCARLET], 5, 0.7)))),
            ellipse(0, -24, 10, 20, SCARLET)]


def magic_wings():
    heart = "M0 16C-22 2-26-14-14-20C-6-24 0-16 0-12C0-16 6-24 14-20C26-14 22 2 0 16z"
    return [shadow(64), glow(0, -44, 96, "#ffe7a8", 0.7),
            place(0, -40, mirrored(place(10, 0, wing(92, ["#a77bff", SEA, PINK, WHITE], 6, 0.85)))),
            place(0, -22, path(heart, GOLD, width=3.5), gem(0, -2, 8, SCARLET), scale=1.3),
            sparkles((-80, -130, 9), (84, -118, 8), (0, -124, 6), (-60, -8, 6))]


# Houses: from a petal to the bud palace


def lone_petal():
    return [shadow(44), leaf(0, 8, 40, 80, JUNGLE), place(0, 6, petal(0, 0, 84, 64, BUD), rotate=-24),
            place(-22, -36, shine("M0 0q2-14 12-22", 4, 0.7)),
            ellipse(-4, -48, 7, 6, fill="#d6f3ffc0", line="#7fc4e0", width=2), circle(-6, -50, 2, fill=WHITE)]


def closed_bud():
    return [shadow(40), stem("M0 8Q4-20 0-40", JUNGLE, 4), leaf(0, 8, 36, -64, JUNGLE), leaf(0, 8, 34, 62, JUNGLE),
            bud(0, -34, 26, 72)]


def bud_dwelling(x, y, r, height, colour=BUD, door_w=24, windows=()):
    return [bud(x, y, r, height, colour), door(x - r * .1, y - 2, door_w, door_w * 1.5, CORAL),
            [window(x + dx, y + dy, 14, 18, frame=CORAL) for dx, dy in windows]]


def bud_hut():
    return [shadow(54), bud_dwelling(0, 8, 44, 130), leaf(-30, 12, 28, -100, JUNGLE)]


def bud_house():
    return [shadow(74, 12), bud(44, 4, 26, 80, SUN), bud_dwelling(-6, 12, 56, 168, BUD, 28, ((26, -54),)),
            window(-24, -92, 14, 18, frame=CORAL), hibiscus(-62, 4, 14, SCARLET)]


def petal_dome(x, y, r, height, colour):
    """A dome of overlapping petals with a bud on top."""
    d = f"M{-r} 0C{-r} {-height * .7} {-r * .5} {-height} 0 {-height}C{r * .5} {-height} {r} {-height * .7} {r} 0z"
    ribs = [stroke(f"M{r * t * .35} {-height * .98}Q{r * t * .95} {-height * .6} {r * t} 0", dark(colour, 0.18), 2.5)
            for t in (-0.75, -0.3, 0.2, 0.68)]
    scallop = path(f"M{-r} 0" + "".join(f"q{r / 4} {r * .16} {r / 2} 0" for _ in range(4)) + "z", colour, width=3)
    return place(x, y, path(d, colour), ribs, scallop,
                 shine(f"M{-r * .72} {-height * .35}Q{-r * .62} {-height * .75} {-r * .25} {-height * .88}", 4, 0.55),
                 bud(0, -height + 6, r * .2, r * .5, SUN, sepals=False), leaf(0, -height + 4, r * .3, -70, JUNGLE),
                 leaf(0, -height + 4, r * .3, 70, JUNGLE))


def bud_dome():
    return [shadow(84, 14), ellipse(0, 4, 82, 26, "#f3d7a6", width=3.5), petal_dome(0, 6, 72, 110, PINK),
            door(0, 14, 30, 46, CORAL), window(-42, -26, 16, 20, frame=CORAL), window(42, -26, 16, 20, frame=CORAL),
            hibiscus(-74, 14, 14, SUN), hibiscus(76, 10, 12, SCARLET)]


def bud_mansion():
    return [shadow(104, 16), bud_dwelling(-72, 4, 32, 120, SUN, 18, ((0, -60),)),
            bud_dwelling(74, 0, 30, 112, CORAL, 18, ((0, -54),)),
            ellipse(0, 20, 70, 22, "#f3d7a6", width=3.5), petal_dome(0, 22, 62, 150, PINK),
            door(0, 30, 30, 48, SCARLET), [window(dx, -44, 16, 22, frame=CORAL) for dx in (-30, 30)],
            window(0, -96, 16, 22, frame=CORAL)]


def tower(x, y, r, height, colour=CREAMY, roof=BUD, windows=2):
    return [drum(x, y, r, height, colour),
            [window(x, y - height * (0.3 + 0.3 * i), r * .5, r * .7, frame=CORAL) for i in range(windows)],
            bud(x, y - height + r * 0.4, r * 1.1, r * 2.4, roof, sepals=False),
            [leaf(x, y - height + r * .4, r * .9, side * 70, JUNGLE, girth=0.45) for side in (-1, 1)]]


def bud_castle():
    """A walled keep: creamy walls along the cell's edges, a bud-roofed tower at each end and a tall one within."""
    merlons = [rect(x, -60, 10, 14, CREAMY, r=2, width=2.5) for x in range(-76, 0, 16)]
    return [shadow(116, 18), block(0, 44, 84, 84, 50, CREAMY, top=dark(CREAMY, 0.06)),
            tower(0, -30, 30, 160, roof=SCARLET),
            on_wall(0, 44, "left", merlons, door(-40, 0, 28, 42, CORAL), window(-66, -20, 10, 14, frame=CORAL),
                    window(-16, -20, 10, 14, frame=CORAL)),
            on_wall(0, 44, "right", place(0, 0, merlons, flip=True), window(42, -20, 12, 16, frame=CORAL)),
            tower(-84, -6, 24, 120, roof=SUN), tower(84, -6, 24, 120, roof=SEA),
            flag(0, -226, SCARLET, 30), hibiscus(-106, 30, 13, PINK), hibiscus(108, 26, 12, SCARLET)]


def bud_palace():
    return [shadow(214, 30), tower(-110, -100, 26, 200, roof=SUN), tower(110, -100, 26, 200, roof=SEA),
            path("M-160-20L0-110L160-20V40Q0 130-160 40z", CREAMY),
            ellipse(0, 60, 130, 40, "#f3d7a6", width=3.5), petal_dome(0, 70, 118, 250, PINK),
            door(0, 84, 50, 78, SCARLET), [window(dx, -10, 20, 28, frame=CORAL) for dx in (-60, 60)],
            [window(dx, -110, 18, 24, frame=CORAL) for dx in (-36, 36)], stairs(0, 94, 56, 3, "#f3d7a6"),
            tower(-190, 30, 30, 170, roof=SCARLET), tower(190, 30, 30, 170, roof=CORAL), flag(0, -190, SCARLET, 40),
            [hibiscus(x, y, 18, c)
             for x, y, c in ((-130, 110, SCARLET), (130, 112, SUN), (-230, 70, PINK), (232, 64, SEA))]]


# The berry bush: seedlings, leafy clusters, flowers, ripe berries, regrowing, dry


def berries(x, y, size=1, colour=BERRY, count=3):
    spots = ((-9, 0), (9, 0), (0, -13), (0, 10))[:count]
    return place(x, y, [[circle(dx, dy, 10, colour, width=3), star(dx, dy - 5, 3.5, dark(colour, 0.35), line=None),
                         circle(dx - 4, dy - 3, 2.6, fill=light(colour, 0.75))] for dx, dy in spots], scale=size)


def bush(height=1.0):
    return [canopy(-30, -36 * height, 36, JUNGLE, 6, 0.8), canopy(32, -34 * height, 34, JUNGLE, 6, 0.8),
            canopy(0, -62 * height, 42, light(JUNGLE, 0.12), 6, 0.8)]


BUSH_SPOTS = ((-38, -42), (30, -40), (-6, -72), (14, -28), (-20, -18), (40, -64))


def berry_seedlings():
    return [shadow(42), mound(42), sprout(-16, -2, 24, JUNGLE, 20), sprout(16, 0, 30, JUNGLE, 22),
            sprout(0, 8, 16, JUNGLE, 16)]


def berry_clusters():
    return [shadow(52), mound(44), [leaf(x, 4, l, a, JUNGLE, 0.45) for x, l, a in
                                    ((-10, 52, -50), (10, 52, 50), (0, 60, -8), (-20, 40, -84), (20, 40, 84))],
            [berries(x, y, 0.45, "#bfe07a", 3) for x, y in ((-30, -30), (28, -34), (-2, -58))]]


def full_bush(dots):
    """The bush grown broad, laden with berries, or with new green ones after a harvest."""
    return [shadow(82, 12), stem("M-16 8L-30-20M0 8V-20M16 8L30-20", TWIG, 5),
            canopy(-52, -30, 34, dark(JUNGLE, 0.08), 6, 0.8), canopy(52, -28, 34, dark(JUNGLE, 0.08), 6, 0.8),
            canopy(-24, -64, 40, JUNGLE, 6, 0.8), canopy(28, -66, 40, JUNGLE, 6, 0.8),
            canopy(0, -34, 40, light(JUNGLE, 0.1), 6, 0.8), dots]


FULL_SPOTS = ((-60, -34), (-30, -70), (0, -96), (34, -74), (60, -32), (-18, -30), (20, -26), (2, -52), (-46, -56),
              (50, -56))


def berry_bush(dots=None):
    return [shadow(70, 12), stem("M-10 8L-20-20M10 8L20-20", TWIG, 5), bush(), dots]


def berry_flowers():
    return berry_bush([flower(x, y, 9, WHITE, SUN) for x, y in BUSH_SPOTS])


def dry_bush():
    return [shadow(60, 12),
            stem("M0 8L-6-30L-30-60M-6-30L10-70L4-96M10-70L34-84M-4-20L30-36L48-30M-16-44L-44-44", "#a58a6c", 5),
            [leaf(x, y, 16, r, "#b98e52", 0.5) for x, y, r in ((-40, 8, -110), (30, 10, 104), (44, -30, 60))]]


# The parrot


def parrot_head():
    """A round red head seen from the front: white cheeks, a hooked beak and a crest of three feathers."""
    return [place(0, -28, [feather(0, 0, 30, 13, c, r) for c, r in ((SUN, -34), (SEA, 30), (SCARLET, 0))]),
            circle(0, 0, 34, SCARLET), [ellipse(side * 15, -2, 13, 15, fill=WHITE) for side in (-1, 1)],
            face(0, -3, 14, 1, False, None), path("M-9 10C-9 18-4 24 0 26C4 24 9 18 9 10z", fill="#3a2a2a"),
            path("M-11 6C-11-6 11-6 11 6C11 16 6 22 1 30C0 20-11 16-11 6z", "#fbe7c6", width=3),
            shine("M-26-10q2-12 12-18", 3.5, 0.55)]


def parrot_figure():
    folded = [path("M0 0C16 4 22 26 14 52C10 60 4 62-1 56C-6 40-8 14 0 0z", SEA, width=3.5),
              path("M0 0C13 2 19 12 19 22C10 21 2 17-3 10z", SUN, width=3),
              stroke("M6 30Q10 42 8 52M2 24Q4 38 2 50", dark(SEA, 0.2), 2)]
    return [shadow(46, 10),
            [place(0, -34, feather(0, 0, 54, 18, c, r)) for c, r in ((SEA, 200), (SCARLET, 160), (SUN, 180))],
            [path(f"M{side * 10 - 7} 2q7-8 14 0", fill="#8a7a7a", line="#5a4a4a", width=3) for side in (-1, 1)],
            ellipse(0, -44, 32, 42, SCARLET), ellipse(0, -36, 19, 26, fill=light(SCARLET, 0.3)),
            mirrored(place(22, -76, folded, rotate=4)), place(0, -116, parrot_head()),
            shine("M-22-58q0-12 8-18", 3.5, 0.5)]


def parrot_portrait():
    return portrait("#8fe0f0", ellipse(0, 76, 46, 40, SCARLET), parrot_head(), y=12, scale=1.45)


PICTURES = [
    *theme(3, "Parrot", producers=("ParrotResources", [one_flower(), flowering_clusters(), queen_of_flowers()]),
           keys=("ParrotUnlock", [juvenile_feather(), adult_feather(), young_wings(), adult_wings(), magic_wings()]),
           houses=("ParrotHouse",
                   [lone_petal(), closed_bud(), bud_hut(), bud_house(), bud_dome(), bud_mansion(), bud_castle(),
                                   bud_palace()]),
           trees=("ParrotFood", [berry_seedlings(), berry_clusters(), berry_flowers(),
                                 full_bush([berries(x, y, 0.75) for x, y in FULL_SPOTS]),
                                 full_bush([berries(x, y, 0.5, "#a8d85a", 2) for x, y in FULL_SPOTS[::2]]),
                                 dry_bush()]),
           food=[shadow(40), leaf(0, -40, 40, -40, JUNGLE), leaf(0, -40, 40, 40, JUNGLE), berries(0, -22, 1.9)]),
    *animal(3, "Parrot", parrot_figure(), parrot_portrait()),
]
