"""The butterfly's garden: petals in pink and lilac, mint stalks, painted totems and custard puddings."""

from ..draw import (WHITE, around, blob, circle, dark, ellipse, glow, light, mirrored, mix, path, place, poly, rect,
                    shadow, shine, sparkle, star, stem, stroke, vertical)
from ..parts import GLASS, GOLD, arch, ball, block, cone, door, drum, flag, flower, leaf, on_wall, window
from ..picture import theme
from .dinosaur import animal, bud, face, pitched_house, portrait, regrowth

PINK = "#ff86bf"
LILAC = "#b68cff"
SKY = "#72cdf7"
BUTTER = "#ffd54a"
MINT = "#62cc78"
CORAL = "#ff8a65"
PETAL = "#fff1f6"
WOOD = "#c98a4b"
CUSTARD = "#ffd978"
CARAMEL = "#b8621c"
CHERRY = "#f0384a"


def bloom(x, y, r, colour, heart=BUTTER, petals=5):
    return flower(x, y, r, colour, heart, petals)


def petal(x, y, length, rotate=0, colour=PINK, girth=0.5):
    w = length * girth
    return place(x, y, path(f"M0 0C{-w} {-length * .2} {-w} {-length} 0 {-length}"
                            f"C{w} {-length} {w} {-length * .2} 0 0z", colour, width=3), rotate=rotate)


def tulip(x, y, height, colour):
    return place(x, y, stem(f"M0 0Q-3 {-height * .5} 0 {-height}", MINT, 3),
                 path(f"M-12 {-height + 4}C-14 {-height - 14} -8 {-height - 22} -6 {-height - 24}L0 {-height - 14}"
                      f"L6 {-height - 24}C8 {-height - 22} 14 {-height - 14} 12 {-height + 4}C6 {-height + 10} -6"
                      f" {-height + 10} -12 {-height + 4}z", colour, width=3))


def leaves(y=0, count=4, length=40):
    return [leaf(0, y, length, -80 + 160 * i / (count - 1), MINT) for i in range(count)]


# Producers


def flowers_clusters():
    return [shadow(46), leaves(6, 4, 36), bloom(-18, -16, 20, PINK), bloom(20, -20, 20, LILAC),
            bloom(0, -38, 18, BUTTER, "#ff9f43")]


def brilliant_flowers():
    return [shadow(60), blob([(-34, -22, 26), (0, -34, 32), (34, -22, 26), (0, -8, 30)], MINT),
            tulip(-44, -30, 44, CORAL), tulip(46, -30, 48, LILAC),
            bloom(-26, -36, 22, PINK), bloom(24, -40, 22, SKY), bloom(0, -64, 24, BUTTER, CORAL),
            bloom(0, -16, 18, CORAL), sparkle(44, -96, 9)]


def myriad_flowers():
    return [shadow(88), blob([(-58, -20, 30), (-24, -44, 40), (24, -46, 40), (60, -22, 30), (0, -14, 44)], MINT),
            [tulip(x, -60, h, c) for x, h, c in ((-52, 50, CORAL), (-12, 78, PINK), (30, 66, LILAC), (62, 44, BUTTER))],
            [bloom(x, y, r, c) for x, y, r, c in ((-60, -28, 17, LILAC), (-30, -52, 19, PINK), (4, -66, 20, SKY),
                                                  (38, -52, 19, CORAL), (64, -28, 17, PINK), (-30, -18, 18, BUTTER),
                                                  (8, -34, 20, LILAC), (38, -12, 17, SKY), (-2, -4, 15, PINK))],
            sparkle(-74, -84, 8), sparkle(80, -70, 10)]


# Totems


WOOD_TOP = light(WOOD, 0.15)


