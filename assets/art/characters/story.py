"""The opening story: the happy island with its animals, then the witch arriving in a storm.

Coordinates are the story screen's (720 x 1280, y down here), each picture drawn about the point where the
story stands its skeleton. The main pictures stand 108 below the screen's bottom edge, so the screen lies
above them. Picture 1 plays "anim_1" (coming in), loops "anim_2" and darkens in "anim_3"; picture 2 comes
in from that darkness with "anim_3" and loops "anim_4". The figures play the same names.
"""

from ..draw import (WHITE, blob, circle, dark, ellipse, glow, light, lit, path, place, poly, rect, shine, sparkle,
                    star, stroke, vertical)
from ..parts import LEAF, flower, leaf
from ..themes.alpaca import blade, canopy, trunk
from . import animals, witch
from .rig import Rig

SCREEN_W, SCREEN_H = 720, 1280
BOTTOM = 108  # the main pictures stand this far below the screen
TALL = 1680  # the skies reach over screens up to 9:21, longer ones show the night around them
REACH = TALL / 2 - SCREEN_H / 2 - BOTTOM  # how far the sky reaches below the picture's origin
SKY = ("#7fd3ff", "#bdeaff", "#fff3d6")
STORM = ("#2a1f4f", "#4b3a86", "#8a6bbf")
SEA = "#49b6f0"
SAND = "#f7dc9b"
GRASS = "#7ed35a"
ISLAND_Y = -470  # the middle of the island's top, about where the figures stand


def backdrop(stops):
    """A sky of vertical colours, drawn small and stretched over the screen and well past its edges."""
    return rect(-8, -64, 16, 64, fill=vertical(*stops), line=None)


def sky_box(cx=0):
    """Where a main picture's sky is stretched: the screen's middle, as wide and as tall as any screen shows."""
    return cx - 480, -BOTTOM - SCREEN_H / 2 - TALL / 2, 960, TALL


def sea(colour=SEA):
    # As wide as the sky and reaching its bottom edge, so that on a wide or a long screen both end together.
    return [rect(-480, -300, 960, 300 + REACH, fill=vertical(light(colour, 0.2), dark(colour, 0.15))),
            [stroke(f"M{x} {y}q20-10 40 0", WHITE, 4, 0.6) for x, y in
             ((-300, -250), (-120, -200), (160, -240), (260, -150), (-240, -120), (40, -90))]]


def island(grass=GRASS):
    top = ISLAND_Y
    cliff = (f"M-330 {top + 40}C-330 {top + 120}-250 {top + 190}-120 {top + 200}H120C250 {top + 190} 330 {top + 120}"
             f" 330 {top + 40}z")
    return [path(cliff, fill=vertical(SAND, dark(SAND, 0.2)), line=dark(SAND, 0.45), width=5),
            ellipse(0, top, 340, 130, fill=lit(light(grass, 0.2), dark(grass, 0.1)), line=dark(grass, 0.45),
                    width=5),
            shine(f"M-260 {top - 50}Q-160 {top - 110} 0 {top - 122}", 8, 0.5),
            [blade(x, top + y, 20, b, dark(grass, 0.1), 5) for x, y, b in
             ((-220, 30, -4), (-90, 80, 3), (60, 70, -3), (200, 20, 4), (-10, -60, 2), (150, -70, -2))]]


def palm_tree(x, y, s=1):
    return place(x, y, trunk(0, 0, 150, 26, branches=()),
                 canopy(0, -170, 80, LEAF, lumps=6),
                 [circle(dx, -130, 12, "#ff5a5a", width=3) for dx in (-30, 4, 36)], scale=s)


def sun(x, y, r=70):
    return [glow(x, y, r * 2.2, "#fff6b0", 0.9),
            circle(x, y, r, fill=lit("#fff3a0", "#ffc93a"), line="#f0a020", width=5),
            stroke(f"M{x - r * .4} {y + r * .15}q{r * .4} {r * .35} {r * .8} 0", "#c0701a", 5),
            [circle(x + d * r * .35, y - r * .15, r * .08, fill="#8a4a10") for d in (-1, 1)],
            [ellipse(x + d * r * .55, y + r * .15, r * .14, r * .08, fill="#ff9fb2") for d in (-1, 1)]]


def rays(x, y, r=70):
    return place(x, y, [place(0, 0, path(f"M-10 {-r * 1.3}L0 {-r * 1.8}L10 {-r * 1.3}z", fill="#ffe27a",
                                         line="#f0a020", width=3), rotate=a) for a in range(0, 360, 30)])


def white_cloud(x, y, w):
    return [blob([(x - w * .5, y, w * .3), (x - w * .1, y - w * .2, w * .38), (x + w * .35, y - w * .05, w * .3),
                  (x, y + w * .08, w * .32)], "#ffffff", 4, line="#bfd8ee"),
            shine(f"M{x - w * .6} {y - w * .05}q{w * .1}-{w * .25} {w * .35}-{w * .3}", 5, 0.8)]


