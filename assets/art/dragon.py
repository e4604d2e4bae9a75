"""The dragon event's board: wish wands, note flowers and fountains, starry chests, energy, the producers and the
dragon itself, from egg to grown."""

from .common import ROSE, bow, chest, handles, orb, rays, spire, wing
from .draw import (WHITE, around, blob, circle, clip, dark, ellipse, glow, ink, light, lit, mirrored, path, place,
                   poly, polar, rect, rounded, shadow, shine, sparkle, star, stem, stroke, vertical)
from .parts import BARK, GOLD, LEAF, ball, block, cone, dome, door, drum, flag, gem, leaf, on_wall, window
from .picture import Picture

NIGHT = "#4657c9"
LILAC = "#b38cff"
PINK = "#ff77b4"
SEA = "#4fb8ff"
WATER = "#6fd6ff"
STONE = "#c7c1d6"
BOLT = "#ffd43b"
MINT = "#6fd6a8"
BELLY = "#fff0c8"
BLUE = "#4cc9ff"


def tilted(length, *parts, lean=30):
    """An upright thing of some length laid aslant so that its middle stands over the origin."""
    return place(-length / 4, 6, *parts, rotate=lean)


def shaft(length, colour, grip, width=6):
    return [stem(f"M0 0V{-length}", colour, width), stem(f"M0 0V{-length * .28}", grip, width + 1),
            shine(f"M{-width * .15} {-length * .34}V{-length * .85}", 2, .6)]


def heart(x, y, r, colour):
    return place(x, y, path("M0 10C-14 0-22-8-22-16C-22-24-14-28-8-26C-4-25-1-22 0-19C1-22 4-25 8-26"
                            "C14-28 22-24 22-16C22-8 14 0 0 10z", colour, width=3.5),
                 shine("M-15-16q0-6 6-7", 3, .8), scale=r / 22)


def crescent(x, y, r, colour=GOLD, rotate=-35):
    return place(x, y, path(f"M0 {-r}A{r} {r} 0 1 0 0 {r}A{r * 1.25} {r * 1.25} 0 0 1 0 {-r}z", colour, width=3.5),
                 rotate=rotate)


# Wish wands

def wish(level):
    L = (84, 92, 100, 112, 116, 122, 128, 136, 144)[level - 1]
    heads = [
        lambda: [stroke("M2-48q12-10 20-8", ink(BARK), 7), stroke("M2-48q12-10 20-8", BARK, 3),
                 leaf(20, -56, 24, 60), star(0, -L - 10, 17, "#e2cb86", width=3.5)],
        lambda: [ellipse(0, -L + 4, 9, 5, GOLD, width=3), star(0, -L - 14, 22, GOLD, width=3.5),
                 star(0, -L - 14, 9, "#fff3a0", line=None)],
        lambda: [bow(0, -L + 2, ROSE), star(0, -L - 14, 22, GOLD, width=3.5)],
        lambda: [[stroke(f"M-4 {-L * k}l8-6", dark("#a86a3c", .4), 2.5) for k in (.4, .5, .6, .7)],
                 circle(0, -L - 18, 22, line=ink(GOLD), width=9), circle(0, -L - 18, 22, line=GOLD, width=4),
                 star(0, -L - 18, 14, "#ffeb7a", width=3)],
        lambda: [wing(-6, -L - 14, .42), wing(6, -L - 14, .42, flip=True), heart(0, -L - 14, 24, PINK)],
        lambda: [mirrored(stem(f"M0 {-L + 2}Q-16 {-L - 6} -18 {-L - 26}", GOLD, 3)),
                 gem(0, -L - 30, 24, BLUE)],
        lambda: [star(-24, -L + 4, 9, PINK, width=2.5), star(24, -L - 50, 8, LILAC, width=2.5),
                 glow(0, -L - 20, 44, "#fff1a8"), star(0, -L - 20, 30, GOLD, width=3.5),
                 star(0, -L - 20, 13, "#fff6c2", line=None), sparkle(-28, -L - 44, 8), sparkle(30, -L + 6, 7)],
        lambda: [glow(0, -L - 26, 48, "#c9d8ff"), crescent(0, -L - 26, 32), star(8, -L - 30, 13, "#fff3a0", width=3),
                 ellipse(0, -L - 26, 46, 12, line="#ffe38a", width=3, opacity=.8), ball(38, -L - 34, 7, PINK),
                 sparkle(-34, -L - 56, 7)],
        lambda: [rays(-L - 28, 70, "#fff3a0", 12, .18, .5), glow(0, -L - 28, 56, "#fff1a8"),
                 wing(-12, -L - 26, .75), wing(12, -L - 26, .75, flip=True),
                 star(0, -L - 28, 34, GOLD, width=4), star(0, -L - 28, 14, "#fff6c2", line=None),
                 gem(0, -L + 10, 9, ROSE), sparkle(-44, -L - 70, 9), sparkle(46, -L - 66, 7), sparkle(40, -L + 20, 6)],
    ]
    looks = [("#9b6a3c", "#7a5030", 10), ("#e0a868", "#a8713c", 9), ("#ff9ac4", WHITE, 6), ("#b77842", GOLD, 8),
             ("#f7f2ff", GOLD, 7), ("#d2dbee", GOLD, 7), (LILAC, WHITE, 7), (NIGHT, GOLD, 8), (GOLD, "#8a4fd8", 9)]
    colour, grip, width = looks[level - 1]
    stick = ([stem("M0 0Q-5-30 3-52Q8-70 0-84", colour, width)] if level == 1 else shaft(L, colour, grip, width))
    return [shadow(26 + level * 4, 6), place(0, 0, tilted(L, stick, heads[level - 1]()), scale=1.22)]