def carved(x, y, w, h, colour, mood="plain"):
    """One carved head of a totem, standing on (x, y)."""
    line = dark(colour, 0.55)
    eyes = {"plain": [circle(side * w * .36, -h * .62, 4, fill=line) for side in (-1, 1)],
            "happy": [stroke(f"M{side * w * .36 - 6} {-h * .58}q6-8 12 0", line, 3.5) for side in (-1, 1)],
            "round": [[circle(side * w * .36, -h * .62, 8, fill=WHITE, line=line, width=3),
                       circle(side * w * .36, -h * .62, 3.5, fill=line)] for side in (-1, 1)],
            "wink": [circle(-w * .36, -h * .62, 4, fill=line), stroke(f"M{w * .36 - 6} {-h * .6}h12", line, 3.5)]}
    mouths = {"plain": stroke(f"M{-w * .3} {-h * .28}h{w * .6}", line, 3.5),
              "grin": path(f"M{-w * .45} {-h * .36}h{w * .9}q0 {h * .26} {-w * .45} {h * .26}q{-w * .45} 0 {-w * .45}"
                           f" {-h * .26}z", fill=WHITE, line=line, width=3),
              "smile": stroke(f"M{-w * .36} {-h * .34}q{w * .36} {h * .2} {w * .72} 0", line, 3.5),
              "tongue": [path(f"M{-w * .3} {-h * .36}h{w * .6}q0 {h * .22} {-w * .3} {h * .22}q{-w * .3} 0 {-w * .3}"
                              f" {-h * .22}z", fill="#6a1a2a", line=line, width=3),
                         ellipse(0, -h * .2, w * .16, h * .14, fill=CHERRY)],
              "o": ellipse(0, -h * .3, w * .16, h * .12, fill="#6a1a2a", line=line, width=3)}
    kind_eyes, kind_mouth = {"plain": ("plain", "plain"), "funny": ("round", "grin"), "happy": ("happy", "smile"),
                             "tease": ("wink", "tongue"), "surprised": ("round", "o"),
                             "wink": ("wink", "smile"), "smile": ("plain", "smile")}[mood]
    return place(x, y, rect(-w, -h, 2 * w, h, colour, r=8),
                 rect(-w + 4, -h + 4, w * .5, h - 8, fill=WHITE, opacity=0.18),
                 eyes[kind_eyes], mouths[kind_mouth], stroke(f"M{-w + 2} -2h{2 * w - 4}", dark(colour, 0.2), 2))


def board_wings(x, y, span, colour, lift=10):
    """Flat carved wings either side of a totem."""
    return place(x, y, mirrored(path(f"M10 0C{span * .4} {-lift - 4} {span * .8} {-lift - 16} {span} {-lift - 26}"
                                     f"C{span * .9} {-lift + 4} {span * .6} 14 10 16z", colour, width=3.5),
                                [stroke(f"M{span * f} {4 - f * (lift + 14)}l{span * .14} {-6}", dark(colour, 0.3), 2.5)
                                 for f in (.4, .62)]))


def arms(x, y, reach, colour):
    """Arms held wide, palms up."""
    return place(x, y, mirrored(stem(f"M16 0Q{reach * .6} 6 {reach} -18", colour, 10),
                                circle(reach, -22, 9, colour)))


def base(w=30, colour=WOOD):
    return rect(-w, -10, 2 * w, 14, dark(colour, 0.1), r=5)


def stack(*heads, x=0, y=0):
    """Heads of (w, h, colour, mood) set one on another from the bottom; gives the parts and the top."""
    parts, top = [], y
    for w, h, colour, mood in heads:
        parts.append(carved(x, top, w, h, colour, mood))
        top -= h
    return parts, top


def wooden_column():
    return [shadow(28), drum(0, 4, 20, 58, WOOD, top=WOOD_TOP),
            [ellipse(0, -54, r, r * .38, line=dark(WOOD, 0.3), width=2) for r in (12, 5)],
            stroke("M-8-10v-26M8-4v-20", dark(WOOD, 0.25), 2.5)]


def original_totem():
    heads, top = stack((24, 48, WOOD, "plain"), y=2)
    return [shadow(32), base(28), heads, path(f"M-24 {top + 2}L0 {top - 16}L24 {top + 2}z", dark(WOOD, 0.05))]


