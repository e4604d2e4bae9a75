"""The dragon of the dragon event, from egg to grown, as skeletons cut from its board pictures.

Each plays "idle" when its gift is ready (happy: bouncing, wings beating, eyes bright) and "weiqu" while it
waits (sulky: drooping, a pout, eyes half shut, a sigh). The board shows them at scale 0.23, 20 units low.
"""

from .. import dragon as d
from ..draw import WHITE, circle, clip, dark, ellipse, glow, ink, lit, path, place, shadow, sparkle, stroke
from ..parts import GOLD, gem, leaf
from .rig import Rig

MINT = d.MINT
EYE = "#2c2340"
TEAR = "#8fd6ff"
SPOTS = [(-.4, -.6, .22), (.35, -.4, .3), (-.2, -.2, .18), (.1, -.8, .14)]


def dragon_rig(name):
    return Rig(name, scale=0.23, origin=(0, 20), density=1.25, room=(-200, -320, 400, 420))


def head_faces(rig, bone, x, y, r, colour, scale=1):
    """Lids and a pout over a dragon's head of radius `r` centred at (x, y) (figure coordinates)."""
    e = r * .2
    eyes = [(x + side * r * .42 * scale, y - r * .02 * scale) for side in (-1, 1)]
    er = e * scale
    closed = [[ellipse(ex, ey, er * 1.05, er * 1.3, fill=colour), stroke(f"M{ex - er} {ey}q{er} {er}"
                                                                         f" {2 * er} 0", EYE, max(2, er * .35))]
              for ex, ey in eyes]
    sulky = [[path(f"M{ex - er * 1.05} {ey + er * .1}A{er * 1.05} {er * 1.3} 0 0 1 {ex + er * 1.05} {ey + er * .1}z",
                   fill=colour), stroke(f"M{ex - er} {ey + er * .1}h{2 * er}", EYE, max(2, er * .3))] for ex, ey in eyes]
    mx, my = x, y + r * .36 * scale
    pout = [ellipse(mx, my, r * .2 * scale, r * .1 * scale, fill=colour),
            stroke(f"M{mx - r * .14 * scale} {my + r * .04 * scale}q{r * .14 * scale} {-r * .1 * scale} "
                   f"{r * .28 * scale} 0", EYE, max(2, r * .06 * scale))]
    rig.slot("lids", bone, closed=closed, sulky=sulky, show=None)
    rig.slot("mouth", bone, pout=pout, show=None)
    rig.slot("tear", bone, path(f"M{eyes[0][0] - er} {eyes[0][1] + er}q-4 8 0 11q4-3 0-11z", fill=TEAR,
                                line=dark(TEAR, .3), width=1.5), show=None)


def sulking(a, duration, lids=True):
    """Half-shut eyes, a pout and a tear that comes and goes."""
    if lids:
        a.show("lids", (0, "sulky"), (duration * .55, "closed"), (duration * .55 + .16, "sulky"))
        a.show("mouth", (0, "pout"))
        a.show("tear", (0, None), (duration * .3, "tear"), (duration * .8, None))


def happy_blinks(a, duration):
    a.show("lids", (0, None), (duration * .4, "closed"), (duration * .4 + .14, None))


# Level 2: an egg in its nest

def egg_rig():
    rig = dragon_rig("longdan")
    rig.bone("egg", at=(0, -2))
    rig.bone("glow", at=(0, -50))
    rig.slot("shadow", "root", shadow(52))
    rig.slot("glow", "glow", glow(0, -50, 60, "#fff3b0"))
    rig.slot("nest", "root", d.nest(52))
    rig.slot("egg", "egg", d.egg(34, 92, "#8fd0ff", SPOTS), stroke("M-20-62l10 6l6-10l10 6", ink("#8fd0ff"), 3))
    rig.slot("nest_front", "root", place(0, 6, clip("M-60-2H60V40H-60z", d.nest(52))))
    rig.slot("sparkle", "glow", sparkle(-40, -96, 8), sparkle(44, -70, 6))
    rig.touch(None)
    a = rig.animation("idle", 2.4)
    a.rotate("egg", (0, 0), (0.3, -8), (0.6, 8), (0.9, -6), (1.2, 4), (1.5, 0), (2.4, 0))
    a.move("egg", (0, 0, 0), (0.3, 0, -8, "quad-out"), (0.6, 0, 0, "quad-in"), (0.9, 0, -5, "quad-out"),
           (1.2, 0, 0), (2.4, 0, 0))
    a.scale("egg", (0, 1, 1), (0.6, 1, 1), (0.68, 1.08, 0.92), (0.8, 1, 1), (2.4, 1, 1))
    a.swing("glow", "scale", (1, 1), (1.15, 1.15), 1.2)
    a.alpha("sparkle", (0, 1), (0.6, 0.2), (1.2, 1), (1.8, 0.2), (2.4, 1))
    w = rig.animation("weiqu", 3.2)
    w.rotate("egg", (0, 6), (1.6, 9), (2.4, 6), (2.55, 3), (2.7, 7), (2.85, 4), (3.2, 6))
    w.alpha("glow", (0, 0))
    w.alpha("sparkle", (0, 0))
    w.scale("egg", (0, 1, 1), (1.6, 1.02, 0.97), (3.2, 1, 1))
    return rig