# Note flowers

def note(x, y, s=1, colour=PINK, rotate=0):
    return place(x, y, stem("M8-3V-44", colour, 4), path("M8-44q16 8 14 26q-2-12-14-14z", colour, width=3),
                 place(0, 0, ellipse(0, 0, 11, 8, colour, width=3.5), rotate=-22),
                 shine("M-6-2q2-4 7-5", 2.5, .8), scale=s, rotate=rotate)


def notes2(x, y, s=1, colour=PINK):
    """Two notes on one beam."""
    return place(x, y, stem("M8-3V-46", colour, 4), stem("M34-9V-52", colour, 4),
                 poly([(6, -50), (36, -56), (36, -46), (6, -40)], colour, width=3),
                 [place(dx, dy, ellipse(0, 0, 11, 8, colour, width=3.5), rotate=-22) for dx, dy in ((0, 0), (26, -6))],
                 shine("M-6-2q2-4 7-5", 2.5, .8), shine("M20-8q2-4 7-5", 2.5, .8), scale=s)


def lyre(x, y, s=1, colour=PINK, crown=False):
    """A harp flower: two petals curled into a lyre, strung with gold."""
    arm = "M0 0C-26-4-36-26-26-44C-22-52-28-58-34-58C-24-68-8-60-14-44C-20-28-12-12 0-8z"
    return place(x, y, mirrored(path(arm, colour, width=3.5)),
                 [stroke(f"M{dx} -44V-8", "#fff1b0", 1.8) for dx in (-8, 0, 8)],
                 stem("M-20-44H20", GOLD, 2.5),
                 crown and [circle(dx, -52, 8, light(colour, .3), width=3) for dx in (-14, 0, 14)],
                 ellipse(0, -2, 10, 7, LEAF, width=3), shine("M-22-20q-4-10 0-18", 2.5, .7), scale=s)


def sprout(x, y, height, leaves=2, lean=0):
    return [stem(f"M{x} {y}Q{x + lean} {y - height * .5} {x + lean * .6} {y - height}", LEAF, 4),
            [leaf(x, y - 2, 30, a) for a in (-62, 62)[:leaves]]]