def funny_totem():
    heads, top = stack((26, 44, WOOD, "funny"), (22, 38, SKY, "surprised"), y=2)
    return [shadow(34), base(30), heads, [path(f"M{s * 20} {top + 10}q{s * 12}-24 {s * 4}-30q{-s * 8} 10 {-s * 12} 26z",
                                               CORAL, width=3) for s in (-1, 1)]]


def happy_totem():
    heads, top = stack((26, 44, WOOD, "happy"), (24, 40, BUTTER, "happy"), y=2)
    return [shadow(40), base(30), board_wings(0, -62, 54, PINK), heads,
            path(f"M-18 {top + 2}q18-22 36 0z", MINT)]


def welcome_totem():
    heads, top = stack((26, 46, WOOD, "happy"), (24, 42, MINT, "funny"), y=2)
    return [shadow(46), base(30), heads, arms(0, -60, 62, dark(WOOD, 0.05)),
            path(f"M-26 {top + 4}h52l-10-16h-32z", PINK)]


def tease_totem():
    heads, top = stack((28, 42, WOOD, "plain"), (26, 40, LILAC, "tease"), (22, 34, CORAL, "wink"), y=2)
    return [shadow(42), base(32), heads,
            [path(f"M{s * 14} {top + 4}C{s * 18} {top - 14} {s * 30} {top - 22} {s * 40} {top - 20}"
                  f"C{s * 30} {top - 12} {s * 26} {top - 2} {s * 26} {top + 6}z", PETAL, width=3) for s in (-1, 1)]]


def clover(x, y, r, colour=MINT):
    return place(x, y, stem(f"M0 0q4 {r}-2 {r * 2}", dark(colour, 0.1), 3),
                 around(4, path(f"M0 0C{-r} {-r * .6} {-r * .7} {-r * 1.5} 0 {-r * 1.1}"
                                f"C{r * .7} {-r * 1.5} {r} {-r * .6} 0 0z", colour, width=3), start=45),
                 circle(0, 0, r * .18, fill=light(colour, 0.5)))


def coins(x, y, count):
    return [place(x + 14 * i - 7 * (count - 1), y, ellipse(0, 0, 9, 5, GOLD),
                  ellipse(0, -1, 5, 2.5, fill=light(GOLD, 0.5))) for i in range(count)]


def lucky_totem():
    heads, top = stack((30, 42, WOOD, "happy"), (27, 38, MINT, "funny"), (24, 34, BUTTER, "happy"), y=2)
    return [shadow(50), base(34), board_wings(0, -50, 50, BUTTER, 4), heads, clover(0, top - 24, 24),
            coins(-44, 10, 2), coins(48, 8, 2), sparkle(34, top - 40, 8)]


def garland(x0, x1, y, sag, colours):
    n = len(colours)
    return [stroke(f"M{x0} {y}Q{(x0 + x1) / 2} {y + sag * 2} {x1} {y}", MINT, 3),
            [bloom(x0 + (x1 - x0) * (i + .5) / n, y + sag * 2 * 2 * ((i + .5) / n) * (1 - (i + .5) / n) * 1, 8, c)
             for i, c in enumerate(colours)]]


def hospitality_totem():
    heads, top = stack((30, 44, WOOD, "happy"), (28, 40, SKY, "smile"), (24, 36, PINK, "happy"), y=2)
    return [shadow(56), base(34), board_wings(0, -100, 74, LILAC, 14), heads,
            arms(0, -36, 54, dark(WOOD, 0.05)), garland(-28, 28, -84, 10, [BUTTER, PINK, SKY, CORAL]),
            path(f"M-20 {top + 2}q20-26 40 0z", BUTTER)]


def party_hat(x, y, w, h, colour=CORAL):
    return place(x, y, poly([(-w, 0), (0, -h), (w, 0)], colour, width=3),
                 stroke(f"M{-w * .5} {-h * .5}l{w * .9} {h * .3}", BUTTER, 4),
                 stroke(f"M{-w * .2} {-h * .8}l{w * .4} {h * .12}", SKY, 3),
                 ball(0, -h - 4, 6, BUTTER))


