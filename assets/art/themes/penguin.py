"""The penguin's floe: clear blue ice, snow, and ice cream and candy in pink, mint and lemon."""

from ..draw import (WHITE, around, blob, circle, clip, dark, ellipse, glow, ink, light, path, place, polar, poly, rect,
                    shadow, shine, star, stem, stroke, vertical)
from ..parts import GOLD, SLOPE, arch, ball, block, door, drum, flag, leaf, on_wall, stairs, window
from ..picture import theme
from .dinosaur import bud, regrowth
from .ostrich import animal, face, glint, mound, portrait

ICE = "#a9e2fa"
SNOW = "#f4fbff"
PINK = "#ff8fc0"
MINT = "#7fe3c4"
LEMON = "#ffe27a"
WAFER = "#e8ad5e"
CHOCO = "#8a5436"
INK = "#2c3446"


def snowbank(rx=44, y=8):
    """A low drift of snow."""
    return path(f"M{-rx} {y}Q{-rx * .75} {y - rx * .42} {-rx * .3} {y - rx * .34}"
                f"Q0 {y - rx * .6} {rx * .4} {y - rx * .36}Q{rx * .85} {y - rx * .32} {rx} {y}"
                f"Q0 {y + rx * .28} {-rx} {y}z", SNOW, fill=vertical(WHITE, "#dceefa"), line="#a8c8e4")


def ice_cube(x, y, size, colour=ICE):
    s = size / 2
    return [block(x, y + s * SLOPE, s, s, size * 0.9, colour, top=light(colour, 0.55)),
            stroke(f"M{x - s * .7} {y - size * .55}l{s * .3} {s * .18}M{x - s * .7} {y - size * .3}v{-s * .35}",
                   WHITE, 3, 0.8)]


def scoop(x, y, r, colour):
    """A ball of ice cream with a drippy skirt, sitting on (x, y)."""
    return place(x, y,
                 path(f"M{-r} {-r * .4}A{r} {r * .95} 0 1 1 {r} {-r * .4}q{-r * .1} {r * .3} {-r * .3} {r * .2}"
                      f"q{-r * .15} {r * .4} {-r * .35} 0q{-r * .25} {r * .3} {-r * .45} {r * .05}"
                      f"q{-r * .4} {r * .25} {-r * .6} {-r * .25}z", colour),
                 shine(f"M{-r * .6} {-r * .9}q{r * .2} {-r * .5} {r * .6} {-r * .6}", 3.5, 0.7))


def waffle(x, y, w, h, point_up=False):
    d = (f"M{-w} 0H{w}L0 {h}z" if not point_up else f"M{-w} 0H{w}L0 {-h}z")
    return place(x, y, path(d, WAFER), clip(d, [stroke(f"M{-w + i * w / 2.5} {-h}l{w} {2 * h}M{-w + i * w / 2.5} "
                                                      f"{2 * h}l{w} {-2 * h}", dark(WAFER, 0.25), 2)
                                               for i in range(-2, 6)]))


def stick(x, y, h, colour="#e9c48a"):
    return rect(x - 4, y - h, 8, h, colour, r=4, width=2.5)


# Producers: an ice lolly, an ice sucker, an ice cream


def ice_lolly():
    d = "M-20-34V-88q0-18 20-18t20 18V-34z"
    return [shadow(42), stick(0, 0, 46), path(d, PINK),
            clip(d, rect(-22, -66, 44, 34, fill=MINT), stroke("M-22-66h44", dark(MINT, 0.25), 2)),
            path(d, line=ink(PINK), width=4), path("M8-106q8 4 12 14q-10 2-12-14z", fill=SNOW),
            shine("M-12-90q0-8 6-10", 4, 0.8), snowbank(36, 10)]


def ice_sucker():
    swirl = "M0 0m-4 0a4 4 0 1 1 8 0a10 10 0 1 1-18 0a16 16 0 1 1 30 0a22 22 0 1 1-40 0"
    return [shadow(50), stick(0, 0, 60), circle(0, -84, 38, ICE), place(0, -84, stroke(swirl, "#5cb6ea", 6),
                                                                          stroke(swirl, PINK, 2.5)),
            shine("M-26-98q6-16 22-20", 5, 0.8), ribbon(0, -46), snowbank(46, 10),
            [glint(x, y, r) for x, y, r in ((34, -124, 9), (-40, -60, 6))]]


def ribbon(x, y, colour=PINK):
    return place(x, y, path("M0 0l-16-8v16zM0 0l16-8v16z", colour, width=2.5), circle(0, 0, 4, colour, width=2))


