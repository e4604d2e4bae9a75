"""The elk's snowy woods: cedar green, red-painted sledges with gold trim, bells and strawberries."""

from ..draw import (WHITE, around, blob, circle, clip, dark, ellipse, glow, ink, light, path, place, poly,
                    rect, shadow, shine, star, stem, stroke, vertical)
from ..parts import GOLD, ball, cone, door, drum, flag, flower, gem, leaf, window
from ..picture import theme
from .dinosaur import bud, regrowth
from .ostrich import animal, face, glint, mound, portrait

CEDAR = "#3f9e5c"
SNOW = "#f4fbff"
RED = "#e0413c"
WOOD = "#b87a42"
BERRY = "#f0443e"
SEPAL = "#5cbf4a"
FUR = "#b07a4c"
MUZZLE = "#f6dfc0"


def snow_cap(x, y, w, h=10):
    return place(x, y, path(f"M{-w} 0Q{-w * .6} {-h} 0 {-h * 1.1}Q{w * .6} {-h} {w} 0q{-w * .2} {h * .6} {-w * .35} 0"
                            f"q{-w * .2} {h * .9} {-w * .4} {h * .1}q{-w * .3} {h * .7} {-w * .5} {-h * .1}"
                            f"q{-w * .25} {h * .5} {-w * .75} 0z", SNOW, line="#a8c8e4", width=3))


def cedar(x, y, h, tiers=3, colour=CEDAR, snowy=True):
    """A conifer of `tiers` skirts on a short trunk."""
    parts = [rect(x - 6, y - 20, 12, 22, WOOD, r=3, width=3)]
    for i in range(tiers):
        w = h * (0.42 - 0.1 * i)
        base = y - 14 - i * h * 0.24
        top = base - h * 0.36
        d = f"M{x - w} {base}Q{x} {base + 10} {x + w} {base}L{x} {top}z"
        parts += [path(d, colour, fill=vertical(light(colour, 0.25), dark(colour, 0.1))),
                  snow_cap(x, top + h * 0.14, w * 0.42, 8) if snowy else None]
    return [parts, shine(f"M{x - h * .16} {y - h * .42}l{h * .08} {-h * .14}", 3.5, 0.5)]


# Producers: a small cedar, a snowcedar and a happy snowcedar


def small_cedar():
    return [shadow(40), cedar(0, 6, 80, 2, snowy=False), snow_cap(0, -52, 10, 6)]


def snowcedar():
    return [shadow(52), cedar(0, 8, 140, 3), blob([(-30, 10, 10), (-16, 12, 12), (30, 10, 9)], SNOW, line="#a8c8e4")]


def happy_snowcedar():
    return [shadow(58), cedar(0, 8, 160, 3), face(0, -50, 14, 1.1),
            stroke("M-48-18Q0 0 44-30M-32-76Q0-62 30-86", GOLD, 3.5),
            [ball(x, y, 6, c) for x, y, c in ((-36, -12, RED), (34, -26, "#4aa8ff"), (-20, -78, "#ffb02e"),
                                              (24, -88, RED), (-40, -40, "#c77dff"))],
            star(0, -142, 16, GOLD), glint(40, -120)]


# Unlock items: bells


def bell_path(w, h):
    return (f"M{-w * .5} {-h}Q{-w * .55} {-h * .35} {-w} {-h * .08}Q{-w * 1.05} 0 {-w * .8} 0H{w * .8}"
            f"Q{w * 1.05} 0 {w} {-h * .08}Q{w * .55} {-h * .35} {w * .5} {-h}Q0 {-h * 1.2} {-w * .5} {-h}z")


def bell(x, y, w, h, colour, loop=True, rim=None):
    """A bell standing on the middle of its lip."""
    d = bell_path(w, h)
    return place(x, y, ball(0, 6, w * 0.22, dark(colour, 0.2)),
                 stem(f"M{-w * .18} {-h * 1.05}a{w * .18} {w * .22} 0 1 1 {w * .36} 0", colour, 3) if loop else None,
                 path(d, colour), path(f"M{-w * .9} {-w * .04}H{w * .9}", line=rim or dark(colour, 0.15), width=5),
                 shine(f"M{-w * .45} {-h * .3}Q{-w * .42} {-h * .75} {-w * .2} {-h * .9}", 4, 0.7))


