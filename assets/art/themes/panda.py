"""The panda's grove: green bamboo, red lacquer, jade roofs, and gloves for every hand."""

from ..draw import (WHITE, blob, circle, dark, ellipse, glow, ink, light, path, place, rect,
                    shadow, shine, star, stem, stroke, vertical)
from ..parts import GOLD, SLOPE, ball, block, door, flag, flower, gem, leaf, on_wall, stairs, window
from ..picture import theme
from .ostrich import animal, glint, mound, portrait, rock

BAMBOO = "#7cc84a"
CANE = "#c9d86a"
LACQUER = "#d8433a"
JADE = "#2fa88a"
PLASTER = "#fbf1dc"
ROPE = "#c99a55"
INK = "#2e2a33"


def pole(x, y, h, colour=BAMBOO, w=10, gap=24):
    """An upright bamboo cane with its joints."""
    joints = "".join(f"M{-w / 2} {-j}h{w}" for j in range(gap, int(h) - 6, gap))
    return place(x, y, rect(-w / 2, -h, w, h, colour, r=w / 3, width=3), stroke(joints, dark(colour, 0.35), 2.5),
                 stroke(f"M{-w / 5} {-h + 5}V-5", light(colour, 0.5), w / 4, 0.7))


def sprig(x, y, side=1, colour=BAMBOO, size=1):
    return place(x, y, leaf(0, 0, 30, 60, colour, girth=0.28), leaf(0, 0, 26, 100, colour, girth=0.28),
                 leaf(0, 0, 24, 30, dark(colour, 0.05), girth=0.28), scale=size, flip=side < 0)


def log(x, y, length, r, colour=BAMBOO, tilt=0):
    """A bamboo joint lying on its side, its hollow end to the right."""
    return place(x, y, rect(-length / 2, -2 * r, length, 2 * r, colour, r=r * 0.5, width=3.5),
                 stroke(f"M{-length / 2 + 8} {-2 * r}v{2 * r}M{length * .1} {-2 * r}v{2 * r}", dark(colour, 0.3), 3),
                 ellipse(length / 2, -r, r * 0.55, r, light(colour, 0.25), width=3),
                 ellipse(length / 2, -r, r * 0.34, r * 0.66, fill=dark(colour, 0.45)),
                 stroke(f"M{-length / 2 + 12} {-2 * r + 5}h{length * .5}", WHITE, 3, 0.6), rotate=tilt)


def shoot(x, y, h, colour="#c9a253", tip=BAMBOO):
    """A bamboo shoot: a cone of sheaths."""
    w = h * 0.34
    return place(x, y, path(f"M{-w} 0Q{-w} {-h * .6} 0 {-h}Q{w} {-h * .6} {w} 0Q0 {w * .4} {-w} 0z", colour, width=3),
                 path(f"M{-w * .3} {-h * .72}Q0 {-h * 1.05} {w * .3} {-h * .72}Q0 {-h * .8} {-w * .3} {-h * .72}z", tip,
                      width=2.5),
                 stroke(f"M{-w} {-h * .15}Q0 {-h * .45} {w * .9} {-h * .2}M{-w * .8} {-h * .42}Q0 {-h * .7} {w * .7} "
                        f"{-h * .46}", dark(colour, 0.3), 2.5),
                 shine(f"M{-w * .6} {-h * .3}q0 {-h * .2} {w * .3} {-h * .36}", 3, 0.6))


# Producers: a clump, a spring thicket and a forest of bamboo


def stones(rx=46):
    return [rock(-rx * .8, 12, 26, 16, "#b8b8ae"), rock(rx * .8, 12, 22, 14, "#a9aaa0")]


def green_bamboo():
    return [shadow(48), pole(-10, 8, 96, w=12), pole(14, 2, 76, w=12), sprig(-4, -70, -1), sprig(20, -50),
            sprig(-10, -30, -1, size=0.8), stones(44)]


def spring_bamboo():
    return [shadow(56), pole(-24, 4, 100, w=12), pole(22, 0, 116, w=12), pole(0, 12, 84, w=12),
            sprig(-18, -80, -1), sprig(28, -96), sprig(6, -60), sprig(-20, -40, -1, size=0.8),
            shoot(-38, 16, 30), shoot(40, 14, 26),
            [circle(x, y, 5, "#ffd7e8", width=2) for x, y in ((-4, 20), (18, 24))],
            stones(54)]