def flower(level):
    looks = [
        lambda: [shadow(34, 6), notes2(-22, 4, 1.45)],
        lambda: [shadow(40, 6), stem("M0 4Q6-28 4-56", LEAF, 7), [leaf(0, 0, 38, a, girth=0.46) for a in (-62, 62)],
                 place(4, -56, path("M0-24C-14-16-12 0 0 2C12 0 14-16 0-24z", "#ff9fcb", width=3.5),
                       path("M-8 0C-10-8-4-12 0-2C4-12 10-8 8 0z", LEAF, width=2.5), rotate=-14, scale=1.9),
                 note(24, -92, .85, PINK, 12)],
        lambda: [shadow(44, 6), blob([(-22, -8, 18), (0, -16, 22), (24, -8, 16)], LEAF, 3.5),
                 [stem(f"M{x0} -14Q{x0 + dx * .3} {-40 - h * .5} {x0 + dx} {-40 - h}", LEAF, 3) for x0, dx, h in
                  ((-16, -14, 10), (0, 4, 30), (16, 18, 6))],
                 note(-40, -48, .8, LILAC), note(-4, -68, .9, PINK), note(26, -42, .78, "#ff9f5a"),
                 [leaf(x0, -10, 26, a) for x0, a in ((-30, -80), (30, 80))]],
        lambda: [shadow(40, 6), sprout(0, 4, 58), lyre(0, -56, 1.0)],
        lambda: [shadow(50, 6), stem("M0 4Q-4-30-34-44", LEAF, 3), stem("M0 4Q6-30 32-40", LEAF, 3),
                 note(-44, -36, .7, LILAC, -10), note(28, -34, .66, LILAC, 12), sprout(0, 4, 66),
                 place(0, -60, mirrored(path("M0 0C-30 0-48-30-40-56C-34-66-44-74-50-72C-40-84-20-74-26-56"
                                             "C-32-36-18-14 0-8z", "#ffc2dc", width=3.5))),
                 lyre(0, -64, 1.1, crown=True)],
        lambda: [shadow(52), note(-50, -96, .6, LILAC, -12), note(42, -120, .55, "#ff9f5a", 14),
                 stem("M0-40Q0-70 0-84", LEAF, 4), [leaf(0, -44, 34, a) for a in (-60, 60)],
                 lyre(0, -82, 1.25, "#ff5da2", True),
                 path("M-40-44L-30 6H30L40-44z", fill=lit(light(GOLD, .3), "#e8961a"), line=ink(GOLD)),
                 rect(-46, -52, 92, 12, GOLD, r=5, width=3.5), heart(0, -18, 12, ROSE),
                 shine("M-30-36l6 32", 3.5, .5)],
        lambda: [shadow(56), note(50, -104, .6, "#8ee9ff", 14), sparkle(-52, -110, 7),
                 stem("M0-20Q-6-60 0-88", "#3fbfa0", 4),
                 [stroke(f"M{dx * 6} -18q{dx * 16}-20 {dx * 4}-40q{dx * 14}-10 {dx * 22} -30", "#2a9a82", 8) for dx in
                  (-1, 1)],
                 [stroke(f"M{dx * 6} -18q{dx * 16}-20 {dx * 4}-40q{dx * 14}-10 {dx * 22} -30", "#54d8b4", 4) for dx in
                  (-1, 1)],
                 lyre(0, -88, 1.3, SEA, True),
                 path("M-54-6Q-50-44 0-48Q50-44 54-6Q0 14-54-6z", fill=lit("#ffe3ef", "#f6a8c8"), line=ink("#f6a8c8")),
                 [stroke(f"M0 4L{dx} -42", dark("#f6a8c8", .2), 2.5) for dx in (-36, -18, 0, 18, 36)],
                 [ball(dx, -2 + abs(dx) * .1, 6, "#f4f0ff") for dx in (-26, -8, 10, 28)]],
        lambda: [shadow(52), lyre(-34, -84, .9, LILAC), lyre(34, -86, .9, SEA), lyre(0, -104, 1.05, PINK, True),
                 [stem(f"M0-20L{dx} {-84 - dy}", LEAF, 3) for dx, dy in ((-34, 0), (34, 2), (0, 20))],
                 path("M-44-66L0 10L44-66Q0-52-44-66z", fill=lit("#fff6e0", "#f2d7a6"), line=ink("#f2d7a6")),
                 stroke("M-30-60L0 0M0-56V0M30-60L0 0", "#eccb92", 2), bow(0, -24, ROSE, 1.1)],
        lambda: [shadow(62), rays(-80, 100, "#fff3a0", 12, .18, .5), glow(0, -90, 70, "#fff3b0"),
                 blob([(-40, -4, 20), (-14, -14, 24), (16, -14, 24), (42, -4, 18)], LEAF, 3.5),
                 [place(x0, y0, flower_small(c)) for x0, y0, c in ((-44, -14, PINK), (40, -12, LILAC), (2, -26, "#ff9f5a"))],
                 notes2(-20, -40, 1.9, GOLD), sparkle(-56, -120, 9), sparkle(60, -128, 7), sparkle(58, -52, 6)],
    ]
    return looks[level - 1]()


def flower_small(colour):
    return [around(5, circle(0, -8, 7, colour, width=2.5)), circle(0, 0, 5, "#ffe05a", width=2.5)]


# Fountains

def basin(r, height, colour=STONE, water=True):
    ry = r * .4
    return [path(f"M{-r} {-height}V0A{r} {ry} 0 0 0 {r} 0V{-height}z", colour, fill=rounded(colour)),
            ellipse(0, -height, r, ry, light(colour, .3), line=ink(colour)),
            water and ellipse(0, -height + 1, r * .8, ry * .72, fill=lit(light(WATER, .4), WATER), line=dark(WATER, .3),
                              width=2.5),
            water and shine(f"M{-r * .5} {-height - ry * .2}q{r * .2} {-ry * .35} {r * .45} {-ry * .4}", 3, .7)]


def bowl(x, y, r, colour=STONE):
    """A tier of a fountain: a shallow dish on the point it rests on."""
    ry = r * .34
    return place(x, y, path(f"M{-r} {-ry * 1.4}Q{-r * .6} 0 0 0Q{r * .6} 0 {r} {-ry * 1.4}z", colour,
                            fill=rounded(colour)),
                 ellipse(0, -ry * 1.4, r, ry, light(colour, .3), line=ink(colour)),
                 ellipse(0, -ry * 1.4 + 1, r * .78, ry * .68, fill=lit(light(WATER, .4), WATER), line=None))