def bow(x, y, colour=RED, size=1):
    return place(x, y, path("M0 0C-10-12-22-10-20 0C-22 10-10 12 0 0zM0 0C10-12 22-10 20 0C22 10 10 12 0 0z", colour,
                            width=2.5),
                 path("M-2 2l-8 16 6-2 2 6 4-18zM2 2l8 16-6-2-2 6-4-18z", colour, width=2.5),
                 circle(0, 0, 4.5, light(colour, 0.1), width=2.5), scale=size)


def holly(x, y, side=1):
    return place(x, y, leaf(0, 0, 22, 70, CEDAR, 0.42), leaf(0, 0, 22, 20, CEDAR, 0.42),
                 ball(-2, 2, 4, RED), ball(5, 0, 4, RED), flip=side < 0)


def little_bell():
    brass = "#e0a43a"
    return [shadow(34), circle(0, -28, 26, brass), stroke("M-26-30Q0-22 26-30", dark(brass, 0.3), 3),
            path("M-3-18h6v10h-6z", fill=dark(brass, 0.5)), circle(0, -20, 4, fill=dark(brass, 0.5)),
            stem("M-5-54a5 6 0 1 1 10 0", brass, 2.5), shine("M-16-38q4-10 12-12", 4, 0.8)]


def silver_bell():
    return [shadow(40), bell(0, -6, 34, 64, "#d5dde8"), glint(28, -70, 8)]


def golden_bell():
    return [shadow(42), bell(0, -6, 36, 70, GOLD, loop=False), bow(0, -80, RED, 0.9)]


def exquisite_bell():
    return [shadow(48), bell(0, -6, 40, 76, GOLD, loop=False, rim=RED),
            stroke("M-22-40q22 8 44 0", "#d88a12", 3), [circle(x, -30, 3, fill="#d88a12") for x in (-20, 0, 20)],
            holly(-10, -84, -1), holly(10, -84), bow(0, -86, RED, 0.75)]


def emerald_bell():
    emerald = "#2fc07a"
    return [shadow(46), bell(0, -6, 38, 74, emerald, rim=GOLD), gem(0, -40, 9, "#9ff0ff"),
            [gem(x, -22, 6, "#ff6a8a") for x in (-22, 22)], glint(-30, -76, 8)]


def spring_bell():
    pink = "#ff9ec8"
    return [shadow(48), leaf(-4, -6, 34, -60, SEPAL), leaf(4, -6, 34, 60, SEPAL),
            place(0, -10, path("M-34 0Q-40-40-24-70Q-12-62 0-78Q12-62 24-70Q40-40 34 0Q24 10 17 0Q8 10 0 0Q-8 10-17 0"
                               "Q-24 10-34 0z", pink), shine("M-24-14Q-28-40-18-58", 4, 0.7)),
            ball(0, 0, 7, "#ffe05a"), stem("M0-86q6-14 18-18", SEPAL, 3),
            flower(-30, -76, 12, WHITE), flower(30, -70, 10, "#fff27a")]


def snow_bell():
    ice = "#a9dcf6"
    return [shadow(46), bell(0, -6, 38, 72, ice, loop=False, rim=WHITE),
            [path(f"M{x}-6l4 {l}l4-{l}z", WHITE, line="#a8c8e4", width=2)
             for x, l in ((-28, 12), (-10, 16), (10, 12), (22, 10))],
            snow_cap(0, -76, 24, 14), place(0, -40, around(6, stroke("M0 0V-12M-4-8L0-12L4-8", WHITE, 3))),
            glint(32, -80, 8)]


def crystal_bell():
    crystal = "#c8ecff"
    return [shadow(48), glow(0, -40, 56, "#d8f4ff", 0.7),
            place(0, -6, ball(0, 6, 8, "#9fd8ff"), path(bell_path(40, 76), fill=vertical("#ffffffd0", crystal + "c0"),
                                                         line="#6aaedc", width=4),
                  stroke("M-20-72L-8-4M0-82V0M20-72L8-4", "#ffffff", 2.5, 0.8),
                  [place(x, -80, poly([(-5, 0), (0, -18), (5, 0)], "#9fe6ff", width=2.5), rotate=r)
                   for x, r in ((-12, -20), (0, 0), (12, 20))]),
            [glint(x, y, r) for x, y, r in ((34, -84, 9), (-38, -30, 7))]]