def ice_cream():
    return [shadow(54), snowbank(52, 12), waffle(0, -50, 30, 56), scoop(0, -52, 32, MINT), scoop(-4, -84, 28, PINK),
            scoop(2, -112, 24, LEMON), ball(4, -140, 8, "#ff4a5a"), stroke("M4-148q4-10 12-12", "#5a8a3a", 2.5),
            [rect(x, y, 7, 3, fill=c, r=1.5) for x, y, c in ((-20, -64, PINK), (10, -58, LEMON), (-12, -98, MINT),
                                                            (12, -92, WHITE), (-10, -120, PINK))]]


# Unlock items: from a snow fragment to the magic snowflake


def flake(r, colour, branches=1, width=5, tips=False, centre=None, points=6):
    """A snowflake of `points` arms, `branches` pairs of twigs on each."""
    arm = f"M0 0V{-r}" + "".join(f"M0 {-r * (0.4 + 0.22 * i)}l{side * r * (0.28 - 0.06 * i)} {-r * (0.22 - .04 * i)}"
                                  for i in range(branches) for side in (-1, 1))
    line = ink(colour)
    return [around(points, stroke(arm, line, width + 5)), around(points, stroke(arm, colour, width)),
            around(points, circle(0, -r, width * 0.9, colour, width=2.5)) if tips else None,
            centre]


def hexagon(r, colour, **style):
    return poly([polar(r, 60 * i) for i in range(6)], colour, **style)


def floating(*parts, lift=52):
    return [shadow(34), place(0, -lift, *parts)]


def snow_fragment():
    return [shadow(36), place(-10, 2, poly([(-14, 0), (-18, -30), (-4, -52), (8, -34), (10, 0)], ICE), rotate=-10),
            place(16, 6, poly([(-10, 0), (-8, -26), (4, -34), (12, -16), (8, 0)], light(ICE, 0.2)), rotate=14),
            stroke("M-22-30l8-14M10-18l4-8", WHITE, 3, 0.8)]


def little_snowflake():
    frost = "#bfe4ff"
    return floating(flake(34, frost, 0, 9, tips=True), circle(0, 0, 12, frost), circle(-3, -3, 4, fill=WHITE), lift=46)


def snowflake():
    """A proper snowflake, lacier than the little one: twigged arms with short spikes between them."""
    snow = "#dff3ff"
    return floating(place(0, 0, flake(22, snow, 0, 4), rotate=30), flake(42, snow, 1, 6),
                    hexagon(12, snow, width=3), circle(0, 0, 4, fill=WHITE), glint(24, -36, 6))


def blue_snowflake():
    blue = "#5cb6ea"
    return floating(flake(40, blue, 2, 4.5), hexagon(12, light(blue, 0.3)), glint(26, -34, 7))


def polygon_snowflake():
    cyan = "#5fd8e6"
    return floating(hexagon(36, light(cyan, 0.2), width=4), flake(44, cyan, 1, 4.5, tips=True),
                    hexagon(14, WHITE, line=ink(cyan), width=3), glint(-28, -30, 8))


def purple_snowflake():
    purple = "#a77ef0"
    return floating(flake(44, purple, 3, 4), around(6, leaf(0, -44, 18, 0, light(purple, 0.2), 0.5)),
                    star(0, 0, 14, light(purple, 0.4), 6, 0.6), glint(32, -38, 8))


def miracle_snowflake():
    return floating(glow(0, 0, 64, "#ffd0f0"), place(0, 0, flake(30, LEMON, 1, 4), rotate=30),
                    flake(48, PINK, 2, 4.5, tips=True), star(0, 0, 14, LEMON, 6, 0.55),
                    [glint(x, y, r) for x, y, r in ((40, -42, 9), (-44, 30, 7))], lift=56)


def magic_snowflake():
    return floating(glow(0, 0, 76, "#b9a0ff"), ellipse(0, 0, 64, 18, line="#e8dcff", width=3, opacity=0.8),
                    flake(52, "#8fd0ff", 3, 4.5, tips=True), place(0, 0, flake(30, GOLD, 0, 4), rotate=30),
                    star(0, 0, 18, GOLD), [glint(x, y, r) for x, y, r in ((46, -48, 10), (-52, 40, 8), (-40, -50, 6))],
                    lift=60)


# Houses: from an ice block to the ice cream palace


