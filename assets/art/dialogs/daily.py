"""The daily dialogs' own pieces: the lucky draw's prize wheel, its slot tiles, the moving highlight and the
drawn stamp; the sign-in's big calendar, its day pages and the claimed stamp."""

from ..draw import (WHITE, around, circle, dark, glow, ink, light, lit, path, place, polar, radial, rect,
                    shine, sparkle, star, stroke, vertical)
from ..parts import GOLD
from ..picture import centred
from ..ui import CREAM_LINE, RED, WOOD, WOOD_INK, check

UI = "merge/images/ui/"

WEDGES = ("#ff6f61", "#ffcb52", "#7ddc3c", "#4cc9ff", "#b38cff", "#ff8fc0", "#ffa64d", "#5fe0c0")
PLUM = "#8a4fd8"
TEAL = "#3fbf9a"


def wedge(r, degrees, colour):
    x, y = polar(r, degrees)
    return path(f"M0 0L0 {-r}A{r} {r} 0 0 1 {x:.2f} {y:.2f}z", fill=lit(light(colour, .2), dark(colour, .08)),
                line=dark(colour, .3), width=3)


def prize_wheel():
    """The lucky draw's emblem: a wheel of eight colours in a golden rim of bulbs, on a wooden stand."""
    r = 78
    step = 360 / len(WEDGES)
    wedges = [place(0, 0, wedge(r, step, c), rotate=step * i) for i, c in enumerate(WEDGES)]
    tokens = [place(*polar(r * .62, step * (i + .5)), token, rotate=step * (i + .5))
              for i, token in enumerate([star(0, 0, 10, fill=WHITE, line=None)] * len(WEDGES))]
    bulbs = [circle(*polar(r + 11, 360 * i / 16), 4.5, fill=radial(WHITE, "#fff2a8", GOLD), line=dark(GOLD, .35),
                    width=1.5) for i in range(16)]
    stand = path("M-40 112L-18 40H18L40 112z", fill=lit(light(WOOD, .2), dark(WOOD, .2)), line=WOOD_INK, width=5)
    return [place(0, 10, circle(0, 0, r + 20, fill="#000000", line=None, opacity=.15)),
            stand, rect(-58, 104, 116, 16, fill=lit(light(WOOD, .1), dark(WOOD, .25)), line=WOOD_INK, width=4, r=8),
            circle(0, 0, r + 18, fill=lit(light(GOLD, .35), dark(GOLD, .15)), line=ink(GOLD), width=5),
            circle(0, 0, r + 4, fill=dark(GOLD, .3), line=None),
            wedges, tokens, bulbs,
            circle(0, 0, 16, fill=lit(light(GOLD, .4), dark(GOLD, .1)), line=ink(GOLD), width=4),
            circle(-4, -4, 5, fill=WHITE, line=None, opacity=.7),
            # The pointer above the wheel.
            path(f"M-16 {-r - 30}H16L0 {-r + 4}z", fill=lit(light(RED, .25), dark(RED, .1)), line=ink(RED), width=4),
            circle(0, -r - 28, 8, fill=lit(light(RED, .3), RED), line=ink(RED), width=3),
            shine(f"M{-r * .72} {-r * .5}A{r * .9} {r * .9} 0 0 1 {-r * .3} {-r * .84}", 6, .55),
            sparkle(-r - 14, -r + 4, 9), sparkle(r + 16, -r + 20, 7), sparkle(r + 6, r - 4, 6)]


def prize_tile():
    """A slot of the lucky draw: a violet velvet cushion in a gold frame."""
    s = 80
    return [rect(-s, -s + 6, 2 * s, 2 * s, r=30, fill=dark(PLUM, .5), line=None),
            rect(-s + 2, -s + 2, 2 * s - 4, 2 * s - 8, r=28, fill=lit(light(GOLD, .3), dark(GOLD, .2)), line=ink(GOLD),
                 width=4),
            rect(-s + 12, -s + 12, 2 * s - 24, 2 * s - 28, r=20,
                 fill=radial(light(PLUM, .55), light(PLUM, .2), PLUM), line=dark(PLUM, .35), width=3),
            rect(-s + 20, -s + 18, 2 * s - 40, 14, r=7, fill=WHITE, line=None, opacity=.22),
            [circle(x, y, 3.2, fill=light(GOLD, .6), line=dark(GOLD, .3), width=1.2)
             for x in (-s + 7, s - 7) for y in (-s + 8, s - 14)]]


def lucky_frame():
    """The moving highlight: a glowing golden frame with sparks at its corners."""
    s = 88
    return [rect(-s + 2, -s + 2, 2 * s - 4, 2 * s - 4, r=34, fill="none", line="#fff3a0", width=16, opacity=.55),
            rect(-s + 6, -s + 6, 2 * s - 12, 2 * s - 12, r=30, fill="none", line=GOLD, width=9),
            rect(-s + 6, -s + 6, 2 * s - 12, 2 * s - 12, r=30, fill="none", line=WHITE, width=3, opacity=.9),
            [place(x, y, star(0, 0, 13, fill=WHITE, line=GOLD, width=2.5, points=4, waist=.35))
             for x in (-s + 10, s - 10) for y in (-s + 10, s - 10)]]