def bunting(x0, x1, y, colours):
    n, flags = len(colours), []
    step = (x1 - x0) / n
    for i, colour in enumerate(colours):
        left, sag = x0 + step * i, 6 * (1 - abs(2 * (i + .5) / n - 1))
        flags.append(poly([(left + 3, y + sag), (left + step - 3, y + sag), (left + step / 2, y + 18 + sag)], colour,
                          width=2.5))
    return [stroke(f"M{x0} {y}Q{(x0 + x1) / 2} {y + 14} {x1} {y}", dark(WOOD, 0.3), 2), flags]


def party_totem():
    heads, top = stack((30, 44, PINK, "funny"), (28, 40, BUTTER, "tease"), (24, 36, SKY, "happy"), y=2)
    return [shadow(56), base(34, LILAC), stem("M-64 0V-104M64 0V-104", WOOD, 4),
            bunting(-64, 64, -104, [CORAL, BUTTER, SKY, MINT, PINK, LILAC]), heads, party_hat(0, top + 4, 18, 40),
            [circle(x, y, 3.5, fill=c)
             for x, y, c in ((-44, -40, CORAL), (46, -56, SKY), (-40, -80, MINT), (42, -20, LILAC))]]


def maya_totem():
    stone = "#d7b36a"
    heads, top = stack((32, 46, stone, "plain"), (30, 44, mix(stone, MINT, 0.3), "surprised"), (28, 40, stone, "funny"),
                       y=-18)
    rays = around(12, path("M-8-40L0-62L8-40z", GOLD, width=3))
    return [shadow(60), rect(-48, -10, 96, 16, dark(stone, 0.1), r=3), rect(-38, -22, 76, 14, stone, r=3),
            place(0, top - 8, rays, circle(0, 0, 42, GOLD),
                  circle(0, 0, 30, fill=light(GOLD, 0.4), line=dark(GOLD, 0.3), width=3), star(0, 0, 14, "#ff9f43")),
            board_wings(0, -60, 70, "#3fbfae", 10), heads, sparkle(54, top - 50, 10)]


# Homes, from a bract to the palace


def flower_cup(x, y, r, h, colour, petals=5):
    """An upturned flower for a roof: scalloped petals around a rounded top."""
    d = (f"M{-r} 0C{-r * .9} {-h * .6} {-r * .5} {-h} 0 {-h}C{r * .5} {-h} {r * .9} {-h * .6} {r} 0" +
         "".join(f"q{-r / petals} {r * .3} {-2 * r / petals} 0" for _ in range(petals)) + "z")
    return place(x, y, path(d, colour),
                 [stroke(f"M{r * (2 * i / petals - 1)} {0}Q{r * (2 * i / petals - 1) * .7} {-h * .6} 0 {-h}",
                         dark(colour, 0.25), 2.5) for i in range(1, petals)],
                 shine(f"M{-r * .62} {-h * .4}Q{-r * .5} {-h * .74} {-r * .2} {-h * .86}"))


def daisy_roof(x, y, r, colour=PETAL, heart=BUTTER):
    """A flat flower laid on a round wall, seen from the side."""
    petals = [place(0, 0, ellipse(r * .62, 0, r * .42, r * .17, colour), rotate=a) for a in range(-180, 1, 30)]
    return place(x, y, place(0, 0, petals, scale=(1, 0.55)), ellipse(0, -10, r * .42, r * .26, heart),
                 shine(f"M{-r * .24} {-16}q6-6 14-6", 3, 0.7))


def bract():
    return [shadow(34), leaf(0, 4, 34, -58, MINT), leaf(0, 4, 34, 58, MINT), petal(0, 2, 64, 0, PINK, 0.58),
            stroke("M0-8V-52", dark(PINK, 0.25), 2.5), shine("M-9-36q0-12 5-18", 3, 0.7)]


def little_flower():
    return [shadow(40), stem("M0 4Q-4-20 0-44", MINT, 4), leaf(0, 0, 40, -68, MINT), leaf(0, -4, 36, 64, MINT),
            bloom(0, -52, 30, PINK)]