def storm_cloud(x, y, w):
    colour = "#5a4a7e"
    return [blob([(x - w * .5, y, w * .3), (x - w * .1, y - w * .2, w * .38), (x + w * .35, y - w * .05, w * .3),
                  (x, y + w * .08, w * .32)], colour, 4, line="#2a2046"),
            shine(f"M{x - w * .6} {y - w * .05}q{w * .1}-{w * .25} {w * .35}-{w * .3}", 4, 0.35)]


def bolt(x, y, s=1):
    return place(x, y, poly([(0, 0), (-26, 70), (-4, 66), (-20, 140), (30, 50), (6, 54), (22, 0)], fill="#fff27a",
                            line="#f0b020", width=4), scale=s)


def picture(name, centre_x, stops):
    """A main picture's rig: its bones stand on the screen's middle."""
    rig = Rig(name, scale=1, origin=(0, 0), density=1.0, room=(-520, -1480, 1040, 1480 + REACH), mipmaps=False)
    rig.bone("sky", at=(centre_x, -BOTTOM - SCREEN_H / 2))
    rig.slot("sky", "sky", backdrop(stops), fit=sky_box(centre_x))
    return rig


def fade(anim, rig, keys, skip=()):
    for s in rig.slots:
        if s.name not in skip and s.name != "touch":
            anim.alpha(s.name, *keys)


def happy_island():
    rig = picture("story/story1", 0, SKY)
    rig.bone("sun", at=(-200, -1020))
    rig.bone("rays", "sun")
    rig.bone("clouds", at=(0, -880))
    rig.bone("island", at=(0, ISLAND_Y))
    rig.bone("sea", at=(0, -150))
    rig.bone("dark", at=(0, -748))
    rig.slot("rays", "rays", rays(-200, -1020))
    rig.slot("sun", "sun", sun(-200, -1020))
    rig.slot("clouds", "clouds", white_cloud(180, -960, 170), white_cloud(-40, -800, 120), white_cloud(280, -760, 90))
    rig.slot("sea", "sea", sea())
    rig.slot("island", "island", island(), palm_tree(-230, ISLAND_Y - 10, 0.9), palm_tree(240, ISLAND_Y - 30, 0.7),
             [flower(x, ISLAND_Y + y, 14, c) for x, y, c in ((-150, 60, "#ff86b4"), (-40, 100, "#ffe05a"),
                                                             (110, 90, "#b68cff"), (200, 50, "#ffffff"),
                                                             (20, -80, "#ff86b4"), (-200, -50, "#ffe05a"))])
    rig.slot("dark", "dark", backdrop(STORM), fit=sky_box(), show=None)
    a1 = rig.animation("anim_1", 1.2)
    fade(a1, rig, [(0, 0), (0.6, 1)], skip=("dark",))
    a1.move("island", (0, 0, 120), (1.0, 0, -10, "quad-out"), (1.2, 0, 0))
    a1.move("sun", (0, 0, 160), (1.2, 0, 0, "cubic-out"))
    a1.move("clouds", (0, -200, 0), (1.2, 0, 0, "cubic-out"))
    a2 = rig.animation("anim_2", 6)
    a2.swing("rays", "rotate", -10, 10, 6)
    a2.swing("rays", "scale", (1, 1), (1.1, 1.1), 2)
    a2.swing("clouds", "move", (0, 0), (40, 0), 6)
    a2.swing("sea", "move", (0, 0), (0, 6), 2)
    a2.swing("island", "move", (0, 0), (0, -4), 3)
    a3 = rig.animation("anim_3", 1.4)
    a3.show("dark", (0, "dark"))
    a3.alpha("dark", (0, 0), (1.2, 1, "quad-in"), (1.4, 1))
    a3.move("sun", (0, 0, 0), (1.0, 0, 300, "quad-in"))
    return rig


def storm():
    rig = picture("story/story2", 0, STORM)
    rig.bone("clouds", at=(0, -1000))
    rig.bone("island", at=(0, ISLAND_Y + 120))
    rig.bone("bolt", at=(220, -1000))
    rig.bone("sea", at=(0, -150))
    rig.bone("dark", at=(0, -748))
    rig.slot("clouds", "clouds", storm_cloud(-220, -1120, 200), storm_cloud(140, -1040, 240),
             storm_cloud(-40, -680, 160), storm_cloud(300, -860, 130))
    rig.slot("bolt", "bolt", bolt(220, -1000), show=None)
    rig.slot("sea", "sea", sea("#3a6fb0"))
    rig.slot("island", "island", place(0, 120, island("#5aa04a"), palm_tree(-250, ISLAND_Y - 10, 0.8),
                                       palm_tree(250, ISLAND_Y - 20, 0.7)))
    rig.slot("dark", "dark", backdrop(STORM), fit=sky_box())
    a3 = rig.animation("anim_3", 1.4)
    a3.alpha("dark", (0, 1), (1.0, 0, "quad-out"))
    a3.show("bolt", (0, None), (0.8, "bolt"), (0.95, None), (1.1, "bolt"), (1.2, None))
    a3.move("clouds", (0, 0, -200), (1.4, 0, 0, "cubic-out"))
    a4 = rig.animation("anim_4", 4)
    a4.alpha("dark", (0, 0))
    a4.swing("clouds", "move", (-30, 0), (30, 0), 4)
    a4.swing("clouds", "scale", (1, 1), (1.04, 1.02), 2)
    a4.show("bolt", (0, None), (2.6, "bolt"), (2.72, None), (2.86, "bolt"), (3.0, None))
    a4.swing("sea", "move", (0, 0), (0, 8), 1)
    return rig


