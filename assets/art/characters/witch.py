"""The witch: small, purple and pleased with herself, riding a broom that never quite lands.

She is drawn in her board component's coordinates (y down); the game shows her skeleton at (3, -40), scale
0.15. "idle" hovers, "run" is the taunt she plays when tapped (a cackle and a twirl of the wand) and "Hit"
is a magic ball striking her. The story shows the same witch, larger, flying in.
"""

from ..draw import (WHITE, blob, circle, clip, dark, ellipse, ink, lit, path, place, rect, shadow, shine, sparkle,
                    star, stem, stroke)
from ..parts import GOLD
from ..picture import Picture
from ..themes.alpaca import portrait
from .rig import Rig

HAT = "#7a4ad8"
DRESS = "#9b62f0"
CAPE = "#4b2f8f"
LINING = "#ff77b4"
HAIR = "#3d2a66"
SKIN = "#ffe4d6"
SHOE = "#35244f"
BROOM = "#b0733c"
STRAW = "#f2c45a"
EYE = "#2c1c40"
BLUSH = "#ff9fb8"
MOUTH = "#6a2a4a"


# Parts, each drawn where it sits: the broom's stick runs along y = -6, she sits at x = -6.

def broom():
    straw = ("M58-14C76-26 104-32 128-26C122-18 130-10 126-4C132 2 124 10 128 16C104 22 76 14 58 4z")
    return [stem("M-96-6H64", BROOM, 8), circle(-98, -6, 6, BROOM, width=3),
            path(straw, STRAW), [stroke(f"M62 {y}Q92 {y * 1.3} 122 {y * 1.6}", dark(STRAW, 0.25), 2)
                                 for y in (-12, -5, 2, 9)],
            rect(52, -18, 14, 24, "#d9503f", r=4, width=3), shine("M-80-9H40", 2.5, 0.6)]


def leg(x, lean):
    """A striped stocking and a curled shoe, hanging from the broom."""
    sock = f"M{x - 7}-4L{x - 7 + lean} 34H{x + 7 + lean}L{x + 7}-4z"
    return [path(sock, fill=WHITE, line=ink("#c9b8ee"), width=3),
            clip(sock, [rect(x - 20, y, 40, 6, fill=HAT) for y in (2, 14, 26)]),
            path(sock, line=ink("#c9b8ee"), width=3),
            path(f"M{x - 10 + lean} 32h20q12 0 16-10q4 8-4 14q-6 6-16 6h-16q-6-4 0-10z", SHOE)]


def cape():
    return [path("M-34-112C-60-80-70-40-74-2Q-40 6-6-6Q26 6 54-4C46-40 30-80 16-112z", fill=lit(CAPE),
                 line=ink(CAPE)),
            path("M-64-6Q-40 0-6-10Q26 0 46-8L44-2Q20 8-6 0Q-40 12-66 2z", LINING, width=2.5)]


def dress():
    body = "M-30-114C-44-80-52-40-52-8Q-6 6 38-8C36-40 24-80 14-114Q-8-122-30-114z"
    return [path(body, DRESS), path("M-52-10Q-6 4 38-10L40-2Q-6 12-54-2z", dark(DRESS, 0.15), width=3),
            [star(x, y, 6, GOLD, width=2) for x, y in ((-30, -54), (12, -74), (-6, -30))],
            rect(-40, -68, 66, 10, GOLD, r=5, width=3), rect(-14, -70, 14, 14, dark(GOLD, 0.1), r=3, width=2.5),
            shine("M-38-84q-6 22-6 46", 4, 0.45)]


def arm_back():
    """Her left hand on the broomstick."""
    return [stem("M-32-100Q-46-70-40-20", DRESS, 12), circle(-40, -14, 9, SKIN, width=3)]


def arm_wand():
    """Her right arm, raised a little, with the wand."""
    return [stem("M10-100Q34-90 44-110", DRESS, 12), circle(46, -114, 9, SKIN, width=3),
            stem("M46-114L66-160", "#5a3a2a", 3), star(68, -166, 13, GOLD, width=3),
            sparkle(82, -178, 5, "#fff6b0")]


def hair_back():
    return blob([(-44, -150, 22), (28, -150, 22), (-40, -128, 18), (24, -126, 18), (-8, -160, 30)], HAIR)


def face_disc():
    return [circle(-8, -152, 36, SKIN), ellipse(-34, -136, 7, 4.4, fill=BLUSH, opacity=0.9),
            ellipse(18, -136, 7, 4.4, fill=BLUSH, opacity=0.9), circle(-8, -144, 3, fill=dark(SKIN, 0.2)),
            shine("M-36-160q2-14 14-20", 3.5, 0.6)]


def bangs():
    return [path("M-44-160C-44-196 28-196 28-160Q18-172 6-166Q-4-178-16-166Q-28-176-44-160z", HAIR)]


def hat_brim():
    return [ellipse(-8, -182, 62, 15, fill=lit(HAT), line=ink(HAT))]