def flower_house():
    return [shadow(46), leaf(-6, 10, 40, -70, MINT), leaf(6, 10, 40, 70, MINT),
            path("M-38 4C-44-40-34-70-24-86L-10-66L0-92L10-66L24-86C34-70 44-40 38 4C20 16-20 16-38 4z", PINK),
            stroke("M-10-66Q-14-30-12 8M10-66Q14-30 12 8", dark(PINK, 0.25), 2.5),
            door(0, 10, 20, 30, WOOD), window(-22, -34, 10, 14), shine("M-30-30Q-30-54-22-70", 4, 0.6)]


def flower_home():
    return [shadow(60), drum(0, 10, 44, 56, PETAL), door(-10, 28, 24, 36, WOOD), window(24, 0, 14, 20),
            leaf(-44, 24, 24, -50, MINT), flower_cup(0, -44, 62, 64, LILAC, 6),
            bloom(0, -108, 14, BUTTER, CORAL)]


def beautiful_house():
    return [shadow(70), pitched_house(34, 58, 44, 48, PETAL, PINK, 40),
            on_wall(-30, 16, "left", door(0, 0, 22, 34, WOOD)), on_wall(22, 4, "right", window(0, -10, 16, 20)),
            on_wall(22, 8, "right", rect(-14, -6, 28, 10, WOOD, r=3, width=2.5)),
            [bloom(x, y, 7, c) for x, y, c in ((14, 10, CORAL), (24, 4, BUTTER), (32, 0, LILAC))],
            [bloom(x, 30 + x * .5, 10, c) for x, c in ((-58, LILAC), (-46, PINK))]]


def warm_house():
    lit_window = vertical("#fff3a0", "#ffc24a")
    def lit_pane(x, y):
        return [glow(x, y - 12, 24, "#ffd36a", 0.5),
                on_wall(x, y, "right", path(arch(16, 22), fill=lit_window, line=dark(WOOD, 0.3), width=3),
                        stroke("M0 0V-22M-8-10h16", dark(WOOD, 0.3), 1.6))]
    return [shadow(80), block(16, -62, 10, 10, 50, "#e8866a"),
            blob([(24, -136, 10), (36, -152, 13), (30, -174, 10)], "#f4eef8"),
            pitched_house(38, 64, 48, 84, "#ffe4c4", CORAL, 44),
            on_wall(-32, 18, "left", door(0, 0, 24, 38, WOOD), window(-16, -50, 14, 18), window(16, -50, 14, 18),
                    rect(-30, -30, 60, 8, WOOD, r=3, width=2.5)),
            on_wall(-32, -2, "left", path("M-4-34c-4-6-12 0 0 8 12-8 4-14 0-8z", fill=PINK, line=dark(PINK, 0.3),
                                          width=2)),
            lit_pane(24, 4), lit_pane(24, -36), place(-64, 26, stem("M0 0V-34", WOOD, 3), ball(0, -38, 7, BUTTER))]


def green_house():
    frame = "#f4f7fb"
    mullions = [stroke(f"M{x} 0V-56", frame, 3) for x in (-16, 16)]
    return [shadow(82), block(0, 42, 66, 56, 14, "#d98a6a"),
            blob([(-40, -34, 22), (-10, -52, 24), (24, -38, 22), (44, -24, 16)], MINT),
            [bloom(x, y, 10, c) for x, y, c in ((-40, -44, PINK), (-8, -66, BUTTER), (28, -50, LILAC))],
            place(0, 0, pitched_house(28, 66, 56, 56, light(GLASS, 0.2), light(GLASS, 0.45), 46), opacity=0.58),
            on_wall(-33, 8, "left", mullions), on_wall(28, 11, "right", mullions),
            [tulip(x, 46 - abs(x) * .6, 18, c) for x, c in ((-56, CORAL), (-40, PINK), (48, BUTTER))]]


