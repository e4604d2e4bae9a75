"""Pictures that belong to no animal: gold, diamonds, magic balls, boxes, the cage, the bubble, the glass, the wand,
dandelions and the zones portal."""

from .draw import (WHITE, around, blob, circle, clip, dark, ellipse, glow, ink, light, lit, mirrored, path, place,
                   polar, radial, rect, shadow, shine, sparkle, star, stem, stroke, vertical)
from .parts import GOLD, LEAF, ball, block, drum, gem, leaf, on_wall
from .picture import Picture, centred

EDGE = "#e8961a"
BLUE = "#4cc9ff"
WOOD = "#c98545"
IRON = "#8a93a6"
ORB = "#62dcff"
VIOLET = "#9b62f0"
ROSE = "#ff6f9c"
STONE = "#b9b2c6"


def coin(x, y, r=28):
    """A coin lying flat; stack them 12 apart."""
    ry, line = r * .57, {"line": ink(GOLD), "width": 3.5}
    return place(x, y, path(f"M{-r} 0v{r * .32:g}a{r} {ry:g} 0 0 0 {2 * r} 0V0z", fill=EDGE, **line),
                 ellipse(0, 0, r, ry, fill=vertical(light(GOLD, .6), GOLD), **line),
                 ellipse(0, 0, r * .6, ry * .53, line=dark(GOLD, .12), width=3),
                 shine(f"M{-r * .72} {-ry * .2}q{r * .2} {-ry * .5} {r * .55} {-ry * .55}", 3, .8))


def stack(x, y, count, r=28):
    return [coin(x, y - 12 * i, r) for i in range(count)]


def face_coin(x, y, r=28, rotate=0):
    """A coin standing on its rim, face on; (x, y) is where it touches the ground."""
    return place(x, y, place(0, -r, circle(r * .2, 0, r, fill=EDGE, line=ink(GOLD), width=3.5), circle(0, 0, r, GOLD),
                             circle(0, 0, r * .68, line=dark(GOLD, .15), width=3),
                             star(0, 0, r * .42, fill=light(GOLD, .45), line=dark(GOLD, .22), width=2.5),
                             shine(f"M{-r * .8} {-r * .05}A{r * .8} {r * .8} 0 0 1 {-r * .15} {-r * .78}")),
                 rotate=rotate)


def bar(x, y, s=1):
    """A gold ingot along the cell's edges."""
    return place(x, y, block(0, 0, 34, 16, 14, GOLD, top=light(GOLD, .4)), scale=s)


def rays(y, r, colour, count=12, width=.16, opacity=.5):
    """Soft beams behind something precious, from its middle at height `y`."""
    w = r * width
    return place(0, y, around(count, path(f"M0 0L{-w} {-r}Q0 {-r * 1.08} {w} {-r}z",
                                          fill=radial(colour + "ff", colour + "00"))), opacity=opacity)


# Gold: a coin, two coins, a stack, stacks, a sack, a pot, a hoard.

def sack(x, y, s=1, colour="#c8935a"):
    d = "M-16-66C-34-60-56-38-54-12C-52 8 52 8 54-12C56-38 34-60 16-66z"
    return place(x, y, path(d, colour), path("M-16-66l-14-18 16 6 16-12 16 12 16-6-14 18z", colour, width=3.5),
                 rect(-20, -72, 40, 10, "#e0503c", r=5, width=3),
                 circle(0, -30, 15, GOLD, width=3), star(0, -30, 7, fill=light(GOLD, .5)),
                 shine("M-40-22q0-18 14-30"), scale=s)


def pot(x, y):
    body = "M-50-50Q-62 0-30 8H30Q62 0 50-50z"
    return place(x, y, ellipse(-44, 6, 10, 6, "#4b4a63"), ellipse(44, 6, 10, 6, "#4b4a63"),
                 path(body, fill=lit("#6c6a8c", "#3d3b57"), line="#24233a"),
                 ellipse(0, -50, 56, 16, "#4b4a63"),
                 [coin(x0, y0, 18) for x0, y0 in ((-30, -52), (30, -52), (-12, -60), (14, -58), (0, -50))],
                 face_coin(-8, -62, 22, -15), face_coin(22, -58, 18, 20),
                 shine("M-46-38q-4 22 10 36", 4, .45))


