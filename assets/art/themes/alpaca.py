"""The alpaca's meadow: violets, cream plaster, soft wool and pumpkins.

The first parts here are general ones that the other meadows borrow: faces, portraits, roofs, trees and soil.
"""

import math

from ..draw import (WHITE, around, blob, circle, clip, dark, ellipse, glow, ink, light, lit, mix, path, place, poly,
                    shadow, shine, sparkle, star, stem, stroke, vertical)
from ..parts import BARK, GOLD, LEAF, SLOPE, SOIL, block, door, drum, flag, flower, gem, leaf, on_wall, stairs, window
from ..picture import Picture, theme

# General parts

EYE = "#3b2618"
BLUSH = "#ff9fb2"
MOUTH = "#6b3a22"


def face(x, y, spread=14, size=1, sleepy=False, mouth="smile", blush=True):
    """Two shining eyes (or sleepy arcs), pink cheeks and a small mouth around (x, y)."""
    s = size
    if sleepy:
        eyes = [stroke(f"M{x + side * spread - 6 * s} {y - 1 * s}q{6 * s} {6 * s} {12 * s} 0", EYE, 3.2 * s)
                for side in (-1, 1)]
    else:
        eyes = [[ellipse(x + side * spread, y, 5 * s, 6.2 * s, fill=EYE),
                 circle(x + side * spread - 1.8 * s, y - 2.6 * s, 2 * s, fill=WHITE)] for side in (-1, 1)]
    mouths = {"smile": stroke(f"M{x - 4 * s} {y + 9 * s}q{4 * s} {4 * s} {8 * s} 0", MOUTH, 2.4 * s),
              "cat": stroke(f"M{x - 6 * s} {y + 8 * s}q{3 * s} {4 * s} {6 * s} 0q{3 * s} {4 * s} {6 * s} 0", MOUTH,
                            2.4 * s),
              "open": path(f"M{x - 5 * s} {y + 8 * s}h{10 * s}q0 {7 * s} {-5 * s} {7 * s}"
                           f"q{-5 * s} 0 {-5 * s} {-7 * s}z",
                           fill="#d9475e", line=MOUTH, width=2 * s),
              None: None}
    cheeks = [ellipse(x + side * (spread + 7 * s), y + 8 * s, 5.5 * s, 3.5 * s, fill=BLUSH, opacity=0.85)
              for side in (-1, 1)] if blush else None
    return [eyes, cheeks, mouths[mouth]]


def portrait(colour, *head, x=0, y=0, scale=1):
    """A round frame of `colour` holding a head, 160 across, for dialogs and speech boxes."""
    disc = "M-72 0a72 72 0 1 0 144 0a72 72 0 1 0-144 0z"
    return [circle(0, 0, 76, fill=ink(colour)), circle(0, 0, 72, fill=vertical(light(colour, 0.55), colour)),
            clip(disc, place(x, y, *head, scale=scale)), circle(0, 0, 71, line=WHITE, width=4, opacity=0.8)]


def animal(index, name, figure, head):
    """An animal's board and dialog picture, which share pixels, and its round head."""
    return [Picture((f"merge/images/atlas/{index}/{name}.png", f"merge/images/atlas_ui/{index}/UI_pic_{name}.png"),
                    figure),
            Picture((f"merge/images/atlas_ui/{index}/UI_pic_{name}_Head.png",), head, (-80, -80, 160, 160),
                    tight=False)]


def mound(rx=40, colour=SOIL, y=6):
    """A heap of fresh earth."""
    return [path(f"M{-rx} {y}C{-rx * .8} {y - rx * .55} {rx * .8} {y - rx * .55} {rx} {y}"
                 f"C{rx * .5} {y + rx * .22} {-rx * .5} {y + rx * .22} {-rx} {y}z", colour, width=3.5),
            stroke(f"M{-rx * .55} {y - rx * .2}q{rx * .25} {-rx * .16} {rx * .5} {-rx * .2}", light(colour, 0.5), 3)]


def sprout(x, y, height, colour=LEAF, size=22, leaves=((-60, 1), (60, 1))):
    """A stalk with leaves at its top: (angle, share of `size`) for each."""
    return place(x, y, stem(f"M0 0Q-4 {-height * .5} 0 {-height}", dark(colour, 0.1), 3),
                 [leaf(0, -height, size * share, angle, colour, girth=0.5) for angle, share in leaves])


