"""The unicorn's ruins: lilac-veined marble, gold, pastel rainbows and lollipops."""

from ..draw import (WHITE, around, blob, circle, dark, ellipse, glow, ink, light, mirrored, path, place, poly,
                    rect, shadow, shine, sparkle, star, stem, stroke, vertical)
from ..parts import GLASS, GOLD, SLOPE, arch, ball, block, cone, dome, door, drum, gem, leaf, on_wall, window
from ..picture import theme
from .butterfly import bloom, heart, hedge
from .dinosaur import animal, bud, face, mound, pitched_house, portrait, regrowth

MARBLE = "#f1ecf8"
VEIN = "#c3b0e6"
LAVENDER = "#c6a2ff"
MINT = "#7fdcb6"
ROSE = "#ff9fcf"
SKY = "#86cfff"
LEMON = "#ffe066"
PEACH = "#ffb46b"
WOOD = "#d0935a"
BRONZE = "#d98b48"
SILVER = "#cfd8e6"
IVY = "#62c47a"
RAINBOW = ["#ff7a8a", "#ffb46b", "#ffe066", "#7fdcb6", "#86cfff", "#b99bff"]


# Marble


def veins(x, y, w, h):
    return stroke(f"M{x - w * .4} {y - h * .2}q{w * .2} {-h * .3} {w * .5} {-h * .25}l{w * .2} {-h * .3}", VEIN, 2, 0.8)


def column(x, y, h, r=13, broken=False, colour=MARBLE):
    """A fluted column on a square foot; a broken one ends in a jagged stump."""
    top = (f"M{-r} {-h + 4}l{r * .4} -10l{r * .3} 8l{r * .5} -14l{r * .5} 12l{r * .3} -4" if broken else
           f"M{-r} {-h}A{r} {r * .4} 0 0 1 {r} {-h}")
    shaft = f"{top}L{r} 0A{r} {r * .4} 0 0 1 {-r} 0z"
    return place(x, y, rect(-r - 6, -8, 2 * r + 12, 12, colour, r=3, width=3),
                 path(shaft, colour), [stroke(f"M{dx} {r * .3}V{-h + 14}", dark(colour, 0.12), 2.5)
                                      for dx in (-r * .45, 0, r * .45)],
                 None if broken else rect(-r - 7, -h - 10, 2 * r + 14, 12, colour, r=3, width=3),
                 shine(f"M{-r * .7} -14V{-h + 16}", 3, 0.7))


def slab(x, y, w, h, colour=MARBLE, tilt=0):
    return place(x, y, rect(-w, -h, 2 * w, h, colour, r=4, width=3.5), veins(0, 0, w, h), rotate=tilt)


def broken_pillar():
    return [shadow(50), column(-6, 4, 86, 18, broken=True), slab(34, 20, 20, 16, MARBLE, 12),
            leaf(-22, -30, 24, -60, IVY), leaf(-20, -52, 20, 50, IVY), leaf(-8, -18, 22, 80, IVY)]


def broken_gate():
    return [shadow(74), column(-48, 6, 110, 15), column(48, 6, 70, 15, broken=True),
            path("M-66-104h56c24 0 38 10 46 20l-10 10c-8-8-16-12-30-12h-62z", MARBLE),
            veins(-30, -96, 30, 20), slab(26, 26, 22, 14, MARBLE, -14), slab(62, 30, 14, 12, MARBLE, 20),
            [leaf(-48, y, 22, a, IVY) for y, a in ((-40, -70), (-66, 60), (-86, -50))]]


def broken_garden():
    water = light(SKY, 0.3)
    return [shadow(92), ellipse(0, 12, 90, 42, fill=vertical("#a4e39a", "#74c97a"), line=dark(IVY, 0.35), width=3),
            hedge(-62, -6, 44), column(66, -6, 60, 12, broken=True),
            drum(0, 14, 44, 20, MARBLE),
            ellipse(0, -6, 36, 13, fill=vertical(water, SKY), line=dark(SKY, 0.3), width=2.5),
            path("M-44-6l14 10-4 14-10-2z", fill=dark(MARBLE, 0.08), line=ink(MARBLE), width=3),
            column(0, -10, 40, 8, broken=True),
            path("M2-60q-14 10-10 28M2-60q14 12 8 30", line=light(SKY, 0.2), width=4),
            slab(-34, 44, 16, 10, MARBLE, -10), slab(44, 42, 14, 10, MARBLE, 16),
            [bloom(x, y, 9, c)
             for x, y, c in ((-76, -20, ROSE), (-50, -26, LEMON), (-60, 24, LAVENDER), (70, 22, ROSE))]]