def hedge(x, y, w, colour=MINT):
    return place(x, y, blob([(i * w / 3 - w / 2, -14 + (i % 2) * 4, w / 5) for i in range(4)] +
                            [(i * w / 3 - w / 2, -4, w / 5) for i in range(4)], colour))


def rose_arch(x, y, w, h):
    return place(x, y, stroke(f"M{-w} 0V{-h + w}A{w} {w} 0 0 1 {w} {-h + w}V0", dark(MINT, 0.4), 14),
                 stroke(f"M{-w} 0V{-h + w}A{w} {w} 0 0 1 {w} {-h + w}V0", MINT, 8),
                 [bloom(px, py, 8, c) for px, py, c in ((-w, -h * .4, PINK), (-w * .7, -h + w * .3, CORAL),
                                                         (0, -h, PINK), (w * .7, -h + w * .3, LILAC),
                                                         (w, -h * .5, PINK))])


def garden():
    return [shadow(92), ellipse(0, 10, 86, 44, fill=vertical("#9fe08a", "#6cc66a"), line=dark(MINT, 0.3), width=3),
            hedge(-58, -8, 48), hedge(58, -8, 48), rose_arch(0, -10, 30, 90),
            path("M-10 50l-6-40h32l-6 40z", fill="#f0d8a8", opacity=0.9),
            hedge(-44, 38, 40), hedge(46, 38, 40),
            [bloom(x, y, 9, c) for x, y, c in ((-66, -22, BUTTER), (64, -24, SKY), (-40, 22, LILAC), (44, 22, CORAL))]]


def pillar(x, y, h, colour=PETAL, r=6):
    return [rect(x - r, y - h, 2 * r, h, colour, r=2, width=3),
            [rect(x - r - 3, top, 2 * r + 6, 6, colour, r=2, width=2.5) for top in (y - 6, y - h - 2)]]


def flower_pavilion():
    return [shadow(80), ellipse(0, 14, 70, 30, PETAL),
            ellipse(0, 8, 64, 26, fill=light(PINK, 0.6), line=dark(PINK, 0.2), width=3), pillar(-52, 6, 70),
            pillar(52, 6, 70), ellipse(0, -2, 14, 8, fill=light(SKY, 0.4), line=dark(SKY, 0.3), width=2.5),
            pillar(-24, 24, 80), pillar(24, 24, 80), stem("M0 0V-20", MINT, 4),
            flower_cup(0, -60, 82, 70, PINK, 7), bloom(0, -132, 16, BUTTER, CORAL),
            [petal(x, -58, 22, a, LILAC) for x, a in ((-78, 200), (78, 160))]]


def heart(x, y, r, colour):
    return place(x, y, path("M0 10C-24-4-14-22 0-12C14-22 24-4 0 10z", colour, width=3), scale=r / 12)


def princess_room():
    return [shadow(62), drum(0, 10, 40, 130, light(PINK, 0.45)), door(-10, 28, 22, 34, WOOD),
            place(0, -64, ellipse(0, 0, 50, 20, PETAL), [stem(f"M{x} 0v-14", PETAL, 3) for x in (-40, -20, 20, 40)]),
            heart(14, -96, 12, PINK), window(-18, -86, 12, 18),
            cone(0, -120, 52, 96, LILAC), flag(0, -214, PINK, 26), sparkle(44, -170, 8)]


def fairy_tower(x, y, r, h, roof, cup=False):
    return [drum(x, y, r, h, light(PINK, 0.55)), window(x, y - h * .45, r * .5, r * .7),
            flower_cup(x, y - h, r * 1.5, r * 2.2, roof, 5) if cup else cone(x, y - h, r * 1.35, r * 3, roof)]


def fairy_palace():
    return [shadow(100), fairy_tower(-72, 0, 20, 96, LILAC), fairy_tower(72, 0, 20, 96, SKY),
            block(0, 40, 70, 70, 58, PETAL), on_wall(-36, 18, "left", door(0, 0, 24, 38, WOOD)),
            on_wall(36, 18, "right", heart(0, -22, 12, PINK)),
            fairy_tower(0, -40, 30, 70, PINK, cup=True), bloom(0, -176, 14, BUTTER, CORAL),
            [sparkle(x, y, r) for x, y, r in ((-96, -160, 8), (100, -150, 10), (-40, -160, 6))]]


