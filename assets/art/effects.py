"""Effect pictures: the tutorial arrow, sparks, glows, rings and rays for bursts, confetti and hearts, the
item panels over the board (their frame, the tip bubble and the step bar), the location pin, the witch's
life bar, the wand that works a producer and the trail of a thrown magic ball.

Pictures meant to be tinted (sparks, glows, rings, rays, dots, puffs, confetti) are white, so a particle
file or a layout colours them.
"""

from .draw import (WHITE, around, circle, dark, ellipse, glow, ink, light, lit, path, place, radial, rect,
                   shine, sparkle, star, stem, stroke, vertical)
from .parts import GOLD
from .picture import centred

FX = "merge/images/effect/"
ORANGE = ("#ffd35a", "#f48a1c", "#9a4a0c")
CREAM = "#fff4dc"
WOOD_INK = "#633815"
TRACK = "#5a3518"
VIOLET = "#b36bff"
CELL_W, CELL_H = 200, 121


def arrow():
    """A fat arrow pointing down at its tip, (0, 0): a sunlit orange with a white highlight."""
    top, bottom, edge = ORANGE
    d = "M-20-96Q-20-106-10-106H10Q20-106 20-96V-48H44Q54-48 47-40L8-4Q0 4-8-4L-47-40Q-54-48-44-48H-20z"
    return [place(0, 6, path(d, fill=edge, opacity=.35)),
            path(d, fill=vertical(light(top, .3), top, bottom), line=edge, width=6),
            shine("M-9-94V-56", 6, .75), shine("M-34-40L-14-22", 5, .5)]


def spark():
    return [circle(0, 0, 30, fill=radial("#ffffffc0", "#ffffff30", "#ffffff00")),
            sparkle(0, 0, 30), sparkle(0, 0, 16), place(0, 0, sparkle(0, 0, 14), rotate=45, opacity=.7)]


def soft_glow(r):
    return [circle(0, 0, r, fill=radial("#ffffffff", "#ffffff90", "#ffffff30", "#ffffff00"))]


def ring(r=90):
    return [circle(0, 0, r, line="#ffffff", width=26, opacity=.25), circle(0, 0, r, line="#ffffff", width=14, opacity=.5),
            circle(0, 0, r, line="#ffffff", width=6)]


def cell_ring(w=CELL_W, h=CELL_H):
    """The outline of one cell, glowing: where something lands."""
    return [path(_diamond(w, h), line="#ffffff", width=22, opacity=.25),
            path(_diamond(w, h), line="#ffffff", width=12, opacity=.45), path(_diamond(w, h), line="#ffffff", width=5)]


def _diamond(w, h):
    return f"M0 {-h / 2:g}L{w / 2:g} 0L0 {h / 2:g}L{-w / 2:g} 0z"


def cell_glow(w=CELL_W, h=CELL_H):
    """A cell's diamond filled with light, brightest in the middle."""
    return [path(_diamond(w, h), fill=radial("#ffffffd0", "#ffffff70", "#ffffff10"), line=None)]


def rays(r=150, count=12):
    w = r * .14
    return [around(count, path(f"M0 0L{-w:g} {-r}Q0 {-r * 1.06:g} {w:g} {-r}z",
                               fill=radial("#ffffffff", "#ffffffa0", "#ffffff00")))]


def gold_star():
    return [star(0, 2, 24, fill=dark(GOLD, .35)), star(0, 0, 24, fill=lit(light(GOLD, .4), "#f7a81e"), line=ink(GOLD),
                                                       width=3.5),
            shine("M-9-6L-4-14", 3, .8)]


def heart():
    d = "M0 18C-34-4-30-30-12-30C-3-30 0-22 0-20C0-22 3-30 12-30C30-30 34-4 0 18z"
    return [path(d, fill=lit("#ffb0c8", "#f04a7a"), line="#a3264e", width=3.5), shine("M-18-16Q-16-24-9-24", 3.5, .8)]


def confetti():
    return [rect(-9, -5, 18, 10, fill=WHITE, r=3), rect(-9, 1, 18, 4, fill="#000000", r=2, opacity=.12)]


def dot():
    return [circle(0, 0, 14, fill=radial("#ffffffff", "#ffffffc0", "#ffffff00"))]


def puff():
    parts = [(-22, 6, 22), (0, -6, 28), (24, 4, 22), (4, 14, 20)]
    return [circle(x, y, r, fill=radial("#ffffffff", "#fffffff0", "#ffffff00")) for x, y, r in parts]


def tip_bubble():
    """The round tip over an item that has something for the player; its tail points down left."""
    d = "M0-54C30-54 54-32 54-4C54 26 30 46 0 46H-18L-36 62L-32 42C-46 34-54 16-54-4C-54-32-30-54 0-54z"
    return [place(0, 5, path(d, fill="#5a3a1a", opacity=.22)),
            path(d, fill=vertical(WHITE, CREAM, "#fbe3b6"), line="#c07a36", width=5),
            shine("M-38-20Q-34-42-10-46", 5, .9)]