# Harps


def bezier(p, t):
    u = 1 - t
    return [u ** 3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t ** 3 * d for a, b, c, d in zip(*p)]


NECK = ((-30, -96), (-12, -118), (8, -66), (36, -76))


def harp(colour, strings="#fff6d8", box=None, scroll=False):
    """The classic harp: a pillar in front, a curved neck and a slanting soundbox; stands on the origin."""
    box = box or colour
    line = ink(colour)
    wires = []
    for i in range(1, 7):
        x, y = bezier(NECK, 0.12 + 0.13 * i)
        bottom = -(x + 22) * 74 / 58
        wires.append(stroke(f"M{x:.1f} {y + 4:.1f}V{bottom:.1f}", strings, 2))
    neck = f"M{NECK[0][0]} {NECK[0][1]}C{NECK[1][0]} {NECK[1][1]} {NECK[2][0]} {NECK[2][1]} {NECK[3][0]} {NECK[3][1]}"
    return [wires, poly([(-32, 6), (-16, 6), (40, -66), (30, -80)], box),
            shine("M-18-2L28-62", 2.5, 0.55),
            stroke(neck, line, 16), stroke(neck, colour, 10),
            stem("M-30 4V-96", colour, 7),
            stroke("M36-76c10-4 14 8 6 12s-12-4-6-8", line, 5) if scroll else None,
            rect(-40, -2, 28, 10, colour, r=3, width=3)]


def lyre(colour, strings="#fff6d8", spread=34, height=96, curl=False):
    """A lyre: two arms rising from a foot, a bar across their tips."""
    arm = f"M6 0C{spread + 10} -10 {spread + 8} {-height * .5} {spread * .7} {-height * .85}"
    tip = f"q{-4} {-12} {spread * .3} {-height * .12}" if curl else ""
    return [[stroke(f"M{x} -6V{-height * .8}", strings, 2) for x in (-spread * .35, 0, spread * .35)],
            mirrored(stroke(arm + tip, ink(colour), 14), stroke(arm + tip, colour, 8)),
            rect(-spread * .9, -height * .86, spread * 1.8, 9, colour, r=4, width=3),
            path("M-20 6h40l-6-14h-28z", colour, width=3)]


def simple_harp():
    return [shadow(30), place(0, 0, lyre(WOOD, spread=26, height=70))]


def bow_harp(colour, strings="#fff6d8"):
    """An old bow harp: one arched limb over a long soundbox."""
    bow = "M-30 0C-44-40-30-92 14-104"
    wires = [stroke(f"M{x} {-4 - (x + 30) * .3}V{-30 - (x + 30) * 1.7 if x < -6 else -96 + (x + 6) * -0.2}", strings, 2)
             for x in (-18, -8, 2, 12)]
    return [wires, stroke(bow, ink(colour), 16), stroke(bow, colour, 10),
            path("M-40 4C-30-6 10-20 34-18C30-10 0 8-40 4z", colour, width=3.5), ball(14, -104, 6, colour)]


def wooden_harp():
    return [shadow(40), place(0, 0, bow_harp(WOOD))]


def bronze_harp():
    return [shadow(44), place(0, 0, harp(BRONZE, box=dark(BRONZE, 0.05), scroll=True)),
            [ball(x, y, 4, LEMON) for x, y in ((-30, -100), (-36, 0))]]


def silver_harp():
    return [shadow(42), rect(-30, -4, 60, 12, SILVER, r=4, width=3),
            place(0, -6, lyre(SILVER, spread=38, height=104, curl=True)),
            star(0, -96, 9, SKY), sparkle(34, -112, 8)]


def feather(x, y, length, angle, colour=WHITE):
    w = length * 0.22
    return place(x, y, path(f"M0 0C{-w} {-length * .3} {-w * .6} {-length * .8} 0 {-length}"
                            f"C{w * 1.1} {-length * .7} {w * .8} {-length * .3} 0 0z", colour, line=dark(LAVENDER, 0.2),
                            width=2.5),
                 stroke(f"M0 -4V{-length * .85}", VEIN, 1.6), rotate=angle)


