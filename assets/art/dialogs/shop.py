"""Pictures of the shop and the collection book: the question mark of an item not yet found, and the small
arrow that leads along a line of keys to its animal."""

from ..draw import WHITE, circle, dark, ink, light, lit, path, radial, shine, stroke
from ..ui import UI, icon, label

QUEST = "#9b62f0"
ARROW = "#e0a84a"


def quest():
    """A violet bubble with a white question mark, like a sealed surprise."""
    return [circle(0, 4, 34, fill=dark(QUEST, .35)),
            circle(0, 0, 34, fill=lit(light(QUEST, .3), dark(QUEST, .1)), line=ink(QUEST), width=4),
            circle(0, 0, 26, fill=radial(light(QUEST, .25), QUEST, dark(QUEST, .08))),
            label(0, 15, "?", 44, WHITE, ink(QUEST), 7),
            shine("M-22-12Q-18-24-6-26", 4, .7)]


def arrow():
    d = "M-9-10L7 0L-9 10z"
    return [path(d, fill=lit(light(ARROW, .3), ARROW), line=dark(ARROW, .45), width=3),
            stroke("M-6-6L1-2", WHITE, 2, .6)]


PICTURES = [
    icon("UI_quest.png", quest()),
    icon("UI_arrow_small.png", arrow(), 24),
]