def wing_pair(span, top, colours):
    """A butterfly's four wings spread about the origin: `colours` are the upper and the lower."""
    upper, lower = colours
    up = path(f"M0 0C{span * .2} {-top * 1.1} {span * 1.1} {-top * 1.2} {span} {-top * .45}C{span * .95} {-top * .15}"
              f" {span * .5} 0 0 0z", upper)
    low = path(f"M0 0C{span * .7} {top * .05} {span * .8} {top * .6} {span * .5} {top * .7}C{span * .25} {top * .78}"
               f" {span * .05} {top * .4} 0 0z", lower)
    spots = [circle(span * .62, -top * .6, span * .1, fill=light(upper, 0.7), line=dark(upper, 0.3), width=2.5),
             circle(span * .42, top * .42, span * .07, fill=light(lower, 0.7), line=dark(lower, 0.3), width=2)]
    return mirrored(low, up, spots)


def butterfly_palace():
    return [shadow(210, 24), place(0, -120, wing_pair(250, 220, (light(LILAC, 0.2), PINK)), scale=(0.96, 0.9)),
            fairy_tower(-150, 40, 30, 150, SKY), fairy_tower(150, 40, 30, 150, SKY),
            block(0, 100, 140, 140, 80, PETAL), block(0, -10, 80, 80, 90, light(PINK, 0.6)),
            on_wall(-40, -74, "left", window(0, -10, 18, 28)), on_wall(40, -74, "right", window(0, -10, 18, 28)),
            fairy_tower(0, -110, 42, 60, PINK, cup=True), bloom(0, -290, 20, BUTTER, CORAL),
            on_wall(-60, 64, "left", door(0, 0, 40, 60, WOOD), window(-46, -30, 18, 26)),
            on_wall(60, 64, "right", heart(-14, -40, 18, PINK), window(36, -30, 18, 26)),

            [sparkle(x, y, r) for x, y, r in ((-200, -260, 12), (210, -220, 10), (-120, -330, 8))]]


# Pudding trees


def pudding(x, y, r, h, s=1, cherry=True, sauce=CARAMEL):
    """A custard with a caramel cap; (x, y) is its foot."""
    return place(x, y,
                 path(f"M{-r} 0L{-r * .72} {-h}Q0 {-h - r * .25} {r * .72} {-h}L{r} 0Q0 {r * .3} {-r} 0z", CUSTARD),
                 path(f"M{-r * .76} {-h * .8}L{-r * .72} {-h}Q0 {-h - r * .25} {r * .72} {-h}L{r * .76} {-h * .8}"
                      f"q{-r * .1} {h * .3} {-r * .22} 0q{-r * .2} {h * .4} {-r * .4} 0q{-r * .2} {h * .3} {-r * .4} 0"
                      f"q{-r * .2} {h * .4} {-r * .4} 0q{-r * .1} {h * .3} {-r * .1} 0z", sauce, width=3),
                 shine(f"M{-r * .6} {-h * .5}L{-r * .72} {-h * .14}", 3.5, 0.6),
                 ball(0, -h - r * .3, r * .22, CHERRY) if cherry else None, scale=s)


def trunk(x, y, h, w=10, colour=WOOD):
    return place(x, y, path(f"M{-w} 0Q{-w * .4} {-h * .5} {-w * .5} {-h}h{w}Q{w * .4} {-h * .5} {w} 0z", colour))


def pudding_seedling():
    return bud(MINT, pudding(0, 2, 17, 18))


def pudding_tree():
    return [shadow(46), trunk(0, 6, 46, 8), blob([(-20, -56, 20), (20, -56, 20), (0, -70, 24)], MINT),
            pudding(0, -50, 26, 30, cherry=True)]


