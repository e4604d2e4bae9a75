"""The interface kit: wood-and-cream panels, ribbons, buttons, bars, badges, slots and the icons of the top bar,
the tasks and the dialogs, and the game's title sign."""

from .characters.witch import head_portrait
from .common import face_coin, lock
from .dragon import head as dragon_head
from .draw import (WHITE, around, circle, clip, dark, ellipse, glow, ink, light, lit, mirrored, path, place,
                   radial, rect, shine, sparkle, star, stem, stroke, vertical)
from .parts import GOLD, gem, leaf
from .picture import centred

UI = "merge/images/ui/"
# Marks that stand on the board's items: on the board's own page, at its density, so that they share its batch.
MARKS = "merge/images/atlas/marks/"

WOOD = "#d99a55"
WOOD_INK = "#633815"
CREAM = "#fff4dc"
CREAM_LINE = "#b0713a"
SLOT = "#f3dfb6"
SLOT_LINE = "#dcbf8a"
RIBBON = ("#ff9a62", "#ec6240", "#96321e")
RED = "#f04a44"
TRACK = "#7a4a22"
CHIP = "#3b2a4f"
ENERGY = "#7ddc3c"
VIOLET = "#9b62f0"
SKY = "#4cc9ff"

# Buttons by purpose: sunlit top, shaded bottom, outline and the lip below.
BUTTONS = {
    "green": ("#9be84f", "#55b92e", "#2f7a1c"),  # go, confirm
    "blue": ("#7ad6ff", "#2f94e6", "#1c4f96"),  # secondary
    "orange": ("#ffcb52", "#f48a1c", "#9a4a0c"),  # buy, a price
    "grey": ("#dfe2e8", "#a9aeb9", "#666b78"),  # disabled
}


def label(x, y, text, size, fill=WHITE, line=None, width=8, spacing=0):
    """Letters in the game's rounded face: an outline behind, the fill on top."""
    common = (f'x="{x:g}" y="{y:g}" font-size="{size:g}" text-anchor="middle" '
              f'letter-spacing="{spacing:g}"')
    behind = (f'<text {common} fill="{line}" stroke="{line}" stroke-width="{width:g}">{text}</text>' if line else "")
    return behind + f'<text {common} fill="{fill}">{text}</text>'


def box(x, y, w, h, r, **style):
    return rect(x, y, w, h, r=r, **style)


# Panels

def panel(w=240, h=250):
    """A dialog's board: a wooden frame round a cream sheet, standing on its own shadow."""
    x, y, hh = -w / 2, -h / 2, h - 10
    return [box(x, y + 10, w, hh, 40, fill=WOOD_INK),
            box(x + 2.5, y + 2.5, w - 5, hh - 5, 38, fill=lit(light(WOOD, .25), dark(WOOD, .12)), line=WOOD_INK,
                width=5),
            shine(f"M{x + 14} {y + 60}V{y + 44}Q{x + 14} {y + 14} {x + 44} {y + 14}H{x + 90}", 4, .55),
            box(x + 18, y + 18, w - 36, hh - 36, 26, fill=vertical(CREAM, "#fbeacb"), line=CREAM_LINE, width=3)]


def sheet(w=160, h=160, colour=SLOT, line=SLOT_LINE, r=24):
    """A recessed cream field inside a panel: list rows, item slots."""
    x, y = -w / 2 + 2, -h / 2 + 2
    return [box(x, y, w - 4, h - 4, r, fill=vertical(dark(colour, .06), colour, light(colour, .2)), line=line, width=3)]


def slot_on(w=120, h=120):
    x, y = -w / 2 + 4, -h / 2 + 4
    return [box(x, y, w - 8, h - 8, 24, fill=radial("#fffbe6", "#fff1bf", "#ffe08a"), line="#e0a21a", width=5),
            box(x + 6, y + 6, w - 20, h - 20, 18, line=WHITE, width=2.5, opacity=.8)]


def ribbon(w=320, h=100):
    """The title band at the top of a dialog, its ends folded back."""
    top, bottom, edge = RIBBON
    bw, bh = w - 60, 76
    x, y = -bw / 2, -h / 2 + 2
    tail = f"M{x + 10} {y + 26}H{x - 28}L{x - 14} {y + 52}L{x - 28} {y + 78}H{x + 24}z"
    return [mirrored(path(tail, fill=vertical(dark(bottom, .12), dark(bottom, .3)), line=edge, width=4)),
            mirrored(path(f"M{x + 2} {y + 70}L{x + 24} {y + 78}V{y + 64}z", fill=dark(bottom, .45))),
            box(x, y, bw, bh, 26, fill=vertical(top, bottom), line=edge, width=5),
            stroke(f"M{x + 24} {y + 12}H{-x - 24}", light(top, .5), 5, .6)]


