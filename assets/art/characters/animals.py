"""The eleven animals as skeletons that breathe, blink, sway and munch, cut from their board pictures.

Each figure is drawn in the board item's coordinates (the cell's centre at the origin, y down) so that the
skeleton stands where the board picture stood; the game shows it 20 units lower at its own scale.
"""

from ..draw import WHITE, blob, circle, dark, ellipse, ink, light, lit, mix, mirrored, path, place, rect, shadow, shine
from ..draw import star, stem, stroke, vertical
from ..parts import leaf
from ..themes import (alpaca, butterfly as butterfly_theme, dinosaur as dino_theme, elk as elk_theme, ostrich as
                      ostrich_theme, panda as panda_theme, parrot as parrot_theme, penguin as penguin_theme,
                      sloth as sloth_theme, squirrel as squirrel_theme, unicorn as unicorn_theme)
from .faces import chewing_mouth, head, lids, open_mouth
from .rig import Rig

# Skeleton names by animal index, and the scale the board shows each at.
NAMES = {1: "cjl", 2: "ciwei", 3: "tuzi", 4: "maotouying", 5: "yingwu", 6: "huanxiong", 7: "qier", 8: "meihualu",
         9: "changshu", 10: "yang", 11: "ma"}
SCALES = {7: 1.0, 9: 0.35}
BOARD_SCALE = 0.23
BOARD_ORIGIN = (0, 20)  # (0, -20) with y up


class Creature:
    """A figure being rigged, and what its animations should move."""

    def __init__(self, rig):
        self.rig = rig
        self.face = None
        self.mouth = None  # (x, y, size) in figure coordinates: where an open mouth goes
        self.idle = []  # extra swings: (bone, channel, low, high, periods per loop, phase)
        self.eat = []
        self.hover = False
        self.sway = 2.5  # degrees the head rocks each way

    def bone(self, *args, **kwargs):
        return self.rig.bone(*args, **kwargs)

    def slot(self, *args, **kwargs):
        return self.rig.slot(*args, **kwargs)

    def head(self, bone, draw, *args, at=(0, 0), scale=1, skin=None, mouth=None, **kwargs):
        """A theme's head on `bone`, with lids over its eyes and a mouth that opens at `mouth` (head coordinates)."""
        drawing, self.face = head(draw, *args, at=at, scale=scale, skin=skin, **kwargs)
        self.slot("head", bone, drawing)
        if self.face.eyes:
            self.slot("lids", bone, closed=lids(self.face), show=None)
        if mouth:
            x, y, s = mouth
            mx, my, ms = at[0] + x * scale, at[1] + y * scale, s * scale
            self.mouth = (mx, my, ms)
            self.slot("mouth", bone, open=open_mouth(mx, my, ms), chew=chewing_mouth(mx, my, ms), show=None)


def alpaca_figure(c):
    edge = {"line": ink(alpaca.WOOL), "width": 4}
    c.bone("body", at=(0, -30))
    c.bone("neck", "body", at=(-24, -96))
    c.slot("shadow", "root", shadow(56, 10))
    c.slot("legs_back", "root", path("M-6-30v28q8 7 16 0v-28M34-30v26q8 7 16 0v-26", fill=dark(alpaca.WOOL, 0.1),
                                     **edge))
    c.slot("legs_front", "root", path("M-30-30V4q9 8 18 0v-34M16-30V6q9 8 18 0v-36", fill=light(alpaca.WOOL, 0.1),
                                      **edge))
    c.slot("body", "body", path("M-40-104q-12 18-4 34-8 20 6 34 6 20 28 14 16 10 30 0 24 4 30-14 16-10 10-26 16-6 8-18"
                                "-8-8-16 0-12-12-28-6-10-4-16-2 4-14-4-24z", alpaca.WOOL, **edge),
           path("M2-84q18-8 36 0v28q-18 10-36 0z", alpaca.BLANKET), stroke("M6-66l7 5 7-5 7 5 7-5", "#ffe05a", 3),
           shine("M-38-60q-2-14 4-24", 3.5, 0.5))
    c.head("neck", alpaca.alpaca_head, at=(-21, -128), skin=mix(alpaca.WOOL, "#ffffff", 0.3), mouth=(-3, 17, 1))