def blade(x, y, height, bend=0, colour=LEAF, width=7):
    """A single blade of grass."""
    return path(f"M{x - width} {y}Q{x - width * .6 + bend * .3} {y - height * .6} {x + bend} {y - height}"
                f"Q{x + width * .6 + bend * .3} {y - height * .55} {x + width} {y}z", colour, width=3)


def canopy(x, y, r, colour, lumps=7, squash=0.82):
    """A round crown of foliage made of lumps, lit from the top left, with one highlight."""
    ring = [(x + r * 0.62 * math.cos(2 * math.pi * i / lumps + 0.4),
             y + r * 0.62 * squash * math.sin(2 * math.pi * i / lumps + 0.4),
             r * 0.45) for i in range(lumps)]
    return [blob([(x, y, r * 0.7), *ring], colour),
            shine(f"M{x - r * .72} {y - r * .18}Q{x - r * .62} {y - r * .62} {x - r * .2} {y - r * .78}",
                  max(3, r / 12), 0.55)]


def grand_crown(x, y, r, colour):
    """A wide crown of three round masses, the side ones in deeper shade: a tree in its prime."""
    return [canopy(x - r * .75, y + r * .1, r * .78, dark(colour, 0.08)), canopy(x + r * .75, y + r * .15, r * .75,
                                                                                 dark(colour, 0.08)),
            canopy(x, y - r * .35, r * .95, colour)]


def trunk(x, y, height, width, colour=BARK, branches=()):
    """A trunk that flares into roots at (x, y); `branches` are (height share, side, length)."""
    w, h = width / 2, height
    d = (f"M{-w * 1.9} 0Q{-w * .9} {-h * .08} {-w} {-h * .3}L{-w * .8} {-h}H{w * .8}L{w} {-h * .3}"
         f"Q{w * .9} {-h * .08} {w * 1.9} 0Q0 {w * .5} {-w * 1.9} 0z")
    arms = [stem(f"M{side * w * .5} {-h * share}q{side * length * .5} {-length * .2} {side * length} {-length * .7}",
                 colour, max(4, width * 0.3)) for share, side, length in branches]
    return place(x, y, arms, path(d, colour, width=3.5),
                 stroke(f"M{-w * .2} {-h * .2}v{-h * .5}", dark(colour, 0.2), 2.5),
                 shine(f"M{-w * .55} {-h * .35}V{-h * .8}", 3, 0.45))


def gable(x, y, left, right, height, rise, wall, roof, eave=8, rows=3, scallop=True):
    """A box along the cell's edges with a pitched roof whose ridge runs along its left wall.

    Gives the parts in drawing order; the front slope is last, so windows go before it.
    """
    def at(a, b, z):
        return (x + b - a, y - SLOPE * (a + b) - z)

    a0, a1, mid = -eave, left + eave, right / 2
    top = height + rise
    back = poly([at(a0, mid, top), at(a1, mid, top), at(a1, right + eave * .6, height - eave * .4),
                 at(a0, right + eave * .6, height - eave * .4)], dark(roof, 0.15))
    end = poly([at(0, 0, height), at(0, right, height), at(0, mid, top)], light(wall, 0.1))
    front = poly([at(a0, mid, top), at(a1, mid, top), at(a1, -eave * .6, height - eave * .4),
                  at(a0, -eave * .6, height - eave * .4)], roof)
    px, py = at(a1 * .75, mid * 0.55, (top + height) / 2)
    qx, qy = at(a1 * .2, mid * 0.55, (top + height) / 2)
    lines = []
    for i in range(1, rows + 1):
        t = i / (rows + 1)
        (sx, sy), (ex, ey) = (at(a, mid * (1 - t) - eave * .6 * t,
                                 top * (1 - t) + (height - eave * .4) * t) for a in (a0, a1))
        if scallop:
            n = max(3, round(left / 22))
            dx, dy = (ex - sx) / n, (ey - sy) / n
            lines.append(stroke(f"M{sx:.1f} {sy:.1f}" + f"q{dx / 2:.1f} {dy / 2 + 9:.1f} {dx:.1f} {dy:.1f}" * n,
                                dark(roof, 0.2), 2.2))
        else:
            lines.append(stroke(f"M{sx:.1f} {sy:.1f}L{ex:.1f} {ey:.1f}", dark(roof, 0.2), 2.2))
    return [block(x, y, left, right, height, wall), back, end, front, lines, shine(f"M{px} {py}L{qx} {qy}", 4, 0.5)]


