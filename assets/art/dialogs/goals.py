"""Pictures of the goal dialogs: the long bars of the daily activity and of the reward goals, and the rays
behind the level-up medal."""

from ..draw import glow, path, place, vertical
from ..picture import centred
from ..ui import UI, fill


def rays(count=12, r=220):
    """Soft sunbeams around a centre: alternating wedges that fade outward."""
    wedge = f"M0 0L{-r * .13:.1f} {-r}Q0 {-r * 1.04:.1f} {r * .13:.1f} {-r}z"
    # Brightest at the centre, gone at the tips.
    beams = [place(0, 0, path(wedge, fill=vertical("#fff3a800", "#fffbe6"), line=False), rotate=360 / count * i)
             for i in range(count)]
    return [glow(0, 0, r * .6, "#fff8d0", 1), beams]


PICTURES = [
    centred(UI + "UI_bar_fill_daily.png", 432, 28, fill("#ffb36b", "#f0662a", 432, 28)),
    centred(UI + "UI_bar_fill_reward.png", 272, 28, fill("#8fe3ff", "#2f94e6", 272, 28)),
    # Soft, turning light behind a reward: half the sheet's density loses nothing and keeps the ui sheet on one page.
    centred(UI + "UI_levelup_rays.png", 440, 440, rays(), density=0.5),
]