def falls(y, r, drop):
    """Water spilling over a rim all round."""
    return [[stroke(f"M{dx * r} {y}q{dx * 10} 4 {dx * 12} {drop}", c, w, o) for dx in (-1, -.5, .5, 1)]
            for c, w, o in ((dark(WATER, .25), 7, 1), ("#e9fbff", 3.5, 1))]


def jet(y, height, spread=26):
    return [[stroke(f"M0 {y}Q{dx * spread * .3} {y - height * 1.3} {dx * spread} {y - height * .4}", c, w, o)
             for dx in (-1, 1)] + [stroke(f"M0 {y}V{y - height}", c, w, o)]
            for c, w, o in ((dark(WATER, .25), 7, 1), ("#e9fbff", 3.5, 1))] + [circle(0, y - height, 5, "#e9fbff", width=2.5)]


def pebbles(r, count=9):
    """Stones round a pool, the far ones first."""
    spots = sorted(polar(r, 360 * k / count + 99) for k in range(count))
    return [ellipse(x, -y * .42, 12, 8, STONE if i % 2 else "#a9a1bd", width=3) for i, (x, y) in
            enumerate(sorted(spots, key=lambda p: -p[1]))]


def fountain(level):
    puddle = lambda rx: [ellipse(0, 0, rx, rx * .42, fill=lit(light(WATER, .35), WATER), line=dark(WATER, .35)),
                         ellipse(4, 2, rx * .5, rx * .2, line="#e9fbff", width=2.5, opacity=.8)]
    looks = [
        lambda: [puddle(40), path("M-6-40q6-14 12 0a6 6 0 0 1-12 0z", WATER, width=3), shine("M-20-4q6-6 14-6", 3, .8)],
        lambda: [shadow(62, 6), puddle(54), ellipse(14, 4, 12, 5, LEAF, width=3), pebbles(64, 11),
                 place(-40, -14, flower_small(PINK))],
        lambda: [shadow(66), basin(60, 20),
                 [stroke(f"M{x0} {y0}v20", dark(STONE, .2), 2.5) for x0, y0 in ((-40, -4), (-12, 3), (18, 3), (46, -6))],
                 ellipse(-6, -20, 22, 8, line="#e9fbff", width=2.5, opacity=.7),
                 place(20, -22, path("M0 0m-15 0a15 6 0 1 0 30 0a15 6 0 1 0-30 0zM0 0l13-4", LEAF, width=3)),
                 place(20, -26, flower_small(PINK), scale=.8)],
        lambda: [shadow(76, 12), block(0, 34, 72, 72, 22, STONE, top=light(STONE, .3)), sunk_pool(0, -31.6, 56, 8),
                 [ball(x0, y0, 8, STONE) for x0, y0 in ((-72, -32), (72, -32), (0, 12), (0, -76))]],
        lambda: [shadow(70), basin(64, 24), drum(0, -20, 10, 26, STONE), jet(-48, 46), falls(-50, 4, 16)],
        lambda: [shadow(72), basin(70, 24), drum(0, -22, 11, 44, STONE), bowl(0, -64, 40), jet(-84, 30, 18),
                 falls(-82, 40, 24)],
        lambda: [shadow(76), basin(74, 24), drum(0, -22, 12, 40, STONE), bowl(0, -60, 46), drum(0, -76, 8, 30, STONE),
                 bowl(0, -104, 28), jet(-118, 26, 14), falls(-76, 46, 22), falls(-116, 28, 18)],
        lambda: [shadow(80), note(-76, -120, .62, PINK, -12), notes2(52, -150, .6, LILAC),
                 basin(78, 26, "#d8d0ee"), drum(0, -24, 12, 40, "#d8d0ee"), bowl(0, -62, 50, "#d8d0ee"),
                 drum(0, -80, 8, 28, "#d8d0ee"), bowl(0, -106, 30, "#d8d0ee"),
                 jet(-122, 30, 16), falls(-78, 50, 22), falls(-118, 30, 18), lyre(0, -128, .6, GOLD),
                 note(-30, -176, .55, "#8ee9ff", -8)],
        lambda: [shadow(90, 12), rainbow(0, -60, 110), basin(86, 28, "#f1ecff"), drum(0, -26, 13, 42, "#f1ecff"),
                 bowl(0, -66, 54, "#f1ecff"), drum(0, -86, 9, 30, "#f1ecff"), bowl(0, -114, 34, "#f1ecff"),
                 jet(-134, 28, 16), falls(-82, 54, 24), falls(-126, 34, 20), star(0, -176, 16, GOLD, width=3.5),
                 [ball(dx, 0, 6, GOLD) for dx in (-58, 58)], sparkle(-80, -160, 9), sparkle(84, -150, 8)],
    ]
    return looks[level - 1]()