def close():
    r = 30
    return [circle(0, 4, r + 2.5, fill=dark(RED, .45)),
            circle(0, 0, r, fill=lit(light(RED, .3), dark(RED, .1)), line=dark(RED, .45), width=5),
            shine(f"M{-r * .7} {-r * .2}A{r * .72} {r * .72} 0 0 1 {-r * .2} {-r * .7}", 4, .6),
            stroke("M-11-11l22 22m0-22-22 22", WHITE, 8)]


def button(purpose, w=160, h=90):
    """A raised pill on its own lip. Stretches down to 70 high."""
    top, bottom, edge = BUTTONS[purpose]
    x, y = -w / 2 + 3, -h / 2 + 3
    bw, bh = w - 6, h - 14
    return [box(x, y + 8, bw, bh, 28, fill=edge),
            box(x, y, bw, bh, 28, fill=vertical(top, bottom), line=edge, width=5),
            box(x + 18, y + 8, bw - 36, 16, 8, fill=WHITE, opacity=.35)]


def tab(on, w=140, h=72):
    x, y = -w / 2 + 3, -h / 2 + 3
    d = f"M{x} {-y}V{y + 22}Q{x} {y} {x + 22} {y}H{-x - 22}Q{-x} {y} {-x} {y + 22}V{-y}z"
    if on:
        return [path(d, fill=vertical("#fffaf0", CREAM), line=WOOD_INK, width=4),
                stroke(f"M{x + 20} {y + 8}H{-x - 20}", WHITE, 4, .8)]
    return [place(0, 8, path(d, fill=vertical(light(WOOD, .1), dark(WOOD, .15)), line=WOOD_INK, width=4)),
            stroke(f"M{x + 20} {y + 16}H{-x - 20}", light(WOOD, .5), 3, .5)]


def track(w=100, h=36):
    return [box(-w / 2 + 2, -h / 2 + 2, w - 4, h - 4, h / 2 - 2, fill=vertical(dark(TRACK, .25), TRACK),
                line=dark(TRACK, .35), width=3)]


def fill(top, bottom, w=92, h=28):
    x, y = -w / 2 + 1, -h / 2 + 1
    return [box(x, y, w - 2, h - 2, h / 2 - 1, fill=vertical(top, bottom), line=dark(bottom, .3), width=2),
            box(x + 8, y + 4, w - 18, 7, 3.5, fill=WHITE, opacity=.45)]


def badge():
    r = 20
    return [box(-r, -r, 2 * r, 2 * r, r, fill=lit(light(RED, .25), dark(RED, .1)), line=WHITE, width=3.5),
            box(-r - 2, -r - 2, 2 * r + 4, 2 * r + 4, r + 2, line=dark(RED, .45), width=1.5),
            stroke(f"M{-r + 8} {-r + 8}q4-4 10-4", WHITE, 3.5, .7)]


def new_tag():
    d = "M-36-18H30Q38-18 38-10V10Q38 18 30 18H-36L-30 0z"
    return [path(d, fill=vertical("#ff7a6a", "#e53a38"), line=dark(RED, .45), width=3.5),
            stroke("M-26-11H28", WHITE, 3, .45), label(4, 8, "NEW", 20, WHITE, dark(RED, .45), 5, 1)]


def speech(w=200, h=130):
    x, y, bh = -w / 2 + 4, -h / 2 + 4, h - 34
    line = "#9a84b8"
    d = (f"M{x + 26} {y}H{-x - 26}Q{-x} {y} {-x} {y + 26}V{y + bh - 26}Q{-x} {y + bh} {-x - 26} {y + bh}"
         f"H{x + 54}L{x + 22} {-y - 2}L{x + 30} {y + bh}H{x + 26}Q{x} {y + bh} {x} {y + bh - 26}V{y + 26}"
         f"Q{x} {y} {x + 26} {y}z")
    return [place(0, 5, path(d, fill="#5a4a7a", opacity=.25)),
            path(d, fill=vertical(WHITE, "#f2eefb"), line=line, width=4),
            stroke(f"M{x + 16} {y + 34}V{y + 28}Q{x + 16} {y + 14} {x + 32} {y + 14}", "#dcd3ef", 4)]