def facade(x, y, side, along, up, *parts):
    """Parts flat on the "left" or "right" wall of a box fronted at (x, y): `along` the wall, `up` from its foot."""
    sign = -1 if side == "left" else 1
    return on_wall(x + sign * along, y - along * SLOPE - up, side, *parts)


def panes(x, y, side, spots, w=16, h=22, frame=BARK):
    """Windows on a wall of a box, at (along, up) spots."""
    return [facade(x, y, side, a, z, window(0, 0, w, h, frame=frame)) for a, z in spots]


def wall_at(x, y, left, right, a, b, z):
    """The board point of a box's corner (a along its left wall, b along its right, z up) from its front corner."""
    return (x + b - a, y - SLOPE * (a + b) - z)


def sparkles(*spots):
    return [sparkle(x, y, r) for x, y, r in spots]


# The alpaca's world

VIOLET = "#a468ea"
PUMPKIN = "#f7932e"
WOOL = "#fdf3e1"
BLANKET = "#f0537a"
MEADOW = "#74cc4e"
PLASTER = "#fbe9c8"
SEED = "#fff4d6"
DRY = "#b9915a"


def violet(x=0, y=0, r=32):
    return place(x, y, leaf(0, 10, r * 1.6, -72), leaf(0, 10, r * 1.6, 72), flower(0, -r * 0.7, r, VIOLET))


def petal_roof(x, y, r, height, colour=VIOLET):
    """A violet's bell hung upside down."""
    return place(x, y,
                 path(f"M{-r} 0C{-r * .7} {-height * .3} {-r * .7} {-height} 0 {-height}"
                      f"C{r * .7} {-height} {r * .7} {-height * .3} {r} 0"
                      f"q{-r * .2} {r * .26} {-r * .56} {r * .12}q{-r * .44} {r * .32} {-r * .88} 0"
                      f"q{-r * .36} {r * .14} {-r * .56} {-r * .12}z", colour),
                 [stroke(f"M0 {-height}Q{side * r * .4} {-height * .6} {side * r * .44} {r * .12}", dark(colour, 0.3),
                         2.5)
                  for side in (-1, 1)],
                 shine(f"M{-r * .56} {-height * .42}Q{-r * .48} {-height * .74} {-r * .26} {-height * .84}"),
                 leaf(0, -height, r * 0.45, -65), leaf(0, -height, r * 0.45, 65))


# Producers: grass that grows into a flowering tussock


def grass():
    return [shadow(40), [blade(x, 8, h, b) for x, h, b in ((-18, 34, -12), (16, 36, 12), (-6, 52, -6), (6, 46, 8))],
            blade(0, 10, 30, 2, light(MEADOW, 0.1))]


def tuft(r, height, rows=3):
    """A dense clump of blades: darker rows behind, each row in front shorter and paler."""
    layers = []
    for row in range(rows):
        colour = mix(dark(MEADOW, 0.12), light(MEADOW, 0.2), row / max(rows - 1, 1))
        count = 7 - row
        for i in range(count):
            t = (i + .5) / count * 2 - 1  # -1 at the left, 1 at the right
            layers.append(blade(t * r * (1 - row * .15), 8 + row * 4, height * (1 - row * .22) * (1 - abs(t) * .35),
                                t * r * .55, colour, 9 - row))
    return layers


def tussock():
    return [shadow(62), tuft(56, 96), shine("M-20-40q2-18 8-30", 3.5, 0.55)]


def flowery_tussock():
    heads = ((-46, -84, 15, VIOLET), (44, -92, 15, "#ffe05a"), (-4, -130, 17, VIOLET), (20, -108, 12, "#ff86b4"),
             (-26, -112, 11, "#ffffff"))
    return [shadow(76), tuft(70, 118, 2),
            [stem(f"M{x * .5} 0Q{x * .8} {y * .5} {x} {y}", "#4fa53a", 2.5) for x, y, _, _ in heads],
            [flower(x, y, r, c) for x, y, r, c in heads], tuft(60, 70, 2)[-5:], shine("M-24-44q2-18 8-30", 3.5, 0.55)]