def sunk_pool(x, y, r, depth):
    """Water lying `depth` below the rim of a square hole of half-width `r` centred on (x, y)."""
    h = r * .605
    hole = [(0, -h), (r, 0), (0, h), (-r, 0)]
    d = "M" + "L".join(f"{px:.1f} {py:.1f}" for px, py in hole) + "Z"
    return place(x, y, poly(hole, fill=dark(STONE, .25), line=ink(STONE), width=3),
                 clip(d, poly([(px, py + depth) for px, py in hole], fill=lit(light(WATER, .4), WATER), line=dark(WATER, .3),
                               width=2.5), shine(f"M{-r * .5} {depth}l{r * .3} {-h * .3}", 3, .7)))


def rainbow(x, y, r):
    bands = ("#ff6b6b", "#ffb84a", "#ffe45a", "#7de07a", "#5fc4ff", "#a77bff")
    return place(x, y, [path(f"M{-r + 9 * i} 0A{r - 9 * i} {r - 9 * i} 0 0 1 {r - 9 * i} 0", line=c, width=10)
                        for i, c in enumerate(bands)], opacity=.85)


# Starry chests

def starry(level):
    twinkles = lambda pts: [star(x0, y0, r0, "#fff3a0", width=2) for x0, y0, r0 in pts]
    if level == 1:
        return [shadow(46), place(0, 6, chest(80, 42, 30, NIGHT, GOLD, lock=GOLD,
                                              jewels=twinkles([(-24, -52, 6), (22, -20, 5)])),
                                  star(0, -82, 14, GOLD, width=3))]
    if level == 2:
        hoard = [blob([(-24, -60, 16), (0, -66, 18), (24, -60, 16)], GOLD, 3), twinkles([(-16, -84, 9), (14, -90, 8)]),
                 star(0, -70, 10, "#fff6c2", line=None)]
        return [shadow(58), place(0, 8, handles(58, -30), chest(108, 54, 42, NIGHT, GOLD, (-34, 34), hoard=hoard,
                                                                jewels=twinkles([(-20, -16, 6), (22, -28, 5)])),
                                  star(-62, -4, 9, GOLD, width=2.5), star(60, 0, 8, GOLD, width=2.5))]
    return [shadow(70), rays(-50, 100, "#dfe6ff", 12, .16, .5), glow(0, -60, 80, "#cdd6ff"),
            wing(-56, -52, .9), wing(56, -52, .9, flip=True),
            place(0, 10, chest(132, 62, 56, "#3b48b8", GOLD, (-46, 46),
                               jewels=[twinkles([(-20, -96, 8), (24, -98, 6), (-24, -30, 6), (26, -28, 7)]),
                                       crescent(0, -98, 14), gem(-46, -32, 8, BLUE), gem(46, -32, 8, BLUE)])),
            sparkle(-60, -128, 9), sparkle(62, -120, 7)]


# Energy

def bolt(x, y, s=1, colour=BOLT, rotate=0):
    d = "M6-62L-20-16H-2L-12 26L24-28H6L18-62z"
    return place(x, y, path(d, fill=lit(light(colour, .5), dark(colour, .08)), line=ink(colour), width=4),
                 shine("M4-54L-10-22", 3, .8), scale=s, rotate=rotate)


def energy(level):
    looks = [
        lambda: [shadow(30, 6), bolt(0, -28, .95, rotate=8)],
        lambda: [shadow(42, 6), bolt(-18, -32, .78, rotate=-10), bolt(18, -34, .9, rotate=12), sparkle(-2, -84, 7)],
        lambda: [shadow(46), glow(0, -44, 56, "#fff3a0"),
                 path("M-14-86V-70C-40-64-48-40-44-22C-38 4 38 4 44-22C48-40 40-64 14-70V-86z",
                      fill=vertical("#e6f8ffd0", "#b6e8ffa0"), line="#6fb6d8", width=4),
                 bolt(0, -40, .6), rect(-18, -100, 36, 18, BARK, r=5, width=3.5),
                 shine("M-32-42q0-16 12-24", 4, .8)],
        lambda: [shadow(60), glow(0, -70, 80, "#fff3a0"), bolt(-30, -10, .72, rotate=8), bolt(30, -6, .66, rotate=-6),
                 bolt(0, 4, .9), blob([(-44, -80, 26), (-14, -98, 34), (22, -96, 30), (48, -76, 24), (0, -72, 30)],
                                      "#b7c6f2", 4),
                 shine("M-40-96q6-22 30-24", 5, .8), sparkle(-64, -120, 8), sparkle(66, -118, 7)],
    ]
    return looks[level - 1]()


# Producers