def sloth_figure(c):
    fur = sloth_theme.FUR
    c.bone("body", at=(0, -4))
    c.bone("neck", "body", at=(0, -86))
    c.bone("arm", "body", at=(24, -64))
    c.slot("shadow", "root", shadow(50, 10))
    c.slot("feet", "root", ellipse(-18, 2, 16, 10, dark(fur, 0.05)), ellipse(18, 2, 16, 10, dark(fur, 0.05)))
    c.slot("body", "body",
           path("M-34-30C-40-70-22-92 0-92C22-92 40-70 34-30C30-4 16 4 0 4C-16 4-30-4-34-30z", fur),
           ellipse(0, -30, 20, 22, fill=light(fur, 0.35), line=None),
           stem("M-24-62Q-44-40-30-14", fur, 12),
           [stroke(f"M{-30 + dx}-12l-2 8", "#f4e4c8", 3) for dx in (-5, 0, 5)],
           leaf(-30, -14, 30, -30, sloth_theme.MOSS), shine("M-26-60q0-14 8-22", 4, 0.45))
    c.slot("arm", "arm", stem("M24-64Q52-78 50-118", fur, 12),
           [stroke(f"M{50 + dx}-120l{dx * .4} -9", "#f4e4c8", 3) for dx in (-5, 0, 5)])
    c.head("neck", sloth_theme.sloth_head, False, at=(0, -104), skin=mix(sloth_theme.PATCH, sloth_theme.MASK, 0.12),
           mouth=(0, 9, 0.9))
    c.slot("flower", "neck", sloth_theme.flower_on_head())
    c.idle.append(("arm", "rotate", -14, 10, 4, 0))  # a slow, friendly wave
    c.eat.append(("arm", "rotate", 30, 36, 2, 0))  # the arm down, holding the food


def parrot_figure(c):
    feather, SEA, SUN, SCARLET = parrot_theme.feather, parrot_theme.SEA, parrot_theme.SUN, parrot_theme.SCARLET
    folded = [path("M0 0C16 4 22 26 14 52C10 60 4 62-1 56C-6 40-8 14 0 0z", SEA, width=3.5),
              path("M0 0C13 2 19 12 19 22C10 21 2 17-3 10z", SUN, width=3),
              stroke("M6 30Q10 42 8 52M2 24Q4 38 2 50", dark(SEA, 0.2), 2)]
    c.bone("body", at=(0, -4))
    c.bone("tail", "body", at=(0, -34))
    c.bone("wing_left", "body", at=(-22, -76))
    c.bone("wing_right", "body", at=(22, -76))
    c.bone("neck", "body", at=(0, -90))
    c.slot("shadow", "root", shadow(46, 10))
    c.slot("tail", "tail", [place(0, -34, feather(0, 0, 54, 18, col, r)) for col, r in ((SEA, 200), (SCARLET, 160),
                                                                                        (SUN, 180))])
    c.slot("feet", "root", [path(f"M{side * 10 - 7} 2q7-8 14 0", fill="#8a7a7a", line="#5a4a4a", width=3)
                            for side in (-1, 1)])
    c.slot("body", "body", ellipse(0, -44, 32, 42, SCARLET), ellipse(0, -36, 19, 26, fill=light(SCARLET, 0.3)),
           shine("M-22-58q0-12 8-18", 3.5, 0.5))
    c.slot("wing_left", "wing_left", place(-22, -76, folded, rotate=-4, flip=True))
    c.slot("wing_right", "wing_right", place(22, -76, folded, rotate=4))
    c.head("neck", parrot_theme.parrot_head, at=(0, -116), skin=WHITE)
    c.idle += [("tail", "rotate", -4, 4, 2, 0), ("wing_left", "rotate", 0, 5, 2, 0.5),
               ("wing_right", "rotate", 0, -5, 2, 0.5)]
    c.eat += [("wing_left", "rotate", 0, 14, 2, 0), ("wing_right", "rotate", 0, -14, 2, 0),
              ("tail", "rotate", -6, 6, 4, 0)]