def igloo(x, y, r, h, colour=SNOW):
    d = f"M{-r} 0A{r} {h} 0 0 1 {r} 0z"
    rows = "".join(f"M{-r} {-h * i / 4}H{r}" for i in range(1, 4))
    joints = "".join(f"M{(j + (i % 2) / 2) * r / 2.5} {-h * i / 4}v{h / 4}" for i in range(4) for j in range(-3, 4))
    return place(x, y, path(d, colour, fill=vertical(WHITE, light(ICE, 0.4)), line="#86b8dc"),
                 clip(d, stroke(rows + joints, "#b6d8f0", 2.5)), path(d, line="#86b8dc", width=4),
                 shine(f"M{-r * .7} {-h * .45}Q{-r * .55} {-h * .85} {-r * .2} {-h * .95}", 4, 0.8))


def tunnel(x, y, w, h):
    return place(x, y, path(arch(w, h), fill=vertical(WHITE, light(ICE, 0.4)), line="#86b8dc", width=4),
                 path(arch(w * .6, h * .72), fill=dark(INK, 0.1)))


def ice_block():
    return [shadow(44), ice_cube(0, 0, 60)]


def ice_pile():
    return [shadow(56), ice_cube(-22, 8, 46), ice_cube(24, 10, 44), ice_cube(0, -26, 46)]


def ice_house():
    return [shadow(58), igloo(0, 10, 54, 62), tunnel(-18, 18, 34, 34), place(40, 0, snowbank(18, 20))]


def senior_ice_house():
    return [shadow(66), igloo(8, 6, 62, 78), stem("M40-60v-24", "#c8d6e0", 8), ellipse(40, -86, 7, 3, fill=INK),
            circle(46, -100, 6, fill=WHITE, opacity=0.8), circle(54, -112, 8, fill=WHITE, opacity=0.6),
            tunnel(-26, 22, 42, 44), place(30, -20, path(arch(18, 20), ICE, line="#6ab0dc", width=3)),
            place(44, 0, snowbank(20, 24))]


def exquisite_ice_house():
    return [shadow(72), igloo(42, 2, 34, 44), igloo(-6, 10, 58, 84), tunnel(-28, 24, 42, 46),
            place(-28, 24, stroke(arch(46, 50).replace("z", ""), PINK, 4)),
            place(14, -28, path(arch(16, 20), ICE, line="#6ab0dc", width=3)),
            flag(-6, -74, PINK, 26), flag(42, -42, MINT, 20), [ball(x, y, 4, c) for x, y, c in
                                                               ((-50, -20, PINK), (-30, -48, LEMON), (0, -60, MINT),
                                                                (30, -40, PINK))]]


def berg(x, y, w, peaks, colour=ICE):
    """A jagged iceberg standing on (x, y), its peaks (across, height) from left to right."""
    pts = [(-w, 0)]
    for i, (px, ph) in enumerate(peaks):
        pts += [(px - w * .22, -ph * .6), (px, -ph), (px + w * .2, -ph * .55)]
    pts += [(w, 0)]
    return place(x, y, poly(pts, colour, fill=vertical(light(colour, 0.5), colour, dark(colour, 0.1))),
                 [poly([(px - w * .22, -ph * .6), (px, -ph), (px - 2, -ph * .3)], fill=WHITE, opacity=0.55)
                  for px, ph in peaks],
                 [path(f"M{px - w * .12} {-ph * .8}L{px} {-ph}L{px + w * .1} {-ph * .78}"
                       f"Q{px} {-ph * .72} {px - w * .12} {-ph * .8}z", fill=WHITE) for px, ph in peaks],
                 stroke(f"M{-w} -4Q0 8 {w} -4", "#6ab0dc", 3))


def little_iceberg():
    return [shadow(56), berg(0, 12, 56, ((-20, 110), (26, 78))), door(-10, 12, 24, 34, "#5cb6ea"),
            window(22, -34, 12, 16), place(44, 0, snowbank(22, 18))]


def iceberg():
    return [shadow(72), berg(0, 14, 74, ((-44, 104), (0, 160), (44, 120))), door(0, 14, 28, 40, "#5cb6ea"),
            [window(x, y, 14, 18) for x, y in ((-36, -40), (32, -56), (0, -86))],
            flag(0, -158, PINK), glint(-44, -96, 8)]


def cone_tower(x, y, r, h, colour, topping):
    return [drum(x, y, r, h, colour), window(x + r * .2, y - h * .5, 12, 16),
            scoop(x, y - h + 4, r + 6, topping), waffle(x, y - h - r * .9, r * .8, r * 2.2, point_up=True),
            ball(x, y - h - r * 3.1 - 4, 5, "#ff4a5a")]