# Keys


def key(bow, length=70, colour=GOLD):
    """A key lying at a slant with `bow` drawn round its end."""
    return place(-4, -12, stem(f"M0 0H{length}", colour, 7),
                 path(f"M{length - 20} 2v14h8v-8h6v12h8v-18z", colour, width=3), bow, rotate=-12)


def flower_key():
    bow = [around_petals(0, 0, 24, VIOLET), circle(0, 0, 11, GOLD), circle(0, 0, 5, fill=mix(VIOLET, WHITE, 0.4))]
    return [shadow(44), place(-34, 8, key(bow, 62), scale=1.35)]


def around_petals(x, y, r, colour, petals=5):
    return place(x, y, around(petals, ellipse(0, -r * 0.62, r * 0.42, r * 0.5, colour, width=3)))


def wing(x, y, size, colour=WHITE, flip=False, rotate=0):
    """A small feathered wing reaching up and out to the right."""
    d = "M0 0C10-4 22-18 34-30C36-20 34-12 28-6C34-6 36 0 32 6C26 12 12 12 0 8z"
    return place(x, y, path(d, colour, line=dark(mix(colour, "#8fb8ff", 0.4), 0.3), width=3),
                 stroke("M8 2Q18-2 28-8M8 6Q18 6 26 4", dark(mix(colour, "#8fb8ff", 0.4), 0.15), 1.8),
                 scale=size, flip=flip, rotate=rotate)


def magic_key():
    heart = "M0 16C-22 2-26-14-14-20C-6-24 0-16 0-12C0-16 6-24 14-20C26-14 22 2 0 16z"
    bow = [wing(-14, -2, 1.1, flip=True, rotate=20), wing(14, -2, 1.1, rotate=-20), path(heart, GOLD, width=3.5),
           gem(0, -2, 9, "#ff5fa2")]
    return [shadow(44), glow(0, -30, 70, "#fff1a8", 0.6), place(-44, 8, key(bow, 84, "#ffc21f"), scale=1.3),
            sparkles((46, -96, 9), (-50, -26, 7), (58, -34, 6))]


# Houses: from a violet to a villa


def violet_cluster():
    return [shadow(62), violet(-28, 0, 26), violet(28, 2, 26), violet(0, -24, 28), leaf(-4, 12, 30, -100),
            leaf(4, 12, 30, 100)]


def violet_hut():
    return [shadow(62), drum(0, 8, 44, 56, PLASTER), door(-12, 24), window(24, 0, 14, 19), petal_roof(0, -42, 66, 70)]


def violet_house():
    x, y = 4, 36
    return [shadow(84, 14), gable(x, y, 96, 74, 58, 54, PLASTER, VIOLET)[:1],
            facade(x, y, "left", 62, 0, door(0, 0, 26, 40)), panes(x, y, "left", ((24, 20),)),
            panes(x, y, "right", ((38, 22),)),
            gable(x, y, 96, 74, 58, 54, PLASTER, VIOLET)[1:],
            place(*wall_at(x, y, 96, 74, -8, 37, 116), leaf(0, 0, 22, -60), leaf(0, 0, 22, 60),
                  flower(0, -6, 14, VIOLET)),
            violet(-86, 30, 16), violet(74, 36, 14)]


def violet_mansion():
    x, y = -6, 44
    house = gable(x, y, 100, 80, 104, 56, PLASTER, VIOLET)
    return [shadow(96, 16), house[:1],
            facade(x, y, "left", 60, 0, door(0, 0, 28, 44)),
            panes(x, y, "left", ((26, 22), (26, 68), (62, 68), (90, 22))),
            panes(x, y, "right", ((40, 30), (40, 70)), 18, 26),
            house[1:], drum(74, 10, 28, 110, PLASTER), window(74, -54, 14, 20), window(74, -8, 12, 18),
            petal_roof(74, -104, 42, 58),
            violet(-92, 40, 16), violet(100, 24, 14)]