def gold(level):
    return [
        [shadow(32, 6), face_coin(0, 4, 30)],
        [shadow(42, 6), face_coin(-14, 0, 27, -12), face_coin(16, 8, 27, 10)],
        [shadow(40), stack(0, 6, 4), face_coin(26, 16, 18, 14)],
        [shadow(), stack(-22, -2, 4), stack(24, 4, 3), coin(-2, 20, 22)],
        [shadow(56), sack(0, 4), stack(-42, 16, 2, 18), face_coin(40, 18, 20, 16)],
        [shadow(62), pot(0, 4), stack(46, 22, 2, 16)],
        [shadow(80, 14), rays(-50, 100, "#fff3a0"), place(0, 0, scale=1.16, *[
         path("M-74 12Q-70-30-34-50Q0-66 34-50Q70-30 74 12Q0 30-74 12z", fill=lit(light(GOLD, .3), EDGE),
              line=ink(GOLD)),
         [coin(x0, y0, 14) for x0, y0 in ((-50, -6), (-24, -34), (22, -36), (50, -8), (-2, -46), (-30, -4), (30, -2),
                                           (-50, 12), (48, 14))],
         stack(-40, 4, 3, 18), face_coin(0, -40, 34), bar(-22, 30, .9), bar(34, 26, .9), gem(34, -50, 14, ROSE)]),
         sparkle(-66, -70, 9), sparkle(68, -76, 7)],
    ][level - 1]


# Diamonds: a gem, two, three, a crystal vein, a bowl, a crown, the great diamond.

def spire(x, y, w, h, colour, lean=0):
    """A six-sided crystal growing from the ground."""
    d = f"M{-w} 0V{-h * .75}L{lean} {-h}L{w} {-h * .75}V0Q0 {w * .4} {-w} 0z"
    return place(x, y, path(d, fill=colour, line=None),
                 path(f"M{-w} 0V{-h * .75}L{lean} {-h}L{lean * .4 - w * .2} {-h * .7}V{w * .2}Q{-w * .6} {w * .2} {-w} 0z",
                      fill=light(colour, .55)),
                 path(f"M{w} 0V{-h * .75}L{lean} {-h}L{lean * .4 + w * .35} {-h * .7}V{w * .25}z", fill=dark(colour, .15)),
                 path(d, line=ink(colour), width=3.5))


def crown(x, y, s=1):
    d = "M-50 0L-58-58L-28-30L0-70L28-30L58-58L50 0Q0 12-50 0z"
    return place(x, y, path(d, fill=lit(light(GOLD, .4), EDGE), line=ink(GOLD)),
                 path("M-50 0Q0 12 50 0V-14Q0-2-50-14z", GOLD, width=3),
                 [ball(x0, y0, 6, GOLD) for x0, y0 in ((-58, -60), (0, -72), (58, -60))],
                 gem(0, -32, 12, BLUE), gem(-30, -10, 8, ROSE), gem(30, -10, 8, ROSE), gem(0, -2, 7, "#5fe08a"),
                 shine("M-44-10L-50-44"), scale=s)