def hat(x, y, s=1):
    return place(x, y, ellipse(0, 0, 58, 18, NIGHT),
                 path("M-36-6C-30-50-10-86 26-104C18-90 14-70 18-50C22-30 30-18 36-6Q0 8-36-6z", NIGHT),
                 path("M-36-6Q0 8 36-6L34-20Q0-6-34-20z", GOLD, width=3),
                 [star(x0, y0, r0, "#fff3a0", width=2) for x0, y0, r0 in ((-6, -46, 7), (12, -70, 5), (18, -34, 5))],
                 ball(26, -106, 7, GOLD), shine("M-26-20q4-30 20-54", 4, .5), scale=s)


def book(x, y):
    page = "M0 0C-14-6-30-6-44 0V-34C-30-40-14-40 0-34z"
    return place(x, y, path("M-48 4H48V-34H-48z", "#c0396a", width=3.5),
                 path(page, fill=lit("#fffdf4", "#f3e2bd"), line="#b89a6a", width=3),
                 place(0, 0, path(page, fill=lit("#fffdf4", "#f3e2bd"), line="#b89a6a", width=3), flip=True),
                 [stroke(f"M{-38 * k} {-30 + 4 * k}q14-4 {28 * k}0", "#d3c09a", 2) for k in (1, -1)],
                 [stroke(f"M{-38 * k} {-20 + 4 * k}q14-4 {28 * k}0", "#d3c09a", 2) for k in (1, -1)])


def producer1(level):
    if level == 1:
        return [shadow(58), hat(0, 4), sparkle(-46, -60, 8), star(44, -40, 8, GOLD, width=2.5)]
    if level == 2:
        return [shadow(56), stem("M0 8V-40", BARK, 12), ellipse(0, 8, 34, 12, BARK, width=3.5),
                place(0, -56, book(0, 0), rotate=-4), glow(0, -118, 34, "#fff1a8"), star(0, -118, 18, GOLD, width=3.5),
                sparkle(-34, -138, 7), sparkle(36, -104, 6)]
    return [shadow(70), drum(0, 10, 50, 110, STONE), door(-14, 28, 26, 40, "#7a4fc8"), window(22, -40, 16, 22),
            place(0, -98, cone(0, 0, 68, 120, NIGHT)),
            [star(x0, y0, r0, "#fff3a0", width=2) for x0, y0, r0 in ((-24, -128, 7), (14, -160, 6), (28, -118, 5))],
            crescent(0, -232, 16), sparkle(-62, -160, 8)]


def music_box(x, y):
    top = -46.6
    return place(x, y, poly([(-44, top), (0, top - 26.6), (0, top - 70), (-44, top - 43.4)], "#ff9fc4", width=3.5),
                 place(-22, top - 34, ellipse(0, 0, 12, 14, fill=lit("#ffffff", "#bfe6ff"), line=ink("#ff9fc4"), width=3),
                       scale=(1, 1.2)),
                 [ball(fx, fy, 5, GOLD) for fx, fy in ((-40, -16), (0, 10), (40, -16))],
                 block(0, 6, 44, 44, 30, "#ff9fc4", top="#ffd0e2"),
                 on_wall(0, 6, "left", rect(-44, -8, 44, 6, GOLD, width=2.5), heart(-22, -18, 9, "#ff5f9e")),
                 on_wall(0, 6, "right", rect(0, -8, 44, 6, GOLD, width=2.5), rect(8, -26, 24, 12, GOLD, r=4, width=2.5)),
                 stem("M44-16h12v-16", GOLD, 3), ball(56, -34, 6, GOLD),
                 place(4, top - 6, ellipse(0, 0, 16, 6, GOLD), stem("M0-2V-22", GOLD, 3), place(0, -26, flower_small(LILAC))))


def producer2(level):
    if level == 1:
        return [shadow(60), place(0, 4, music_box(0, 0), scale=1.25), note(-52, -92, .7, PINK, -10),
                note(40, -112, .6, LILAC, 10), sparkle(52, -60, 7)]
    if level == 2:
        horn = "M-4 0C-5-40-14-62-36-78L36-78C14-62 5-40 4 0z"
        return [shadow(60), block(0, 14, 52, 52, 32, "#b8703e", top="#d99a5f"),
                ellipse(0, -50, 30, 10, "#3d3b57"), stem("M0-52V-64", GOLD, 4),
                place(-2, -62, path(horn, fill=lit(light(PINK, .4), PINK), line=ink(PINK)),
                      [stroke(f"M0-4L{dx} -76", dark(PINK, .15), 2.5) for dx in (-22, 0, 22)],
                      ellipse(0, -78, 36, 13, fill=lit("#ffd6e8", PINK), line=ink(PINK)),
                      ellipse(0, -78, 22, 7, fill=dark(PINK, .45), line=None), rotate=-34),
                circle(-2, -62, 6, GOLD, width=3), note(36, -100, .6, LILAC, 10), note(-72, -70, .5, PINK, -10)]
    pillars = [rect(x0 - 6, -110 + abs(x0) * .1, 12, 96 - abs(x0) * .1, "#fff4e6", r=3, width=3) for x0 in (-52, -18, 18, 52)]
    return [shadow(86, 12), drum(0, 18, 84, 20, "#f2b4cf"), pillars, ellipse(0, -112, 76, 22, "#ff8fbf"),
            dome(0, -110, 72, 66, LILAC), place(0, -176, flag(0, 0, PINK, 26)),
            note(-92, -110, .6, PINK, -14), notes2(72, -140, .55, GOLD)]