def squirrel_figure(c):
    RUSSET = squirrel_theme.RUSSET
    tail = ("M8-6C44 0 70-30 66-74C64-100 72-122 56-140C40-156 14-148 14-128C14-116 26-110 36-116"
            "C44-108 40-92 40-76C40-48 26-30 8-26z")
    c.bone("body", at=(0, 6))
    c.bone("tail", "root", at=(14, -14))
    c.bone("paws", "body", at=(0, -30))
    c.bone("neck", "body", at=(-2, -64))
    c.slot("shadow", "root", shadow(52, 10))
    c.slot("tail", "tail", path(tail, light(RUSSET, 0.08)),
           path("M40-112C48-98 48-84 48-72C48-48 36-28 22-18", line=light(RUSSET, 0.35), width=7),
           [stroke(f"M{x} {y}l{dx} {dy}", dark(RUSSET, 0.2), 2.5) for x, y, dx, dy in
            ((54, -60, 8, -4), (58, -96, 8, -2), (42, -146, 4, -6))], shine("M26-140q12-8 24-2", 3.5, 0.6))
    c.slot("body", "body",
           path("M-28-10C-32-44-18-66 0-66C18-66 30-44 26-10C24 4 12 8 0 8C-12 8-26 4-28-10z", RUSSET),
           ellipse(-2, -22, 14, 20, fill=squirrel_theme.BELLY))
    c.slot("feet", "root", ellipse(-16, 4, 12, 7, dark(RUSSET, 0.05)), ellipse(12, 4, 12, 7, dark(RUSSET, 0.05)))
    c.slot("paws", "paws", squirrel_theme.acorn(-2, -20, 0.55), [ellipse(side * 12, -30, 7, 6, RUSSET)
                                                               for side in (-1, 1)])
    c.head("neck", squirrel_theme.squirrel_head, at=(-2, -88), scale=1.08, skin=RUSSET, mouth=(0, 9, 0.95))
    c.idle.append(("tail", "rotate", -3, 4, 2, 0))
    c.eat += [("paws", "move", (0, 0), (0, -8), 4, 0), ("tail", "rotate", -5, 5, 4, 0.2)]


def ostrich_figure(c):
    o = ostrich_theme
    leg, skin = "#f0a98d", "#f2c3a8"

    def limb(x, bend):
        return [stem(f"M{x}-66Q{x + bend}-34 {x}-4", leg, 7), ellipse(x + bend / 2, -34, 6, 5, leg, width=2.5),
                path(f"M{x - 6}-6h16q6 5 0 9h-22q-2-6 6-9z", leg, width=2.5)]
    feathers = [(-34, -78, 26), (-6, -90, 30), (24, -80, 26), (40, -66, 22), (-20, -58, 24), (14, -54, 26)]
    c.bone("body", at=(0, -70))
    c.bone("plume", "body", at=(46, -96))
    c.bone("neck", "body", at=(-22, -102))
    c.bone("head_bone", "neck", at=(-22, -160))
    c.slot("shadow", "root", shadow(56, 10))
    c.slot("legs", "root", limb(-14, 8), limb(14, -8))
    c.slot("plume", "plume", place(0, -16, blob([(50, -92, 14), (62, -84, 12), (58, -102, 11)], WHITE,
                                                line="#c8b8c8")))
    c.slot("body", "body", place(0, -16, blob(feathers, o.PLUME), shine("M-40-92q10-16 28-18", 4, 0.5),
                                 blob([(4, -76, 16), (20, -72, 14), (32, -64, 11), (12, -62, 12)],
                                      light(o.PLUME, 0.25)),
                                 [circle(x, y, 5, WHITE, line="#c8b8c8", width=2.5) for x, y in
                                  ((38, -58), (26, -54), (14, -52))]))
    c.slot("neck", "neck", place(0, -16, stem("M-22-88Q-36-118-22-146", skin, 14), shine("M-30-100q-4-14 0-28", 3,
                                                                                         0.5)))
    c.head("head_bone", o.ostrich_head, at=(-18, -188), scale=1.1, skin=skin)
    c.sway = 4
    c.idle += [("neck", "rotate", -3, 3, 1, 0.2), ("plume", "rotate", -5, 5, 2, 0)]
    c.eat += [("neck", "rotate", -14, -24, 4, 0), ("plume", "rotate", -8, 8, 4, 0)]