# Level 3: a hatchling peeping from its shell

def hatchling_rig():
    rig = dragon_rig("xiaolong")
    shell = "M-40-48L-30-36L-20-50L-8-38L4-52L16-38L28-50L40-40C46-14 28 4 0 4C-28 4-46-14-40-48z"
    rig.bone("shell", at=(0, 4))
    rig.bone("head", "shell", at=(0, -50))
    rig.bone("cap", "head", at=(6, -112))
    rig.slot("shadow", "root", shadow(50))
    rig.slot("head", "head", d.head(0, -82, 34))
    head_faces(rig, "head", 0, -82, 34, MINT)
    rig.slot("hands", "head", [ellipse(dx * 30, -52, 10, 12, MINT, width=3) for dx in (-1, 1)])
    rig.slot("shell", "shell", path(shell, fill=lit("#e6f6ff", "#a8d8f0"), line=ink("#a8d8f0")),
             clip(shell, [circle(x0, y0, r0, fill="#cdeeff") for x0, y0, r0 in ((-20, -20, 8), (18, -12, 10))]))
    rig.slot("cap", "cap", place(6, -118, path("M-18 0L-12-8L-4-2L4-10L12-2L18-6C16-20-16-20-18 0z", fill="#e6f6ff",
                                               line=ink("#a8d8f0"), width=3), rotate=12))
    rig.touch(None)
    a = rig.animation("idle", 2.0)
    a.move("head", (0, 0, 4), (0.25, 0, -10, "quad-out"), (0.5, 0, 4, "quad-in"), (0.75, 0, -8, "quad-out"),
           (1.0, 0, 4), (2.0, 0, 4))
    a.rotate("head", (0, 0), (0.25, -6), (0.75, 6), (1.0, 0), (1.5, 4), (2.0, 0))
    a.rotate("cap", (0, 0), (0.3, -14), (0.55, 6), (0.8, -10), (1.05, 0), (2.0, 0))
    a.scale("shell", (0, 1, 1), (0.5, 1.06, 0.94), (0.62, 1, 1), (1.0, 1.06, 0.94), (1.12, 1, 1), (2.0, 1, 1))
    happy_blinks(a, 2.0)
    w = rig.animation("weiqu", 3.2)
    w.move("head", (0, 0, 12), (1.6, 0, 16), (3.2, 0, 12))
    w.rotate("head", (0, 10), (1.6, 14), (3.2, 10))
    w.rotate("cap", (0, 18), (1.6, 24), (3.2, 18))
    sulking(w, 3.2)
    return rig


# Levels 4 and 5: the dragon sitting up on its tail

def seated(rig, s, colour, wings, crown):
    """The board's seated dragon cut at its joints: tail, wings, body, arms, head."""
    tail = "M24-12C64-4 80-30 66-52"
    rig.bone("body", at=(0, -4 * s))
    rig.bone("tail", "body", at=(24 * s, -12 * s))
    rig.bone("head", "body", at=(0, -72 * s))
    rig.bone("arm_left", "body", at=(-24 * s, -58 * s))
    rig.bone("arm_right", "body", at=(24 * s, -58 * s))
    rig.slot("tail", "tail", place(0, 0, path(tail, line=ink(colour), width=17), path(tail, line=colour, width=10),
                                   path("M66-52L56-70L76-66L80-50z", colour, width=3), scale=s))
    if wings:
        rig.bone("wing_left", "body", at=(-18 * s, -62 * s))
        rig.bone("wing_right", "body", at=(18 * s, -62 * s))
        rig.slot("wing_left", "wing_left", place(0, 0, d.dragon_wing(-18, -62, wings), scale=s))
        rig.slot("wing_right", "wing_right", place(0, 0, d.dragon_wing(18, -62, wings, flip=True), scale=s))
    rig.slot("body", "body", place(0, 0, ellipse(0, -40, 38, 44, colour),
                                   ellipse(0, -34, 24, 32, fill=lit(d.BELLY, "#f3d9a6"), line=ink("#f3d9a6"), width=3),
                                   [stroke(f"M-18 {-34 + k * 10}h36", "#e9c98e", 2) for k in (-1, 0, 1)], scale=s))
    rig.slot("feet", "root", place(0, 0, [ellipse(dx * 22, -4, 16, 10, colour) for dx in (-1, 1)], scale=s))
    rig.slot("arm_left", "arm_left", place(0, 0, ellipse(-26, -48, 9, 14, colour, width=3), scale=s))
    rig.slot("arm_right", "arm_right", place(0, 0, ellipse(26, -48, 9, 14, colour, width=3), scale=s))
    rig.slot("head", "head", place(0, 0, d.head(0, -100, 36, colour), scale=s))
    head_faces(rig, "head", 0, -100 * s, 36, colour, s)
    if crown:
        rig.bone("crown", "head", at=(0, -150 * s))
        rig.slot("crown", "crown", place(0, 0, place(0, -150, path("M-20 0L-24-22L-10-10L0-28L10-10L24-22L20 0z", GOLD,
                                                                   width=3), gem(0, -8, 5, d.ROSE)), scale=s))