def bell_wing(side):
    return place(0, 0, path("M26-50C48-80 82-84 90-70C82-64 86-56 78-50C72-42 74-36 64-32C54-26 42-30 30-36z", WHITE,
                            line="#b9a6e0", width=3), flip=side < 0)


def magic_bell():
    return [shadow(52), glow(0, -46, 74, "#d6a8ff"), bell_wing(-1), bell_wing(1),
            bell(0, -6, 40, 78, "#b77dff", loop=False, rim=GOLD), star(0, -96, 16, GOLD),
            star(0, -40, 10, "#fff27a"), [glint(x, y, r) for x, y, r in ((-46, -96, 9), (44, -14, 7), (-40, -10, 6))]]


# Houses: from a cedar log to the sledge castle


def log_end(x, y, r, colour=WOOD):
    return place(x, y, ellipse(0, 0, r * .62, r, light(colour, 0.35), width=3),
                 ellipse(0, 0, r * .36, r * .58, line=dark(colour, 0.2), width=2),
                 ellipse(0, 0, r * .12, r * .2, fill=dark(colour, 0.25)))


def cedar_wood():
    return [shadow(50), rect(-40, -38, 80, 40, WOOD, r=16), stroke("M-30-28h40M-24-12h36", dark(WOOD, 0.25), 2.5),
            log_end(40, -18, 20), leaf(-20, -36, 20, -30, CEDAR), leaf(-20, -36, 18, 30, CEDAR),
            shine("M-30-30h30", 3, 0.5)]


def runner(x, y, length, colour=GOLD, width=5):
    """A sledge runner along the ground, its curl at the front (left)."""
    a = length / 2
    return place(x, y, stem(f"M{a} 0H{-a + 8}Q{-a - 10} 0 {-a - 10} -16"
                            f"Q{-a - 10} -28 {-a + 2} -26Q{-a + 8} -24 {-a + 4} -18", colour, width))


def struts(x, y, length, h, colour=WOOD, count=3):
    a = length / 2
    return [stem(f"M{x - a + 14 + i * (length - 28) / (count - 1)} {y}v{-h}", colour, 4) for i in range(count)]


def sled(x, y, length, h, colour=GOLD, strut=WOOD):
    """Two runners and their struts, the far pair first."""
    return [place(x + 16, y - 10, runner(0, 0, length, dark(colour, 0.15)), struts(0, 0, length, h, dark(strut, 0.15))),
            runner(x, y, length, colour), struts(x, y, length, h, strut)]


def sleigh_body(x, y, length, h, colour, back=0, trim=GOLD, curl=True, cushion=None):
    """The box of a sleigh sitting on (x, y): a curled prow at the left, a back of `back` extra height."""
    a = length / 2
    d = (f"M{-a} 0Q{-a - 14} {-h * .6} {-a - 6} {-h}Q{-a + 4} {-h - 8} {-a + 10} {-h * .7}L{a - 10} {-h * .7}"
         f"L{a - 4} {-h - back}Q{a + 8} {-h - back} {a + 4} {-h * .6}L{a} 0z") if curl else \
        f"M{-a} 0V{-h}H{a}V0z"
    return place(x, y,
                 path(f"M{-a + 12} {-h * .7}l16-10H{a - 2}l-8 10z", fill=dark(colour, 0.25), line=ink(colour), width=3),
                 seat(a * .3, -h * .7 - 2, a * 1.1, cushion) if cushion else None,
                 path(d, colour, fill=vertical(light(colour, 0.2), colour, dark(colour, 0.1))),
                 stroke(f"M{-a + 4} {-h * .2}H{a - 2}", trim, 3.5),
                 shine(f"M{-a} {-h * .5}Q{-a - 4} {-h * .8} {-a - 2} {-h * .9}", 3, 0.6))


def sledge_foot():
    """A pair of runners joined by two cross bars, waiting for a sledge."""
    return [shadow(62), place(22, -12, runner(0, 0, 92, dark(WOOD, 0.15), 7)),
            stem("M-14 4L8-12M38 4L60-12", dark(WOOD, 0.05), 6), place(0, 8, runner(0, 0, 96, WOOD, 8)),
            stroke("M-20 8h50", light(WOOD, 0.5), 2, 0.7)]