def diamonds(level):
    return [
        [shadow(30, 6), gem(0, -26, 26, BLUE)],
        [shadow(42, 6), gem(-18, -34, 24, BLUE), gem(20, -18, 22, BLUE)],
        [shadow(48), gem(0, -56, 22, BLUE), gem(-24, -20, 22, BLUE), gem(24, -16, 24, BLUE)],
        [shadow(56), path("M-56 10Q-60-18-30-24Q0-34 30-22Q60-16 56 10Q0 26-56 10z", STONE),
         spire(-30, -4, 13, 56, BLUE, -4), spire(30, -2, 12, 48, BLUE, 4), spire(0, 8, 18, 96, BLUE, 2),
         spire(-12, 18, 9, 34, BLUE), spire(16, 20, 9, 30, BLUE)],
        [shadow(52), ellipse(0, -50, 50, 12, "#2d86c8"), gem(-26, -70, 20, BLUE), gem(26, -68, 20, ROSE),
         gem(0, -92, 24, BLUE), gem(-4, -58, 15, "#5fe08a"),
         path("M-54-50Q-50 -4 0-4Q50 -4 54-50Q0-36-54-50z", fill=lit(light(GOLD, .3), EDGE), line=ink(GOLD)),
         path("M-16-6L-24 8H24L16-6z", EDGE, width=3.5), shine("M-44-40q4 24 22 30")],
        [shadow(62), ellipse(0, -6, 60, 20, "#e0503c"), crown(0, -8), sparkle(-58, -90, 8), sparkle(60, -86, 10)],
        [shadow(62), rays(-80, 112, "#c9f4ff", 10, .2, .6), glow(0, -70, 70, "#d9f7ff"),
         drum(0, 10, 44, 26, GOLD), blob([(-24, -20, 14), (0, -22, 18), (24, -20, 14)], "#a46fe0", 3.5),
         place(0, -84, gem(0, 0, 50, BLUE)),
         sparkle(-60, -120, 10), sparkle(56, -134, 8), sparkle(62, -50, 6)],
    ][level - 1]


# Magic balls: five orbs, each grander.

def orb(x, y, r, colour=ORB, swirl=True):
    return place(x, y, glow(0, 0, r * 1.5, light(colour, .4), .6),
                 circle(0, 0, r, fill=radial(light(colour, .7), colour, dark(colour, .35)), line=ink(colour)),
                 swirl and stroke(f"M{-r * .5} {r * .2}Q{-r * .1} {-r * .55} {r * .35} {-r * .2}"
                                  f"Q{r * .6} {r * .15} {r * .1} {r * .45}", light(colour, .85), r * .12, .8),
                 shine(f"M{-r * .68} {-r * .1}A{r * .7} {r * .7} 0 0 1 {-r * .1} {-r * .7}", r * .13, .85),
                 sparkle(r * .3, -r * .25, r * .2))


def cradle(x, y, w, colour=GOLD):
    """Gold claws holding a ball, on a foot."""
    return place(x, y, path(f"M{-w * .5} 0L{-w * .35} {-w * .3}H{w * .35}L{w * .5} 0Q0 {w * .2} {-w * .5} 0z", colour, width=3.5),
                 mirrored(path(f"M{-w * .3} {-w * .3}Q{-w * .9} {-w * .6} {-w * .7} {-w * 1.2}"
                               f"Q{-w * .62} {-w * .8} {-w * .15} {-w * .42}z", colour, width=3)))


def orbit(x, y, r, front):
    """Half of a tilted gold ring about a ball: the back half, or the front one with its two stars."""
    arc = f"M{-r} 0A{r} {r * .3} 0 0 {0 if front else 1} {r} 0"
    return place(x, y, path(arc, line=ink(GOLD), width=9), path(arc, line=light(GOLD, .2), width=4.5),
                 front and [star(-r * .6, r * .24, 9, GOLD, width=2.5), ball(r * .7, r * .2, 6, ROSE)], rotate=-16)


def wing(x, y, s=1, flip=False, colour=WHITE):
    d = "M0 0C-16-30-50-40-70-34C-60-26-62-18-56-14C-66-8-62 0-52 2C-56 10-46 16-36 12C-26 16-10 12 0 0z"
    return place(x, y, path(d, fill=lit(colour, "#d6e4ff"), line="#8898c8", width=3.5),
                 stroke("M-14-6C-28-14-40-16-54-14M-12 2C-24 0-34 4-40 8", "#a9b6dc", 2.5), scale=s, flip=flip)


def magicball(level):
    return [
        [shadow(28, 6), orb(0, -26, 26)],
        [shadow(36, 6), ellipse(0, -2, 26, 9, VIOLET), orb(0, -36, 32, VIOLET), sparkle(-36, -60, 7), sparkle(38, -30, 6)],
        [shadow(44), cradle(0, 8, 52), orb(0, -48, 36, "#4fa8ff")],
        [shadow(48), cradle(0, 8, 56),
         orbit(0, -56, 62, False), orb(0, -56, 38, "#6b7dff"), orbit(0, -56, 62, True), sparkle(46, -112, 9)],
        [shadow(58), rays(-64, 100, "#d8f8ff", 10, .18, .55), wing(-28, -70), wing(28, -70, flip=True), cradle(0, 8, 60),
         orb(0, -64, 42, "#b06bff"), star(0, -124, 20, GOLD, width=3.5), sparkle(-56, -120, 8), sparkle(58, -20, 7)],
    ][level - 1]