def ice_cream_castle():
    return [shadow(80), block(0, 34, 60, 60, 56, light(PINK, 0.5)),
            [stroke(f"M{-60 + i * 20} {-60 * SLOPE + i * 20 * SLOPE + 34 - 56}v56", WHITE, 3, 0.6)
             for i in range(1, 3)],
            scoop(0, -24, 50, "#fff0d8"), on_wall(-30, 16, "left", door(0, 0, 26, 36, CHOCO)),
            cone_tower(-56, 10, 18, 80, MINT, PINK), cone_tower(56, 10, 18, 80, LEMON, MINT),
            cone_tower(0, -40, 22, 50, PINK, LEMON)]


def ice_tower(x, y, r, h, colour=ICE):
    return [drum(x, y, r, h, colour), window(x + r * .3, y - h * .6, 12, 16),
            place(x, y - h, path(f"M{-r - 6} 0L0 {-h * .9}L{r + 6} 0z", colour, fill=vertical(WHITE, colour)))]


def giant_ice_castle():
    return [shadow(84), block(0, 40, 66, 66, 60, light(ICE, 0.2)), ice_tower(-62, 14, 18, 100),
            ice_tower(62, 14, 18, 100), ice_tower(-26, -30, 22, 120), ice_tower(30, -24, 20, 100),
            ice_tower(0, 28, 26, 70),
            door(0, 28, 26, 38, "#5cb6ea"), flag(-26, -240, PINK), glint(50, -150, 10), glint(-64, -130, 7)]


def ice_cream_palace():
    wall = light(PINK, 0.5)
    return [shadow(212, 30), cone_tower(-120, -40, 30, 120, LEMON, MINT), cone_tower(120, -40, 30, 120, MINT, PINK),
            block(0, 100, 150, 150, 60, wall), block(0, 10, 70, 70, 120, "#fff0d8"),
            scoop(0, -104, 80, PINK), scoop(0, -166, 56, MINT), waffle(0, -206, 28, 84, point_up=True),
            ball(0, -296, 9, "#ff4a5a"), on_wall(-35, -10, "left", window(0, -50, 18, 26)),
            on_wall(35, -10, "right", window(0, -50, 18, 26)),
            on_wall(-75, 55, "left", door(0, 0, 44, 58, CHOCO), [window(x, -30, 14, 20) for x in (-50, 50)]),
            on_wall(75, 55, "right", [window(x, -30, 14, 20) for x in (-40, 0, 40)]),
            [scoop(x, y, 12, c) for x, y, c in ((-150, 4, MINT), (-110, 30, LEMON), (-36, 72, PINK), (150, 4, PINK),
                                               (110, 30, MINT), (40, 72, LEMON))],
            cone_tower(-200, 30, 24, 90, PINK, LEMON), cone_tower(200, 30, 24, 90, LEMON, PINK),
            stairs(-75, 68, 40, 3, SNOW), flag(0, -310, PINK), glint(-160, -200, 12), glint(170, -140, 10)]


# Candy trees


def candy(x, y, size=1, colour=PINK, rotate=0):
    """A wrapped sweet."""
    return place(x, y, path("M-12 0l-12-9v18zM12 0l12-9v18z", light(colour, 0.2), width=2.5),
                 ellipse(0, 0, 13, 10, colour, width=2.5), stroke("M-4-8q4 8 0 16M4-8q4 8 0 16", WHITE, 2, 0.8),
                 scale=size, rotate=rotate)


def cane_trunk(x, y, h, w=12, colour="#fff3f6", stripe="#ff5a7a"):
    d = f"M{-w / 2} 0V{-h}h{w}V0z"
    return place(x, y, path(d, colour),
                 clip(d, stroke("".join(f"M{-w} {-i}l{2 * w} {-w}" for i in range(0, int(h) + 12, 14)), stripe, 5)),
                 path(d, line=ink(stripe), width=3))


def candy_bud():
    return bud(MINT, candy(0, -6, 1.05, PINK), soil="#c49a7a")


def candy_seedling():
    return [shadow(54), mound(54, "#c49a7a"), stem("M0 6Q-6-34 0-70", MINT, 6), leaf(-2, -16, 40, -66, MINT, 0.48),
            leaf(2, -24, 36, 64, MINT, 0.48), leaf(0, -44, 30, -50, MINT), leaf(0, -50, 28, 52, MINT),
            candy(0, -80, 1.05, LEMON), candy(-30, -40, 0.9, PINK, -30), candy(30, -48, 0.85, "#c9a0ff", 30)]