def panda_figure(c):
    p = panda_theme
    INK = p.INK
    c.bone("body", at=(0, 0))
    c.bone("arms", "body", at=(24, -60))
    c.bone("neck", "body", at=(0, -80))
    c.slot("shadow", "root", shadow(56, 10))
    c.slot("body", "body", ellipse(0, -42, 42, 40, WHITE, line="#9a9aa8"),
           path("M-40-58Q-38-84 0-86Q38-84 40-58Q20-70 0-70Q-20-70-40-58z", INK),
           shine("M-32-62q6-14 18-18", 4, 0.6))
    c.slot("feet", "root", [place(side * 26, -6, ellipse(0, 0, 17, 14, INK), ellipse(0, 2, 8, 6, fill="#6a6070"))
                            for side in (-1, 1)])
    c.slot("bamboo", "arms", p.pole(40, 8, 130, w=10), p.sprig(42, -112), p.sprig(42, -84, size=0.8))
    c.slot("paws", "arms", place(8, -54, ellipse(0, 0, 11, 19, INK), rotate=70),
           place(40, -46, ellipse(0, 0, 11, 19, INK), rotate=-20))
    drawing, _ = head(p.panda_head, at=(0, -104))
    c.slot("head", "neck", drawing)
    # The panda's eyes are white glints in its dark patches: the lids close them into arcs.
    c.slot("lids", "neck", closed=[[circle(side * 15, -109, 6, fill=INK),
                                    stroke(f"M{side * 15 - 5} -111q5 5 10 0", "#f4f4f8", 2.6)] for side in (-1, 1)],
           show=None)
    c.mouth = (0, -91, 1)
    c.slot("mouth", "neck", open=open_mouth(0, -91, 1), chew=chewing_mouth(0, -91, 1), show=None)
    c.idle.append(("arms", "rotate", -2, 2, 1, 0.3))
    c.eat.append(("arms", "rotate", -8, -14, 4, 0))


def penguin_figure(c):
    p = penguin_theme
    INK, feet = p.INK, "#ffa23a"
    c.bone("body", at=(0, 2))
    c.bone("flipper_left", "body", at=(-32, -62))
    c.bone("flipper_right", "body", at=(32, -62))
    c.bone("neck", "body", at=(0, -82))
    c.slot("shadow", "root", shadow(50, 10))
    c.slot("feet", "root", ellipse(-14, 4, 14, 6, feet, width=2.5), ellipse(14, 4, 14, 6, feet, width=2.5))
    c.slot("flipper_left", "flipper_left", path("M-34-60q-22 20-18 40q12-6 18-20z", INK))
    c.slot("flipper_right", "flipper_right", path("M34-60q22 20 18 40q-12-6-18-20z", INK))
    c.slot("body", "body", ellipse(0, -40, 38, 44, INK), ellipse(0, -34, 26, 34, fill=vertical(WHITE, "#e2ecf6")),
           shine("M-28-56q-4 16 0 30", 4, 0.4))
    c.slot("scarf", "neck", rect(-30, -84, 60, 12, "#e2453e", r=6, width=3),
           path("M14-76l8 26l-12 2-4-26z", "#e2453e", width=3), stroke("M18-70l4 14", WHITE, 2, 0.6))
    c.head("neck", p.penguin_head, at=(0, -106), skin=WHITE)
    c.idle += [("flipper_left", "rotate", 0, 8, 2, 0), ("flipper_right", "rotate", 0, -8, 2, 0)]
    c.eat += [("flipper_left", "rotate", 0, 22, 4, 0), ("flipper_right", "rotate", 0, -22, 4, 0)]


def elk_figure(c):
    e = elk_theme
    FUR = e.FUR
    leg = [rect(-7, -38, 14, 40, dark(FUR, 0.05), r=6), ellipse(0, 2, 8, 4, fill="#4a2a1c")]
    c.bone("body", at=(0, -36))
    c.bone("tail", "body", at=(44, -60))
    c.bone("neck", "body", at=(-30, -70))
    c.slot("shadow", "root", shadow(58, 10))
    c.slot("legs_back", "root", place(-28, 4, leg), place(26, 2, leg))
    c.slot("tail", "tail", path("M44-62q14-8 12 6q-8 2-12-6z", e.MUZZLE, width=3))
    c.slot("body", "body", ellipse(0, -50, 50, 30, FUR), ellipse(-4, -38, 30, 12, fill=light(e.MUZZLE, 0.1)),
           shine("M-36-68q10-12 36-14", 4, 0.5))
    c.slot("legs_front", "root", place(-16, 8, leg), place(18, 8, leg))
    c.slot("neck", "neck", stem("M-30-64Q-34-80-30-96", FUR, 16))
    c.head("neck", e.elk_head, at=(-30, -118), scale=0.95, skin=FUR, mouth=(0, 18, 1))
    c.slot("scarf", "neck", rect(-46, -86, 34, 12, e.RED, r=6, width=3), path("M-26-78l6 24l-10 2-4-24z", e.RED, width=3),
           e.bell(-20, -50, 6, 12, e.GOLD, loop=False))
    c.idle.append(("tail", "rotate", -10, 10, 4, 0))
    c.eat += [("neck", "rotate", -6, -10, 4, 0), ("tail", "rotate", -16, 16, 8, 0)]