def chip(w=120, h=52):
    return [box(-w / 2 + 2, -h / 2 + 2, w - 4, h - 4, h / 2 - 2, fill=CHIP, opacity=.62),
            box(-w / 2 + 2, -h / 2 + 2, w - 4, h - 4, h / 2 - 2, line="#ffffff", width=2, opacity=.18)]


def plus():
    top, bottom, edge = BUTTONS["green"]
    return [circle(0, 3, 20, fill=edge), circle(0, 0, 19, fill=vertical(top, bottom), line=edge, width=3.5),
            stroke("M0-9v18M-9 0h18", ink(bottom), 9), stroke("M0-9v18M-9 0h18", WHITE, 5)]


# Icons

def bolt(colour=ENERGY, s=1):
    d = "M6-38L-24 6H-4L-14 38L26-8H6L20-38z"
    return place(0, 0, path(d, fill=lit(light(colour, .35), dark(colour, .12)), line=ink(colour), width=4),
                 stroke("M6-30L-12-2", WHITE, 4, .7), scale=s)


def exp_icon():
    """Experience: a blue medal with a star."""
    return [path("M-14 12L-22 36L-12 32L-6 40L0 18zM14 12L22 36L12 32L6 40L0 18z", "#e8503c", width=3),
            circle(0, -4, 26, fill=lit("#7fd4ff", "#2a7fd6"), line="#1a4f96", width=4),
            star(0, -4, 17, fill=lit("#fff6b0", GOLD), line=ink(GOLD), width=3),
            shine("M-18-14A22 22 0 0 1-6-26", 3.5, .7)]


def diamond_icon():
    return [gem(0, -2, 30, SKY)]


def gold_icon():
    return [place(0, 30, face_coin(0, 0, 30))]


def flower_token(x, y, r, colour):
    return place(x, y, around(5, circle(0, -r * .55, r * .48, colour, width=2.5)), circle(0, 0, r * .34, GOLD, width=2.5))


def merge_icon(count):
    """Three things drawn together into one; five for the bigger merge."""
    out, arrows = [], []
    spots = ([(-29, 17), (29, 17), (0, -33)] if count == 3 else
             [(0, -31), (30, -9), (18, 26), (-18, 26), (-30, -9)])
    for x, y in spots:
        # A chevron between each thing and the middle, pointing inward.
        length = (x * x + y * y) ** .5
        ux, uy = x / length, y / length
        cx, cy = ux * length * .47, uy * length * .47
        d = (f"M{cx + ux * 4 - uy * 5:.1f} {cy + uy * 4 + ux * 5:.1f}L{cx - ux * 2:.1f} {cy - uy * 2:.1f}"
             f"L{cx + ux * 4 + uy * 5:.1f} {cy + uy * 4 - ux * 5:.1f}")
        arrows.append(stroke(d, "#2c6fb3", 6.5) + stroke(d, WHITE, 3))
    out.insert(0, glow(0, 0, 22, "#fff6b0", .9))
    out += [flower_token(x, y, 13 if count == 3 else 10.5, "#b98cff" if count == 3 else "#ff8fc0") for x, y in spots]
    out.append(arrows)
    out.append(star(0, 0, 11 if count == 3 else 12, fill=lit("#fffbe0", GOLD), line=ink(GOLD), width=2.5))
    if count == 5:
        out.append(place(27, -29, circle(0, 0, 11, fill=RED, line=WHITE, width=2.5), label(0, 6, "5", 16, WHITE)))
    return place(0, 2, out, scale=.8)


def book():
    """The collection book: a thick cover with a star on it."""
    cover = "#3f8fe0"
    return [path("M-26-30H24Q30-30 30-24V28Q30 34 24 34H-26z", fill="#fff4dc", line=ink(cover), width=3.5),
            stroke("M-22 24H26M-22 29H26", "#d9c49a", 2),
            path("M-30-34H22Q28-34 28-28V22Q28 28 22 28H-30z", fill=lit(light(cover, .2), dark(cover, .1)),
                 line=ink(cover), width=4),
            rect(-30, -34, 10, 62, fill=dark(cover, .25), r=3),
            star(4, -4, 15, fill=lit("#fff6b0", GOLD), line=ink(GOLD), width=3),
            shine("M-14-26H14", 3.5, .6)]