def producer3(level):
    if level == 1:
        return [shadow(58), blob([(-34, -8, 20), (0, -14, 26), (32, -6, 20)], STONE, 3.5),
                glow(0, -50, 50, "#fff3a0"), spire(-22, -8, 12, 54, BOLT, -3), spire(20, -6, 11, 46, BOLT, 3),
                spire(0, 2, 16, 82, BOLT, 2), sparkle(-44, -70, 7)]
    if level == 2:
        return [shadow(54), block(0, 12, 40, 40, 16, STONE, top=light(STONE, .3)),
                stem("M0-22V-92", "#d58a4a", 8), [ellipse(0, y0, 16, 6, GOLD) for y0 in (-42, -60, -78)],
                glow(0, -112, 48, "#fff3a0"), orb(0, -112, 24, "#ffe26a", swirl=False),
                bolt(-40, -116, .36, rotate=-30), bolt(40, -120, .34, rotate=30)]
    return [shadow(74), drum(0, 12, 48, 96, "#d9ccb6"), door(0, 30, 26, 40), window(-20, -40, 14, 20),
            window(20, -40, 14, 20), drum(0, -84, 56, 12, "#bda88a"), spire(0, -90, 18, 70, BOLT),
            bolt(-62, -156, .5, rotate=-16), bolt(62, -150, .46, rotate=16),
            blob([(-50, -200, 22), (-20, -214, 28), (16, -214, 26), (48, -198, 20)], "#b7c6f2", 4),
            shine("M-48-210q8-16 26-18", 4, .7)]


# Dragons

def egg(w, h, colour, spots):
    d = (f"M0 {-h}C{w * .7} {-h} {w} {-h * .55} {w} {-h * .35}C{w} {-h * .1} {w * .6} 0 0 0"
         f"C{-w * .6} 0 {-w} {-h * .1} {-w} {-h * .35}C{-w} {-h * .55} {-w * .7} {-h} 0 {-h}z")
    return [path(d, fill=lit(light(colour, .4), dark(colour, .1)), line=None),
            clip(d, [circle(x * w, y * h, r * w, fill=light(colour, .55)) for x, y, r in spots]),
            path(d, line=ink(colour), width=4), shine(f"M{-w * .6} {-h * .5}Q{-w * .5} {-h * .8} {-w * .2} {-h * .9}", 4, .8)]


def nest(rx):
    return [ellipse(0, 0, rx, rx * .38, fill=lit("#d9a55a", "#a8703a"), line=ink("#b8803e")),
            [stroke(f"M{x0} {y0}q{rx * .3} -6 {rx * .6} 2", "#f0c27a", 3) for x0, y0 in
             ((-rx * .9, -2), (-rx * .3, 8), (rx * .1, -4), (-rx * .6, 10))]]


def face(r, blush=True):
    """Big eyes and a smile, for a head of radius `r` centred on the origin."""
    e = r * .2
    return [[ellipse(dx * r * .42, -r * .02, e * .8, e, fill="#2c2340") for dx in (-1, 1)],
            [circle(dx * r * .42 - e * .3, -r * .02 - e * .4, e * .32, fill=WHITE) for dx in (-1, 1)],
            blush and [ellipse(dx * r * .62, r * .3, e * .7, e * .4, fill="#ff9aa8", opacity=.8) for dx in (-1, 1)],
            stroke(f"M{-r * .14} {r * .34}q{r * .14} {r * .14} {r * .28} 0", "#2c2340", max(2, r * .06))]


def head(x, y, r, colour=MINT):
    return place(x, y, [place(dx * r * .5, -r * .78, cone(0, 0, r * .2, r * .5, GOLD), rotate=dx * 18) for dx in (-1, 1)],
                 [path(f"M{dx * r * .9} {-r * .2}l{dx * r * .4} {-r * .3}l{-dx * r * .1} {r * .42}z", colour, width=3)
                  for dx in (-1, 1)],
                 ellipse(0, 0, r * 1.08, r, colour), ellipse(0, r * .42, r * .62, r * .38, fill=lit(BELLY, "#f3d9a6"),
                                                               line=None),
                 [circle(dx * r * .18, r * .34, r * .05, fill=dark(colour, .4)) for dx in (-1, 1)],
                 face(r), shine(f"M{-r * .78} {-r * .3}q{r * .1} {-r * .4} {r * .5} {-r * .56}", max(2.5, r * .1), .7))


