"""The dinosaur's valley: black basalt, glowing lava, warm sandstone, ferns and amber."""

from ..draw import (WHITE, around, blob, circle, clip, dark, ellipse, glow, ink, light, mirrored, mix, path, place,
                    poly, shadow, shine, sparkle, stem, stroke, vertical)
from ..parts import GOLD, SLOPE, SOIL, arch, ball, block, cone, dome, door, drum, flag, gem, leaf, on_wall, window
from ..picture import Picture, theme

# Parts that any animal's world can use: faces, portraits, soil and sprouts.

EYE = "#3c2616"
BLUSH = "#ffb0a8"


def eye(x, y, size=1, wink=False):
    if wink:
        return stroke(f"M{x - 6 * size} {y}q{6 * size} {-6 * size} {12 * size} 0", EYE, 3 * size)
    return [ellipse(x, y, 5.5 * size, 7 * size, fill=EYE), circle(x - 2 * size, y - 3 * size, 2.2 * size, fill=WHITE)]


def face(x, y, spread=18, size=1, blush=True, mouth="smile", wink=False):
    """Two eyes, pink cheeks and a small mouth, centred on (x, y)."""
    s = size
    mouths = {"smile": f"M{x - 5 * s} {y + 9 * s}q{5 * s} {5 * s} {10 * s} 0",
              "cat": f"M{x - 7 * s} {y + 9 * s}q{3.5 * s} {4 * s} {7 * s} 0q{3.5 * s} {4 * s} {7 * s} 0",
              "open": None}
    return [eye(x - spread, y, s), eye(x + spread, y, s, wink),
            [ellipse(x + side * (spread + 7 * s), y + 11 * s, 6 * s, 3.8 * s, fill=BLUSH) for side in (-1, 1)]
            if blush else None,
            stroke(mouths[mouth], "#5b3a20", 2.5 * s) if mouths[mouth] else
            path(f"M{x - 6 * s} {y + 8 * s}h{12 * s}q0 {8 * s} {-6 * s} {8 * s}q{-6 * s} 0 {-6 * s} {-8 * s}z",
                 fill="#c8405a", line="#5b3a20", width=2.2 * s)]


def portrait(colour, *head, x=0, y=0, scale=1):
    """A round frame of `colour` with a head in it, for dialogs and speech boxes; 160 across."""
    disc = "M-72 0a72 72 0 1 0 144 0a72 72 0 1 0-144 0z"
    return [circle(0, 0, 76, fill=ink(colour)), circle(0, 0, 72, fill=vertical(light(colour, 0.5), colour)),
            clip(disc, place(x, y, *head, scale=scale)),
            circle(0, 0, 72, line=WHITE, width=5, opacity=0.9)]


def animal(index, name, figure, head):
    """An animal's board and dialog picture, which are one, and its head."""
    return [Picture((f"merge/images/atlas/{index}/{name}.png", f"merge/images/atlas_ui/{index}/UI_pic_{name}.png"),
                    figure),
            Picture((f"merge/images/atlas_ui/{index}/UI_pic_{name}_Head.png",), head, (-80, -80, 160, 160),
                    tight=False)]


def mound(rx=40, colour=SOIL, y=6):
    """A heap of fresh earth."""
    return path(f"M{-rx} {y}C{-rx * .8} {y - rx * .5} {rx * .8} {y - rx * .5} {rx} {y}C{rx * .5} {y + rx * .2}"
                f" {-rx * .5} {y + rx * .2} {-rx} {y}z", colour, width=3.5)


def sprout(x, y, height, colour="#5fbf4a", spread=34, leaves=2):
    """A stalk with leaves at its top."""
    tips = [(-spread - 20, height * 0.5), (spread + 20, height * 0.5), (-10, height * 0.8), (10, height * 0.8)]
    return place(x, y, stem(f"M0 0Q-4 {-height * .5} 0 {-height}", dark(colour, 0.1), 4),
                 [leaf(0, -height, length, angle, colour) for angle, length in tips[:leaves]])


def bud(colour, *top, height=30, soil=SOIL):
    """A tree's first level: a mound, a sturdy stalk, two broad leaves and, on top, a taste of what it will bear."""
    return [shadow(46), mound(46, soil), stem(f"M0 4Q-5 {-height * .5} 0 {-height}", dark(colour, 0.1), 5),
            leaf(-2, -height * .3, 40, -66, colour, 0.48), leaf(2, -height * .38, 36, 62, colour, 0.48),
            place(0, -height, *top)]


def regrowth(spots, colour="#f0fbb4", glints=(), left=()):
    """What marks a harvested tree growing back: what was `left` of its crop, pale fresh buds and sparkles of growth."""
    return [left, [place(x, y, leaf(0, 0, 18, 34, "#8fd14f", 0.5), ball(0, 0, 7, colour)) for x, y in spots],
            [[glow(x, y, r * 1.6, "#fff6b0", 0.6), sparkle(x, y, r)] for x, y, r in glints]]