def hat_crown():
    """The cone, its bent tip and a gold band."""
    cone = "M-40-186C-34-220-20-250-2-268C10-278 30-280 44-270C30-268 20-262 16-248C14-228 20-204 28-186Q-6-176-40-186z"
    return [path(cone, fill=lit(HAT), line=ink(HAT)),
            clip(cone, rect(-50, -206, 90, 14, GOLD, width=3)),
            rect(-14, -208, 16, 17, fill="none", line=dark(GOLD, 0.3), width=3),
            ball_star(44, -270), shine("M-26-196Q-18-226-4-248", 4, 0.5)]


def ball_star(x, y):
    return star(x, y, 9, GOLD, width=2.5)


def eyes(kind):
    left, right, y = -22, 6, -154
    if kind == "open":
        return [[ellipse(x, y, 6, 7.5, fill=EYE), circle(x - 2, y - 3, 2.4, fill=WHITE)] for x in (left, right)] + [
            stroke(f"M{left - 8} {y - 14}l14 4", EYE, 3), stroke(f"M{right + 8} {y - 14}l-14 4", EYE, 3)]
    if kind == "closed":
        return [stroke(f"M{x - 7} {y}q7 6 14 0", EYE, 3.2) for x in (left, right)]
    if kind == "glee":  # squeezed shut with laughing
        return [stroke(f"M{x - 7} {y + 3}q7-9 14 0", EYE, 3.4) for x in (left, right)]
    # "dizzy": spirals after a hit
    return [stroke(f"M{x} {y}m-1 0a2 2 0 1 1 3 1a4 4 0 1 1-6-2a6 6 0 1 1 9 4", EYE, 2.4) for x in (left, right)]


def mouth(kind):
    x, y = -8, -134
    if kind == "grin":  # a sly smile with one fang
        return [stroke(f"M{x - 9} {y - 2}q9 8 18-2", MOUTH, 2.8), path(f"M{x + 2} {y + 2}l3 5 2-6z", fill=WHITE)]
    if kind == "laugh":
        return path(f"M{x - 10} {y - 4}h20q0 14-10 14t-10-14z", fill="#d9475e", line=MOUTH, width=2.4)
    return ellipse(x, y + 2, 5, 6, fill="#a8344e", line=MOUTH, width=2.4)  # "ouch"


def dizzy_stars():
    return [place(x, y, star(0, 0, 8, GOLD, width=2.5)) for x, y in ((-46, -210), (30, -214), (-8, -226))]


def figure(rig):
    """Bones and slots of the witch on `rig`."""
    rig.bone("shadow_bone", at=(0, 34))
    rig.bone("float", at=(0, -6))
    rig.bone("broom", "float", at=(-6, -6))
    rig.bone("leg_left", "broom", at=(-20, -6))
    rig.bone("leg_right", "broom", at=(2, -6))
    rig.bone("body", "broom", at=(-6, -10))
    rig.bone("cape", "body", at=(-8, -110))
    rig.bone("arm_back", "body", at=(-32, -100))
    rig.bone("arm_wand", "body", at=(10, -100))
    rig.bone("head", "body", at=(-8, -118))
    rig.bone("hat", "head", at=(-8, -184))
    rig.bone("hat_tip", "hat", at=(14, -250))
    rig.bone("stars", "head", at=(-8, -214))
    rig.slot("shadow", "shadow_bone", shadow(70, 34))
    rig.slot("cape", "cape", cape())
    rig.slot("leg_left", "leg_left", leg(-20, -4))
    rig.slot("leg_right", "leg_right", leg(2, 4))
    rig.slot("broom", "broom", broom())
    rig.slot("arm_back", "arm_back", arm_back())
    rig.slot("hair", "head", hair_back())
    rig.slot("dress", "body", dress())
    rig.slot("face", "head", face_disc())
    rig.slot("eyes", "head", open=eyes("open"), closed=eyes("closed"), glee=eyes("glee"), dizzy=eyes("dizzy"))
    rig.slot("mouth", "head", grin=mouth("grin"), laugh=mouth("laugh"), ouch=mouth("ouch"))
    rig.slot("bangs", "head", bangs())
    rig.slot("brim", "hat", hat_brim())
    rig.slot("hat", "hat_tip", hat_crown())
    rig.slot("arm_wand", "arm_wand", arm_wand())
    rig.slot("stars", "stars", dizzy_stars(), show=None)


def hovering(a, duration, lift=10):
    a.swing("float", "move", (0, 0), (0, -lift), duration, 0)
    a.swing("shadow_bone", "scale", (1, 1), (0.84, 0.84), duration, 0)
    a.swing("broom", "rotate", -2, 3, duration, 0.15)
    a.swing("leg_left", "rotate", -8, 10, duration / 2, 0)
    a.swing("leg_right", "rotate", -10, 8, duration / 2, 0.35)
    a.swing("cape", "rotate", -3, 4, duration / 2, 0.2)
    a.swing("hat_tip", "rotate", -5, 6, duration / 2, 0.3)
    a.swing("head", "rotate", -3, 3, duration, 0.4)
    a.swing("arm_wand", "rotate", -6, 4, duration / 2, 0.1)


