"""Pictures of the castle dialogs, the magic island and the zones portal: the arrow and plus that read
"these make that", the bonus orb, the rays behind a finished castle, the island for sale and the two
destinations of the portal."""

from ..common import chest, face_coin, orb, rays
from ..dragon import head as dragon_head
from ..draw import (WHITE, blob, circle, clip, dark, ellipse, glow, ink, light, lit, path, place, radial, shine,
                    sparkle, stroke, vertical)
from ..parts import GOLD, gem, leaf
from ..picture import centred
from ..world import cloud

UI = "merge/images/ui/castles/"
GREEN = "#6fd03a"
ROCK = "#b58452"
TURF = ("#a5e860", "#5cbf38")
MIST = "#b9b0e8"


def arrow():
    """A fat arrow pointing right, lit from the top left."""
    d = "M-34-14H4V-32L38 0L4 32V14H-34z"
    return [path(d, fill=dark(GREEN, .45), opacity=.35, line=None),
            place(0, -3, path(d, fill=lit(light(GREEN, .35), dark(GREEN, .1)), line=ink(GREEN), width=4),
                  shine("M-28-8H6V-20", 3.5, .7))]


def plus_sign():
    d = "M-7-22H7V-7H22V7H7V22H-7V7H-22V-7H-7z"
    return [path(d, fill=lit(light(GOLD, .45), GOLD), line=ink(GOLD), width=4), shine("M-2-16V-4", 3, .8)]


def magic():
    """The magic bonus: a glowing orb with a spark."""
    return [orb(0, 2, 26, "#b77cff"), sparkle(22, -22, 8)]


def burst():
    """Soft golden beams round a finished castle."""
    return [glow(0, 0, 170, "#fff3a0", .55), rays(0, 240, "#ffe66b", 16, .14, .75)]


def floating_island(w, top):
    """A round rock floating in the air: a grass cap over a rock that narrows to a point below."""
    rock = (f"M{-w} 0Q{-w} {w * .25} {-w * .6} {w * .45}Q{-w * .2} {w * .9} 0 {w}"
            f"Q{w * .25} {w * .85} {w * .6} {w * .45}Q{w} {w * .25} {w} 0z")
    cap = f"M{-w - 6} 0Q{-w - 6} {-top} 0 {-top}Q{w + 6} {-top} {w + 6} 0Q{w * .5} {top * .5} 0 {top * .4}" \
          f"Q{-w * .5} {top * .5} {-w - 6} 0z"
    return [ellipse(0, w * 1.2, w * .6, 10, fill="#4a4f9a", opacity=.16),
            path(rock, fill=vertical(light(ROCK, .15), dark(ROCK, .3)), line=ink(ROCK), width=4),
            clip(rock, [stroke(f"M{x} {y}l{12 * s} 10", dark(ROCK, .35), 3, .6)
                        for x, y, s in ((-w * .5, w * .2, 1), (w * .2, w * .35, -1), (-w * .1, w * .6, 1))]),
            path(cap, fill=vertical(*TURF), line=ink(TURF[1]), width=4),
            shine(f"M{-w * .7} {-top * .35}Q{-w * .5} {-top * .8} {-w * .1} {-top * .9}", 4, .6)]


def magic_island():
    """The island for sale: a floating islet holding an open treasure chest, clouds at its feet, sparks."""
    hoard = [blob([(-26, -46, 14), (0, -52, 16), (24, -46, 12)], GOLD, 3),
             face_coin(-4, -58, 13, 6), gem(18, -60, 9, "#ff6f9c"), gem(-22, -56, 8, "#4cc9ff")]
    return [glow(0, -10, 150, "#e4d4ff", .55),
            place(0, 20, floating_island(110, 36)),
            place(0, 8, chest(96, 46, 30, "#d9503f", GOLD, (-32, 32), hoard=hoard)),
            leaf(-84, 4, 30, -50), leaf(84, 6, 28, 50),
            place(-104, 92, cloud(2), scale=.36), place(106, 84, cloud(5), scale=.34),
            sparkle(-96, -80, 10), sparkle(90, -96, 12), sparkle(4, -128, 8)]


def zone_dragon():
    """The dragon zone: a warm islet with the little dragon on it."""
    return [glow(0, -8, 110, "#ffd79a", .6),
            place(0, 30, floating_island(78, 26), scale=1),
            dragon_head(0, -24, 40),
            sparkle(-70, -62, 8), sparkle(66, -70, 10)]


def zone_mist():
    """A zone still to come: an islet lost in cloud with a question mark over it."""
    q = "M-14-20Q-14-40 4-40Q22-40 22-24Q22-12 8-6Q2-2 2 6"
    return [place(0, 30, floating_island(78, 26)),
            place(-34, 22, cloud(3), scale=.4), place(38, 30, cloud(7), scale=.36),
            place(0, -34, stroke(q, ink(MIST), 17), stroke(q, WHITE, 10),
                  circle(2, 22, 7, fill=WHITE, line=ink(MIST), width=3.5)),
            sparkle(-64, -70, 7), sparkle(70, -52, 6)]


PICTURES = [
    centred(UI + "UI_arrow.png", 90, 80, arrow()),
    centred(UI + "UI_plus_sign.png", 56, 56, plus_sign()),
    centred(UI + "UI_magic.png", 80, 80, magic()),
    # Soft, turning light behind a reward: half the sheet's density loses nothing and keeps the ui sheet on one page.
    centred(UI + "UI_rays.png", 500, 500, burst(), density=0.5),
    centred(UI + "UI_magic_island.png", 360, 330, place(0, -6, magic_island())),
    centred(UI + "UI_zone_dragon.png", 230, 230, place(0, -14, zone_dragon())),
    centred(UI + "UI_zone_mist.png", 230, 230, place(0, -14, zone_mist())),
]