def pitched_house(y, w, d, h, wall, roof, rise):
    """A box along the cell edges, its front corner at (0, y), under a roof whose ridge runs to the left."""
    front, left, right = (0, y - h), (-w, y - w * SLOPE - h), (d, y - d * SLOPE - h)
    ridge_back = (-w + d / 2, y - (w + d / 2) * SLOPE - h - rise)
    ridge_front = (d / 2, y - d / 2 * SLOPE - h - rise)
    return [block(0, y, w, d, h, wall), poly([left, ridge_back, ridge_front, front], roof),
            poly([front, ridge_front, right], fill=dark(roof, 0.12), line=ink(roof), width=3.5),
            shine(f"M{left[0] + 12} {left[1] - 8}L{ridge_back[0] + 8} {ridge_back[1] + 8}", 3.5, 0.5)]


# The dinosaur's world

BASALT = "#6b5f78"
ROCK = "#8c7a6e"
LAVA = "#ff6a1f"
HOT = "#ffd23f"
SAND = "#e6b878"
FERN = "#5cb84a"
AMBER = "#ffa92a"
HONEY = "#ffd14a"
GREEN = "#86d35a"
PLATE = "#ff9b3d"
BELLY = "#fff0b8"
BREAD = "#e59a45"
TRUNK = "#a8703e"


def boulder(x, y, w, h, colour=BASALT, tilt=0, glowing=False):
    """A lumpy stone resting on (x, y)."""
    d = (f"M{-w} 0C{-w * 1.05} {-h * .6} {-w * .7} {-h} {-w * .1} {-h}C{w * .55} {-h * 1.02} {w} {-h * .7} {w} "
         f"{-h * .3}C{w} {h * .05} {w * .6} {h * .12} 0 {h * .12}C{-w * .6} {h * .12} {-w * .98} {h * .08} {-w} 0z")
    cracks = stroke(f"M{-w * .2} {-h * .1}l{w * .2} {-h * .35}l{-w * .05} {-h * .3}M{w * .04} {-h * .45}l{w * .35}"
                    f" {-h * .1}", HOT, 3) if glowing else None
    return place(x, y, path(d, colour), cracks,
                 shine(f"M{-w * .7} {-h * .45}Q{-w * .6} {-h * .85} {-w * .2} {-h * .88}", 3.5, 0.55), rotate=tilt)


def lava(x, y, rx, ry):
    return [ellipse(x, y, rx, ry, fill=vertical(HOT, LAVA), line=dark(LAVA, 0.3), width=3),
            ellipse(x - rx * .25, y - ry * .2, rx * .35, ry * .3, fill=light(HOT, 0.6), opacity=0.8)]


def puff(x, y, r, colour="#e8e2ee"):
    return blob([(x - r, y, r * .8), (x, y - r * .5, r), (x + r, y - r * .1, r * .85),
                 (x + r * .2, y + r * .3, r * .8)],
                colour)


def volcano(r, h, crater, colour=ROCK):
    d = (f"M{-r} 0C{-r * .55} {-h * .15} {-crater * 1.4} {-h * .75} {-crater} {-h}L{crater} {-h}"
         f"C{crater * 1.4} {-h * .75} {r * .55} {-h * .15} {r} 0C{r * .5} {r * .3} {-r * .5} {r * .3} {-r} 0z")
    return [path(d, colour),
            shine(f"M{-crater - 4} {-h * .86}Q{-crater * 1.3 - 4} {-h * .5} {-r * .42} {-h * .16}", 4, 0.45)]


def volcanic_pool():
    return [shadow(70, 12), [boulder(x, y, w, h, ROCK, t) for x, y, w, h, t in
                             ((-48, 4, 22, 20, -8), (50, 2, 20, 22, 10), (-24, 24, 20, 16, 0), (28, 24, 22, 16, 4))],
            lava(0, 4, 50, 22), ellipse(18, 0, 6, 4, fill=light(HOT, 0.5), line=dark(LAVA, 0.2), width=2),
            [boulder(x, y, w, h, ROCK, t)
             for x, y, w, h, t in ((-56, 22, 18, 18, -6), (4, 34, 20, 14, 0), (58, 20, 16, 18, 6))],
            puff(-10, -40, 12), puff(16, -64, 9)]


def extinct_volcano():
    return [shadow(74, 12), volcano(76, 110, 22, ROCK), ellipse(0, -110, 22, 8, fill=dark(ROCK, 0.4)),
            [leaf(x, y, 26, a, FERN)
             for x, y, a in ((-52, 2, -50), (-46, 4, -10), (48, 4, 40), (54, 2, 70), (8, 14, 15))],
            boulder(-64, 16, 14, 12, BASALT), boulder(60, 18, 12, 10, BASALT)]