def wing(x, y, size, side=1):
    return place(x, y, [feather(0, 0, size * f, side * a)
                        for a, f in ((30, .7), (50, .9), (70, 1.0), (92, .9), (112, .7))])


def flying_feather_harp():
    return [shadow(50), wing(-32, -62, 58, -1), wing(36, -58, 58, 1), place(0, 0, harp(light(LAVENDER, 0.3)))]


def jewel_harp():
    return [shadow(46), place(0, 0, harp(GOLD, box=dark(GOLD, 0.05), scroll=True)),
            [gem(x, y, 7, c) for (x, y), c in zip((bezier(NECK, t) for t in (0.35, 0.6, 0.85)), (ROSE, SKY, MINT))],
            place(-30, -106, path("M-14 0l-4-16 9 7 9-13 9 13 9-7-4 16z", GOLD, width=3), ball(0, -22, 4, ROSE)),
            gem(4, -36, 10, LAVENDER), sparkle(44, -98, 9)]


def holy_harp():
    return [shadow(44), glow(0, -60, 76, LEMON, 0.45),
            place(0, -64, around(12, path("M-3-62h6l-3-16z", fill=LEMON, opacity=0.8))),
            place(0, 4, lyre("#fff2c4", spread=38, height=108, curl=True)),
            ellipse(0, -122, 28, 8, line=dark(GOLD, 0.3), width=8), ellipse(0, -122, 28, 8, line=GOLD, width=4),
            sparkle(-44, -110, 8), sparkle(46, -24, 7)]


def flower_harp():
    vine = stroke("M-30-8C-20-30-40-50-28-70S-10-110 10-92S30-80 36-76", IVY, 3)
    return [shadow(46), place(0, 0, harp(light(MINT, 0.2), box=dark(MINT, 0.1))), vine,
            [leaf(x, y, 16, a, IVY) for x, y, a in ((-30, -34, -60), (-26, -70, 60), (0, -100, -30), (22, -84, 40))],
            [bloom(x, y, r, c) for x, y, r, c in ((-30, -100, 12, ROSE), (-14, -110, 9, LEMON), (36, -80, 10, LAVENDER),
                                                   (-30, -50, 8, ROSE))]]


def love_harp():
    frame = "M0 4C-60-30-70-110-34-112C-16-114-4-100 0-86C4-100 16-114 34-112C70-110 60-30 0 4z"
    return [shadow(46),
            [stroke(f"M{x} {-90 + abs(x) * .2}V{-10 - abs(x) * .9}", "#fff0f6", 2) for x in (-24, -12, 0, 12, 24)],
            stroke(frame, ink(ROSE), 16), stroke(frame, ROSE, 10), shine("M-44-80q2-20 16-24", 3, 0.8),
            heart(0, -86, 10, "#ff5a8a"), heart(-50, -122, 8, ROSE), heart(52, -112, 6, ROSE)]


def candy_cane(d, colour="#ff5a7a", width=10):
    return [stroke(d, ink(colour), width + 6), stroke(d, WHITE, width),
            path(d, line=colour, width=width, opacity=1).replace("/>", ' stroke-dasharray="6 7"/>')]


def lollipop(x, y, r, colours=("#ff7aa8", "#ffe066"), stick=24):
    """A swirl on a stick; (x, y) is the stick's foot."""
    a, b = colours
    swirl = (f"M0 0m{-r * .1} 0a{r * .2} {r * .2} 0 1 1 {r * .3} {r * .1}"
             f"a{r * .45} {r * .45} 0 1 1 {-r * .7} {-r * .35}a{r * .7} {r * .7} 0 1 1 {r * 1.05} {r * .55}")
    return place(x, y, stem(f"M0 0V{-stick}", WHITE, 3) if stick else None,
                 place(0, -stick - r, circle(0, 0, r, a), stroke(swirl, b, r * .22),
                       shine(f"M{-r * .6} {-r * .2}q{r * .1} {-r * .4} {r * .4} {-r * .5}", max(2, r / 8), 0.8)))


def macaron(x, y, r, colour):
    """Two shells and their filling, standing on (x, y)."""
    return place(x, y, ellipse(0, -r * .4, r, r * .42, colour, width=2.5),
                 rect(-r * .86, -r * .95, r * 1.72, r * .36, WHITE, r=3, width=2),
                 ellipse(0, -r * 1.3, r, r * .5, colour, width=2.5),
                 shine(f"M{-r * .6} {-r * 1.4}q{r * .3} {-r * .3} {r * .7} {-r * .3}", 2.5, 0.8))