def happy(a, duration, wings):
    a.move("body", (0, 0, 0), (duration * .25, 0, -10, "quad-out"), (duration * .5, 0, 0, "quad-in"),
           (duration * .75, 0, -6, "quad-out"), (duration, 0, 0, "quad-in"))
    a.scale("body", (0, 1.06, 0.94), (duration * .1, 1, 1), (duration * .5, 1.04, 0.96), (duration * .6, 1, 1),
            (duration, 1.06, 0.94))
    a.swing("head", "rotate", -5, 5, duration, 0)
    a.swing("tail", "rotate", -8, 10, duration / 2, 0)
    a.swing("arm_left", "rotate", 0, 30, duration / 2, 0)
    a.swing("arm_right", "rotate", 0, -30, duration / 2, 0)
    if wings:
        a.swing("wing_left", "rotate", 6, -18, duration / 4, 0)
        a.swing("wing_right", "rotate", -6, 18, duration / 4, 0)
    happy_blinks(a, duration)


def sulk(a, duration, wings):
    a.move("head", (0, 0, 6), (duration / 2, 0, 8), (duration, 0, 6))
    a.rotate("head", (0, 10), (duration / 2, 14), (duration, 10))
    a.scale("body", (0, 1, 1), (duration / 2, 1.02, 0.97), (duration, 1, 1))
    a.rotate("tail", (0, 14), (duration * .6, 16), (duration * .7, 10), (duration * .8, 16), (duration, 14))
    a.rotate("arm_left", (0, -12))
    a.rotate("arm_right", (0, 12))
    if wings:
        a.rotate("wing_left", (0, -20))
        a.rotate("wing_right", (0, 20))
    sulking(a, duration)


def young_rig():
    rig = dragon_rig("zhonglong")
    rig.slot("shadow", "root", shadow(56))
    seated(rig, 1.0, MINT, .7, False)
    rig.touch(None)
    happy(rig.animation("idle", 1.6), 1.6, True)
    sulk(rig.animation("weiqu", 3.2), 3.2, True)
    return rig


def grown_rig():
    rig = dragon_rig("dalong")
    rig.bone("rays", at=(0, -100))
    rig.slot("shadow", "root", shadow(70, 12))
    rig.slot("rays", "rays", d.rays(-100, 124, "#fff3a0", 12, .16, .45))
    seated(rig, 1.3, "#5cc9a0", 0, True)
    # The great wings stand behind the body, on bones of their own.
    rig.bone("wing_left", "body", at=(-24, -96))
    rig.bone("wing_right", "body", at=(24, -96))
    body = next(i for i, s in enumerate(rig.slots) if s.name == "body")
    rig.slot("wing_left", "wing_left", d.dragon_wing(-24, -96, 1.3))
    rig.slot("wing_right", "wing_right", d.dragon_wing(24, -96, 1.3, flip=True))
    rig.slots[body:body] = rig.slots[-2:]
    del rig.slots[-2:]
    rig.slot("sparkles", "rays", sparkle(-78, -170, 9), sparkle(82, -150, 7))
    rig.touch(None)
    a = rig.animation("idle", 1.6)
    happy(a, 1.6, True)
    a.swing("rays", "rotate", -6, 6, 1.6)
    a.swing("rays", "scale", (1, 1), (1.08, 1.08), 0.8)
    a.alpha("sparkles", (0, 1), (0.4, 0.3), (0.8, 1), (1.2, 0.3), (1.6, 1))
    w = rig.animation("weiqu", 3.2)
    sulk(w, 3.2, True)
    w.alpha("rays", (0, 0))
    w.alpha("sparkles", (0, 0))
    return rig


SKELETONS = [egg_rig(), hatchling_rig(), young_rig(), grown_rig()]