def active_volcano():
    streams = [path(d, fill=vertical(HOT, LAVA), line=dark(LAVA, 0.25), width=3) for d in (
        "M-14-140q-6 30-26 60q-10 18-4 40q6 8 10-2q-4-20 8-36q16-28 22-62z",
        "M8-140q8 40 30 70q12 20 8 44q-8 6-10-4q0-18-12-34q-18-30-26-76z")]
    return [shadow(84, 12), puff(-6, -196, 22, "#c9bfcf"), puff(30, -222, 16, "#ddd5e2"),
            volcano(86, 140, 26, BASALT), streams,
            ellipse(0, -140, 26, 9, fill=vertical(HOT, LAVA), line=dark(LAVA, 0.3)), glow(0, -150, 46, HOT, 0.5),
            [ball(x, y, r, LAVA) for x, y, r in ((-40, -176, 7), (36, -168, 6), (8, -188, 5))],
            boulder(-70, 16, 16, 12, ROCK), boulder(70, 14, 14, 12, ROCK)]


# Amber keys


def drop(x, y, r, colour=AMBER, rotate=0):
    """A teardrop of resin, point up."""
    return place(x, y, path(f"M0 {-r * 1.7}C{r * .5} {-r * .9} {r} {-r * .5} {r} 0A{r} {r} 0 0 1 {-r} 0"
                            f"C{-r} {-r * .5} {-r * .5} {-r * .9} 0 {-r * 1.7}z", colour, width=min(3.5, r / 4)),
                 shine(f"M{-r * .55} {-r * .15}Q{-r * .5} {-r * .6} {-r * .2} {-r * .95}", max(2, r / 7), 0.75),
                 rotate=rotate)


def lump(x, y, w, h, colour=AMBER, rotate=0):
    d = (f"M{-w} {h * .1}C{-w * 1.1} {-h * .5} {-w * .5} {-h} {w * .05} {-h}C{w * .7} {-h} {w * 1.05} {-h * .5} {w}"
         f" {0}C{w * .95} {h * .6} {w * .3} {h * .75} {-w * .2} {h * .7}C{-w * .8} {h * .65} {-w * .95} {h * .4} {-w}"
         f" {h * .1}z")
    return place(x, y, path(d, colour), rotate=rotate)


def mosquito(x, y, s=1):
    """An insect caught in resin long ago."""
    body = "#6a2e08"
    return place(x, y, [stroke(f"M{dx} 2q{dx * .5} 4 {dx * 1.2} 10", body, 1.8, 0.7) for dx in (-6, -1, 4)],
                 [ellipse(dx, -8, 9, 4, fill=light(HONEY, 0.7), line=body, width=1.4, opacity=0.8) for dx in (-6, 6)],
                 ellipse(2, 0, 11, 4.5, fill=body, opacity=0.75), circle(-11, -1, 4, fill=body, opacity=0.75), scale=s)


def fern(x, y, s=1, colour="#8a4d12"):
    return place(x, y, stroke("M0 14Q2 0-2-16", colour, 2, 0.6),
                 [stroke(f"M{-1 if i % 2 else 1} {12 - i * 5}l{-8 if i % 2 else 8} -4", colour, 2, 0.6)
                  for i in range(6)],
                 scale=s)


def small_amber():
    return [shadow(34), drop(0, 0, 28), sparkle(24, -40, 7)]


def yellow_amber():
    return [shadow(48), drop(2, -26, 14, HONEY), lump(-20, -12, 30, 26, HONEY, -12), lump(22, -8, 26, 22, HONEY, 14),
            shine("M-36-22q4-10 14-12", 3.5, 0.8)]


def ordinary_amber():
    return [shadow(44), place(0, 12, lump(0, -30, 40, 32, AMBER), mosquito(2, -30, 1.4),
                              shine("M-28-40q6-14 20-18", 4, 0.8))]


def delicate_amber():
    oval = "M0-80C26-80 34-50 34-32C34-8 18 0 0 0C-18 0-34-8-34-32C-34-50-26-80 0-80z"
    return [shadow(36), path(oval, fill=vertical(light(AMBER, 0.3), dark(AMBER, 0.1)), line=ink(AMBER)),
            path("M0-70C18-70 24-48 24-34C24-16 12-10 0-10C-12-10-24-16-24-34C-24-48-18-70 0-70z",
                 fill=light(HONEY, 0.2), line=dark(AMBER, 0.1), width=2, opacity=0.7),
            fern(0, -40, 1.5), shine("M-22-44q2-18 14-26", 4, 0.85), sparkle(26, -72, 9), sparkle(-30, -8, 6)]