def bamboo_forest():
    canes = [(-44, 2, 120), (-20, -6, 150), (6, -10, 170), (30, -6, 140), (50, 4, 110), (-30, 16, 96), (20, 18, 100)]
    return [shadow(70), [pole(x, y, h, w=12) for x, y, h in canes],
            blob([(-44, -118, 24), (-16, -150, 28), (14, -170, 28), (40, -138, 26), (56, -108, 20), (0, -130, 30),
                  (-34, -94, 20)], BAMBOO),
            [leaf(x, y, 30, a, dark(BAMBOO, 0.1), girth=0.28) for x, y, a in
             ((-50, -96, -120), (60, -100, 120), (-20, -174, -30), (30, -182, 30))],
            shine("M-40-134q10-20 34-26", 5, 0.5), shoot(-46, 22, 30), shoot(0, 28, 28), shoot(44, 24, 32)]


# Unlock items: gloves


def glove(colour, fingers=4, cuff=None, cuff_kind="band", claws=None):
    """An open hand in a glove, palm to the viewer, standing on its cuff; no `fingers` makes a mitten."""
    line, cuff = ink(colour), cuff or colour
    lengths = (24, 32, 30, 22)
    digits = "".join(([f"M{-15 + i * 10}-76v{-lengths[i]}" for i in range(4)] if fingers else []) + ["M-20-52l-18-22"])
    palm = "M-24-28V-66q0-18 24-18q24 0 24 18V-28z" if fingers else "M-24-28V-80q0-32 24-32q24 0 24 32V-28z"
    tips = [[place(-15 + i * 10, -76 - lengths[i] - 4, path("M-4 2Q0-10 4 2z", claws, width=2)) for i in range(4)],
            place(-40, -76, path("M-4 2Q-4-10 4 0z", claws, width=2))] if claws else None
    cuffs = {"band": rect(-28, -30, 56, 24, cuff, r=6),
             "rib": [rect(-28, -30, 56, 24, cuff, r=6),
                     stroke("M-18-28v20M-8-28v20M2-28v20M12-28v20", dark(cuff, 0.2), 3)],
             "fur": blob([(x, -18, 10) for x in (-22, -8, 6, 20)], cuff),
             "flare": path("M-26-34h52l10 30h-72z", cuff)}
    return [stroke(digits, line, 17), path(palm, fill=line, line=line, width=7),
            stroke(digits, colour, 10), path(palm, colour, line=None), cuffs[cuff_kind], tips,
            shine("M-16-72q4-8 12-10", 3.5, 0.6) if fingers else shine("M-14-88q4-12 14-14", 4, 0.6)]


def blue_gloves():
    blue = "#5ab0f0"
    return [shadow(38), glove(blue, 0, light(blue, 0.3), "rib"), circle(4, -60, 7, fill=light(blue, 0.5))]


def ordinary_gloves():
    cloth = "#e9d3a8"
    return [shadow(38), glove(cloth, cuff=dark(cloth, 0.1), cuff_kind="rib")]


def purple_gloves():
    purple = "#a468ea"
    return [shadow(42), glove(purple, cuff=WHITE, cuff_kind="fur"), star(0, -52, 8, "#ffe05a")]


def leather_gloves():
    hide = "#a86a3a"
    stitch = stroke("M-18-76v-14M-8-76v-20M2-76v-18M12-76v-12", light(hide, 0.5), 1.5)
    return [shadow(56), place(-22, 4, glove(dark(hide, 0.1), cuff_kind="band"), rotate=-16),
            place(24, 6, glove(hide, cuff_kind="band"), stitch, stroke("M-20-58q20 8 40 0", light(hide, 0.5), 2),
                  rotate=14)]


def iron_gloves():
    iron = "#aab6c6"
    return [shadow(46), glove(iron, cuff=dark(iron, 0.1), cuff_kind="flare"),
            stroke("M-19-82h8M-9-90h8M1-88h8M11-80h8M-20-92h8M-10-100h8M0-98h8", dark(iron, 0.35), 2.5),
            [circle(x, -18, 3, fill=light(iron, 0.6)) for x in (-24, 0, 24)], glint(28, -110, 8)]


def laurel(side):
    return place(0, 0, [leaf(34 + 4 * i, -12 - 14 * i, 16, 40 - 10 * i, "#6fc24a", 0.4) for i in range(4)],
                 flip=side < 0)