def snowboarder():
    """A snowboard planted slantwise in a heap of snow: a broad deck with rounded tips, a bold stripe, two
    bindings."""
    board, stripe = "#4aa8ff", "#ffd23f"
    deck = "M-66 -22Q-80 -22-80 0Q-80 22-66 22H66Q80 22 80 0Q80 -22 66 -22z"
    binding = lambda x: [rect(x - 9, -19, 18, 38, "#3c3c48", r=5, width=2.5),
                         stroke(f"M{x - 12} -10h24M{x - 12} 8h24", "#ff6a5c", 4)]
    return [shadow(56),
            place(-4, -34, path(deck, board),
                  clip(deck, path("M-20-24L8-24L-8 24L-36 24z", fill=stripe, line=None),
                       path("M14-24L24-24L8 24L-2 24z", fill=WHITE, line=None, opacity=0.8)),
                  path(deck, fill="none", line=ink(board), width=3.5),
                  binding(-44), binding(40), shine("M-66-14H30", 3.5, 0.6), rotate=-50, scale=0.72),
            blob([(-34, 10, 14), (-10, 4, 20), (18, 9, 16), (36, 13, 9)], "#f4fbff"),
            shine("M-26-8Q-14-16 0-13", 3, 0.8), glint(36, -84, 6)]


def crude_sleigh():
    return [shadow(60), sled(-6, 12, 96, 18, WOOD, WOOD),
            [rect(-56 + i * 22, -22, 20, 14, light(WOOD, 0.1 * (i % 2)), r=3, width=3) for i in range(5)],
            stroke("M-50-8h100", dark(WOOD, 0.4), 3)]


def ordinary_sledge():
    return [shadow(62), sled(-6, 12, 100, 18, dark(WOOD, 0.1)), sleigh_body(0, -6, 92, 30, WOOD, 16, trim=RED)]


def seat(x, y, w, colour="#5a7ae8"):
    return place(x, y, rect(-w / 2, -14, w, 16, colour, r=7, width=3), shine(f"M{-w / 2 + 6}-10h{w * .5}", 3, 0.6))


def luxury_sledge():
    return [shadow(64), sled(-6, 12, 104, 20), sleigh_body(0, -8, 100, 42, RED, 22, cushion="#5a7ae8"),
            [path(f"M{x}-28q6-8 12 0q-6 8-12 0z", GOLD, width=2) for x in (-30, -6, 18)]]


def noble_sledge():
    purple = "#7a4ad8"
    return [shadow(70), sled(-6, 14, 116, 22),
            sleigh_body(0, -8, 112, 48, purple, 28, cushion="#e23a6a"), 
            stem("M52-60v-36", GOLD, 2), rect(44, -108, 16, 18, "#ffe27a", r=4),
            ellipse(52, -110, 11, 5, GOLD), glow(52, -92, 16, "#ffe27a"),
            bell(-44, -14, 7, 14, GOLD), bell(-28, -12, 7, 14, GOLD), crown(6, -20, 12)]


def crown(x, y, w, colour=GOLD):
    return place(x, y, path(f"M{-w} 0L{-w}-14L{-w / 2}-6L0-18L{w / 2}-6L{w}-14L{w} 0z", colour, width=2.5),
                 ball(0, -20, 3, RED))


def cabin(x, y, w, h, wall, roof, rise, door_colour=WOOD):
    """A little room on a sleigh, gable to the viewer."""
    return place(x, y, rect(-w / 2, -h, w, h, wall, r=4),
                 door(-w * .18, 0, w * .3, h * .8, door_colour), window(w * .25, -h * .4, w * .2, h * .36),
                 path(f"M{-w / 2 - 10} {-h + 4}L0 {-h - rise}L{w / 2 + 10} {-h + 4}z", roof),
                 snow_cap(0, -h - rise * .6, w * .2, 8),
                 shine(f"M{-w / 2 + 2} {-h}L{-w * .2} {-h - rise * .6}", 3, 0.5))


def princess_sledge_room():
    pink = "#ff8fbf"
    return [shadow(72), sled(-6, 14, 120, 20), sleigh_body(0, -6, 116, 30, "#fff0f6", 10, trim=pink),
            cabin(6, -30, 66, 54, "#fff0f6", pink, 42, pink),
            path("M14-72c-4-8-14-2-8 6l8 8 8-8c6-8-4-14-8-6z", fill="#ff5a8a"), flag(6, -120, pink, 24)]