def flame():
    """Daily activity: a friendly flame token."""
    d = "M0-34C10-20 26-10 24 10C22 26 12 32 0 32C-12 32-22 26-24 10C-25-2-16-8-12-20C-6-10-2-8 0-34z"
    inner = "M0-4C6 4 12 8 11 18C10 26 6 28 0 28C-6 28-10 26-11 18C-12 10-4 6 0-4z"
    return [path(d, fill=lit("#ffb04d", "#ec5a2a"), line="#9a3212", width=4),
            path(inner, fill=vertical("#fff6b0", "#ffd04a")),
            shine("M-14 4Q-16-6-8-14", 3.5, .7)]


def witch_face():
    """The witch as the game draws her everywhere else: her portrait, 76 across."""
    return place(0, 4, head_portrait(), scale=0.5)


def build_tip():
    """An unfinished building: a pin with a hammer. Its point is the frame's bottom middle."""
    d = "M0 40C-10 26-30 14-30-6A30 30 0 0 1 30-6C30 14 10 26 0 40z"
    return [path(d, fill=lit("#ffcb52", "#f08a1c"), line="#9a4a0c", width=4),
            circle(0, -6, 19, fill=WHITE, line=dark("#f08a1c", .3), width=2.5),
            place(0, -6, stem("M-7 9L6-4", "#b0733c", 3.5), path("M-2-12L10 0L14-4L2-16z", "#8a93a6", width=2.5),
                  rotate=0),
            shine("M-20-14A22 22 0 0 1-8-28", 3.5, .7)]


def pot(lit_up):
    """A daily-activity pot: closed and dim, or opened and full of light."""
    clay = "#c87a3e"
    body = "M-26-12Q-34 12-20 28H20Q34 12 26-12z"
    out = []
    if lit_up:
        out += [glow(0, -20, 44, "#fff1a0", .9),
                around(8, path("M-4-22L0-46L4-22z", fill="#fff3a0", opacity=.8), start=0)]
    out += [path(body, fill=lit(light(clay, .25), dark(clay, .1)), line=ink(clay), width=4),
            path("M-22 6Q0 14 22 6", line=dark(clay, .25), width=3),
            ellipse(0, -12, 28, 8, fill=light(clay, .15), line=ink(clay), width=4),
            shine("M-22-2Q-24 10-16 20", 3.5, .55)]
    if lit_up:
        out += [ellipse(0, -12, 22, 5, fill="#fff6b0"), sparkle(-18, -36, 6), sparkle(20, -30, 5)]
    else:
        out += [path("M-30-14Q0-28 30-14Q32-8 0-4Q-32-8-30-14z", fill=lit(light(clay, .2), clay), line=ink(clay),
                     width=4),
                circle(0, -22, 6, clay, width=3)]
    return out


def zone_star(reached):
    colour = GOLD if reached else "#b9b3c4"
    return [circle(0, 2, 26, fill=dark(CREAM, .1) if reached else "#e6e1ea", line=dark(colour, .35), width=3),
            star(0, 2, 20, fill=lit(light(colour, .5), colour), line=ink(colour), width=3.5, waist=.52),
            reached and shine("M-8-8L-2-12", 3, .8)]


def zone_frame(reached, w=160, h=110):
    x, y = -w / 2 + 3, -h / 2 + 3
    if reached:
        return [box(x, y, w - 6, h - 6, 22, fill=vertical("#fffbea", "#fff0c4"), line="#e3a21a", width=5),
                box(x + 7, y + 7, w - 20, h - 20, 16, line="#ffe38a", width=2.5)]
    return [box(x, y, w - 6, h - 6, 22, fill=vertical("#fbeed6", SLOT), line=SLOT_LINE, width=4)]


def hand():
    """The tutorial hand pointing down, drawn about its fingertip: a sleeve, a fist with its fingers curled
    and the thumb across, and one short index finger."""
    skin, sleeve = "#ffd7b5", "#4f8fe6"
    line = ink("#e8a47a")
    flesh = lit(light(skin, .3), dark(skin, .08))
    curled = [path(f"M14 {y}Q40 {y - 2} 40 {y + 7}Q40 {y + 15} 14 {y + 14}z", fill=flesh, line=line, width=3.5)
              for y in (-104, -90, -76)]
    return [path("M-22-112L-26-144Q-26-154-16-154H28Q38-154 38-144L34-110z", fill=lit(light(sleeve, .25), sleeve),
                 line=ink(sleeve), width=4),
            path("M-24-124H36", fill="none", line=light(sleeve, .6), width=6),
            stroke("M-16-146H26", light(sleeve, .5), 3, .6),
            path("M-12-66V-12A12 12 0 0 0 12-12V-66z", fill=flesh, line=line, width=4),
            ellipse(0, -17, 6, 8, fill="#fff0e6", line=dark(skin, .15), width=1.5),
            stroke("M-7-40Q0-37 7-40", line, 2.5),
            path("M-26-62Q-36-86-28-110Q-20-122 0-122H18Q34-120 34-104V-66Q20-56-26-62z", fill=flesh, line=line,
                 width=4),
            curled,
            path("M-28-104Q-42-86-30-70Q-20-62-8-70Q-12-80-12-92Q-16-102-28-104z", fill=flesh, line=line,
                 width=3.5),
            shine("M-20-108Q-16-116-6-118", 4, .7)]