def glory_gloves():
    return [shadow(52), laurel(-1), laurel(1), glove(GOLD, cuff=dark(GOLD, 0.08), cuff_kind="flare"),
            gem(0, -54, 10, "#ff4d6a"), glint(-34, -110), glint(36, -100, 7)]


def crown(x, y, w, colour=GOLD, jewel="#ff4d6a"):
    return place(x, y, path(f"M{-w} 0L{-w}-18L{-w / 2}-8L0-24L{w / 2}-8L{w}-18L{w} 0z", colour, width=3),
                 [ball(px, py, 3.5, jewel) for px, py in ((-w, -20), (0, -26), (w, -20))])


def kings_gloves():
    return [shadow(52), glove(WHITE, cuff="#c8304a", cuff_kind="band"),
            blob([(x, -6, 8) for x in (-24, -8, 8, 24)], WHITE),
            [circle(x, -6, 2.5, fill=INK) for x in (-14, 4, 20)], crown(0, -36, 22), gem(0, -62, 9, "#4aa8ff"),
            glint(30, -114)]


def witchs_gloves():
    witch = "#5b3a8a"
    return [shadow(50), glow(0, -70, 70, "#8cff9a", 0.55),
            glove(witch, cuff="#2f2446", cuff_kind="flare", claws="#d8f5c8"),
            gem(0, -52, 11, "#4be07a"), [glint(x, y, r) for x, y, r in ((-42, -104, 9), (40, -118, 8), (38, -40, 6))]]


# Houses: from a bamboo joint to the bamboo garden


def curved_roof(x, y, w, h, colour=JADE, ridge=LACQUER):
    """A roof with upturned eaves, seen from the front; (x, y) is the middle of its lower edge."""
    return place(x, y,
                 path(f"M{-w} -8Q{-w * .8} 4 {-w * .55} 2H{w * .55}Q{w * .8} 4 {w} -8Q{w * .6} {-h * .25} {w * .4} {-h}"
                      f"H{-w * .4}Q{-w * .6} {-h * .25} {-w} -8z", colour, fill=vertical(light(colour, 0.35), colour)),
                 path(f"M{-w} -8Q{-w * .8} 4 {-w * .55} 2H{w * .55}Q{w * .8} 4 {w} -8"
                      f"q{-w * .2} 6 {-w * .45} 8H{-w * .55}q{-w * .25} -2 {-w * .45} -8z",
                      fill=dark(colour, 0.2), line=ink(colour), width=3),
                 [stroke(f"M{w * i / 5} -2Q{w * i / 5 * .9} {-h * .5} {w * i / 5 * .8} {-h + 2}", dark(colour, 0.18), 2)
                  for i in range(-4, 5)],
                 rect(-w * .46, -h - 6, w * .92, 8, ridge, r=4, width=3),
                 [ball(side * w * .48, -h - 4, 4, ridge) for side in (-1, 1)],
                 shine(f"M{-w * .7} -10Q{-w * .55} {-h * .35} {-w * .36} {-h * .7}", 3, 0.5))


def cane_walls(x, y, left, right, h, colour=CANE):
    """A `block` of upright canes."""
    s = SLOPE
    return [block(x, y, left, right, h, colour),
            place(x, y,
                  [stroke(f"M{-left * i / 6} {-left * s * i / 6}v{-h}", dark(colour, 0.25), 2) for i in range(1, 6)],
                  [stroke(f"M{right * i / 6} {-right * s * i / 6}v{-h}", dark(colour, 0.3), 2) for i in range(1, 6)],
                  stroke(f"M{-left} {-left * s - h * .5}L0 {-h * .5}L{right} {-right * s - h * .5}",
                         dark(colour, 0.35), 2.5))]


def pillars(x, y, w, h, colour=LACQUER, count=2):
    return [stem(f"M{x - w + 2 * w * i / (count - 1)} {y}v{-h}", colour, 6) for i in range(count)]


def lantern(x, y, r=9):
    return place(x, y, stroke("M0-6v-8", INK, 2), ellipse(0, 4, r * .8, r, "#ff5a4a", width=2.5),
                 rect(-r * .4, -6, r * .8, 3, fill=GOLD), stroke(f"M0 {r + 4}v6", GOLD, 2))