def crystal(x, y, w, h, colour=AMBER, rotate=0):
    return place(x, y, poly([(-w, 0), (-w, -h), (0, -h - w * 1.1), (w, -h), (w, 0)], colour, width=3),
                 poly([(0, 0), (0, -h - w * 1.1), (w, -h), (w, 0)], fill=dark(colour, 0.12)),
                 stroke(f"M{-w * .45} {-h * .2}V{-h * .9}", light(colour, 0.8), 2.5, 0.8), rotate=rotate)


def amber_stone():
    return [shadow(52), boulder(0, 4, 50, 40, BASALT), crystal(-18, -26, 10, 26, AMBER, -22),
            crystal(6, -32, 13, 36, AMBER, 4), crystal(28, -22, 8, 18, HONEY, 28)]


def amber_gem():
    return [shadow(40), gem(0, -40, 40, AMBER), sparkle(34, -74, 10), sparkle(-40, -24, 6)]


def amber_jewel():
    chain = stroke("M-34-92Q0-138 34-92", GOLD, 4)
    return [shadow(40), chain, [ball(x, y, 4.5, GOLD) for x, y in ((-34, -92), (34, -92), (-22, -112), (22, -112))],
            circle(0, -94, 9, line=dark(GOLD, 0.3), width=7), circle(0, -94, 9, line=GOLD, width=3.5),
            ellipse(0, -46, 36, 42, fill=vertical(light(GOLD, 0.3), dark(GOLD, 0.2)), line=dark(GOLD, 0.45)),
            [ball(30 * dx, -46 + 36 * dy, 4, light(GOLD, 0.2)) for dx, dy in ((-1, 0), (1, 0), (0, 1))],
            ellipse(0, -46, 24, 30, AMBER), shine("M-14-60q4-10 12-12", 4, 0.8), sparkle(28, -84, 8)]


def marine_amber():
    """An ammonite of sea amber on a splash of water."""
    sea = "#3fc3c9"
    spiral = "M0-40m-30 0a30 30 0 1 1 30 30a21 21 0 1 1 21-21a13 13 0 1 1-13-13a6 6 0 1 1 6 6"
    return [shadow(50), path("M-50 2q8-12 18-4q8-12 20-2q10-10 22 0q12-10 22 2q10-6 18 4q-50 16-100 0z", sea),
            circle(0, -40, 40, fill=vertical(light(AMBER, 0.3), mix(AMBER, sea, 0.25)), line=ink(AMBER)),
            stroke(spiral, dark(AMBER, 0.35), 3),
            [stroke(f"M{x} {y}l{dx} {dy}", dark(AMBER, 0.3), 2.5)
             for x, y, dx, dy in ((0, -79, 0, 9), (38, -40, -9, 0), (0, -1, 0, -9), (-27, -67, 6, 6))],
            ball(34, -8, 8, "#f4eefc"), [circle(x, y, r, fill=light(sea, 0.6), line=dark(sea, 0.2), width=2)
                                          for x, y, r in ((46, -72, 6), (54, -56, 4), (-46, -78, 5))],
            shine("M-28-56q6-14 18-18", 4, 0.8)]


def dragon_amber():
    """An amber dragon's eye held in a golden claw."""
    talon = path("M-14-16C-46-28-54-66-34-96C-40-66-30-42-2-30z", GOLD, width=3)
    return [shadow(44), glow(0, -62, 64, HOT, 0.6), path("M-34 6h68l-8-16h-52z", BASALT),
            circle(0, -62, 38, fill=vertical(light(AMBER, 0.2), dark(LAVA, 0.1)), line=ink(LAVA)),
            ellipse(0, -62, 20, 26, fill=HOT, opacity=0.5),
            path("M0-86C8-74 8-50 0-38C-8-50-8-74 0-86z", fill="#5a1a06"),
            mirrored(talon), path("M-6-14C-8-30-4-40 0-44C4-40 8-30 6-14z", GOLD, width=3),
            path("M-22-4h44l-4-16h-36z", GOLD, width=3),
            shine("M-22-74q6-14 18-18", 4.5, 0.85), sparkle(38, -104, 11), sparkle(-46, -98, 7)]


# Homes, from a stone to the castle


def cave(r, h, colour=ROCK, door_w=40, door_h=46):
    d = (f"M{-r} 0C{-r} {-h * .75} {-r * .5} {-h} 0 {-h}C{r * .5} {-h} {r} {-h * .75} {r} 0"
         f"C{r * .5} {h * .2} {-r * .5} {h * .2} {-r} 0z")
    return [path(d, colour),
            path(arch(door_w, door_h), fill=vertical("#2a1e2e", "#4a3640"), line=dark(colour, 0.45), width=3.5),
            shine(f"M{-r * .7} {-h * .4}Q{-r * .6} {-h * .8} {-r * .2} {-h * .9}", 4, 0.5)]