def dragon_wing(x, y, s, flip=False, colour=MINT, skin="#ff9fbf"):
    d = "M0 0C-10-30-30-60-66-70C-58-54-60-44-56-36C-66-34-70-22-66-14C-76-10-76 2-70 8C-50 2-20 10 0 0z"
    return place(x, y, path(d, fill=lit(light(skin, .3), skin), line=ink(skin), width=3.5),
                 stroke("M0 0C-10-30-30-60-66-70M-12-8L-56-36M-14 0L-66-14", ink(colour), 3),
                 scale=s, flip=flip)


def seated(s, colour=MINT, wings=.7, crown=False):
    """A dragon sitting up on its tail, standing on the origin."""
    tail = "M24-12C64-4 80-30 66-52"
    return place(0, 0, path(tail, line=ink(colour), width=17), path(tail, line=colour, width=10),
                 path("M66-52L56-70L76-66L80-50z", colour, width=3),
                 wings and [dragon_wing(-18, -62, wings), dragon_wing(18, -62, wings, flip=True)],
                 ellipse(0, -40, 38, 44, colour), ellipse(0, -34, 24, 32, fill=lit(BELLY, "#f3d9a6"), line=ink("#f3d9a6"),
                                                          width=3),
                 [stroke(f"M-18 {-34 + k * 10}h36", "#e9c98e", 2) for k in (-1, 0, 1)],
                 [ellipse(dx * 22, -4, 16, 10, colour) for dx in (-1, 1)],
                 [ellipse(dx * 26, -48, 9, 14, colour, width=3) for dx in (-1, 1)],
                 head(0, -100, 36, colour),
                 crown and place(0, -150, path("M-20 0L-24-22L-10-10L0-28L10-10L24-22L20 0z", GOLD, width=3),
                                 gem(0, -8, 5, ROSE)),
                 scale=s)


def dragon(level):
    spots = [(-.4, -.6, .22), (.35, -.4, .3), (-.2, -.2, .18), (.1, -.8, .14)]
    if level == 1:
        return [shadow(34, 6), [leaf(dx, 4, 26, dx * 2.2) for dx in (-28, 28)], egg(26, 62, MINT, spots)]
    if level == 2:
        return [shadow(52), glow(0, -50, 60, "#fff3b0"), nest(52), egg(34, 92, "#8fd0ff", spots),
                stroke("M-20-62l10 6l6-10l10 6", ink("#8fd0ff"), 3),
                [place(0, 6, clip("M-60-2H60V40H-60z", nest(52)))], sparkle(-40, -96, 8)]
    if level == 3:
        shell = "M-40-48L-30-36L-20-50L-8-38L4-52L16-38L28-50L40-40C46-14 28 4 0 4C-28 4-46-14-40-48z"
        return [shadow(50), head(0, -82, 34), [ellipse(dx * 30, -52, 10, 12, MINT, width=3) for dx in (-1, 1)],
                path(shell, fill=lit("#e6f6ff", "#a8d8f0"), line=ink("#a8d8f0")),
                clip(shell, [circle(x0, y0, r0, fill="#cdeeff") for x0, y0, r0 in ((-20, -20, 8), (18, -12, 10))]),
                place(6, -118, path("M-18 0L-12-8L-4-2L4-10L12-2L18-6C16-20-16-20-18 0z", fill="#e6f6ff",
                                    line=ink("#a8d8f0"), width=3), rotate=12)]
    if level == 4:
        return [shadow(56), seated(1.0, MINT, .7)]
    return [shadow(70, 12), rays(-100, 124, "#fff3a0", 12, .16, .45), place(0, 0, dragon_wing(-24, -96, 1.3),
                                                                        dragon_wing(24, -96, 1.3, flip=True)),
            seated(1.3, "#5cc9a0", 0, True), sparkle(-78, -170, 9), sparkle(82, -150, 7)]


def series(word, ui_word, drawing, levels, sep="_"):
    return [Picture((f"merge/images/atlas/12/{word}{sep}{n}.png", f"merge/images/atlas_ui/12/UI_pic_{ui_word}{sep}{n}.png"),
                    drawing(n)) for n in range(1, levels + 1)]


PICTURES = (series("FlyingDragonMerge1", "FlyingDragonMerge1", wish, 9)
            + series("FlyingDragonMerge2", "FlyingDragonMerge2", flower, 9)
            + series("FlyingDragonMerge3", "FlyingDragonMerge3", fountain, 9)
            + series("TreasureChest", "TreasureChest", starry, 3)
            + series("Physical", "Physical", energy, 4)
            + series("FlyingDragonResource1", "FlyingDragonResources1", producer1, 3)
            + series("FlyingDragonResource2", "FlyingDragonResources2", producer2, 3)
            + series("PhysicalResource", "PhysicalResources", producer3, 3)
            + series("FlyingDragon", "FlyingDragon", dragon, 5, sep=""))