def bamboo_joint():
    return [shadow(48), log(0, 6, 80, 16)]


def bamboo_pile():
    rope = stroke("M-16-70V4M18-70V4", ROPE, 4)
    return [shadow(60), log(-22, 8, 74, 13), log(22, 10, 74, 13), log(0, 12, 80, 13),
            log(-12, -14, 74, 13), log(14, -12, 74, 13), log(2, -36, 74, 13), place(0, 0, rope, opacity=0.9)]


def bamboo_tent():
    canvas = "#f2e4c0"
    return [shadow(60),
            path("M0-112L-62 12Q0 28 62 12z", canvas, fill=vertical(light(canvas, 0.3), canvas)),
            path("M0-96L-22 20Q0 26 22 20z", fill=dark(canvas, 0.45)),
            path("M0-96L-22 20Q-12 8-10-18z", "#e8ce98", width=3), path("M0-96L22 20Q12 8 10-18z", "#e8ce98", width=3),
            [stem(f"M0-100L{dx}-130", BAMBOO, 4) for dx in (-16, 10, 22)],
            stem("M0-104L-66 16", BAMBOO, 5), stem("M0-104L66 16", BAMBOO, 5),
            stroke("M-40-40q40 14 80 0", LACQUER, 4), shine("M-22-64L-38-26", 4, 0.6)]


def bamboo_house():
    thatch = "#d9b25a"
    return [shadow(60), cane_walls(0, 30, 46, 46, 52), on_wall(-23, 16, "left", door(0, 0, 22, 32, "#9a6a3a")),
            on_wall(23, 16, "right", window(0, -20, 16, 18, frame=BAMBOO)),
            place(0, -22, path("M-66-14Q-40-40 0-96Q40-40 66-14Q40 0 0 6Q-40 0-66-14z", thatch),
                  [stroke(f"M{x}-{70 - abs(x)}q{x * .1} 30 {x * .15} {50 - abs(x) * .2}", dark(thatch, 0.25), 2)
                   for x in (-36, -14, 10, 32)],
                  stem("M0-96v-12", BAMBOO, 4), shine("M-40-26Q-24-54-8-74", 4, 0.5))]


def bamboo_room():
    return [shadow(70), stairs(0, 26, 90, 1, "#c9c2b0"), block(0, 26, 58, 58, 50, PLASTER),
            pillars(0, 26, 0, 50), on_wall(-29, 10, "left", door(0, 0, 24, 34, LACQUER)),
            [stem(f"M{x} {abs(x) * -SLOPE + 26}v-50", LACQUER, 5) for x in (-56, 56)],
            on_wall(29, 10, "right", window(0, -18, 18, 20, frame=LACQUER)), curved_roof(0, -30, 84, 50),
            lantern(-58, -26)]


def bamboo_maison():
    return [shadow(72), block(0, 30, 56, 56, 48, PLASTER),
            [stem(f"M{x} {30 - abs(x) * SLOPE}v-48", LACQUER, 5) for x in (-54, 0, 54)],
            on_wall(-28, 14, "left", door(0, 0, 24, 34, LACQUER)),
            on_wall(28, 14, "right", window(0, -18, 18, 20, frame=LACQUER)),
            curved_roof(0, -22, 78, 34), block(0, -28, 40, 40, 38, PLASTER),
            on_wall(-20, -40, "left", window(0, -8, 14, 18, frame=LACQUER)),
            on_wall(20, -40, "right", window(0, -8, 14, 18, frame=LACQUER)),
            curved_roof(0, -88, 62, 44), lantern(-56, -18), lantern(56, -18)]


def moon_gate_wall(x, y, w, h, colour=PLASTER):
    return place(x, y,
                 path(f"M{-w} 0V{-h}H{w}V0H20A26 26 0 1 0-20 0z", colour, fill=vertical(light(colour, 0.2), colour)),
                 rect(-w - 4, -h - 8, 2 * w + 8, 10, JADE, r=4, width=3),
                 path("M-20 0A26 26 0 1 1 20 0z", fill=vertical("#bfe8a0", "#7cc050")),
                 path("M-8 0L-3-26h6L8 0z", fill="#e8dcc0"))