def sweet_harp():
    return [shadow(52), rect(-44, -6, 88, 14, "#ffb0d4", r=6),
            place(0, -6, harp("#ffd6ea", strings=WHITE, box="#ffb0d4")),
            candy_cane("M-30-2V-100"), lollipop(-30, -100, 18, stick=0),
            blob([(24, -78, 9), (36, -84, 10), (46, -76, 8)], WHITE, 3), ball(36, -98, 6, "#f0384a"),
            macaron(54, 6, 15, MINT), macaron(-54, 8, 13, LEMON), sparkle(-56, -110, 9), sparkle(54, -118, 7)]


# Homes, from a block of marble to the palace


def marble_blocks():
    return [shadow(48), block(-18, 18, 24, 24, 26, MARBLE), veins(-30, 2, 14, 12), block(22, 22, 22, 22, 22, MARBLE)]


def marble_pile():
    return [shadow(60), block(-24, 26, 26, 26, 24, MARBLE), block(26, 24, 24, 24, 22, MARBLE),
            block(2, -8, 24, 24, 24, MARBLE), veins(-6, -20, 14, 12),
            place(-48, 36, drum(0, 0, 12, 14, MARBLE))]


def marble_holes():
    """A lumpy marble outcrop hollowed into burrows."""
    def hole(x, y, w, h):
        return place(x, y, path(arch(w, h), fill=vertical("#5a4a7a", "#9a8ac0"), line=ink(MARBLE), width=3))
    return [shadow(70), blob([(-40, 0, 30), (-10, -36, 40), (30, -20, 34), (48, 6, 22), (0, 4, 36)], MARBLE),
            shine("M-40-40q10-26 34-32", 5, 0.7), veins(30, -40, 20, 16), veins(-44, -8, 14, 12),
            hole(-14, 20, 30, 44), hole(30, 10, 20, 28), hole(-42, -20, 14, 18), hole(8, -48, 14, 18),
            leaf(-66, 16, 26, -40, IVY), leaf(-60, 20, 22, 20, IVY), slab(62, 36, 12, 10, MARBLE, 14)]


def hall(y, w, d, h, roof=None, columns=0, colour=MARBLE, inner=MARBLE):
    """A marble room on a plinth, `columns` to each front side, under a slab and maybe a gable of `roof`."""
    s, top = SLOPE, y - 8
    inset = 16 if columns else 5
    cw = w - 2 * inset
    cella = top - 2 * inset * s
    spots = {(-w * t, top - w * t * s) for t in (i / (columns - 1) for i in range(columns))} if columns > 1 else set()
    spots |= {(d * t, top - d * t * s) for t in (i / (columns - 1) for i in range(columns))} if columns > 1 else set()
    return [block(0, y, w + 6, d + 6, 8, light(VEIN, 0.35)), block(0, cella, cw, d - 2 * inset, h, inner),
            on_wall(-cw / 2, cella - cw / 2 * s, "left", door(0, 0, 22, 34, GOLD)),
            [column(x, cy + 4, h, 7) for x, cy in sorted(spots, key=lambda p: p[1])],
            block(0, top - h, w + 4, d + 4, 10, colour),
            pitched_house(top - h - 10, w + 4, d + 4, 1, colour, roof, h * .42) if roof else None]


def marble_room():
    return [shadow(70), hall(32, 54, 44, 46), dome(0, -40, 34, 40, LAVENDER), ball(0, -82, 7, LEMON),
            [place(x, y, drum(0, 0, 9, 14, MARBLE), bloom(0, -18, 9, c))
                                                        for x, y, c in ((-66, 26, ROSE), (56, 24, LEMON))]]


def green_garden():
    return [shadow(80), hall(36, 58, 48, 50, columns=2),
            blob([(-30, -54, 14), (-8, -62, 16), (16, -56, 14), (34, -46, 12)], IVY),
            [leaf(x, y, 18, a, IVY) for x, y, a in ((-30, -30, -40), (40, -20, 50))],
            hedge(-62, 34, 34), hedge(60, 36, 30),
            [bloom(x, y, 8, c) for x, y, c in ((-24, -64, ROSE), (20, -64, LEMON), (-68, 20, LAVENDER))]]


