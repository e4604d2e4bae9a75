"""Pictures of the offer dialogs: the Halloween gift's pumpkin."""

from ..draw import WHITE, dark, ellipse, ink, light, lit, path, place, shine, stem
from ..picture import centred
from ..ui import UI

ORANGE = "#ff8a1e"
STALK = "#5f8f2e"
GLOW = "#ffe45c"


def pumpkin():
    """A round pumpkin of five ribs with a friendly lantern face, lit from within."""
    ribs = [ellipse(x, 8, rx, 40, fill=lit(light(ORANGE, .25 + .1 * (2 - abs(i - 2))), dark(ORANGE, .15)),
                    line=ink(ORANGE), width=4)
            for i, (x, rx) in enumerate(((-30, 22), (30, 22), (-16, 26), (16, 26), (0, 28)))]
    face = [path("M-24-2L-12-16L-2-2z", fill=GLOW, line=dark(ORANGE, .5), width=2.5),
            path("M24-2L12-16L2-2z", fill=GLOW, line=dark(ORANGE, .5), width=2.5),
            path("M-26 16Q0 40 26 16L16 20L10 14L4 22L-4 14L-10 22L-16 16z", fill=GLOW,
                 line=dark(ORANGE, .5), width=2.5)]
    return [stem("M2-30C2-40 6-46 14-48", STALK, 9),
            *ribs, *face,
            shine("M-38-8Q-38-22-26-28", 4, .7),
            ellipse(-10, -20, 4, 2, fill=WHITE, line=None, opacity=.5)]


PICTURES = [
    centred(UI + "UI_pumpkin.png", 100, 100, place(0, 4, pumpkin())),
]