def bamboo_residence():
    return [shadow(78), block(8, 6, 48, 48, 50, PLASTER), curved_roof(8, -50, 70, 44),
            on_wall(30, -10, "right", window(0, -18, 18, 20, frame=LACQUER)), moon_gate_wall(0, 38, 62, 46),
            pole(-64, 34, 70), pole(-56, 40, 56), sprig(-60, -24, -1), pole(66, 36, 64), sprig(64, -20),
            stairs(0, 44, 40, 1, "#c9c2b0")]


def bamboo_pavilion():
    """An open pavilion standing in a lotus pond, reached by a little bridge."""
    pond = "#5cc8f0"
    return [shadow(96), ellipse(0, 22, 96, 44, pond, fill=vertical(light(pond, 0.4), pond)),
            [ellipse(x, y, 11, 5, "#7fcf6a", width=2.5) for x, y in ((-70, 30), (74, 26), (-40, 52))],
            block(0, 26, 68, 68, 10, "#e8dcc0"),
            [stem(f"M{x} {y}v-62", LACQUER, 7) for x, y in ((-60, -20), (60, -20), (-30, -2), (30, -2), (0, 14))],
            stroke("M-60-30L0 4L60-30", LACQUER, 5), stroke("M-60-8L0 26L60-8", "#e8c070", 4),
            place(-16, 44, rect(-10, 0, 22, 26, "#c98a4b", r=3, width=3), rotate=40),
            curved_roof(0, -44, 100, 40), curved_roof(0, -90, 66, 40), ball(0, -142, 7, GOLD),
            lantern(-46, -40), lantern(46, -40), flower(64, 22, 9, "#ff9fc8")]


def pagoda(x, y, tiers, w, colour=JADE):
    parts, top = [], y
    for i in range(tiers):
        tw = w * (1 - i * 0.18)
        parts += [rect(x - tw * .42, top - 30, tw * .84, 32, PLASTER, r=2, width=3),
                  stem(f"M{x - tw * .38} {top}v-30M{x + tw * .38} {top}v-30", LACQUER, 3),
                  window(x, top - 6, 12, 16, frame=LACQUER), curved_roof(x, top - 28, tw * .72, 30, colour)]
        top -= 58
    return [parts, stem(f"M{x} {top + 24}v-24", GOLD, 3), ball(x, top - 2, 6, GOLD)]


def bamboo_villa():
    return [shadow(80), stairs(0, 30, 100, 2, "#d9cdb4"), pagoda(0, 22, 3, 110), pole(-70, 34, 80), pole(-58, 42, 60),
            sprig(-66, -36, -1), pole(70, 34, 74), sprig(68, -30), lantern(-40, -24), lantern(40, -24)]


def bamboo_garden():
    pond, paving = "#5cc8f0", "#d9cdb4"
    grove = lambda x, y, side: [
        [pole(x + dx * side, y + dy, h, w=11) for dx, dy, h in ((0, 0, 130), (18, 8, 100), (-16, 14, 84))],
        sprig(x, y - 116, side), sprig(x + 18 * side, y - 86, side), sprig(x - 14 * side, y - 64, -side)]
    return [shadow(214, 30), block(0, 112, 182, 182, 22, paving), grove(-150, 0, -1), grove(150, 0, 1),
            pagoda(-108, 0, 2, 84), pagoda(108, 0, 2, 84), pagoda(0, 40, 4, 176),
            ellipse(-92, 76, 50, 20, pond, fill=vertical(light(pond, 0.4), pond)),
            path("M-130 78q38-40 76 0", line=LACQUER, width=7), path("M-130 78q38-40 76 0", line=GOLD, width=2),
            stairs(0, 78, 70, 3, paving), lantern(-50, 40), lantern(50, 40),
            rock(96, 84, 30, 20, "#b8b8ae"), rock(120, 70, 20, 14, "#a9aaa0"), shoot(76, 90, 24),
            flag(0, -214, LACQUER), glint(-150, -150, 12), glint(130, -190, 10)]


# Bamboo from shoot to thicket, then cut and withered


def bamboo_shoots():
    return [shadow(40), mound(38), shoot(-8, 2, 34), shoot(14, 6, 24)]


def young_bamboo():
    return [shadow(42), mound(40), pole(0, 0, 58, light(BAMBOO, 0.1), 9), sprig(2, -44), sprig(-2, -26, -1, size=0.8)]


