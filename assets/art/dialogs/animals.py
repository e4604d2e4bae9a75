"""Pictures of the animal dialogs: the hungry mark on a head of the feeding dialog and the arrow that leads
from a cage's magic key to the caged animal."""

from ..draw import WHITE, circle, dark, ink, light, lit, path, shine
from ..picture import centred
from ..ui import RED, UI

LEAF = "#6fd03a"


def hungry_mark():
    """A red badge with a white exclamation mark: this animal wants food."""
    r = 20
    return [circle(0, 0, r + 2, fill=dark(RED, .45)),
            circle(0, 0, r, fill=lit(light(RED, .25), dark(RED, .1)), line=WHITE, width=3.5),
            path("M-3.5-12H3.5L2 4H-2z", fill=WHITE, line=WHITE, width=2.5),
            circle(0, 10, 3.2, fill=WHITE),
            shine("M-12-8q3-5 9-6", 3, .6)]


def arrow_right():
    """A fat green arrow pointing right, lit from the top left."""
    d = "M-34-12H4V-28L36 0L4 28V12H-34z"
    return [path(d, fill=lit(light(LEAF, .3), dark(LEAF, .15)), line=ink(LEAF), width=5),
            shine("M-28-6H8", 4, .55)]


PICTURES = [
    centred(UI + "UI_hungry.png", 48, 48, hungry_mark()),
    centred(UI + "UI_arrow_right.png", 80, 64, arrow_right()),
]