def violet_villa():
    main = gable(-10, 92, 170, 120, 120, 84, PLASTER, VIOLET)
    towers = [(-170, 0, 40, 170), (150, -6, 40, 180), (10, -150, 34, 150)]
    return [shadow(210, 30),
            [[drum(x, y, r, h, PLASTER), window(x, y - h * .55, 16, 24), petal_roof(x, y - h + 10, r * 1.5, r * 1.9),
              flag(x, y - h - r * 1.7, "#ffe05a", 34)] for x, y, r, h in towers[2:]],
            main[:1],
            facade(-10, 92, "left", 82, 0, door(0, 0, 44, 66)),
            panes(-10, 92, "left", ((30, 28), (136, 28), (30, 78), (82, 80), (136, 78)), 20, 30),
            panes(-10, 92, "right", ((40, 30), (84, 30), (40, 78), (84, 78)), 22, 30),
            main[1:],
            [[drum(x, y, r, h, PLASTER), window(x, y - h * .55, 16, 24), petal_roof(x, y - h + 10, r * 1.5, r * 1.9),
              flag(x, y - h - r * 1.7, "#ffe05a", 34)] for x, y, r, h in towers[:2]],
            stairs(-92, 42, 50, 3, "#e8d2b0"),
            [violet(x, y, 22) for x, y in ((-210, 40), (200, 50), (-40, 120), (60, 118))],
            [flower(x, y, 12, c) for x, y, c in ((-150, 96, "#ffe05a"), (130, 104, "#ff86b4"), (-230, 8, "#ffffff"))]]


# The pumpkin patch: seed, seedling, flower, ripe, harvested, withered


def pumpkin_leaf(x, y, size, rotate=0, colour=MEADOW):
    d = ("M0 0C-10-4-26-8-30-20C-36-22-38-32-30-38C-30-48-18-52-12-46C-8-56 8-56 12-46C18-52 30-48 30-38"
         "C38-32 36-22 30-20C26-8 10-4 0 0z")
    return place(x, y, path(d, colour, width=3.5), stroke("M0-4V-40M0-20L-18-34M0-20L18-34", dark(colour, 0.25), 2),
                 scale=size, rotate=rotate)


def vine(d, colour="#5aa83c"):
    return stem(d, colour, 4)


def tendril(x, y, size=1):
    return place(x, y, stroke("M0 0q8-6 4-12q-6-4-8 2q0 6 6 4", "#4b9a31", 2.5), scale=size)


def pumpkin_flower(x, y, r):
    return place(x, y, star(0, 0, r, "#ffcf2e", points=5, waist=0.62, width=3),
                 star(0, 0, r * .45, "#ff9a1e", points=5, waist=0.6, width=2), circle(0, 0, r * .2, fill="#fff3a0"))


def pumpkin(x=0, y=0, size=1, colour=PUMPKIN, stalk="#5aa83c"):
    return place(x, y, path("M-3-42q0-14 12-18l6 8q-8 4-7 12z", stalk),
                 [ellipse(dx, -12, 25, 29, colour) for dx in (-24, 24)], ellipse(0, -11, 22, 32, colour),
                 shine("M-10-30q-4 6-4 14"), scale=size)


def patch_leaves(spread=1.0, colour=MEADOW):
    spots = ((-50, 4, 1.0, -50), (48, 6, 1.0, 55), (-14, -8, 1.15, -12), (22, -4, 1.05, 18))
    return [vine("M-66 14Q-20 0 10 10Q40 20 66 6"),
            [pumpkin_leaf(x * spread, y, s * .9, r, colour) for x, y, s, r in spots]]


def pumpkin_seed():
    seed = "M0-30C12-30 16-12 14 0C12 8-12 8-14 0C-16-12-12-30 0-30z"
    return [shadow(40), mound(40), place(0, -2, path(seed, SEED, width=3.5), stroke("M0-24V-2", dark(SEED, 0.2), 2),
                                         shine("M-7-18q0-6 4-8", 3, 0.8), rotate=18)]


def pumpkin_seedling():
    return [shadow(42), mound(42), sprout(0, -4, 38, MEADOW, 30, ((-62, 1), (62, 1), (8, 0.7))), tendril(10, -32)]


def pumpkin_bloom():
    return [shadow(60), mound(44), vine("M0 0Q-6-30 -2-60"), pumpkin_leaf(-26, -18, 0.9, -40),
            pumpkin_leaf(26, -14, 0.9, 44),
            pumpkin_leaf(0, -46, 0.75, 0), tendril(16, -60, 1.2), pumpkin_flower(-2, -84, 24)]