def dinosaur_figure(c):
    d = dino_theme
    skin = d.GREEN
    leg = [path("M-14 2C-15-10-14-20-11-30h22c3 10 4 20 3 32q-14 7-28 0z", skin),
           [circle(x, 1, 3, fill=light(d.BELLY, 0.3), line=dark(skin, 0.35), width=1.5) for x in (-7, 0, 7)]]
    c.bone("body", at=(0, -10))
    c.bone("tail", "body", at=(40, -30))
    c.bone("neck", "body", at=(-20, -60))
    c.slot("shadow", "root", shadow(70, 12))
    c.slot("tail", "tail", path("M40-42C70-44 92-58 104-80C100-50 80-22 44-16z", skin))
    c.slot("legs_back", "root", place(30, 8, leg), place(-30, 10, leg))
    c.slot("plates", "body", [path(f"M{x - 10} {y + 8}L{x - 2} {y - 14}L{x + 10} {y + 6}z", d.PLATE, width=3)
                              for x, y in ((-22, -88), (0, -94), (22, -88), (42, -74), (60, -64))])
    c.slot("neck", "neck", path("M-64-100C-54-70-44-56-20-50L10-70C-6-80-20-96-24-112z", skin))
    c.slot("body", "body", ellipse(4, -46, 58, 46, skin), ellipse(-2, -30, 38, 22, fill=light(d.BELLY, 0.2)),
           shine("M-30-76Q-14-90 8-90", 4.5, 0.6))
    c.slot("legs_front", "root", place(46, 18, leg), place(-14, 20, leg))
    c.head("neck", d.dino_head, at=(-42, -104), scale=0.95, skin=skin, mouth=(0, 13, 1.1))
    c.idle.append(("tail", "rotate", -5, 6, 2, 0))
    c.eat += [("neck", "rotate", -4, -8, 4, 0), ("tail", "rotate", -8, 8, 4, 0)]


def butterfly_figure(c):
    b = butterfly_theme
    body = "#8e7cf0"
    c.hover = True
    c.bone("shadow_bone", at=(0, 0))
    c.bone("float", at=(0, -60))
    c.bone("body", "float", at=(0, -60))
    c.bone("wings", "body", at=(0, -78))
    c.bone("neck", "body", at=(0, -84))
    c.slot("shadow", "shadow_bone", shadow(50, 12))
    c.slot("wings", "wings", place(0, -78, b.wing_pair(84, 72, (b.PINK, b.SKY))))
    c.slot("body", "body", ellipse(0, -52, 14, 34, body),
           [stroke(f"M-13 {y}q13 6 26 0", dark(body, 0.3), 2.5) for y in (-56, -42, -30)])
    c.head("neck", b.butterfly_head, at=(0, -104), skin="#8e7cf0", mouth=(0, 10, 0.9))
    c.idle.append(("wings", "scale", (1, 1), (0.72, 0.96), 6, 0))
    c.eat.append(("wings", "scale", (1, 1), (0.6, 0.94), 4, 0))