def dome_garden():
    pane = GLASS + "99"
    return [shadow(84), drum(0, 16, 60, 30, MARBLE), blob([(-24, -30, 20), (4, -44, 22), (28, -28, 18)], IVY),
            [bloom(x, y, 8, c) for x, y, c in ((-24, -40, ROSE), (6, -56, LEMON), (28, -36, LAVENDER))],
            path("M-58-14A58 80 0 0 1 58-14A58 23 0 0 1-58-14z", fill=pane, line=dark(SKY, 0.3), width=3.5),
            stroke("M-30-6Q-32-60 0-94M30-6Q32-60 0-94M0-6V-94M-56-40Q0-56 56-40", WHITE, 2.5, 0.8),
            shine("M-40-40Q-38-70-16-86", 4, 0.8), ball(0, -98, 7, GOLD),
            on_wall(-24, 26, "left", door(0, 0, 22, 24, WOOD)),
            hedge(-64, 44, 26), hedge(66, 42, 24)]


def tower(x, y, r, h, roof=LAVENDER, spire=None):
    return [drum(x, y, r, h, MARBLE), window(x - r * .1, y - h * .5, r * .55, r * .8),
            stroke(f"M{x - r} {y - h * .8}A{r} {r * .4} 0 0 0 {x + r} {y - h * .8}", GOLD, 3),
            cone(x, y - h, r * 1.3, r * 2.8, roof), spire or star(x, y - h - r * 2.8 - 8, 8, LEMON)]


def fairy_tower():
    return [shadow(50), drum(0, 16, 40, 14, MARBLE), tower(0, 6, 28, 130, LAVENDER), door(-4, 8, 20, 28, WOOD),
            sparkle(40, -150, 8), sparkle(-38, -110, 6)]


def double_tower():
    return [shadow(76), tower(-40, -6, 26, 110, LAVENDER), tower(44, 10, 24, 92, ROSE),
            path("M-20-64Q4-80 26-56v14Q4-66-20-50z", MARBLE), stroke("M-18-72Q4-88 26-64", GOLD, 3),
            door(-44, -6, 20, 28, WOOD)]


def spirit_hall():
    return [shadow(96), glow(0, -120, 76, LAVENDER, 0.5),
            hall(46, 78, 62, 64, LAVENDER, columns=2, inner=light(LAVENDER, 0.45)),
            star(-8, -150, 12, LEMON), sparkle(-80, -120, 9), sparkle(84, -104, 8)]


def cloud(x, y, w, colour=WHITE):
    return blob([(x - w * .6, y, w * .35), (x - w * .2, y - w * .22, w * .42), (x + w * .3, y - w * .16, w * .4),
                 (x + w * .65, y + w * .02, w * .3), (x, y + w * .1, w * .36)], colour, 3.5)


def sky_palace():
    return [shadow(98), cloud(0, 10, 110, "#f4f8ff"), tower(-64, -14, 20, 90, SKY), tower(66, -12, 20, 80, SKY),
            block(0, 8, 56, 56, 60, MARBLE), on_wall(-28, -10, "left", door(0, 0, 22, 34, WOOD)),
            on_wall(28, -10, "right", window(0, -10, 14, 20)), dome(0, -94, 44, 50, LAVENDER), star(0, -152, 9, LEMON),
            cloud(-70, 40, 40), cloud(76, 34, 34)]


def magic_palace():
    return [shadow(104), glow(0, -90, 120, LAVENDER, 0.35),
            tower(-84, 10, 20, 110, LAVENDER), tower(84, 10, 20, 110, LAVENDER),
            block(0, 44, 70, 70, 64, MARBLE), on_wall(-36, 22, "left", door(0, 0, 26, 40, WOOD)),
            on_wall(36, 22, "right", [window(-14, -10, 12, 18), window(14, -10, 12, 18)]),
            tower(0, -40, 30, 70, ROSE), tower(-36, -8, 14, 50, SKY), tower(40, -6, 14, 46, SKY),
            [star(x, y, r, LEMON) for x, y, r in ((-60, -190, 7), (66, -180, 8))],
            [sparkle(x, y, r) for x, y, r in ((-110, -120, 8), (112, -110, 9), (30, -210, 7))]]


def horn_spire(x, y, r, h):
    """A spiral golden horn standing on a tower."""
    bands = [stroke(f"M{x - r * (1 - f)} {y - h * f}l{r * 2 * (1 - f)} {-h * .08}", dark(GOLD, 0.3), 2.5)
             for f in (.2, .4, .6, .8)]
    return [poly([(x - r, y), (x, y - h), (x + r, y)], GOLD, width=3.5), bands]