def clock():
    rim = "#3f8fe0"
    return [circle(-18, -24, 9, GOLD, width=3), circle(18, -24, 9, GOLD, width=3),
            circle(0, 2, 30, fill=lit(light(rim, .2), dark(rim, .1)), line=ink(rim), width=4),
            circle(0, 2, 22, fill=radial(WHITE, "#eef4ff"), line=dark(rim, .2), width=2.5),
            [stroke(f"M0 {-17 + 2}v4", "#9aa8c8", 2.5)],
            stroke("M0 2V-12M0 2l9 6", "#3a3550", 4), circle(0, 2, 3, fill=RED),
            shine("M-22-8A24 24 0 0 1-10-20", 3.5, .7)]


def video():
    screen = "#a66be8"
    return [rect(-32, -22, 64, 46, fill=lit(light(screen, .25), dark(screen, .1)), line=ink(screen), width=4, r=12),
            path("M-8-10L14 1L-8 12z", fill=WHITE, line=WHITE, width=3),
            shine("M-24-12Q-24-16-18-16H-4", 3.5, .6),
            circle(28, -22, 9, fill=GOLD, line=ink(GOLD), width=2.5), star(28, -22, 5, fill=WHITE)]


def gift():
    box_c, band = "#ff5a7a", GOLD
    return [rect(-26, -6, 52, 36, fill=lit(light(box_c, .2), dark(box_c, .1)), line=ink(box_c), width=4, r=4),
            rect(-30, -18, 60, 14, fill=lit(light(box_c, .3), box_c), line=ink(box_c), width=4, r=4),
            rect(-6, -18, 12, 48, fill=band, line=ink(band), width=3),
            mirrored(path("M0-18C-6-34-26-36-22-24C-20-18-8-18 0-18z", fill=band, line=ink(band), width=3)),
            circle(0, -18, 5, fill=dark(band, .1), line=ink(band), width=2.5),
            shine("M-22 0V20", 3.5, .55)]


def check():
    d = "M-26 0L-10 18L24-22"
    return [stroke(d, ink("#55b92e"), 18), stroke(d, "#6fd03a", 11), stroke("M-22 -1L-11 11", WHITE, 3, .6)]


def rating_star(on=True):
    colour = GOLD if on else "#bdb6c8"
    return [star(0, 2, 30, fill=lit(light(colour, .5), colour), line=ink(colour), width=4, waist=.5),
            on and shine("M-11-4L-4-14", 4, .8)]


def edit_box(w=390, h=65):
    return [box(-w / 2 + 2, -h / 2 + 2, w - 4, h - 4, 18, fill=vertical("#d9dce2", "#f2f3f6"), line="#9aa0ac",
                width=3),
            stroke(f"M{-w / 2 + 18} {-h / 2 + 8}H{w / 2 - 18}", "#c3c7cf", 3, .8)]


# The side and bottom bars' buttons

def gear():
    """Settings: a steel cog with a bright hub."""
    steel = "#8fa3c0"
    teeth = around(8, rect(-7, -36, 14, 14, steel, r=3))
    return [teeth, circle(0, 0, 26, fill=lit(light(steel, .3), dark(steel, .15)), line=ink(steel), width=4),
            circle(0, 0, 11, fill="#fff4dc", line=ink(steel), width=4),
            shine("M-18-10A20 20 0 0 1-6-20", 3.5, .7)]


def calendar():
    """The daily sign-in: a page of days with a red top, two rings and a tick on today."""
    page, top = "#fff4dc", RED
    return [rect(-30, -24, 60, 56, fill=vertical(WHITE, page), line=CREAM_LINE, width=4, r=8),
            path("M-30-10V-18Q-30-26-22-26H22Q30-26 30-18V-10z", fill=lit(light(top, .2), dark(top, .1)),
                 line=ink(top), width=4),
            [rect(x - 4, -34, 8, 16, fill="#c7ccd6", line="#666b78", width=2.5, r=4) for x in (-14, 14)],
            [circle(x, y, 3.5, fill="#e0c79a") for x in (-16, 0, 16) for y in (2, 18)],
            place(16, 18, check(), scale=.45)]