def candy_flowers():
    return [shadow(50), mound(48, "#c49a7a"), cane_trunk(0, 0, 50, 9),
            blob([(-22, -58, 20), (0, -70, 24), (22, -58, 20), (0, -48, 18)], MINT),
            [place(x, y, around(5, circle(0, -7, 6, c, width=2)), circle(0, 0, 4, LEMON, width=1.5))
             for x, y, c in ((-22, -62, PINK), (6, -78, WHITE), (22, -54, PINK), (-2, -50, "#c9a0ff"))]]


def candy_canopy(x=0, y=0):
    return blob([(x - 40, y - 80, 28), (x - 10, y - 108, 32), (x + 28, y - 96, 30), (x + 44, y - 70, 22),
                 (x - 24, y - 60, 24), (x + 12, y - 62, 26)], MINT)


def candy_tree():
    return [shadow(62), mound(50, "#c49a7a"), cane_trunk(0, 4, 60, 14), candy_canopy(),
            shine("M-50-92q8-24 34-30", 5, 0.6),
            candy(-36, -78, 0.9, PINK, -20), candy(8, -112, 0.9, LEMON, 10), candy(32, -74, 0.9, "#c9a0ff", 30),
            candy(-4, -62, 0.8, "#ff8a5a", -10)]


def regrowing_candy_tree():
    return [shadow(62), mound(50, "#c49a7a"), cane_trunk(0, 4, 60, 14), candy_canopy(),
            shine("M-50-92q8-24 34-30", 5, 0.6),
            regrowth(((-30, -84), (10, -108), (34, -76), (-6, -64)), glints=((-58, -118, 8), (50, -112, 9), (6, -140, 7)),
                      left=candy(-40, -60, 0.6, PINK, -20))]


def dead_candy_tree():
    grey = "#b8a8b0"
    return [shadow(56), mound(50, "#a08a7a"), cane_trunk(0, 4, 60, 14, "#e8e0e0", "#b89aa0"),
            stem("M0-56Q-14-80-34-86M0-56Q10-84 30-96M-20-76l-6-20", grey, 5),
            leaf(-30, 14, 20, -100, "#b8c8a0"), leaf(30, 16, 18, 96, "#b8c8a0")]


# The penguin


def penguin_head():
    """Centred on the middle of its face."""
    return [ellipse(0, 0, 38, 34, INK),
            path("M-28 4C-30-16-16-20 0-10C16-20 30-16 28 4C26 24 12 30 0 30C-12 30-26 24-28 4z", fill=WHITE),
            face(0, 0, 13, 1, mouth=False), path("M-7 10h14l-7 8z", "#ffa23a", width=2.5),
            shine("M-26-16Q-20-28-6-30", 4, 0.6)]


def penguin():
    feet = "#ffa23a"
    return [shadow(50, 10), ellipse(-14, 4, 14, 6, feet, width=2.5), ellipse(14, 4, 14, 6, feet, width=2.5),
            ellipse(0, -40, 38, 44, INK), ellipse(0, -34, 26, 34, fill=vertical(WHITE, "#e2ecf6")),
            path("M-34-60q-22 20-18 40q12-6 18-20z", INK), path("M34-60q22 20 18 40q-12-6-18-20z", INK),
            rect(-30, -84, 60, 12, "#e2453e", r=6, width=3), path("M14-76l8 26l-12 2-4-26z", "#e2453e", width=3),
            stroke("M18-70l4 14", WHITE, 2, 0.6), place(0, -106, penguin_head()),
            shine("M-28-56q-4 16 0 30", 4, 0.4)]


PICTURES = (theme(7, "Penguin", producers=("PenguinResources", [ice_lolly(), ice_sucker(), ice_cream()]),
                  keys=("PenguinUnlock", [snow_fragment(), little_snowflake(), snowflake(), blue_snowflake(),
                                          polygon_snowflake(), purple_snowflake(), miracle_snowflake(),
                                          magic_snowflake()]),
                  houses=("Penguinhouse", [ice_block(), ice_pile(), ice_house(), senior_ice_house(),
                                           exquisite_ice_house(), little_iceberg(), iceberg(), ice_cream_castle(),
                                           giant_ice_castle(),
                                           ice_cream_palace()]),
                  trees=("PenguinFood", [candy_bud(), candy_seedling(), candy_flowers(), candy_tree(),
                                         regrowing_candy_tree(), dead_candy_tree()]),
                  food=[shadow(40), candy(0, -24, 2, PINK, -12)])
            + animal(7, "Penguin", penguin(), portrait("#9fd8ff", penguin_head(), y=10, scale=1.5)))
