"""Cloud curtains: two banks of cloud that slide together until they cover the screen, and apart again.

Each bank is a flat sheet of cloud (a small picture stretched far past the screen's edges) with a billowing
edge toward the middle; round puffs swell over the seam once the banks meet. Any screen from 9:21 to 3:4 is
covered, with room to spare: the curtain is 1040 x 1760 design units.
"""

from ..draw import blob, circle, light, place, rect, shine
from .rig import Rig

CLOUD = "#f9f7ff"
SHADE = "#e4def9"
LINE = "#b9aee8"
WIDTH, HEIGHT = 520, 1760  # of each bank
EDGE = 520  # the height of one billowing edge piece, shown three times along each bank
TRAVEL = 640  # how far a bank slides out of sight
PUFFS = [(-40, -560, 120), (50, -330, 150), (-60, -90, 140), (60, 130, 160), (-30, 360, 140), (40, 580, 120)]


def edge(side):
    """A column of puffs bulging toward the middle from a bank's inner edge at x = 0."""
    puffs = [(side * (34 if i % 2 else 56), -EDGE / 2 + i * EDGE / 6, 70 if i % 2 else 84) for i in range(7)]
    inner = rect(-160 if side > 0 else 0, -EDGE / 2 - 90, 160, EDGE + 180, fill=CLOUD)
    return [blob(puffs, CLOUD, width=5, line=LINE, fill=CLOUD), inner,
            [shine(f"M{x + side * r * .2 - 30} {y - r * .55}q30-{r * .25} 60-{r * .1}", 6, 0.8)
             for x, y, r in puffs[::2]]]


def puff(x, y, r):
    """A round cloud swelling over the seam."""
    return [blob([(x - r * .7, y + r * .15, r * .65), (x, y - r * .2, r * .85), (x + r * .75, y + r * .1, r * .6),
                  (x + r * .1, y + r * .35, r * .7)], CLOUD, width=5, line=LINE),
            shine(f"M{x - r * .8} {y - r * .1}q{r * .2}-{r * .6} {r * .7}-{r * .75}", 6, 0.8)]


def curtain(name, centre=(0, 0), scale=1.0, origin=(0, 0)):
    """A curtain covering the screen about `centre` (drawing coordinates) when closed, as in its setup pose."""
    cx, cy = centre
    rig = Rig(name, scale=scale, origin=origin, density=1.0, room=(cx - 700, cy - 900, 1400, 1800),
              mipmaps=False)
    rig.bone("left", at=(cx, cy))
    rig.bone("right", at=(cx, cy))
    rig.bone("seam", at=(cx, cy))
    for side, bone in ((-1, "left"), (1, "right")):
        # The flat sheet: drawn small, stretched over the bank, reaching 20 past the middle.
        rig.slot(f"{bone}_sheet", bone, rect(cx - 4, cy - 4, 8, 8, fill=CLOUD),
                 fit=(cx - WIDTH if side < 0 else cx - 20, cy - HEIGHT / 2, WIDTH + 20, HEIGHT))
        piece = place(cx, cy, edge(-side))
        for k in (-1, 0, 1):
            rig.slot(f"{bone}_edge{k + 1}", bone, piece, shift=(-side * 20, k * EDGE))
    for i, (x, y, r) in enumerate(PUFFS):
        rig.bone(f"puff{i}", "seam", at=(cx + x, cy + y))
        rig.slot(f"puff{i}", f"puff{i}", puff(cx + x, cy + y, r))
    return rig


def closing(rig, name, duration):
    a = rig.animation(name, duration)
    a.move("left", (0, -TRAVEL, 0), (duration * .75, 0, 0, "quad-out"), (duration, 0, 0))
    a.move("right", (0, TRAVEL, 0), (duration * .75, 0, 0, "quad-out"), (duration, 0, 0))
    for i in range(len(PUFFS)):
        start = duration * (.45 + .04 * i)
        a.scale(f"puff{i}", (0, 0, 0), (start, 0, 0, "cubic-out"), (min(start + duration * .3, duration), 1, 1))
    return a


def opening(rig, name, duration):
    a = rig.animation(name, duration)
    a.move("left", (0, 0, 0, "quad-in"), (duration, -TRAVEL, 0))
    a.move("right", (0, 0, 0, "quad-in"), (duration, TRAVEL, 0))
    for i in range(len(PUFFS)):
        a.scale(f"puff{i}", (0, 1, 1, "cubic-in"), (duration * (.3 + .03 * i), 0, 0))
    return a


def drifting(rig, name, duration):
    """Closed, the clouds breathe: the banks rock together, the puffs swell and settle."""
    a = rig.animation(name, duration)
    a.swing("left", "move", (-8, 0), (8, 0), duration, 0)
    a.swing("right", "move", (-8, 0), (8, 0), duration, 0)
    for i in range(len(PUFFS)):
        a.swing(f"puff{i}", "scale", (1, 1), (1.06, 1.04), duration / 2, i / len(PUFFS))
    return a


def loading():
    """The curtain over every change of scene, standing at (340, 640) of the screen."""
    rig = curtain("loading_yun")
    closing(rig, "show_1", 0.7)
    opening(rig, "show_2", 0.7)
    return rig


def story():
    """The story's last cloud, standing at (345, -108) of the story: the screen lies above it."""
    rig = curtain("story/yun37", centre=(15, -748))
    closing(rig, "anim_5", 1.4)
    drifting(rig, "anim_6", 4)
    opening(rig, "anim_7", 1.2)
    return rig


SKELETONS = [loading(), story()]