def unicorn_figure(c):
    u = unicorn_theme
    leg = [rect(-10, -36, 20, 36, WHITE, r=8), rect(-10, -10, 20, 12, "#b99bff", r=5, width=3)]
    neck = "M-60-92C-54-64-44-50-26-44L8-66C-4-80-14-98-18-112z"
    c.bone("body", at=(0, -30))
    c.bone("tail", "body", at=(58, -72))
    c.bone("neck", "body", at=(-24, -72))
    c.slot("shadow", "root", shadow(64, 12))
    c.slot("legs_back", "root", place(30, 6, leg), place(-28, 8, leg))
    c.slot("tail", "tail", [blob([(x, y, r)], col, 3) for x, y, r, col in
                            ((62, -74, 13, "#b99bff"), (74, -60, 12, "#86cfff"), (78, -44, 11, "#7fdcb6"),
                             (72, -30, 9, u.ROSE))])
    c.slot("mane", "neck", [blob([(x, y, r)], col, 3) for x, y, r, col in
                            ((-10, -104, 13, "#b99bff"), (0, -90, 12, u.ROSE), (8, -76, 11, "#86cfff"))])
    c.slot("body", "body", ellipse(4, -56, 56, 36, WHITE), shine("M-34-72Q-14-88 14-86", 4.5, 0.6),
           star(32, -58, 8, u.LEMON))
    c.slot("neck", "neck", path(neck, fill="#fcfbfe", line=None), stroke("M-60-92C-54-64-44-50-26-44", ink(WHITE), 4))
    c.slot("legs_front", "root", place(44, 14, leg), place(-12, 16, leg))
    c.head("neck", u.unicorn_head, at=(-40, -112), skin=WHITE, mouth=(-4, 5, 0.95))
    c.idle.append(("tail", "rotate", -6, 8, 2, 0))
    c.eat += [("neck", "rotate", -5, -9, 4, 0), ("tail", "rotate", -10, 10, 4, 0)]


FIGURES = {1: alpaca_figure, 2: sloth_figure, 3: parrot_figure, 4: squirrel_figure, 5: ostrich_figure,
           6: panda_figure, 7: penguin_figure, 8: elk_figure, 9: dinosaur_figure, 10: butterfly_figure,
           11: unicorn_figure}

# The body's breath and the head's sway, per second of a loop.
IDLE = 4.8
EAT = 1.6


def swings(anim, moves, duration):
    for bone, channel, low, high, periods, phase in moves:
        anim.swing(bone, channel, low, high, duration / periods, phase)


def breathing(c, anim, duration, breaths=2):
    anim.swing("body", "scale", (1, 1), (1.012, 1.03), duration / breaths)
    if c.hover:
        anim.swing("float", "move", (0, 0), (0, -8), duration / breaths, 0.5)
        anim.swing("shadow_bone", "scale", (1, 1), (0.86, 0.86), duration / breaths, 0.5)


def idle(c, name="idle", duration=IDLE, blinks=(1.2, 3.5, 3.75)):
    a = c.rig.animation(name, duration)
    breathing(c, a, duration)
    a.swing(c.head_bone, "rotate", -c.sway, c.sway, duration, 0)
    a.swing(c.head_bone, "move", (0, 0), (0, -1.5), duration / 2, 0.25)
    if "lids" in c.slots:
        a.blink("lids", [t * duration / IDLE for t in blinks])
    swings(a, c.idle, duration)
    return a


def eat(c, name="eat", duration=EAT):
    a = c.rig.animation(name, duration)
    chomps = 4
    a.swing(c.head_bone, "move", (0, 2), (0, 6), duration / chomps, 0)
    a.swing(c.head_bone, "scale", (1, 1), (1.05, 0.95), duration / chomps, 0)
    a.swing(c.head_bone, "rotate", 2, 5, duration / 2, 0)
    a.swing("body", "scale", (1, 1), (1.01, 1.02), duration / 2, 0)
    if c.hover:
        a.swing("float", "move", (0, -2), (0, -6), duration / 2)
    if "mouth" in c.slots:
        keys = []
        for i in range(chomps):
            t = i * duration / chomps
            keys += [(t, "open"), (t + duration / chomps * 0.45, "chew")]
        a.show("mouth", *keys)
    if "lids" in c.slots:
        a.blink("lids", [duration * 0.6])
    swings(a, c.eat, duration)
    return a


def rig(index, name=None, *, scale=None, origin=BOARD_ORIGIN, zoom=1, density=1.25, touch=True):
    """The animal of `index` as a Creature on a fresh Rig (the board's skeleton by default)."""
    r = Rig(name or NAMES[index], scale=scale or SCALES.get(index, BOARD_SCALE), origin=origin, zoom=zoom,
            density=density)
    c = Creature(r)
    FIGURES[index](c)
    c.slots = {s.name for s in r.slots}
    c.head_bone = next(s.bone for s in r.slots if s.name == "head")
    if touch:
        r.touch(None)
    return c


def board(index):
    c = rig(index)
    # Neighbours on the board should not blink together.
    idle(c, blinks=tuple(t + index * 0.29 % 0.9 for t in (1.2, 3.5, 3.75)))
    eat(c)
    return c.rig


SKELETONS = [board(index) for index in NAMES]