def prince_sledge_room():
    blue = "#4a8ae8"
    return [shadow(76), sled(-6, 14, 130, 22), sleigh_body(0, -8, 126, 34, "#eef4ff", 12, trim=blue),
            cabin(-10, -34, 68, 60, "#eef4ff", blue, 44, blue), drum(44, -36, 16, 70, "#eef4ff"),
            cone(44, -106, 22, 40, blue), flag(44, -146, RED, 24), window(48, -80, 10, 14)]


def kings_sledge_room():
    return [shadow(82), sled(-6, 16, 140, 24), sleigh_body(0, -8, 136, 36, RED, 14),
            cabin(0, -36, 90, 56, "#fff6dc", RED, 20, RED),
            rect(-34, -128, 68, 40, "#fff6dc", r=4), window(-14, -94, 14, 20), window(14, -94, 14, 20),
            path("M-46-124L0-164L46-124z", RED), crown(0, -156, 18), stroke("M-60-36h120", GOLD, 4),
            [drum(x, -38, 12, 52, "#fff6dc") for x in (-58, 58)], [cone(x, -90, 16, 30, RED) for x in (-58, 58)]]


def sledge_castle():
    wall = "#f3ead8"
    return [shadow(214, 30), sled(-10, 130, 380, 40, GOLD, WOOD), sleigh_body(0, 86, 370, 70, RED, 40),
            [drum(x, 20, 34, 150, wall) for x in (-140, 140)], [cone(x, -130, 44, 80, RED) for x in (-140, 140)],
            [window(x + 6, -60, 16, 22) for x in (-140, 140)],
            rect(-100, -90, 200, 120, wall, r=6), [rect(x, -106, 24, 18, wall, r=3) for x in range(-96, 96, 40)],
            drum(0, -80, 54, 110, light(wall, 0.3)), cone(0, -190, 70, 120, RED), crown(0, -318, 26),
            door(0, 30, 50, 70, WOOD), [window(x, -20, 18, 26) for x in (-64, 64)], window(0, -130, 20, 28),
            flag(-140, -210, GOLD), flag(140, -210, GOLD), stroke("M-180 60h360", GOLD, 5),
            [bell(x, 78, 10, 20, GOLD) for x in (-120, -60, 60, 120)], glint(-180, -140, 12), glint(190, -60, 10)]


# Strawberries


def trefoil(x, y, size=1, colour=SEPAL, rotate=0):
    return place(x, y, [leaf(0, 0, 26, a, colour, 0.62) for a in (-50, 0, 50)], scale=size, rotate=rotate)


def strawberry(x, y, r, ripe=True, rotate=0):
    colour = BERRY if ripe else "#bfe27a"
    d = f"M0 {r}C{-r * 1.3} {r * .3} {-r * 1.1} {-r} 0 {-r * .8}C{r * 1.1} {-r} {r * 1.3} {r * .3} 0 {r}z"
    return place(x, y, path(d, colour),
                 [ellipse(sx * r, sy * r, r * .07, r * .11, fill=light(colour, 0.7)) for sx, sy in
                  ((-.4, -.3), (0, -.4), (.4, -.3), (-.25, .1), (.25, .1), (0, .45))],
                 path(f"M0 {-r * .7}l{-r * .6} {-r * .1}l{r * .3} {-r * .25}l{r * .3} {r * .05}l{r * .3} {-r * .05}"
                      f"l{r * .3} {r * .25}z", SEPAL, width=2),
                 shine(f"M{-r * .55} {-r * .3}q0 {r * .4} {r * .2} {r * .6}", max(2, r / 8), 0.6),
                 rotate=rotate)


def clump(rx, colour=SEPAL, count=5):
    return [trefoil(rx * (i / (count - 1) * 2 - 1) * 0.7, -6 - 10 * (i % 2), 1, colour, (i / (count - 1) * 2 - 1) * 50)
            for i in range(count)]


def strawberry_bud():
    return bud(SEPAL, trefoil(0, 6, 1.05), ball(0, -18, 9, "#f2fbe4"), height=26)


def strawberry_clump():
    return [shadow(46), mound(44), clump(46, count=4), trefoil(0, -18, 1.1)]