def torch(x, y, h=36):
    return [stem(f"M{x} {y}V{y - h}", TRUNK, 4), path(f"M{x} {y - h - 26}q12 12 7 22q-7 6-14 0q-5-10 7-22z",
                                                      fill=vertical(HOT, LAVA), line=dark(LAVA, 0.3), width=2.5)]


def tusk(x, y, size, side):
    return place(x, y, path("M0 0C-4-30 6-58 30-70C16-54 12-30 16 0z", "#fff4dc", width=3.5), flip=side < 0, scale=size)


def thatch(x, y, r, h, colour="#9bc24a"):
    """A roof of fern fronds."""
    return place(x, y, cone(0, 0, r, h, colour),
                 [stroke(f"M{i * r / 3.5} {-h * .08}Q{i * r / 7} {-h * .5} 0 {-h * .92}", dark(colour, 0.25), 2.5)
                  for i in (-2, -1, 1, 2)])


def volcanic_rock():
    """One fresh basalt rock, still warm: a craggy top, gas pores, and lava glowing through a crack."""
    crag = ("M-40 2C-44 -14 -36 -30 -24 -38L-14 -50L-2 -44L10 -54C22 -50 34 -40 38 -26C44 -12 42 0 36 4"
            "C20 10 -24 10 -40 2z")
    crack = "M-14 -4l8 -14l-6 -10l10 -12M-6 -18l14 -6l8 -12"
    pores = [ellipse(x, y, r, r * .75, fill=dark(BASALT, 0.35), line=None) for x, y, r in
             ((20, -30, 3.2), (26, -18, 2.4), (-26, -22, 2.8), (-20, -10, 2), (14, -8, 2.2), (-30, -30, 1.8))]
    return [shadow(36), place(0, 0, path(crag, BASALT),
                              stroke("M-24 -38L-14 -30L-2 -44M-14 -30L-10 -16", dark(BASALT, 0.2), 2.5, 0.7),
                              pores, stroke(crack, LAVA, 4.5), stroke(crack, HOT, 1.8),
                              shine("M-32 -16C-32 -26 -26 -34 -18 -40", 4, 0.55), scale=0.85)]


def volcanic_stone():
    """Three rocks piled, the top one cracked and glowing, sparks rising from it."""
    return [shadow(56), glow(2, -40, 34, LAVA, 0.4), boulder(-24, 4, 30, 30, BASALT, -6),
            boulder(28, 6, 26, 24, BASALT, 8), boulder(2, -22, 28, 34, dark(BASALT, 0.05), 2, glowing=True),
            [ellipse(x, y, r, r * .75, fill=dark(BASALT, 0.35), line=None) for x, y, r in
             ((-34, -8, 2.6), (-18, -2, 2), (34, -4, 2.2), (20, 0, 1.8))],
            circle(-6, -66, 3, fill=HOT, line=None), circle(10, -76, 2.2, fill=LAVA, line=None),
            circle(0, -86, 1.6, fill=HOT, line=None)]


def simple_cave():
    return [shadow(62), place(0, 8, cave(62, 88, ROCK, 34, 40))]


def porch(w, h, roof=FERN):
    """Two poles and a lean-to of leaves before a door."""
    return [stem(f"M{-w} 0V{-h}M{w} 0V{-h}", TRUNK, 5),
            path(f"M{-w - 16} {-h + 6}Q0 {-h - 26} {w + 16} {-h + 6}Q0 {-h - 8} {-w - 16} {-h + 6}z", roof),
            [stroke(f"M{x} {-h - 4 + abs(x) * .1}l{x * .05} 10", dark(roof, 0.25), 2.5) for x in (-24, -8, 8, 24)]]


def primitive_cave():
    return [shadow(76), place(0, 10, cave(72, 106, ROCK, 40, 50)), place(0, 14, porch(30, 58)),
            torch(-58, 20), boulder(54, 22, 14, 12, BASALT), boulder(66, 12, 10, 10, BASALT)]


def priestess_cave():
    paint = "#b15fe0"
    beads = [[stroke(f"M{x}-46V-6", dark(paint, 0.3), 1.5),
              [circle(x, y, 2.6, fill=c) for y, c in ((-38, paint), (-26, HOT), (-14, paint))]]
             for x in (-14, -5, 4, 13)]
    return [shadow(78), place(0, 10, cave(78, 122, ROCK, 44, 56)), place(0, 10, beads),
            stroke("M-12-78q0-10 12-10t12 10q0 12-12 12t-12-12", paint, 4), circle(0, -78, 4, fill=paint),
            [crystal(x, y, w, h, paint, a) for x, y, w, h, a in ((-26, -100, 8, 16, -24), (0, -110, 11, 24, 0),
                                                                  (26, -98, 7, 14, 24))],
            stem("M58 26l8-30M74 26l-8-30", TRUNK, 3), path("M52-6h28l-4 10h-20z", BASALT),
            path("M66-36q12 12 7 22q-7 6-14 0q-5-10 7-22z", fill=vertical(HOT, LAVA), line=dark(LAVA, 0.3), width=2.5)]