def layered(x, y, s=1, fruit=True, colour=MINT):
    """A tree of three stacked crowns."""
    tiers = [(0, 46, 28), (-34, 38, 24), (-62, 30, 20)]
    return place(x, y, trunk(0, 0, 40, 9),
                 [place(0, -36 + ty, blob([(-w * .6, 0, w * .55), (w * .6, 0, w * .55), (0, -w * .3, w * .7)], colour))
                  for ty, w, _ in tiers],
                 [pudding(0, -30 + ty, w * .5, w * .42, cherry=i == 2) for i, (ty, w, _) in enumerate(tiers)]
                 if fruit else regrowth([(0, -40 + ty) for ty, w, _ in tiers[1:]]),
                 scale=s)


def three_layer_pudding():
    return [shadow(52), layered(0, 6)]


def pudding_forest(fruit=True):
    return [shadow(86), layered(-46, -10, 0.8, fruit), layered(48, -6, 0.86, fruit), layered(0, 16, 0.96, fruit),
            None if fruit else regrowth((), glints=((-84, -104, 9), (88, -96, 8), (10, -132, 8)),
                                        left=pudding(0, -16, 13, 12))]


def dead_pudding_forest():
    dry = "#b4a07c"
    twig = "#8a6a4a"

    def dead(x, y, s):
        return place(x, y, trunk(0, 0, 46, 8, twig), stem("M0-30l-22-18M0-40l18-20M-4-46l-10-20", twig, 4),
                     blob([(-22, -50, 7), (20, -62, 6)], dry), scale=s)
    return [shadow(80), dead(-44, -8, 0.8), dead(46, -6, 0.86), dead(0, 16, 1),
            leaf(-30, 24, 20, 100, dry), leaf(40, 22, 18, -110, dry)]


def butterfly_food():
    plate = "#f4f7fb"
    return [shadow(48), ellipse(0, 2, 48, 16, plate),
            ellipse(0, 0, 36, 11, fill=light(SKY, 0.7), line=dark(plate, 0.2), width=2),
            pudding(0, 0, 34, 44), blob([(-10, -54, 9), (8, -54, 9), (0, -62, 8)], WHITE, 3),
            ball(0, -70, 9, CHERRY), stroke("M2-78q4-10 12-12", MINT, 3)]


# The butterfly


def butterfly_head():
    skin = "#6c5bd8"
    return [[stroke(f"M{s * 8}-26Q{s * 14}-50 {s * 28}-58", dark(skin, 0.3), 3) for s in (-1, 1)],
            [ball(s * 28, -58, 7, PINK) for s in (-1, 1)],
            circle(0, 0, 30, "#8e7cf0"), shine("M-20-10q2-12 14-16", 4, 0.6), face(0, 2, 12, 0.9)]


def butterfly():
    body = "#8e7cf0"
    return [shadow(50, 12), place(0, -78, wing_pair(84, 72, (PINK, SKY))),
            ellipse(0, -52, 14, 34, body),
            [stroke(f"M-13 {y}q13 6 26 0", dark(body, 0.3), 2.5) for y in (-56, -42, -30)],
            place(0, -104, butterfly_head())]


PICTURES = (theme(10, "Butterfly",
                  producers=("ButterflyResource", [flowers_clusters(), brilliant_flowers(), myriad_flowers()]),
                  keys=("ButterflyUnlock", [wooden_column(), original_totem(), funny_totem(), happy_totem(),
                                            welcome_totem(), tease_totem(), lucky_totem(), hospitality_totem(),
                                            party_totem(), maya_totem()]),
                  houses=("ButterflyHouse", [bract(), little_flower(), flower_house(), flower_home(), beautiful_house(),
                                             warm_house(), green_house(), garden(), flower_pavilion(), princess_room(),
                                             fairy_palace(), butterfly_palace()]),
                  trees=("ButterflyFood", [pudding_seedling(), pudding_tree(), three_layer_pudding(), pudding_forest(),
                                           pudding_forest(fruit=False), dead_pudding_forest()]),
                  food=butterfly_food())
            + animal(10, "Butterfly", butterfly(), portrait(SKY, butterfly_head(), y=18, scale=1.5)))