# Treasure boxes: a crate, a chest, a banded chest, a golden chest.

def chest(w, h, lid, colour, trim, bands=(), lock=GOLD, hoard=None, jewels=()):
    """A chest facing us, standing on the origin: `h` of box and `lid` of arched lid above it.

    An open chest shows the inside of its lid raised behind, and `hoard` heaped in it."""
    x, y = -w / 2, -h
    top = f"M{x} {y}V{y - lid * .35}Q{x} {y - lid} 0 {y - lid}Q{-x} {y - lid} {-x} {y - lid * .35}V{y}z"
    body = [rect(x, y, w, h, fill=lit(light(colour, .2), dark(colour, .15)), line=ink(colour), width=4, r=4)]
    cover = [path(top, fill=lit(light(colour, .3), colour), line=ink(colour), width=4)]
    for bx in bands:
        body.append(rect(bx - 6, y, 12, h, trim, width=3))
        cover.append(clip(top, rect(bx - 6, y - lid - 4, 12, lid + 4, trim, width=3)))
    body += [rect(x - 2, y - 5, w + 4, 11, trim, r=4, width=3), path(f"M{x} -6H{-x}", line=dark(colour, .3), width=3)]
    cover += [rect(x - 2, y - 10, w + 4, 10, trim, r=4, width=3),
              shine(f"M{x + 10} {y - lid * .4}Q{x + 14} {y - lid * .8} {x + w * .3} {y - lid * .9}", 4, .6)]
    if hoard:
        rise = lid * 1.3
        inside = f"M{x + 4} {y - 6}L{x - 6} {y - rise}Q0 {y - rise - lid * .5} {-x + 6} {y - rise}L{-x - 4} {y - 6}z"
        cover = [path(inside, fill=vertical(dark(colour, .5), dark(colour, .25)), line=ink(colour), width=4),
                 path(f"M{x - 6} {y - rise}Q0 {y - rise - lid * .5} {-x + 6} {y - rise}", line=trim, width=8),
                 glow(0, y - 10, w * .55, "#fff6b0", .9), hoard]
    return [cover if hoard else [], body, [] if hoard else cover, jewels,
            lock and place(0, y + 4, rect(-11, -10, 22, 22, lock, r=5, width=3),
                           path("M0-2v6", line=dark(lock, .5), width=3.5), circle(0, -3, 3.5, fill=dark(lock, .5)))]


def handles(x, y):
    return mirrored(path(f"M{-x + 4} {y - 12}a12 12 0 0 0 0 24", line=ink(IRON), width=8),
                    path(f"M{-x + 4} {y - 12}a12 12 0 0 0 0 24", line=light(IRON, .3), width=3.5))


def crate(x, y):
    w, h = 92, 62
    return place(x, y, rect(-w / 2, -h, w, h, fill=lit(light(WOOD, .25), dark(WOOD, .1)), line=ink(WOOD), r=4),
                 [stroke(f"M{-w / 2 + 3} {-h + k}H{w / 2 - 3}", dark(WOOD, .3), 2.5) for k in (20, 41)],
                 stroke(f"M{-w / 2 + 6} -6L{w / 2 - 6} {-h + 6}", dark(WOOD, .3), 7),
                 stroke(f"M{-w / 2 + 6} -6L{w / 2 - 6} {-h + 6}", light(WOOD, .2), 3),
                 [circle(cx, cy, 2.6, fill=dark(WOOD, .5)) for cx in (-w / 2 + 7, w / 2 - 7) for cy in (-h + 7, -7)],
                 path(f"M{-w / 2 - 2} {-h}h{w + 4}l-6-12h{-w + 8}z", light(WOOD, .3)),
                 shine(f"M{-w / 2 + 8} {-h + 12}v18", 3, .5))