def drawn_stamp():
    """The drawn marker: a round green seal with a tick, tilted like a stamp."""
    green = "#55b92e"
    return place(0, 0, circle(0, 3, 34, fill=dark(green, .45), line=None),
                 circle(0, 0, 34, fill=lit(light(green, .35), dark(green, .05)), line=ink(green), width=4),
                 circle(0, 0, 26, fill="none", line=WHITE, width=2.5, opacity=.7),
                 place(0, 2, check(), scale=.8), shine("M-24-10A26 26 0 0 1-10-24", 4, .6), rotate=-12)


def big_calendar():
    """The sign-in's emblem: a desk calendar with a red top, two rings, a gold star on today and a pencil."""
    page = "#fff8e8"
    return [place(0, 10, rect(-86, -64, 172, 156, r=22, fill="#000000", line=None, opacity=.15)),
            rect(-86, -66, 172, 152, r=22, fill=vertical(WHITE, page, "#f5e6c8"), line=CREAM_LINE, width=5),
            path("M-86-30V-48Q-86-72-62-72H62Q86-72 86-48V-30z", fill=lit(light(RED, .25), dark(RED, .1)),
                 line=ink(RED), width=5),
            stroke("M-70-58H70", light(RED, .5), 4, .6),
            [rect(x - 8, -90, 16, 36, r=8, fill=vertical("#eef1f6", "#a9aeb9"), line="#666b78", width=3)
             for x in (-44, 44)],
            [rect(-70 + 30 * c, -18 + 26 * r, 22, 18, r=5, fill="#f0dcb6" if (r, c) != (1, 2) else GOLD,
                  line=dark("#f0dcb6", .2) if (r, c) != (1, 2) else ink(GOLD), width=2)
             for r in range(4) for c in range(5)],
            place(-10, 8, star(0, 0, 24, fill=lit(light(GOLD, .45), GOLD), line=ink(GOLD), width=3.5)),
            place(62, 56, path("M-6-40H6V18L0 30L-6 18z", fill=lit("#ffb04a", "#e57a1a"), line="#8a4410", width=3),
                  path("M-6 18L0 30L6 18z", fill="#f6d7a8", line="#8a4410", width=2.5),
                  rect(-6, -46, 12, 8, r=2, fill="#ff8fb0", line="#8a4410", width=2.5), rotate=28),
            sparkle(-98, -80, 10), sparkle(100, -40, 8)]


def day_page(today):
    """The page of one sign-in day: a small calendar leaf, gold when it is today's."""
    top = GOLD if today else TEAL
    return [rect(-44, -40, 88, 84, r=16, fill=vertical(WHITE, "#fff4dc"), line=CREAM_LINE, width=4),
            path("M-44-14V-26Q-44-40-30-40H30Q44-40 44-26V-14z", fill=lit(light(top, .25), dark(top, .08)),
                 line=ink(top), width=4),
            [rect(x - 4, -48, 8, 16, r=4, fill="#dfe2e8", line="#666b78", width=2) for x in (-20, 20)],
            shine("M-34-30Q-34-34-28-34H-6", 3, .6)]


def day_row(today):
    """A sign-in day's row: a cream band, bright gold when it is the one to claim."""
    fill = ("#fff6c6", "#ffe58a") if today else ("#fbf0d8", "#f3dfb6")
    line = "#e0a21a" if today else "#dcbf8a"
    return [rect(-98, -58, 196, 116, r=26, fill=vertical(*fill), line=line, width=4),
            rect(-84, -48, 168, 12, r=6, fill=WHITE, line=None, opacity=.35)]


def rays():
    """Soft sun rays behind an emblem."""
    return [glow(0, 0, 120, "#fff3b0", .55),
            around(12, path("M-10-40L0-124L10-40z", fill="#fff3b0", line=None, opacity=.45))]


PICTURES = [
    centred(UI + "Lottery_wheel.png", 240, 260, place(0, -8, prize_wheel())),
    centred(UI + "Lottery_tile.png", 170, 170, prize_tile()),
    centred(UI + "Lottery_lucky.png", 184, 184, lucky_frame()),
    centred(UI + "Lottery_drawn.png", 84, 84, drawn_stamp()),
    centred(UI + "Daily_rays.png", 260, 260, rays()),
    centred(UI + "SignIn_calendar.png", 230, 220, place(0, 4, big_calendar())),
    centred(UI + "SignIn_day.png", 100, 104, place(0, 4, day_page(False))),
    centred(UI + "SignIn_day_today.png", 100, 104, place(0, 4, day_page(True))),
    centred(UI + "SignIn_row.png", 200, 120, day_row(False), insets=(40, 40, 40, 40)),
    centred(UI + "SignIn_row_today.png", 200, 120, day_row(True), insets=(40, 40, 40, 40)),
]