def scaled(index, name, scale, height):
    """An animal of the story, `height` tall on the screen at the story's `scale` for it."""
    board_height = {1: 200, 2: 150, 6: 150, 7: 150, 9: 140, 4: 160}[index]
    c = animals.rig(index, name, scale=scale, origin=(0, 0), zoom=height / board_height, touch=False)
    return c


def happy_animal(index, name, scale, height, delay):
    c = scaled(index, name, scale, height)
    r = c.rig
    a1 = r.animation("anim_1", 1.2)
    a1.scale("root", (0, 0, 0), (delay, 0, 0, "cubic-out"), (delay + 0.5, 1.1, 1.1), (delay + 0.7, 1, 1))
    fade(a1, r, [(0, 0), (delay, 0), (delay + 0.2, 1)])
    a2 = animals.idle(c, "anim_2", 2.4, blinks=(1.0, 3.4))
    a2.move("root", (0, 0, 0), (0.3, 0, -24, "quad-out"), (0.6, 0, 0, "quad-in"), (2.4, 0, 0))
    a2.scale("root", (0, 1, 1), (0.6, 1, 1), (0.68, 1.1, 0.9), (0.8, 1, 1), (2.4, 1, 1))
    a3 = r.animation("anim_3", 1.4)
    a3.swing("root", "move", (-3, 0), (3, 0), 0.14)
    a3.move(c.head_bone, (0, 0, 0), (0.4, 0, -6))
    fade(a3, r, [(0, 1), (0.8, 1), (1.3, 0)])
    if "lids" in c.slots:
        a3.show("lids", (0, None), (0.5, "closed"), (0.62, None))
    return r


def scared_animal(index, name, scale, height):
    c = scaled(index, name, scale, height)
    r = c.rig
    a3 = r.animation("anim_3", 1.4)
    fade(a3, r, [(0, 0), (0.8, 1)])
    a3.swing("root", "move", (-3, 0), (3, 0), 0.14)
    a4 = r.animation("anim_4", 2.8)
    a4.swing("root", "move", (-2.5, 0), (2.5, 0), 0.14)
    a4.swing("body", "scale", (1, 0.97), (1, 0.99), 1.4)
    a4.swing(c.head_bone, "rotate", -6, -2, 1.4)
    if "lids" in c.slots:
        a4.blink("lids", [0.6, 0.8, 2.2])
    return r


def witch_arrives():
    # She stands 220 below the point where the story puts her: any higher and the caption would hide her hat.
    rig = Rig("story/6nvwu", scale=0.25, origin=(0, -220), zoom=1.1, density=1.25, room=(-160, -320, 320, 400))
    witch.figure(rig)
    a3 = rig.animation("anim_3", 1.4)
    a3.move("float", (0, -420, -380), (1.0, 20, 10, "cubic-out"), (1.4, 0, 0))
    a3.rotate("broom", (0, -20), (1.0, 6), (1.4, 0))
    a3.scale("shadow_bone", (0, 0, 0), (1.0, 1, 1))
    a3.show("eyes", (0, "open"))
    a3.show("mouth", (0, "grin"), (1.0, "laugh"))
    fade(a3, rig, [(0, 0), (0.4, 1)])
    a4 = witch.idle(rig, "anim_4", 3.2)
    a4.show("mouth", (0, "grin"), (1.6, "laugh"), (1.76, "grin"), (1.92, "laugh"), (2.08, "grin"), (2.24, "laugh"),
            (2.5, "grin"))
    return rig


SKELETONS = [
    happy_island(),
    happy_animal(2, "story/2ciwei", 0.5, 230, 0.2),
    happy_animal(7, "story/7qier", 1.3, 210, 0.35),
    happy_animal(9, "story/1changshu", 0.7, 240, 0.5),
    storm(),
    scared_animal(6, "story/4huanxiong", 0.25, 190),
    scared_animal(1, "story/3cjl", 0.25, 220),
    scared_animal(4, "story/5maotouying", 0.25, 190),
    witch_arrives(),
]
