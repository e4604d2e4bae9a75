"""The alpaca's meadow: violets, cream plaster and pumpkins."""

from ..draw import dark, ellipse, path, place, shadow, shine, stroke
from ..parts import CREAM, LEAF, door, drum, flower, leaf, window
from ..picture import theme

VIOLET = "#a468ea"
PUMPKIN = "#f7932e"


def violet():
    return [shadow(46), leaf(0, 10, 52, -72), leaf(0, 10, 52, 72), flower(0, -22, 32, VIOLET)]


def petal_roof(x, y, r, height):
    """A violet's bell hung upside down."""
    return place(x, y,
                 path(f"M{-r} 0C{-r * .7} {-height * .3} {-r * .7} {-height} 0 {-height}"
                      f"C{r * .7} {-height} {r * .7} {-height * .3} {r} 0"
                      f"q{-r * .2} {r * .26} {-r * .56} {r * .12}q{-r * .44} {r * .32} {-r * .88} 0"
                      f"q{-r * .36} {r * .14} {-r * .56} {-r * .12}z", VIOLET),
                 [stroke(f"M0 {-height}Q{side * r * .4} {-height * .6} {side * r * .44} {r * .12}", dark(VIOLET, 0.3), 2.5)
                  for side in (-1, 1)],
                 shine(f"M{-r * .56} {-height * .42}Q{-r * .48} {-height * .74} {-r * .26} {-height * .84}"),
                 leaf(0, -height, r * 0.45, -65), leaf(0, -height, r * 0.45, 65))


def violet_hut():
    return [shadow(62), drum(0, 8, 44, 56, CREAM), door(-12, 24), window(24, 0, 14, 19), petal_roof(0, -42, 66, 70)]


def pumpkin():
    return [shadow(), path("M-3-42q0-14 12-18l6 8q-8 4-7 12z", LEAF),
            [ellipse(x, -12, 25, 29, PUMPKIN) for x in (-24, 24)], ellipse(0, -11, 22, 32, PUMPKIN),
            shine("M-10-30q-4 6-4 14")]


PICTURES = theme(1, "Alpaca", producers=("Grass", []), keys=("Magickey", []),
                 houses=("Violet", [violet(), violet_hut()]), trees=("Paddy", []), food=pumpkin())