def pumpkin_patch():
    return [shadow(80, 14), patch_leaves(), pumpkin(-42, 26, 0.8), pumpkin(36, 30, 0.9), pumpkin(-2, 8, 0.7),
            pumpkin_flower(56, -30, 13)]


def pumpkin_regrowing():
    return [shadow(80, 14), patch_leaves(),
            [pumpkin(x, y, s, "#a6d44a") for x, y, s in ((-36, 24, 0.4), (30, 26, 0.45))],
            pumpkin_flower(-4, -34, 18), pumpkin_flower(50, -20, 12), tendril(-60, -6, 1.2)]


def pumpkin_withered():
    return [shadow(72, 14), vine("M-66 14Q-20 4 10 12Q40 20 66 8", DRY),
            [pumpkin_leaf(x, y, s, r, DRY)
             for x, y, s, r in ((-44, 10, 0.8, -110), (40, 12, 0.75, 120), (-4, 4, 0.7, 170))],
            stem("M2 6Q0-20 12-34", DRY, 3), pumpkin_leaf(12, -34, 0.5, 150, "#a78152")]


# The alpaca


def alpaca_head(sleepy=False):
    """The head about its middle: pointed ears, a curly topknot and a pale muzzle."""
    edge = {"line": ink(WOOL), "width": 4}
    return [path("M-29-22q-12-30 0-40 16 12 16 36zM15-26q0-26 16-36 12 12 0 42z", fill=lit(mix(WOOL, "#f2d9b8")),
                 **edge),
            path("M-25-30q-4-14 2-24 8 8 8 22zM20-32q2-14 10-22 5 10-2 24z", fill="#ffc9cf"),
            ellipse(0, 0, 41, 35, WOOL, **edge),
            path("M-29-22q-4-18 14-18 8-14 22-4 20-4 20 18-6 12-18 6-10 10-20 0-12 6-18-2z", fill=light(WOOL, 0.6),
                 **edge),
            ellipse(-3, 15, 16, 13, fill="#f9e2c4"), face(-3, -1, 19, 1.05, sleepy, None),
            stroke("M-7 9l4 3 4-3m-4 3v5m-7 1q4 4 7-1 3 5 7 1", MOUTH, 2.5), shine("M-32 4q-2-12 6-20", 3, 0.6)]


def alpaca_figure():
    edge = {"line": ink(WOOL), "width": 4}
    return [shadow(56, 10),
            path("M-6-30v28q8 7 16 0v-28M34-30v26q8 7 16 0v-26", fill=dark(WOOL, 0.1), **edge),
            path("M-30-30V4q9 8 18 0v-34M16-30V6q9 8 18 0v-36", fill=light(WOOL, 0.1), **edge),
            path("M-40-104q-12 18-4 34-8 20 6 34 6 20 28 14 16 10 30 0 24 4 30-14 16-10 10-26 16-6 8-18-8-8-16 0"
                 "-12-12-28-6-10-4-16-2 4-14-4-24z", WOOL, **edge),
            path("M2-84q18-8 36 0v28q-18 10-36 0z", BLANKET), stroke("M6-66l7 5 7-5 7 5 7-5", "#ffe05a", 3),
            shine("M-38-60q-2-14 4-24", 3.5, 0.5), place(-21, -128, alpaca_head())]


def alpaca_portrait():
    return portrait("#c9a4ff", blob([(-36, 60, 30), (0, 50, 26), (40, 62, 32)], WOOL), alpaca_head(), x=4, y=16,
                    scale=1.25)


PICTURES = [
    *theme(1, "Alpaca", producers=("Grass", [grass(), tussock(), flowery_tussock()]),
           keys=("Magickey", [flower_key(), magic_key()]),
           houses=("Violet", [[shadow(46), violet()], violet_cluster(), violet_hut(), violet_house(), violet_mansion(),
                              violet_villa()]),
           trees=("Paddy", [pumpkin_seed(), pumpkin_seedling(), pumpkin_bloom(), pumpkin_patch(), pumpkin_regrowing(),
                            pumpkin_withered()]),
           food=[shadow(), pumpkin()]),
    *animal(1, "Alpaca", alpaca_figure(), alpaca_portrait()),
]