def treasure(level):
    return [
        [shadow(50), crate(0, 6)],
        [shadow(52), place(0, 6, chest(92, 48, 26, WOOD, IRON, lock=IRON))],
        [shadow(62), place(0, 8, handles(62, -32), chest(116, 58, 52, "#b4603a", GOLD, (-38, 38),
                                                         jewels=[gem(0, -100, 9, ROSE)]))],
        [shadow(66), rays(-50, 100, "#fff3a0", 12, .16, .55),
         place(0, 10, handles(68, -34), chest(128, 62, 40, "#d9503f", GOLD, (-44, 44), hoard=[
             blob([(-40, -64, 18), (-14, -72, 22), (16, -72, 22), (42, -64, 16)], GOLD, 3),
             [coin(x0, y0, 11) for x0, y0 in ((-40, -70), (-16, -82), (22, -84), (44, -68))],
             face_coin(-2, -80, 18, 6), gem(30, -88, 12, ROSE), gem(-32, -82, 10, BLUE)],
             jewels=[gem(-44, -30, 8, BLUE), gem(44, -30, 8, BLUE)])), stack(-66, 24, 2, 16),
         sparkle(-40, -110, 8), sparkle(48, -112, 10)],
    ][level - 1]


# The cage an animal waits in, and the dialog's picture of it.

CAGE_R, CAGE_H = 92, 178


def cage_bars(colour=IRON, vine=False):
    r, h, ry = CAGE_R, CAGE_H, CAGE_R * .4
    bars = [stem(f"M{x:g} {ry * (1 - (x / r) ** 2) ** .5 - 2:g}V{-h}Q{x * .9:g} {-h - 80 * (1 - (x / r) ** 2) ** .6:g} 0 {-h - 90}",
                 colour, 3) for x in (-r, -r * .62, -r * .22, r * .22, r * .62, r)]
    ring = path(f"M{-r} {-h}A{r} {ry} 0 0 0 {r} {-h}", line=ink(GOLD), width=11) + \
        path(f"M{-r} {-h}A{r} {ry} 0 0 0 {r} {-h}", line=light(GOLD, .2), width=5)
    base = path(f"M{-r - 6} -6V4A{r + 6} {ry + 4} 0 0 0 {r + 6} 4V-6A{r + 6} {ry + 4} 0 0 1 {-r - 6} -6z",
                fill=vertical(light(GOLD, .3), EDGE), line=ink(GOLD))
    parts = [bars, ring, base, shine(f"M{-r + 8} -20V{-h + 10}", 3, .5),
             ball(0, -h - 98, 12, GOLD)]
    if vine:
        parts += [stroke(f"M{-r - 4} -10Q{-r + 30} {-h * .4} {-r + 10} {-h * .7}Q{-r + 40} {-h - 40} 0 {-h - 86}",
                         dark(LEAF, .3), 5),
                  [leaf(x0, y0, 26, a) for x0, y0, a in ((-r + 14, -60, 60), (-r + 12, -h * .7, -50),
                                                        (-r + 36, -h - 30, 40), (-22, -h - 70, -70))],
                  [circle(x0, y0, 10, "#ffb3cf", width=3) for x0, y0 in ((-r + 26, -h * .5), (-30, -h - 66))]]
    return parts


def lock(x, y, s=1):
    return place(x, y, path("M-12-20V-30A12 12 0 0 1 12-30V-20", line=ink(IRON), width=9),
                 path("M-12-20V-30A12 12 0 0 1 12-30V-20", line=light(IRON, .3), width=4),
                 rect(-20, -22, 40, 32, GOLD, r=7), circle(0, -10, 5, fill=dark(GOLD, .55)),
                 path("M0-8v9", line=dark(GOLD, .55), width=4), shine("M-14-14v14", 3, .7), scale=s)


def sealcage():
    return [shadow(100, 6), ellipse(0, -2, CAGE_R, CAGE_R * .4, fill="#5a4a6e", opacity=.35), cage_bars(),
            lock(0, -44, 1.2)]


# Bubble, glass, wand, dandelions and the portal.