def chief_cave():
    return [shadow(86), place(0, 10, cave(86, 134, ROCK, 48, 60)), tusk(-34, 12, 1.1, -1), tusk(34, 12, 1.1, 1),
            place(0, -134, path("M-26 6C-30-10-18-22 0-22S30-10 26 6z", "#fff4dc"),
                  circle(-10, -6, 5, fill="#4a3640"), circle(10, -6, 5, fill="#4a3640"),
                  [path(f"M{side * 20}-14C{side * 34}-26 {side * 40}-40 {side * 32}-52"
                        f"C{side * 30}-38 {side * 22}-28 {side * 12}-20z", "#fff4dc", width=3) for side in (-1, 1)]),
            flag(-68, -24, "#e84a3a", 44), torch(72, 22)]


def stone_wall(x, y, r, h, colour=SAND):
    """A round hut of stacked stones."""
    courses = [stroke(f"M{-r} {-h * f}A{r} {r * .4} 0 0 0 {r} {-h * f}", dark(colour, 0.25), 2.5) for f in (.33, .66)]
    joints = [stroke(f"M{px} {-h * f + r * .35 * (1 - (px / r) ** 2) ** .5}v{h * .33}", dark(colour, 0.25), 2.5)
              for f, row in ((.33, (-30, 8, 36)), (.66, (-14, 24))) for px in row if abs(px) < r]
    return place(x, y, drum(0, 0, r, h, colour), courses, joints)


def stone_house():
    return [shadow(66), stone_wall(0, 10, 50, 62), door(-8, 28, 26, 38, TRUNK), window(28, -8, 14, 18),
            thatch(0, -50, 70, 84)]


def exquisite_house():
    tiles = "#d8583e"
    return [shadow(84), block(0, 36, 60, 50, 46, SAND), on_wall(-30, 18, "left", door(0, 0, 24, 36, TRUNK)),
            on_wall(25, 21, "right", window(0, -10, 16, 20)),
            place(-1, 0, pitched_house(-19, 44, 36, 34, light(SAND, 0.15), tiles, 34)),
            on_wall(-22, -32, "left", window(0, -6, 12, 16)),
            [place(x, 30 + abs(x) * .2, path("M-9-12h18l-3 12h-12z", "#c96a3a", width=2.5), leaf(0, -12, 20, -30, FERN),
                   leaf(0, -12, 20, 30, FERN)) for x in (-66, 60)]]


def ziggurat(y, steps, colour):
    """Blocks of (size, height), each set on the middle of the one below; also gives the middle of the top."""
    parts, top = [], y
    for i, (size, height) in enumerate(steps):
        parts.append(block(0, top, size, size, height, colour))
        top -= height + (size - (steps[i + 1][0] if i + 1 < len(steps) else 0)) * SLOPE
    return parts, top


def priests_house():
    tiers, top = ziggurat(40, [(76, 30), (56, 28), (36, 26)], SAND)
    return [shadow(90), tiers, on_wall(-38, 17, "left", door(0, 0, 22, 26, TRUNK)),
            on_wall(38, 17, "right", window(0, -4, 12, 14)),
            path(f"M-14 {top + 6}h28l-4-14h-20z", BASALT),
            path(f"M0 {top - 40}q20 18 12 34q-12 8-24 0q-8-16 12-34z", fill=vertical(HOT, LAVA), line=dark(LAVA, 0.3),
                 width=3),
            glow(0, top - 20, 36, HOT, 0.4)]


def minaret(x, y, r, h, colour=SAND):
    return [drum(x, y, r, h, colour), dome(x, y - h, r * 1.1, r * 1.5, GOLD),
            stem(f"M{x} {y - h - r * 1.4}v-12", GOLD, 2)]


def emirates_palace():
    return [shadow(104), minaret(-74, 2, 14, 110), minaret(74, 2, 14, 110),
            block(0, 40, 80, 80, 56, light(SAND, 0.15)), on_wall(-40, 16, "left", door(0, 0, 26, 40, TRUNK)),
            on_wall(40, 16, "right", [window(-16, -12, 14, 20), window(16, -12, 14, 20)]),
            drum(0, -46, 42, 28, light(SAND, 0.1)), [window(x, -52, 10, 14) for x in (-22, 0, 22)],
            dome(0, -74, 50, 66, GOLD), stem("M0-138v-18", GOLD, 2), ball(0, -160, 6, GOLD)]