def tender_bamboo():
    return [shadow(46), mound(44), pole(-12, 2, 84, light(BAMBOO, 0.1), 9), pole(12, 4, 98, light(BAMBOO, 0.1), 9),
            sprig(-10, -62, -1), sprig(14, -82), sprig(14, -48), shoot(-28, 8, 20)]


def huge_bamboo():
    return [shadow(64), mound(60, y=8), pole(-28, 2, 116, w=13), pole(26, 4, 130, w=13), pole(0, 10, 150, w=14),
            sprig(-26, -96, -1), sprig(30, -110), sprig(4, -134), sprig(-2, -80, -1), sprig(28, -70),
            shoot(-40, 16, 36), shoot(42, 18, 32), shoot(6, 24, 28)]


def cut_pole(x, y, h, colour=BAMBOO):
    return [pole(x, y, h, colour, 13), ellipse(x, y - h, 6.5, 3, fill=dark(colour, 0.4))]


def regrowing_bamboo():
    return [shadow(60), mound(58, y=8), cut_pole(-28, 2, 40), cut_pole(26, 4, 48), cut_pole(0, 10, 56),
            sprig(-26, -30, -1, size=0.8), sprig(28, -34, size=0.8), sprig(2, -44, size=0.9)]


def dead_bamboo():
    dry = "#c9b26a"
    return [shadow(58), mound(56, y=8, colour="#8a6a48"), place(-24, 4, pole(0, 0, 84, dry, 11), rotate=-18),
            place(22, 6, pole(0, 0, 70, dry, 11), rotate=24), cut_pole(0, 12, 36, dry),
            [leaf(x, y, 22, a, "#c8a050", 0.28) for x, y, a in ((-40, 16, -100), (36, 18, 96), (10, 20, 80))]]


# The panda


def panda_head():
    """Centred on the middle of its face."""
    return [circle(-28, -28, 13, INK), circle(28, -28, 13, INK), ellipse(0, 0, 40, 35, WHITE, line="#9a9aa8"),
            [place(side * 15, -2, ellipse(0, 0, 10, 13, fill=INK), rotate=side * 30) for side in (-1, 1)],
            [circle(side * 15, -5, 3.5, fill=WHITE) for side in (-1, 1)],
            [ellipse(side * 24, 12, 6, 3.6, fill="#ffb0c0") for side in (-1, 1)],
            ellipse(0, 10, 5, 3.5, fill=INK), stroke("M-5 16q5 4 5 0q0 4 5 0", INK, 2.2),
            shine("M-30-8Q-28-24-14-30", 4, 0.8)]


def panda():
    """Sitting, with a cane of bamboo in its arms."""
    paw = lambda x, y, rotate: place(x, y, ellipse(0, 0, 11, 19, INK), rotate=rotate)
    return [shadow(56, 10), ellipse(0, -42, 42, 40, WHITE, line="#9a9aa8"),
            [place(side * 26, -6, ellipse(0, 0, 17, 14, INK), ellipse(0, 2, 8, 6, fill="#6a6070")) for side in (-1, 1)],
            path("M-40-58Q-38-84 0-86Q38-84 40-58Q20-70 0-70Q-20-70-40-58z", INK),
            pole(40, 8, 130, w=10), sprig(42, -112), sprig(42, -84, size=0.8),
            paw(8, -54, 70), paw(40, -46, -20), shine("M-32-62q6-14 18-18", 4, 0.6), place(0, -104, panda_head())]


PICTURES = (theme(6, "Panda", producers=("PandaResources", [green_bamboo(), spring_bamboo(), bamboo_forest()]),
                  keys=("PandaUnlock", [blue_gloves(), ordinary_gloves(), purple_gloves(), leather_gloves(),
                                        iron_gloves(), glory_gloves(), kings_gloves(), witchs_gloves()]),
                  houses=("Pandahouse", [bamboo_joint(), bamboo_pile(), bamboo_tent(), bamboo_house(), bamboo_room(),
                                         bamboo_maison(), bamboo_residence(), bamboo_pavilion(), bamboo_villa(),
                                         bamboo_garden()]),
                  trees=("PandaFood", [bamboo_shoots(), young_bamboo(), tender_bamboo(), huge_bamboo(),
                                       regrowing_bamboo(), dead_bamboo()]),
                  food=[shadow(36), shoot(0, 6, 80)])
            + animal(6, "Panda", panda(), portrait("#9fe08a", panda_head(), y=16, scale=1.3)))