def bubble(r=70):
    return [circle(0, 0, r, fill=radial("#ffffff00", "#e6fbff30", "#bff0ff90"), line="#a8e3ff", width=3),
            path(f"M{r * .55} {r * .62}A{r * .86} {r * .86} 0 0 0 {r * .84} {-r * .1}", line="#ffc6f0", width=5, opacity=.7),
            path(f"M{-r * .75} {r * .35}A{r * .84} {r * .84} 0 0 0 {-r * .2} {r * .8}", line="#c8ffcf", width=4, opacity=.6),
            shine(f"M{-r * .72} {-r * .15}A{r * .75} {r * .75} 0 0 1 {-r * .18} {-r * .72}", 7, .9),
            circle(r * .5, -r * .5, r * .07, fill=WHITE, opacity=.9)]


def burst(r=70):
    """The bubble popping: its skin torn into arcs, drops flying out."""
    def arc(a, R, span):
        (x1, y1), (x2, y2) = polar(R, a - span), polar(R, a + span)
        return f"M{x1:.1f} {y1:.1f}A{R} {R} 0 0 1 {x2:.1f} {y2:.1f}"
    return [circle(0, 0, r * .9, fill=radial("#ffffff00", "#e6fbff50", "#ffffff00")),
            [[path(arc(a, r * 1.04, 14), line="#8fd6f5", width=7), path(arc(a, r * 1.04, 14), line="#e6fbff", width=3)]
             for a in range(0, 360, 60)],
            [[circle(*polar(r * 1.24, a + 30), 7, fill="#dff8ff", line="#8fd6f5", width=2.5),
              circle(*(c - 2 for c in polar(r * 1.24, a + 30)), 2, fill=WHITE)] for a in range(0, 360, 60)]]


def glass_bottom():
    r = 76
    return [shadow(86, 6), ellipse(0, 4, r + 8, 30, fill=lit(light(WOOD, .2), dark(WOOD, .2)), line=ink(WOOD)),
            ellipse(0, -2, r + 2, 26, light(WOOD, .3)),
            path(f"M{-r} 0V-110A{r} {r} 0 0 1 {r} -110V0A{r} 26 0 0 0 {-r} 0z", fill="#cfefff40", line=None)]


def glass_top():
    r = 76
    d = f"M{-r} -2V-110A{r} {r} 0 0 1 {r} -110V-2A{r} 26 0 0 1 {-r} -2z"
    return [path(d, fill=vertical("#e6f8ff30", "#d4f2ff10", "#b6e8ff50"), line="#8fd6f5", width=4),
            path(f"M{-r} -2A{r} 26 0 0 0 {r} -2", line="#8fd6f5", width=4),
            shine(f"M{-r + 16} -30V-110A{r - 16} {r - 16} 0 0 1 {-r * .35} {-172}", 7, .75),
            shine(f"M{r - 16} -40V-80", 5, .45), ball(0, -196, 10, GOLD)]


def wand():
    return [shadow(40, 6), glow(24, -92, 44, "#ffe98a"),
            stem("M-30 4L22-86", "#6b4bd1", 7), stem("M-30 4L-20-14", GOLD, 7),
            star(24, -92, 28, GOLD, width=3.5), shine("M14-100l8-12", 3, .8),
            sparkle(-12, -96, 8), sparkle(48, -58, 7), sparkle(56, -122, 5)]


def puff(r=44, colour=WHITE, heart="#c9b68a"):
    seeds = around(22, stroke(f"M0-6V{-r + 4}", "#e8eef6", 1.6), path(
        f"M0 {-r + 6}l-6-6q6-5 12 0z", fill=colour, line="#c5d4e8", width=1.5))
    return [circle(0, 0, r - 4, fill=radial(colour + "60", colour + "10"), line=None), seeds,
            circle(0, 0, 7, heart, width=2.5)]


def bow(x, y, colour, s=1):
    return place(x, y, path("M0 0C-8-12-22-14-22-4C-22 6-8 6 0 0C8 6 22 6 22-4C22-14 8-12 0 0z", colour, width=3),
                 path("M-2 2L-10 20L-4 18L0 24zM2 2L10 20L4 18L0 24z", colour, width=2.5),
                 circle(0, 0, 4.5, dark(colour, .1), width=2.5), scale=s)