def wheel():
    """The lottery: a prize wheel of six colours on its stand, the pointer on top."""
    colours = ("#ff6f61", "#ffcb52", "#7ddc3c", "#4cc9ff", "#b38cff", "#ff8fc0")
    wedges = [place(0, -2, path("M0 0L0-26A26 26 0 0 1 22.5-13z", fill=c, line=dark(c, .3), width=2),
                    rotate=60 * i) for i, c in enumerate(colours)]
    return [path("M-14 36L0 10L14 36z", fill=lit("#d99a55", "#a86a32"), line=WOOD_INK, width=4),
            circle(0, -2, 31, fill=lit(light(GOLD, .3), dark(GOLD, .1)), line=ink(GOLD), width=4),
            wedges, circle(0, -2, 7, fill=WHITE, line=ink(GOLD), width=3),
            path("M-8-36H8L0-22z", fill=RED, line=ink(RED), width=3),
            shine("M-20-14A24 24 0 0 1-8-26", 3.5, .7)]


def dragon_icon():
    """The dragon event: the little dragon's face."""
    return [dragon_head(0, 6, 27)]


def basket():
    """Feeding: a wicker basket of an apple, a carrot and a leafy turnip."""
    wicker = "#c98545"
    return [place(-12, -10, path("M0-16C-14-16-18 0-10 10C-4 16 4 16 10 10C18 0 14-16 0-16z", "#f04a44"),
                  stroke("M0-16Q2-24 6-26", WOOD_INK, 3)),
            place(14, -12, path("M-6-14L6-14L0 22z", "#ff9a3c"), leaf(0, -16, 14, -20), leaf(2, -16, 12, 20),
                  rotate=20),
            path("M-34-2H34L26 32Q24 36 20 36H-20Q-24 36-26 32z", fill=lit(light(wicker, .25), dark(wicker, .12)),
                 line=ink(wicker), width=4),
            [stroke(f"M-30 {y}H30", dark(wicker, .25), 2.5) for y in (8, 18, 28)],
            [stroke(f"M{x} 0L{x * .8:g} 34", dark(wicker, .2), 2.5) for x in (-16, 0, 16)],
            rect(-36, -6, 72, 10, fill=lit(light(wicker, .3), wicker), line=ink(wicker), width=3.5, r=5)]


def stall():
    """The shop: a stall under a striped awning, a coin on its sign."""
    wood, cloth = "#d99a55", RED
    stripes = [path(f"M{x} -20V-8Q{x + 6} 0 {x + 12} -8V-20z", fill=WHITE if i % 2 else cloth,
                    line=dark(cloth, .35), width=2) for i, x in enumerate(range(-36, 36, 12))]
    return [rect(-30, -8, 60, 42, fill=lit(light(wood, .2), dark(wood, .12)), line=WOOD_INK, width=4, r=5),
            rect(-20, 4, 40, 22, fill="#7a4a22", line=WOOD_INK, width=3, r=3),
            place(0, 15, face_coin(0, 0, 9)),
            path("M-38-20L-30-36H30L38-20z", fill=lit(light(cloth, .25), cloth), line=ink(cloth), width=4),
            stripes, shine("M-26-30H0", 3.5, .6)]


def home():
    """Home to the main island: a cottage with a red roof on its green mound."""
    wall, roof, grass = "#fff0cf", RED, "#7ddc3c"
    return [ellipse(0, 30, 40, 11, fill=lit(light(grass, .2), dark(grass, .15)), line=ink(grass), width=3.5),
            rect(14, -34, 10, 20, fill=lit("#c98545", "#a86a32"), line=WOOD_INK, width=3, r=2),
            rect(-24, -6, 48, 36, fill=vertical(WHITE, wall), line=CREAM_LINE, width=4, r=4),
            path("M-32-2L0-32L32-2Q34 2 30 4H-30Q-34 2-32-2z", fill=lit(light(roof, .25), dark(roof, .1)),
                 line=ink(roof), width=4),
            rect(-8, 8, 16, 22, fill=lit("#c98545", "#8a5326"), line=WOOD_INK, width=3, r=7),
            circle(4, 20, 1.8, fill=GOLD),
            rect(10, 4, 10, 10, fill=lit("#bfeaff", SKY), line=dark(SKY, .4), width=2.5, r=2),
            shine("M-22-8L-2-26", 3.5, .6)]