def dragon_gate(x, y):
    """A dragon's skull around a gate."""
    bone = "#fff0d2"
    return place(x, y, path("M-56 0C-60-60-34-96 0-96S60-60 56 0H30V-30a30 30 0 0 0-60 0V0z", bone),
                 path(arch(58, 66), fill=vertical("#3a1c22", "#6a2a1a"), line=dark(bone, 0.5), width=3.5),
                 glow(0, -20, 40, LAVA, 0.5),
                 [path(f"M{s * 30}-82C{s * 50}-110 {s * 70}-116 {s * 86}-112C{s * 66}-104 {s * 54}-92 {s * 44}-70z",
                       bone, width=3.5) for s in (-1, 1)],
                 [ellipse(s * 24, -64, 9, 11, fill="#3a1c22") for s in (-1, 1)],
                 [circle(s * 24, -64, 4, fill=HOT) for s in (-1, 1)],
                 [path(f"M{s * 30} 0l{-s * 4} -14l{-s * 6} 14z", bone, width=2.5) for s in (-1, 1)],
                 shine("M-40-40Q-40-72-16-86", 4, 0.5))


def horn(x, y, r, h, lean=1, colour="#fff0d2"):
    """A great curved horn standing on its root."""
    bands = [stroke(f"M{-r * (1 - f) + lean * r * .6 * f * f} {-h * f}"
                    f"q{r * (1 - f)} {r * .3 * (1 - f)} {2 * r * (1 - f)} 0", dark(colour, 0.25), 2.5)
             for f in (.25, .5, .72)]
    return place(x, y, path(f"M{-r} 0C{-r} {-h * .5} {lean * r * .2} {-h * .8} {lean * r * .9} {-h}"
                            f"C{lean * r * .4} {-h * .7} {r} {-h * .4} {r} 0A{r} {r * .4} 0 0 1 {-r} 0z", colour),
                 bands,
                 shine(f"M{-r * .6} {-h * .12}Q{-r * .6} {-h * .45} {-r * .1} {-h * .65}", 3.5, 0.6))


def spiky_tower(x, y, r, h, colour=BASALT, lean=1):
    return [drum(x, y, r, h, colour), ellipse(x, y - h, r + 6, (r + 6) * .4, fill=dark(colour, 0.15), line=ink(colour)),
            cone(x, y - h, r + 6, r * 2.6, "#d8583e"), flag(x, y - h - r * 2.6, HOT, 30)]


def ancient_dragon_castle():
    wall = BASALT
    return [shadow(200, 20), lava(0, 80, 130, 22),
            spiky_tower(-150, -10, 32, 150, lean=-1), spiky_tower(150, -10, 32, 150),
            block(0, 60, 150, 150, 90, wall), block(0, -60, 80, 80, 110, dark(wall, 0.05)),
            on_wall(-40, -135, "left", window(0, -20, 18, 28, "#ffb43a")),
            on_wall(40, -135, "right", window(0, -20, 18, 28, "#ffb43a")),
            horn(-66, -206, 14, 70, -1), horn(66, -206, 14, 70, 1), spiky_tower(0, -190, 38, 60, wall),
            spiky_tower(-76, 70, 26, 100, lean=-1), spiky_tower(76, 70, 26, 100),
            dragon_gate(0, 64), [crystal(x, y, 8, 16, AMBER) for x, y in ((-110, 60), (114, 58))]]


# Bread palms


def frond(x, y, length, angle, colour=FERN, droop=0.3):
    w, l = length * 0.22, length
    d = f"M0 0C{-w} {-l * .3} {-w * .8} {-l * .8} {l * droop} {-l}C{w * 1.2} {-l * .7} {w} {-l * .3} 0 0z"
    return place(x, y, path(d, colour, width=3.5), stroke(f"M0 {-l * .1}Q0 {-l * .6} {l * droop * .9} {-l * .95}",
                                                          dark(colour, 0.25), 2), rotate=angle)


def palm(h, fronds, colour=FERN, bark=TRUNK, droop=0.3):
    rings = [stroke(f"M-9 {-h * f}q9 5 18 0", dark(bark, 0.3), 2.5) for f in (.2, .4, .6, .8)]
    return [path(f"M-12 0C-10 {-h * .4} -6 {-h * .8} -2 {-h}h8C8 {-h * .8} 14 {-h * .4} 14 0z", bark), rings,
            [frond(2, -h, length, angle, colour, droop * (1 if angle > 0 else -1)) for angle, length in fronds]]


def loaf(x, y, s=1, rotate=0):
    return place(x, y, path("M-30 4C-34-14-16-24 0-24S34-14 30 4C20 12-20 12-30 4z", BREAD),
                 [stroke(f"M{dx - 6}-10l10-8", light(BREAD, 0.6), 3) for dx in (-12, 2, 16)],
                 shine("M-22-6q2-8 10-12", 3.5, 0.6), scale=s, rotate=rotate)


def bread_bud():
    return bud(FERN, loaf(0, -8, 0.56))