def idle(rig, name="idle", duration=3.2):
    a = rig.animation(name, duration)
    hovering(a, duration)
    a.show("eyes", (0, "open"), (1.1, "closed"), (1.24, "open"), (2.6, "closed"), (2.74, "open"))
    a.show("mouth", (0, "grin"))
    return a


def taunt(rig, name="run", duration=1.6):
    """A cackle: she leans back laughing, twirls the wand, zips left and right on the broom."""
    a = rig.animation(name, duration)
    a.move("float", (0, 0, 0), (0.25, -18, -14), (0.6, 18, -20), (0.95, -12, -16), (1.3, 6, -6), (1.6, 0, 0))
    a.rotate("broom", (0, 0), (0.25, -8), (0.6, 8), (0.95, -5), (1.3, 2), (1.6, 0))
    a.rotate("body", (0, 0), (0.2, -8), (0.4, -4), (0.6, -8), (0.8, -4), (1.0, -8), (1.4, 0))
    a.rotate("head", (0, 0), (0.2, -10), (0.35, -4), (0.5, -10), (0.65, -4), (0.8, -10), (1.4, 0))
    a.rotate("arm_wand", (0, 0), (0.3, -40), (0.5, 20), (0.7, -40), (0.9, 20), (1.2, -10), (1.6, 0))
    a.rotate("hat_tip", (0, 0), (0.25, 14), (0.5, -10), (0.75, 12), (1.0, -8), (1.3, 4), (1.6, 0))
    a.rotate("leg_left", (0, 0), (0.3, 24), (0.6, -14), (0.9, 20), (1.2, -6), (1.6, 0))
    a.rotate("leg_right", (0, 0), (0.3, -18), (0.6, 22), (0.9, -14), (1.2, 8), (1.6, 0))
    a.scale("shadow_bone", (0, 1, 1), (0.3, 0.8, 0.8), (1.3, 0.9, 0.9), (1.6, 1, 1))
    a.show("eyes", (0, "glee"), (1.3, "open"))
    a.show("mouth", (0, "laugh"), (0.16, "grin"), (0.3, "laugh"), (0.46, "grin"), (0.6, "laugh"), (0.76, "grin"),
           (0.9, "laugh"), (1.3, "grin"))
    return a


def struck(rig, name="Hit", duration=1.2):
    """A magic ball hits: she jolts, flashes, shakes, sees stars, then pulls herself together."""
    a = rig.animation(name, duration)
    a.move("float", (0, 0, 0), (0.06, 16, 6), (0.14, -12, 2), (0.22, 10, 4), (0.3, -6, 2), (0.38, 4, 2),
           (0.9, 0, 4), (1.2, 0, 0))
    a.rotate("broom", (0, 0), (0.06, 10), (0.3, -4), (0.6, 3), (1.2, 0))
    a.scale("body", (0, 1, 1), (0.06, 1.12, 0.86), (0.2, 0.94, 1.08), (0.36, 1.03, 0.97), (0.5, 1, 1))
    a.rotate("head", (0, 0), (0.06, 12), (0.4, -8), (0.7, 6), (1.0, -3), (1.2, 0))
    a.rotate("hat", (0, 0), (0.06, -18), (0.3, 10), (0.6, -6), (1.0, 2), (1.2, 0))
    a.rotate("arm_wand", (0, 0), (0.06, 40), (0.5, 30), (1.2, 0))
    a.rotate("stars", (0, 0), (1.1, -360))
    a.show("stars", (0, None), (0.2, "stars"), (1.05, None))
    a.show("eyes", (0, "closed"), (0.2, "dizzy"), (1.0, "open"))
    a.show("mouth", (0, "ouch"), (1.0, "grin"))
    for slot in ("dress", "face", "hat", "brim", "hair", "bangs", "cape"):
        a.colour(slot, (0, "#ffffffff"), (0.04, "#ff8080ff"), (0.3, "#ffffffff"))
    return a


def board():
    rig = Rig("nvwu", scale=0.15, origin=(3, 40), density=1.25, room=(-160, -320, 320, 400))
    figure(rig)
    rig.touch((-70, -240, 150, 276))
    idle(rig)
    taunt(rig)
    struck(rig)
    return rig


def head_portrait():
    """Her grinning head in a round frame, 160 across: the speech boxes' portrait and the witch's icon."""
    head = [hair_back(), face_disc(), eyes("open"), mouth("grin"), bangs(), hat_brim(), hat_crown()]
    return portrait("#c9a4ff", place(8, 152, head), x=0, y=22, scale=1.25)


def head_picture():
    """The round portrait of the speech boxes."""
    return Picture(("merge/images/atlas_ui/UI_pic_witch_Head.png",), head_portrait(), (-80, -80, 160, 160),
                   tight=False)


SKELETONS = [board()]
PICTURES = [head_picture()]