# The title sign: "Hoofhaven" on a wooden board, grass at its foot and a horseshoe above.

def horseshoe(x, y, s=1):
    d = "M-22-20V4A22 22 0 0 0 22 4V-20"
    return place(x, y, stroke(d, ink(GOLD), 20), stroke(d, lit(light(GOLD, .4), dark(GOLD, .1)), 13),
                 [circle(px, py, 2.4, fill=dark(GOLD, .45)) for px, py in ((-22, -10), (-20, 8), (22, -10), (20, 8))],
                 stroke("M-26-14V0", WHITE, 3, .7),
                 rect(-30, -26, 14, 8, fill=GOLD, line=ink(GOLD), width=3, r=3),
                 rect(16, -26, 14, 8, fill=GOLD, line=ink(GOLD), width=3, r=3), scale=s)


def grass_fringe(x0, x1, y):
    out = []
    n = int((x1 - x0) / 22)
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        h = 16 + (i * 7) % 12
        out.append(path(f"M{x - 12} {y}Q{x - 6} {y - h} {x} {y - h - 6}Q{x + 4} {y - h} {x + 12} {y}z",
                        fill=lit("#9be84f", "#4fae2e")))
    return [path(f"M{x0 - 14} {y + 14}Q{x0 - 16} {y - 6} {x0} {y - 4}H{x1}Q{x1 + 16} {y - 6} {x1 + 14} {y + 14}"
                 f"Q{(x0 + x1) / 2} {y + 26} {x0 - 14} {y + 14}z", fill=lit("#8fdc4a", "#4fae2e"), line="#2f7a1c",
                 width=4),
            out]


def title():
    wood = "#c98545"
    board = "M-290-70Q-296-96-270-100H270Q296-96 290-70V58Q292 84 266 86H-266Q-292 84-290 58z"
    planks = stroke("M-286-8H286", dark(wood, .3), 3) + stroke("M-120-96V-10M140-6V84M-200-6V84", dark(wood, .25), 2.5)
    grain = stroke("M-250-60q40-6 80 0M60-70q50-8 100 0M-60 40q50-6 90 0M180 30q30-4 60 2", light(wood, .2), 3, .6)
    return [
        # Posts behind the board.
        rect(-230, 40, 34, 110, fill=vertical(dark(wood, .1), dark(wood, .3)), line=ink(wood), width=4, r=6),
        rect(196, 40, 34, 110, fill=vertical(dark(wood, .1), dark(wood, .3)), line=ink(wood), width=4, r=6),
        place(0, 10, path(board, fill=ink(wood))),
        path(board, fill=lit(light(wood, .3), dark(wood, .12)), line=ink(wood), width=6),
        clip(board, planks, grain),
        path("M-272-80H272Q282-78 280-66V-56H-280V-66Q-282-78-272-80z", fill="#ffffff", opacity=.14),
        shine("M-270-66Q-270-84-250-86H-100", 6, .6),
        [circle(x, y, 5, fill=dark(wood, .45)) for x, y in ((-262, -72), (262, -72), (-262, 60), (262, 60))],
        [circle(x - 1.5, y - 1.5, 1.8, fill=light(wood, .5)) for x, y in ((-262, -72), (262, -72), (-262, 60), (262, 60))],
        # The name.
        label(0, 26, "Hoofhaven", 104, "#5a2e10", "#5a2e10", 26, 1),
        label(0, 20, "Hoofhaven", 104, lit("#fffbea", "#ffd77a"), "#7a3e14", 12, 1),
        clip("M-300-40H300V-20H-300z", label(0, 20, "Hoofhaven", 104, "#ffffff", None, 0, 1)),
        horseshoe(0, -112, 1.25),
        grass_fringe(-270, 270, 96),
        [place(x, y, around(5, circle(0, -5, 4.6, c, width=2)), circle(0, 0, 3.4, GOLD, width=1.6))
         for x, y, c in ((-236, 82, "#ff8fc0"), (-200, 92, WHITE), (222, 86, "#b98cff"), (250, 94, "#ffd25a"))],
        leaf(-150, 96, 26, -40), leaf(170, 98, 24, 40),
        sparkle(-250, -120, 12), sparkle(262, -118, 9), sparkle(80, -130, 7),
    ]


def icon(name, drawing, size=80):
    return centred(UI + name, size, size, drawing)


def nine(name, w, h, drawing, insets):
    return centred(UI + name, w, h, drawing, insets=insets)