def dandelion(special):
    parts = [stem("M0 6Q10 40 -4 78", "#6fbf4a", 3), puff()]
    if special:
        parts = [glow(0, 0, 70, "#ffe98a", .7), parts, place(-6, 96, block(0, 0, 20, 20, 26, ROSE, top="#ffa8c4"),
                                                            on_wall(0, 0, "left", rect(-13, -26, 6, 26, fill=GOLD)),
                                                            on_wall(0, 0, "right", rect(7, -26, 6, 26, fill=GOLD)),
                                                            bow(0, -50, GOLD, .5)),
                 sparkle(42, -34, 8, "#fff6b0"), sparkle(-44, 20, 6, "#fff6b0")]
    return parts


def swirl(r=58):
    arms = around(3, stroke(f"M0 0Q{r * .5} {-r * .2} {r * .3} {-r * .7}", "#f1d8ff", 7, .75), start=15)
    return [circle(0, 0, r, fill=radial("#fff2ff", "#d58cff", "#7d3bd6", "#3d1a7a")), arms,
            around(3, stroke(f"M0 0Q{-r * .4} {r * .3} {-r * .6} {-r * .2}", "#8ee9ff", 4, .7), start=60),
            sparkle(0, 0, 10)]


def portal():
    r = 64
    ring = f"M{-r - 18} 0V-96A{r + 18} {r + 18} 0 0 1 {r + 18} -96V0H{r}V-96A{r} {r} 0 0 0 {-r} -96V0z"
    stones = [stroke(f"M{x1:.1f} {y1:.1f}L{x2:.1f} {y2:.1f}", dark(STONE, .35), 3)
              for x1, y1, x2, y2 in [(*_pt(r, a), *_pt(r + 18, a)) for a in (-60, -20, 20, 60)]]
    return [shadow(100, 14), block(0, 44, 100, 100, 12, STONE, top=light(STONE, .3)),
            place(0, -4, clip(f"M{-r} 2V-96A{r} {r} 0 0 1 {r} -96V2z", place(0, -80, swirl(r * 1.5)))),
            place(0, -4, path(ring, fill=lit(light(STONE, .3), dark(STONE, .15)), line=ink(STONE)), stones,
                  [rect(x0 - 14, -8, 28, 14, STONE, r=3, width=3) for x0 in (-r - 9, r + 9)],
                  gem(0, -r - 100, 14, "#b06bff"), wing(-26, -r - 98, .7), wing(26, -r - 98, .7, flip=True),
                  shine(f"M{-r - 10} -20V-90", 4, .5)),
            sparkle(-70, -150, 8), sparkle(74, -120, 6)]


def _pt(r, degrees):
    x, y = polar(r, degrees)
    return x, y - 96


def _series(word, drawing, levels):
    return [Picture((f"merge/images/atlas/{word}_{n}.png", f"merge/images/atlas_ui/UI_pic_{word}_{n}.png"), drawing(n))
            for n in range(1, levels + 1)]


PICTURES = (_series("Gold", gold, 7) + _series("Diamonds", diamonds, 7) + _series("Magicball", magicball, 5)
            + _series("Treasure", treasure, 4) + [
                Picture(("merge/images/atlas/Sealcage.png",), sealcage()),
                Picture(("merge/images/effect/Cage_bars.png",), cage_bars()),
                Picture(("merge/images/effect/Cage1_bars.png",), cage_bars(vine=True)),
                Picture(("merge/images/effect/Cage_lock.png",), lock(0, 0, 1.2)),
                centred("merge/images/ui/Anim_qipao_1.png", 160, 160, bubble()),
                centred("merge/images/ui/Anim_qipao_2.png", 200, 200, burst()),
                Picture(("merge/images/effect/Glass_bottom.png",), glass_bottom()),
                Picture(("merge/images/effect/Glass_top.png",), glass_top()),
                Picture(("merge/images/ui/UI_icon_mine.png",), wand()),
                centred("merge/images/effect/Dandelion_1.png", 120, 200, dandelion(False)),
                centred("merge/images/effect/Dandelion_2.png", 160, 240, dandelion(True)),
                Picture(("merge/images/effect/ZonesPortal.png",), portal()),
                centred("merge/images/effect/ZonesPortal_swirl.png", 180, 180, swirl(86)),
            ])