def bread_sprouts():
    return [shadow(58), mound(58), place(-32, 2, sprout(0, 0, 36, FERN, 20, 2), loaf(0, -42, 0.42, -12), scale=0.9),
            place(32, 4, sprout(0, 0, 32, FERN, 20, 2), loaf(0, -38, 0.42, 12), scale=0.86),
            sprout(0, 0, 62, FERN, 28, 4), loaf(0, -70, 0.58)]


FRONDS_SMALL = [(-70, 46), (-30, 50), (30, 50), (70, 46)]
FRONDS_BIG = [(-100, 70), (-62, 76), (-22, 70), (22, 70), (62, 76), (100, 70)]


def mature_bread_tree():
    return [shadow(48), place(0, 4, palm(64, FRONDS_SMALL)),
            [place(x, y, around(5, circle(0, -5, 4.5, "#fff6d0", width=2)), circle(0, 0, 3, fill=HOT))
             for x, y in ((-10, -64), (12, -60), (0, -72))]]


def bread_tree():
    return [shadow(64), place(0, 6, palm(104, FRONDS_BIG)),
            [loaf(x, y, 0.6, r) for x, y, r in ((-32, -82, -16), (30, -84, 16), (0, -68, 0))]]


def regrowing_bread_tree():
    return [shadow(64), place(0, 6, palm(104, FRONDS_BIG)),
            regrowth(((-16, -92), (16, -94)), glints=((-50, -124, 9), (44, -130, 8), (4, -140, 7)),
                     left=loaf(0, -70, 0.4))]


def dead_bread_tree():
    dry = "#b79560"
    return [shadow(56), place(0, 6, palm(84, [(-120, 56), (-150, 50), (130, 56), (160, 48), (-30, 40)], dry,
                                         dark(TRUNK, 0.15), 0.55)),
            frond(40, 10, 40, 100, dry, 0.3)]


def bread():
    return [shadow(44), loaf(0, -20, 1.35)]


# The dinosaur


def dino_head(plates=True):
    """Centred on its snout's middle."""
    skin = GREEN
    return [[path(f"M{x - 8} {y + 10}L{x} {y - 10}L{x + 8} {y + 10}z", PLATE, width=3) for x, y in
             ((-8, -50), (12, -48))] if plates else None,
            path("M-44 0C-48-34-20-46 4-44C32-42 48-26 46 0C44 26 20 34 0 34C-26 34-42 22-44 0z", skin),
            ellipse(-4, 20, 30, 12, fill=light(BELLY, 0.2)),
            shine("M-34-14Q-30-34-10-38", 4, 0.6), face(0, 2, 18, 1.1, mouth="cat"),
            circle(-6, 18, 1.8, fill=dark(skin, 0.5)), circle(6, 18, 1.8, fill=dark(skin, 0.5))]


def dinosaur():
    skin = GREEN
    leg = [path("M-14 2C-15-10-14-20-11-30h22c3 10 4 20 3 32q-14 7-28 0z", skin),
           [circle(x, 1, 3, fill=light(BELLY, 0.3), line=dark(skin, 0.35), width=1.5) for x in (-7, 0, 7)]]
    return [shadow(70, 12),
            path("M40-42C70-44 92-58 104-80C100-50 80-22 44-16z", skin),
            place(30, 8, leg), place(-30, 10, leg),
            [path(f"M{x - 10} {y + 8}L{x - 2} {y - 14}L{x + 10} {y + 6}z", PLATE, width=3) for x, y in
             ((-22, -88), (0, -94), (22, -88), (42, -74), (60, -64))],
            path("M-64-100C-54-70-44-56-20-50L10-70C-6-80-20-96-24-112z", skin), ellipse(4, -46, 58, 46, skin),
            ellipse(-2, -30, 38, 22, fill=light(BELLY, 0.2)),
            place(46, 18, leg), place(-14, 20, leg),
            shine("M-30-76Q-14-90 8-90", 4.5, 0.6),
            place(-42, -104, dino_head(), scale=0.95)]


PICTURES = (theme(9, "Dinosaur",
                  producers=("DinosaurResources", [volcanic_pool(), extinct_volcano(), active_volcano()]),
                  keys=("DinosaurUnlock", [small_amber(), yellow_amber(), ordinary_amber(), delicate_amber(),
                                           amber_stone(), amber_gem(), amber_jewel(), marine_amber(), dragon_amber()]),
                  houses=("Dinosaurhouse", [volcanic_rock(), volcanic_stone(), simple_cave(), primitive_cave(),
                                            priestess_cave(), chief_cave(), stone_house(), exquisite_house(),
                                            priests_house(), emirates_palace(), ancient_dragon_castle()]),
                  trees=("DinosaurFood", [bread_bud(), bread_sprouts(), mature_bread_tree(), bread_tree(),
                                          regrowing_bread_tree(), dead_bread_tree()]),
                  food=bread())
            + animal(9, "Dinosaur", dinosaur(), portrait("#ffb35a", dino_head(), y=14, scale=1.45)))
