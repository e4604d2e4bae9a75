"""Pictures of the dialog frame: the plate under its short notices (not enough of something, no video
ready). It is opaque, so that the notice reads over whatever the dialog shows below it."""

from ..draw import dark, light, vertical
from ..ui import CHIP, box, nine


def notice(w=120, h=60):
    """A dark rounded plate with a soft ground shadow and a faint light rim."""
    x, y, r = -w / 2 + 2, -h / 2 + 2, h / 2 - 2
    return [box(x, y + 4, w - 4, h - 6, r, fill=dark(CHIP, .4), opacity=.45),
            box(x, y, w - 4, h - 6, r, fill=vertical(light(CHIP, .16), CHIP), line=dark(CHIP, .3), width=2),
            box(x + 3, y + 3, w - 10, h - 12, r - 3, line="#ffffff", width=1.5, opacity=.22)]


PICTURES = [nine("UI_notice.png", 120, 60, notice(), (28, 26, 28, 26))]