def rainbow(r, width):
    return [path(f"M{-r + i * width} 0A{r - i * width} {r - i * width} 0 0 1 {r - i * width} 0", line=colour,
                 width=width + 1) for i, colour in enumerate(RAINBOW)]


def unicorn_palace():
    return [shadow(210, 24), place(0, -150, rainbow(230, 18)), cloud(-186, -150, 60), cloud(190, -160, 56),
            [[drum(x, 40, 32, 160, MARBLE), window(x, -50, 16, 24), horn_spire(x, -120, 30, 110)] for x in (-150, 150)],
            block(0, 100, 140, 140, 90, MARBLE), block(0, -12, 80, 80, 90, light(LAVENDER, 0.6)),
            on_wall(-40, -76, "left", window(0, -12, 18, 28)), on_wall(40, -76, "right", window(0, -12, 18, 28)),
            [drum(0, -116, 40, 60, MARBLE), horn_spire(0, -176, 34, 140)],
            on_wall(-70, 58, "left", door(0, 0, 40, 60, WOOD), window(-46, -32, 18, 26)),
            on_wall(70, 58, "right", heart(-20, -40, 16, ROSE), window(30, -32, 18, 26)),
            [sparkle(x, y, r) for x, y, r in ((-120, -330, 10), (126, -300, 12), (40, -350, 8))]]


# Lollipop trees


def trunk(h, w=9, colour=WOOD):
    return path(f"M{-w} 0Q{-w * .4} {-h * .5} {-w * .5} {-h}h{w}Q{w * .4} {-h * .5} {w} 0z", colour)


def candy_sprout(height, lean=0):
    """A stalk with a pair of leaves half way up."""
    return [stem(f"M0 0Q{lean - 4} {-height * .5} {lean} {-height}", dark(IVY, 0.1), 4),
            leaf(lean * .4, -height * .45, 24, -62, IVY), leaf(lean * .4, -height * .5, 22, 58, IVY)]


def lollipop_bud():
    return bud(IVY, lollipop(0, 4, 17, stick=0))


def lollipop_seedling():
    return [shadow(56), mound(56), place(-30, 4, candy_sprout(40, -6)), lollipop(-36, -36, 14, ("#86cfff", WHITE), 0),
            place(26, 6, candy_sprout(58, 6)), lollipop(32, -52, 17, stick=0),
            place(2, 10, candy_sprout(22)), lollipop(2, -12, 10, ("#ffe066", "#ff7aa8"), 0)]


def lollipops(spots):
    return [lollipop(x, y, 11, c, 10) for (x, y), c in zip(spots, (("#86cfff", WHITE), ("#ffe066", "#ff7aa8"),
                                                                ("#b99bff", WHITE), ("#ff7aa8", WHITE)))]


def lollipop_tree():
    return [shadow(50), place(0, 6, trunk(50, 9)),
            blob([(-26, -60, 24), (24, -60, 24), (0, -80, 28), (0, -52, 24)], IVY),
            lollipops(((-24, -58), (24, -62), (0, -82)))]


def rainbow_crown(x, y, r, colours=RAINBOW):
    """A round crown banded like a rainbow from its top down."""
    return place(x, y, [blob([(-r * .55 * f, 0, r * .62 * f), (r * .55 * f, 0, r * .62 * f),
                              (0, -r * .35 * f, r * .7 * f)], colour, 3)
                        for f, colour in zip((1, .86, .72, .58, .44, .3), colours)])


def rainbow_tree(fruit=True):
    crown = rainbow_crown(0, -92, 74, RAINBOW if fruit else [light(c, 0.55) for c in RAINBOW])
    extras = (lollipops(((-48, -54), (46, -58), (4, -46))) if fruit else
              regrowth(((-40, -86), (30, -110), (44, -70), (-8, -130)), glints=((-74, -150, 9), (70, -140, 8)),
                       left=lollipop(46, -58, 8, stick=8)))
    return [shadow(70), place(0, 6, trunk(70, 11)), crown, extras]


def dead_rainbow_tree():
    twig = "#9a8a8a"
    return [shadow(60), place(0, 6, trunk(70, 11, twig)),
            stem("M0-50l-34-26M0-62l30-30M-2-74l-6-30M-30-74l-12-4", twig, 5),
            blob([(-36, -80, 7), (32, -96, 6)], "#c9bcc0"), leaf(-34, 20, 18, 100, "#c9bcc0")]