def item_panel(w=160, h=120):
    """The frame of the small panels over an item: cream in a wooden rim. Stretches."""
    x, y = -w / 2 + 3, -h / 2 + 3
    return [rect(x, y + 6, w - 6, h - 12, r=30, fill=WOOD_INK, opacity=.4),
            rect(x, y, w - 6, h - 12, r=30, fill=vertical(WHITE, CREAM, "#f8e2b8"), line="#a8652c", width=5),
            rect(x + 16, y + 8, w - 38, 10, r=5, fill=WHITE, opacity=.7)]


def panel_tail():
    d = "M-22-12H22L4 10Q0 14-4 10z"
    return [path(d, fill="#f8e2b8", line=None), path("M-22-10L-4 10Q0 14 4 10L22-10", line="#a8652c", width=5)]


def bar_back(w, h):
    return [rect(-w / 2 + 2, -h / 2 + 2, w - 4, h - 4, r=h / 2 - 2, fill=vertical(dark(TRACK, .3), TRACK),
                 line=dark(TRACK, .4), width=3)]


def bar_fill(w, h, top, bottom):
    return [rect(-w / 2 + 1, -h / 2 + 1, w - 2, h - 2, r=h / 2 - 1, fill=vertical(top, bottom), line=dark(bottom, .3),
                 width=2),
            rect(-w / 2 + 6, -h / 2 + 3, w - 12, 5, r=2.5, fill=WHITE, opacity=.5)]


def gap():
    return [rect(-2, -9, 4, 18, fill=dark(TRACK, .4), r=1.5)]


def pin():
    """A map pin standing over a cloud: a round window for a picture, its point at (0, 0)."""
    d = "M0 0C-8-14-58-52-58-92A58 58 0 0 1 58-92C58-52 8-14 0 0z"
    return [ellipse(0, 0, 22, 8, fill="#1c3a24", opacity=.3),
            path(d, fill=lit("#ff9a7a", "#e0503c"), line="#8a2418", width=5),
            circle(0, -92, 46, fill=vertical(WHITE, CREAM), line="#8a2418", width=4),
            shine("M-44-108Q-40-132-18-140", 5, .7)]


def wand():
    return [glow(28, -30, 36, "#fff3a0", .8), stem("M-34 34L22-22", "#6b4bd1", 7), stem("M-34 34L-22 22", GOLD, 7),
            star(28, -28, 24, fill=lit(light(GOLD, .5), GOLD), line=ink(GOLD), width=3.5),
            shine("M20-36l7-9", 3, .8), sparkle(-6, -34, 7), sparkle(46, 4, 6)]


def streak(w=64, h=32):
    """The ribbon behind a thrown magic ball, tinted by the trail: a bright core fading to its edges."""
    return [rect(-w / 2, -h / 2, w, h, fill=vertical("#ffffff00", "#ffffff80", "#ffffffff", "#ffffff80", "#ffffff00"),
                 line=None)]


PICTURES = [
    centred(FX + "Arrow_guide.png", 120, 124, place(0, 52, arrow())),
    centred(FX + "Spark.png", 72, 72, spark()),
    centred(FX + "Glow.png", 128, 128, soft_glow(62)),
    centred(FX + "Ring.png", 220, 220, ring()),
    centred(FX + "Cell_ring.png", 236, 150, cell_ring()),
    centred(FX + "Cell_glow.png", 204, 125, cell_glow()),
    centred(FX + "Rays.png", 320, 320, rays()),
    centred(FX + "Star.png", 56, 56, gold_star()),
    centred(FX + "Heart.png", 76, 60, place(0, 6, heart())),
    centred(FX + "Confetti.png", 22, 14, confetti()),
    centred(FX + "Dot.png", 32, 32, dot()),
    centred(FX + "Puff.png", 110, 80, puff()),
    centred(FX + "Tip_bubble.png", 120, 128, place(0, -4, tip_bubble())),
    centred(FX + "Panel_item.png", 160, 120, item_panel(), insets=(40, 40, 40, 46)),
    centred(FX + "Panel_tail.png", 48, 28, place(0, 2, panel_tail())),
    centred(FX + "Bar_step_back.png", 140, 28, bar_back(140, 28)),
    centred(FX + "Bar_step_fill.png", 130, 18, bar_fill(130, 18, "#b4f06a", "#55b92e")),
    centred(FX + "Bar_step_gap.png", 6, 20, gap()),
    centred(FX + "Bar_witch_back.png", 150, 28, bar_back(150, 28)),
    centred(FX + "Bar_witch_fill.png", 140, 18, bar_fill(140, 18, "#e6b0ff", "#9b4ae8")),
    centred(FX + "Pin.png", 124, 164, place(0, 78, pin())),
    centred(FX + "Wand.png", 120, 120, place(-8, 10, wand())),
    centred("merge/images/streak.png", 64, 32, streak()),
]