def strawberry_flowers():
    return [shadow(52), mound(50), clump(52), trefoil(0, -22, 1.1),
            [flower(x, y, 11, WHITE) for x, y in ((-24, -36), (10, -46), (30, -24))]]


def strawberry_fields():
    return [shadow(62), mound(60, y=8), clump(64, count=6), trefoil(0, -26, 1.2),
            [strawberry(x, y, r, rotate=t) for x, y, r, t in ((-34, -6, 15, 20), (-6, -34, 16, -10), (26, -10, 15, -20),
                                                              (44, -36, 12, 10), (6, 8, 13, 0))],
            flower(-40, -40, 9, WHITE)]


def regrowing_strawberry():
    return [shadow(62), mound(60, y=8), clump(64, count=6), trefoil(0, -26, 1.2),
            regrowth([(-36, -30), (40, -34)], glints=((-56, -62, 9), (54, -70, 8), (4, -74, 7)),
                     left=[[strawberry(x, y, 12, ripe=False) for x, y in ((-28, -4), (24, -8))], strawberry(2, 6, 14)])]


def dead_strawberry():
    dry = "#b39a5c"
    return [shadow(58), mound(56, y=8, colour="#8a6a48"),
            [trefoil(x, 2, 0.9, dry, a) for x, a in ((-30, -100), (24, 96))],
            trefoil(0, -6, 0.8, dry, 170), leaf(-12, 10, 20, -70, "#9a7a48", 0.5)]


# The elk


def antler(side):
    return place(0, 0, stem("M14-22Q30-44 26-70M24-50Q40-54 46-68M27-62Q18-72 14-82", "#f0d9a8", 5), flip=side < 0)


def elk_head():
    """Centred on the middle of its face."""
    return [antler(-1), antler(1),
            [place(side * 30, -18, ellipse(0, 0, 14, 7, FUR), rotate=side * 25) for side in (-1, 1)],
            ellipse(0, 0, 32, 30, FUR), ellipse(0, 16, 20, 13, MUZZLE, width=3),
            ellipse(0, 10, 7, 5, fill="#4a2a1c"), face(0, -4, 13, 1, mouth=False),
            stroke("M-4 18q4 4 8 0", "#5b3a20", 2.2), shine("M-22-12Q-20-24-8-26", 4, 0.6)]


def elk():
    leg = [rect(-7, -38, 14, 40, dark(FUR, 0.05), r=6), ellipse(0, 2, 8, 4, fill="#4a2a1c")]
    return [shadow(58, 10), place(-28, 4, leg), place(26, 2, leg),
            ellipse(0, -50, 50, 30, FUR), ellipse(-4, -38, 30, 12, fill=light(MUZZLE, 0.1)),
            path("M44-62q14-8 12 6q-8 2-12-6z", MUZZLE, width=3),
            place(-16, 8, leg), place(18, 8, leg),
            stem("M-30-64Q-34-80-30-96", FUR, 16), rect(-46, -86, 34, 12, RED, r=6, width=3),
            path("M-26-78l6 24l-10 2-4-24z", RED, width=3), bell(-20, -50, 6, 12, GOLD, loop=False),
            shine("M-36-68q10-12 36-14", 4, 0.5), place(-30, -118, elk_head(), scale=0.95)]


PICTURES = (theme(8, "Elk", producers=("ElkResources", [small_cedar(), snowcedar(), happy_snowcedar()]),
                  keys=("ElkUnlock", [little_bell(), silver_bell(), golden_bell(), exquisite_bell(), emerald_bell(),
                                      spring_bell(), snow_bell(), crystal_bell(), magic_bell()]),
                  houses=("Elkhouse", [cedar_wood(), sledge_foot(), snowboarder(), crude_sleigh(), ordinary_sledge(),
                                       luxury_sledge(), noble_sledge(), princess_sledge_room(), prince_sledge_room(),
                                       kings_sledge_room(), sledge_castle()]),
                  trees=("ElkFood", [strawberry_bud(), strawberry_clump(), strawberry_flowers(), strawberry_fields(),
                                     regrowing_strawberry(), dead_strawberry()]),
                  food=[shadow(40), strawberry(0, -34, 34, rotate=8)])
            + animal(8, "Elk", elk(), portrait("#bfe6ff", elk_head(), y=18, scale=1.3)))