BUTTON_INSETS = (34, 31, 34, 39)

PICTURES = [
    # Frames that stretch.
    nine("UI_panel.png", 240, 250, panel(), (64, 64, 64, 74)),
    nine("UI_panel_inner.png", 160, 160, sheet(colour="#fbeed6", line="#e0c79a", r=20), (32, 32, 32, 32)),
    nine("UI_slot.png", 120, 120, sheet(120, 120), (32, 32, 32, 32)),
    nine("UI_slot_on.png", 120, 120, slot_on(), (34, 34, 34, 34)),
    nine("UI_ribbon.png", 320, 100, ribbon(), (84, 44, 84, 50)),
    nine("UI_btn_green.png", 160, 90, button("green"), BUTTON_INSETS),
    nine("UI_btn_blue.png", 160, 90, button("blue"), BUTTON_INSETS),
    nine("UI_btn_orange.png", 160, 90, button("orange"), BUTTON_INSETS),
    nine("UI_btn_grey.png", 160, 90, button("grey"), BUTTON_INSETS),
    nine("UI_Button_4.png", 160, 90, button("grey"), BUTTON_INSETS),
    nine("UI_tab_on.png", 140, 72, tab(True), (32, 32, 32, 30)),
    nine("UI_tab_off.png", 140, 72, tab(False), (32, 40, 32, 22)),
    nine("UI_bar_track.png", 100, 36, track(), (18, 17, 18, 17)),
    nine("UI_bar_fill.png", 92, 28, fill("#ffe970", "#f7b21e"), (14, 13, 14, 13)),
    nine("UI_bar_fill_green.png", 92, 28, fill("#b4f06a", "#55b92e"), (14, 13, 14, 13)),
    nine("UI_badge.png", 48, 48, badge(), (23, 23, 23, 23)),
    nine("UI_speech.png", 200, 130, speech(), (58, 40, 40, 64)),
    nine("UI_chip.png", 120, 52, chip(), (26, 24, 26, 24)),
    nine("UI_Zones_Frame.png", 160, 110, zone_frame(False), (34, 34, 34, 34)),
    nine("UI_Zones_FrameLine.png", 160, 110, zone_frame(True), (34, 34, 34, 34)),
    centred("dialog/gray_edit.png", 390, 65, edit_box(), insets=(24, 24, 24, 24)),
    # Fixed pictures.
    icon("UI_btn_close.png", close(), 76),
    icon("UI_btn_plus.png", plus(), 48),
    centred(UI + "UI_badge_new.png", 84, 44, new_tag()),
    icon("UI_lock.png", place(0, 14, lock(0, 0, 1.3)), 72),
    icon("UI_star.png", rating_star()),
    icon("UI_star_off.png", rating_star(False)),
    icon("UI_check.png", check()),
    icon("UI_clock.png", clock()),
    icon("UI_video.png", video()),
    icon("UI_gift.png", gift()),
    icon("UI_icon_exp.png", place(0, -3, exp_icon())),
    icon("UI_icon_gold.png", gold_icon()),
    icon("UI_icon_Diamonds.png", diamond_icon()),
    icon("UI_icon_power.png", bolt()),
    icon("UI_icon_merge1.png", merge_icon(3)),
    icon("UI_icon_merge2.png", merge_icon(5)),
    icon("UI_icon_archive.png", book()),
    icon("UI_icon_Activity.png", flame()),
    icon("UI_icon_setting.png", gear()),
    icon("UI_icon_signin.png", calendar()),
    icon("UI_icon_lottery.png", wheel()),
    icon("UI_icon_dragon.png", dragon_icon()),
    icon("UI_icon_feed.png", basket()),
    icon("UI_icon_shop.png", stall()),
    icon("UI_icon_home.png", home()),
    icon("UI_witch.png", place(0, 6, witch_face(), scale=.86), 90),
    centred(MARKS + "UI_state_tips.png", 70, 84, place(0, 2, build_tip())),
    centred(MARKS + "UI_clock.png", 80, 80, clock()),
    icon("UI_pr_Light1_off.png", pot(False), 100),
    icon("UI_pr_Light1_up.png", pot(True), 100),
    icon("UI_Zones_Level_1.png", zone_star(False), 60),
    icon("UI_Zones_Level_2.png", zone_star(True), 60),
    centred(UI + "Guide_1.png", 120, 170, place(0, 82, hand(), rotate=-10)),
    centred(UI + "title.png", 640, 300, place(0, 16, title())),
]