def unicorn_food():
    """A rainbow swirl with a bow on its stick."""
    r = 34
    bands = [circle(0, -74, r * f, fill=c, line=None) for f, c in zip((1, .82, .64, .46, .28), RAINBOW)]
    return [shadow(34), stem("M0 6V-40", WHITE, 4), circle(0, -74, r, RAINBOW[0]), bands[1:],
            stroke("M-2-74a6 6 0 1 1 8 4a14 14 0 1 1-16-10a22 22 0 1 1 26 18", WHITE, 3, 0.7),
            shine("M-22-84q4-14 16-18", 4, 0.8),
            path("M0-34c-12-10-22-6-20 4 2 8 14 6 20-4zM0-34c12-10 22-6 20 4-2 8-14 6-20-4z", "#b99bff", width=3)]


# The unicorn


def mane(x, y, s=1):
    return place(x, y, [blob([(dx, dy, r)], c, 3) for dx, dy, r, c in
                        ((14, -6, 16, "#b99bff"), (20, 14, 14, "#86cfff"), (16, 32, 12, "#7fdcb6"), (0, -14, 14, ROSE),
                         (-16, -16, 12, "#ffe066"))], scale=s)


def unicorn_head():
    return [mane(12, -6), path("M-36-4C-40-34-20-46 0-44C24-42 34-26 32-4C30 20 14 30-4 30C-24 30-34 18-36-4z", WHITE),
            ellipse(-14, 16, 18, 12, fill="#ffe3ef"), path("M-22-38L-12-82L0-40z", GOLD, width=3),
            stroke("M-18-50l10-2M-16-62l7-1.5", dark(GOLD, 0.3), 2.5),
            path("M6-38c2-12 10-18 16-20-2 8-4 16-6 22z", WHITE, width=3),
            shine("M-28-16q2-16 14-22", 4, 0.6), face(-4, -4, 14, 0.95, mouth="smile"),
            circle(-20, 16, 1.8, fill=dark(ROSE, 0.4)), circle(-8, 16, 1.8, fill=dark(ROSE, 0.4))]


def unicorn():
    leg = [rect(-10, -36, 20, 36, WHITE, r=8), rect(-10, -10, 20, 12, "#b99bff", r=5, width=3)]
    neck = "M-60-92C-54-64-44-50-26-44L8-66C-4-80-14-98-18-112z"
    return [shadow(64, 12), place(30, 6, leg), place(-28, 8, leg),
            [blob([(x, y, r)], c, 3) for x, y, r, c in ((62, -74, 13, "#b99bff"), (74, -60, 12, "#86cfff"),
                                                       (78, -44, 11, "#7fdcb6"), (72, -30, 9, ROSE))],
            [blob([(x, y, r)], c, 3) for x, y, r, c in ((-10, -104, 13, "#b99bff"), (0, -90, 12, ROSE),
                                                       (8, -76, 11, "#86cfff"))],
            ellipse(4, -56, 56, 36, WHITE), path(neck, fill="#fcfbfe", line=None),
            stroke("M-60-92C-54-64-44-50-26-44", ink(WHITE), 4), shine("M-34-72Q-14-88 14-86", 4.5, 0.6),
            star(32, -58, 8, LEMON), place(44, 14, leg), place(-12, 16, leg),
            place(-40, -112, unicorn_head())]


PICTURES = (theme(11, "Unicorn", producers=("UnicornResource", [broken_pillar(), broken_gate(), broken_garden()]),
                  keys=("UnicornUnlock", [simple_harp(), wooden_harp(), bronze_harp(), silver_harp(),
                                          flying_feather_harp(), jewel_harp(), holy_harp(), flower_harp(), love_harp(),
                                          sweet_harp()]),
                  houses=("UnicornHouse", [marble_blocks(), marble_pile(), marble_holes(), marble_room(),
                                           green_garden(), dome_garden(), fairy_tower(), double_tower(), spirit_hall(),
                                           sky_palace(), magic_palace(), unicorn_palace()]),
                  trees=("UnicornFood", [lollipop_bud(), lollipop_seedling(), lollipop_tree(), rainbow_tree(),
                                         rainbow_tree(fruit=False), dead_rainbow_tree()]),
                  food=unicorn_food())
            + animal(11, "Unicorn", unicorn(), portrait(ROSE, unicorn_head(), x=4, y=30, scale=1.22)))
