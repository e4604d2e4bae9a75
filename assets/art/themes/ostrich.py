"""The ostrich's desert: warm sandstone, grey rubble, terracotta, moon-blue roofs and corn."""

from ..draw import (WHITE, blob, circle, clip, dark, ellipse, glow, ink, light, path, place, poly,
                    rect, shadow, shine, sparkle, star, stem, stroke, vertical)
from ..parts import (GLASS, GOLD, SLOPE, SOIL, ball, block, cone, dome, door, drum, flag, gem, leaf, on_wall,
                     stairs, window)
from ..picture import Picture, theme

# Parts that any animal's world can use: faces, portraits, soil, rocks, roofs and walls.

EYE = "#3c2616"
BLUSH = "#ffb0a8"


def eye(x, y, size=1):
    return [ellipse(x, y, 5.5 * size, 7 * size, fill=EYE), circle(x - 2 * size, y - 3 * size, 2.2 * size, fill=WHITE)]


def face(x, y, spread=16, size=1, mouth=True):
    """Two eyes, pink cheeks and a small smile, centred on (x, y)."""
    s = size
    return [eye(x - spread, y, s), eye(x + spread, y, s),
            [ellipse(x + side * (spread + 6 * s), y + 10 * s, 5.5 * s, 3.5 * s, fill=BLUSH) for side in (-1, 1)],
            stroke(f"M{x - 4 * s} {y + 8 * s}q{4 * s} {4 * s} {8 * s} 0", "#5b3a20", 2.4 * s) if mouth else None]


def portrait(colour, *head, x=0, y=0, scale=1):
    """A round frame of `colour` with a head in it, 160 across."""
    disc = "M-72 0a72 72 0 1 0 144 0a72 72 0 1 0-144 0z"
    return [circle(0, 0, 76, fill=ink(colour)), circle(0, 0, 72, fill=vertical(light(colour, 0.5), colour)),
            clip(disc, place(x, y, *head, scale=scale)), circle(0, 0, 72, line=WHITE, width=5, opacity=0.9)]


def animal(index, name, figure, head):
    """An animal's board and dialog picture, which are one, and its round head."""
    return [Picture((f"merge/images/atlas/{index}/{name}.png", f"merge/images/atlas_ui/{index}/UI_pic_{name}.png"),
                    figure),
            Picture((f"merge/images/atlas_ui/{index}/UI_pic_{name}_Head.png",), head, (-80, -80, 160, 160),
                    tight=False)]


def mound(rx=40, colour=SOIL, y=6):
    """A heap of tilled soil."""
    return [path(f"M{-rx} {y}Q{-rx * .8} {y - rx * .42} 0 {y - rx * .45}Q{rx * .8} {y - rx * .42} {rx} {y}"
                 f"Q0 {y + rx * .3} {-rx} {y}z", colour),
            [circle(x * rx, y - rx * .18, 2.2, fill=dark(colour, 0.3)) for x in (-.5, -.1, .35)]]


def rock(x, y, w, h, colour, tilt=0):
    """A rounded stone `w` wide and `h` high, standing on (x, y)."""
    a, b = w / 2, h
    return place(x, y,
                 path(f"M{-a} 0Q{-a * 1.08} {-b * .72} {-a * .38} {-b}Q{a * .25} {-b * 1.08} {a * .78} {-b * .68}"
                      f"Q{a * 1.08} {-b * .3} {a} 0Q0 {b * .16} {-a} 0z", colour, width=3.5),
                 path(f"M{-a * .7} {-b * .5}Q{-a * .6} {-b * .9} {-a * .2} {-b * .92}"
                      f"Q{-a * .1} {-b * .6} {-a * .7} {-b * .5}z", fill=light(colour, 0.45)), rotate=tilt)


def hip_roof(x, y, left, right, h, rise, colour, eave=8):
    """A four-sided roof on a `block` of the same (x, y, left, right, height)."""
    s = SLOPE
    corners = [(0, -h), (-left, -left * s - h), (right - left, -(left + right) * s - h), (right, -right * s - h)]
    cx, cy = (right - left) / 2, -(left + right) * s / 2 - h
    n, l, f, r = [(cx + (px - cx) * (1 + eave / 40), cy + (py - cy) * (1 + eave / 40) + eave * .4)
                  for px, py in corners]
    apex = (cx, cy - rise)
    edge = {"line": ink(colour), "width": 3.5}
    return place(x, y, poly([l, f, apex], fill=light(colour, 0.2), **edge), poly([f, r, apex], fill=colour, **edge),
                 poly([l, n, apex], fill=vertical(light(colour, 0.35), colour), **edge),
                 poly([n, r, apex], fill=vertical(dark(colour, 0.1), dark(colour, 0.22)), **edge),
                 shine(f"M{l[0] * .55 + n[0] * .45:.1f} {l[1] * .55 + n[1] * .45 - 6:.1f}L{(l[0] + apex[0]) / 2:.1f} "
                       f"{(l[1] + apex[1]) / 2 + 4:.1f}", 3, 0.5))


def merlons(x, y, left, right, h, colour, size=10):
    """Battlements along the four top edges of a `block`."""
    s, n = SLOPE, lambda length: max(2, round(length / (size * 1.9)))
    back = [(-left + right * i / n(right), -left * s - right * s * i / n(right)) for i in range(1, n(right) + 1)]
    back += [(right - left * i / n(left), -right * s - left * s * i / n(left)) for i in range(1, n(left))]
    front = [(-left * (1 - i / n(left)), -left * s * (1 - i / n(left))) for i in range(n(left))]
    front += [(right * i / n(right), -right * s * i / n(right)) for i in range(n(right) + 1)]
    return place(x, y, [block(px + size / 2, py - h + size * s / 2, size / 2, size / 2, size, colour)
                        for px, py in back + front])


def glint(x, y, r=9):
    return sparkle(x, y, r, "#fffbe0")


# The ostrich's world

SAND = "#f0c98a"
SANDSTONE = "#e6a866"
TERRA = "#dc7448"
STONE = "#b9b2a6"
MOON = "#7d98e6"
SILVER = "#d9e0ea"
KERNEL = "#ffcf33"
HUSK = "#9fd04e"
PLUME = "#5b4866"


# Producers: rubble, a stone pile and a boulder


def rubble():
    return [shadow(52), rock(-26, 4, 34, 20, STONE, -8), rock(22, 10, 30, 16, dark(STONE, 0.08), 6),
            rock(2, -8, 26, 18, light(STONE, 0.1)), rock(34, -12, 18, 11, STONE), rock(-40, 16, 14, 9, STONE)]


def stone_pile():
    return [shadow(58), rock(-30, 6, 44, 30, dark(STONE, 0.06)), rock(28, 8, 46, 28, STONE),
            rock(0, 14, 40, 24, light(STONE, 0.1)), rock(-12, -20, 40, 30, STONE, -6),
            rock(18, -24, 32, 24, light(STONE, 0.12), 8), rock(2, -44, 30, 24, STONE), rock(-48, 16, 16, 10, STONE)]


def boulder():
    return [shadow(64), rock(0, 10, 116, 100, STONE),
            stroke("M14-82l-8 16 10 10-6 18", dark(STONE, 0.4), 3),
            path("M-52-30q10-16 26-10q6-12 18-2q-4 10-18 8q-14 10-26 4z", "#8bc34a", width=3),
            rock(-50, 18, 26, 18, dark(STONE, 0.05)), rock(48, 16, 22, 14, STONE),
            [stroke(f"M{x} 18l{d}-12", "#c9a55a", 3) for x, d in ((36, -3), (40, 2), (44, 6))],
            shine("M-36-64q10-22 32-26", 5, 0.6)]


# Unlock items: hourglasses, ever finer


def bulbs(glass=GLASS, sand=KERNEL):
    d = "M-21-84C-21-62-4-58-4-52S-21-42-21-20H21C21-42 4-46 4-52S21-62 21-84z"
    return [path(d, fill=vertical(light(glass, 0.5) + "e0", glass + "c0"), line=dark(glass, 0.45), width=3),
            clip(d, path("M-22-20q22-22 44 0z", fill=sand, line=dark(sand, 0.3), width=2),
                 path("M-14-66h28l-14 12z", fill=sand)),
            stroke("M0-54V-26", sand, 2.5), shine("M-14-78q-2 10 2 18", 3, 0.8), shine("M-14-38q-2 6 0 12", 3, 0.6)]


def post(x, colour, turned=False):
    return [stem(f"M{x}-18V-86", colour, 5),
            [ellipse(x, y, 6, 8, colour, width=2.5) for y in (-36, -68)] if turned else None]


def hourglass(frame, glass=GLASS, sand=KERNEL, caps="drum", turned=False):
    cap = {"plank": lambda y: rect(-36, y - 12, 72, 13, frame, r=3, width=3.5),
           "drum": lambda y: drum(0, y, 36, 10, frame)}[caps]
    return [post(-29, frame, turned), post(29, frame, turned), bulbs(glass, sand), cap(-6), cap(-86)]


def wooden_hourglass():
    wood = "#c0824a"
    return [shadow(40), hourglass(wood, caps="plank"),
            stroke("M-30-12h14M6-92h20", dark(wood, 0.3), 2)]


def ordinary_hourglass():
    brass = "#d9a441"
    return [shadow(42), hourglass(brass), [ball(x, -104, 6, brass) for x in (-29, 29)],
            [stem(f"M{x}-96V-100", brass, 4) for x in (-29, 29)]]


def silver_hourglass():
    return [shadow(44), [ball(x, 4, 7, SILVER) for x in (-26, 26)], hourglass(SILVER, sand="#f6dd8c", turned=True),
            ball(0, -100, 8, SILVER), glint(22, -98)]


def scroll(side, colour):
    return place(0, 0, stem("M36-10q14 0 14-12t-10-10M36-84q14 0 14 12t-10 10", colour, 4), flip=side < 0)


def exquisite_hourglass():
    return [shadow(50), rect(-44, -4, 88, 12, dark(GOLD, 0.05), r=5), scroll(-1, GOLD), scroll(1, GOLD),
            hourglass(GOLD, sand="#ff9f45", turned=True), gem(0, -91, 8, "#ff5a7a"), ball(0, -104, 6, GOLD),
            glint(-36, -100, 8)]


def crystal_spike(x, y, h, colour, tilt=0):
    w = h * 0.28
    return place(x, y, poly([(-w, 0), (-w, -h * .7), (0, -h), (w, -h * .7), (w, 0)], colour, width=3),
                 poly([(-w, 0), (-w, -h * .7), (0, -h), (0, 0)], fill=light(colour, 0.45)), rotate=tilt)


def crystal_hourglass():
    ice = "#9fe6ff"
    return [shadow(46), crystal_spike(-34, 6, 30, ice, -30), crystal_spike(34, 6, 28, ice, 30),
            hourglass(ice, glass="#e8fbff", sand="#b98cff"),
            crystal_spike(-14, -94, 26, ice, -18), crystal_spike(14, -94, 24, ice, 18), crystal_spike(0, -96, 34, ice),
            glint(28, -120), glint(-40, -56, 7)]


def amethyst_hourglass():
    purple, amethyst = "#8e5bd6", "#c17dff"
    return [shadow(54), hourglass(purple, glass="#f1e2ff", sand="#ff8ccf", turned=True),
            [crystal_spike(x, 10, h, amethyst, t) for x, h, t in ((-46, 36, -28), (-32, 46, -8), (34, 44, 10),
                                                                  (48, 32, 30))],
            gem(0, -104, 14, amethyst), glint(30, -110)]


def wing(side, colour=WHITE):
    return place(0, 0, path("M30-70C52-96 84-100 92-86C84-80 88-72 80-66C74-58 76-52 66-48C56-42 44-46 30-52z",
                            colour, line="#b9a6e0", width=3),
                 stroke("M44-62q18-6 34-18M42-54q14-2 26-8", "#c9b8ee", 2.5), flip=side < 0)


def magic_hourglass():
    return [shadow(52), glow(0, -52, 76, "#d6a8ff"), wing(-1), wing(1),
            hourglass(GOLD, glass="#e8d4ff", sand="#ff6fd0", turned=True),
            star(0, -116, 16, GOLD), glint(-44, -100), glint(46, -20, 8), glint(-40, -18, 6)]


# Houses: from a cut stone to the moon palace


def chisel(x, y, left, right, h, colour, rows=2):
    """Mortar lines on the two walls of a `block`."""
    s, c = SLOPE, dark(colour, 0.22)
    return place(x, y, [stroke(f"M{-left} {-left * s - h * i / (rows + 1)}L0 {-h * i / (rows + 1)}L{right} "
                               f"{-right * s - h * i / (rows + 1)}", c, 2) for i in range(1, rows + 1)])


def cut_stone():
    """One rough-hewn sandstone block: a chipped corner, a crack, the grain of the stone and a chip beside it."""
    grain = dark(SANDSTONE, 0.2)
    pores = [ellipse(x, y, r, r * .7, fill=grain, line=None, opacity=0.7) for x, y, r in
             ((-28, -4, 2.2), (-16, 6, 1.6), (-32, 12, 1.4), (-8, -8, 1.4), (14, 2, 1.8), (28, -10, 1.4),
              (24, 10, 2), (8, 14, 1.4))]
    edge = {"line": ink(SANDSTONE), "width": 3.5}
    hewn = [poly([(0, 24), (-40, 1), (-42, -27), (-35, -35), (-4, -17), (0, -7)],
                 fill=vertical(light(SANDSTONE, 0.2), SANDSTONE), **edge),
            poly([(0, 24), (40, 1), (42, -25), (36, -34), (7, -15), (0, -7)],
                 fill=vertical(dark(SANDSTONE, 0.08), dark(SANDSTONE, 0.18)), **edge),
            poly([(0, -7), (-4, -17), (-35, -35), (-31, -42), (-6, -57), (6, -58), (33, -42), (36, -34), (7, -15)],
                 light(SANDSTONE, 0.35), **edge),
            poly([(0, -7), (-4, -17), (7, -15)], fill=dark(SANDSTONE, 0.05), **edge)]
    return [shadow(48), hewn, pores,
            stroke("M26-16l-5 9l6 7l-3 8", grain, 2.5), stroke("M-30-22q10 2 16 8", grain, 2, 0.6),
            poly([(34, 26), (40, 18), (50, 20), (52, 27), (44, 31)], SANDSTONE, width=2.5),
            stem("M-44 28q-2-8-6-12M-44 28q1-9 4-13M-44 28q3-5 8-7", "#9ab04a", 2.5),
            shine("M-32-26l18 10", 3, 0.6)]


def mesa():
    """A layered desert rock with a flat top."""
    return [shadow(58),
            poly([(-54, 10), (-58, -30), (-40, -52), (-30, -84), (-6, -96), (8, -78), (30, -74), (50, -46),
                  (56, -10), (48, 14), (0, 22)], SANDSTONE),
            poly([(-40, -52), (-30, -84), (-6, -96), (-12, -60)], fill=light(SANDSTONE, 0.4)),
            [stroke(f"M{a}{b}Q0 {b + 10} {c}{d}", dark(SANDSTONE, 0.2), 3) for a, b, c, d in
             ((-56, -14, 55, -18), (-44, -44, 48, -44))],
            rock(-40, 22, 30, 20, SANDSTONE), rock(42, 22, 24, 16, light(SANDSTONE, 0.1))]


def low_house():
    return [shadow(62), block(0, 30, 54, 54, 34, SAND),
            on_wall(-27, 14, "left", door(0, 0, 22, 28, TERRA)), on_wall(28, 13, "right", window(0, -8, 14, 14)),
            on_wall(-27, 14, "left", path("M-20-34h40l6 12h-52z", "#e25d4e", width=3),
                    [rect(x, -34, 6, 12, fill=WHITE, opacity=0.8) for x in (-14, -2, 10)]),
            cactus(64, 18)]


def cactus(x, y, colour="#6cbf5a"):
    """A potted cactus with two arms."""
    return place(x, y, stem("M-10-24q-8 0-8-10M10-30q8 0 8-10", colour, 6), rect(-7, -46, 14, 40, colour, r=7, width=3),
                 stroke("M0-42v30", dark(colour, 0.25), 1.5), drum(0, 0, 11, 10, TERRA))


def stone_house():
    return [shadow(62), block(0, 30, 50, 50, 62, SANDSTONE), chisel(0, 30, 50, 50, 62, SANDSTONE, 3),
            hip_roof(0, 30, 50, 50, 62, 36, TERRA), on_wall(-24, 16, "left", door(0, 0, 24, 34, "#a0622e")),
            on_wall(26, 14, "right", window(0, -24, 16, 20))]


def round_tower(x, y, r, h, colour, roof, rise, windows=2):
    return [drum(x, y, r, h, colour), [window(x + r * .3, y - h * (i + .55) / (windows + .4), 12, 16)
                                       for i in range(windows)],
            cone(x, y - h, r + 8, rise, roof)]


def stone_tower():
    return [shadow(56), stairs(0, 18, 30, 2, SANDSTONE), round_tower(0, 10, 40, 110, SANDSTONE, TERRA, 64),
            door(-8, 8, 24, 34, "#a0622e"), flag(0, -168, "#e25d4e", 26)]


def square_tower():
    return [shadow(58), block(0, 28, 40, 40, 130, SAND), chisel(0, 28, 40, 40, 130, SAND, 4),
            merlons(0, 28, 40, 40, 130, SAND, 12), on_wall(-20, 16, "left", door(0, 0, 22, 32, "#a0622e")),
            on_wall(20, 4, "right", window(0, -44, 14, 20), window(0, -88, 14, 20)),
            on_wall(-20, 4, "left", window(0, -86, 14, 20)), flag(0, -162, MOON)]


def crescent(x, y, r, colour=GOLD):
    return place(x, y, path(f"M{-r * .2} {-r}A{r} {r} 0 1 0 {r * .8} {r * .55}A{r * .8} {r * .8} 0 1 1 {-r * .2} {-r}z",
                            colour, width=min(3, r / 4)), rotate=-20)


def moon_tower(x=0, y=10, r=30, h=130, colour=SILVER):
    return [drum(x, y, r, h, colour), window(x + 6, y - h * .45, 12, 18), window(x + 6, y - h * .8, 12, 18),
            drum(x, y - h, r + 6, 10, MOON), dome(x, y - h - 10, r + 2, r * 1.3, MOON),
            stem(f"M{x} {y - h - 10 - r * 1.3}v-10", GOLD, 2), crescent(x, y - h - r * 1.3 - 34, 13)]


def moon_tower_house():
    return [shadow(52), moon_tower(), door(-6, 18, 22, 32, MOON), glint(34, -170)]


def moon_mansion():
    return [shadow(76), block(6, 40, 66, 48, 62, SILVER), chisel(6, 40, 66, 48, 62, SILVER, 2),
            hip_roof(6, 40, 66, 48, 62, 40, MOON), drum(-3, -84, 20, 12, SILVER), dome(-3, -96, 20, 26, MOON),
            crescent(-3, -136, 10), moon_tower(62, -4, 26, 150),
            on_wall(-30, 20, "left", door(0, 0, 26, 36, MOON)),
            on_wall(-56, 6, "left", window(0, -22, 14, 20)), on_wall(-8, 33, "left", window(0, -22, 14, 20)),
            glint(-50, -90)]


def moon_palace():
    wall = SILVER
    return [shadow(210, 30),
            moon_tower(-100, -60, 34, 170), moon_tower(100, -60, 34, 170),
            block(0, 70, 150, 150, 70, wall), chisel(0, 70, 150, 150, 70, wall, 2),
            merlons(0, 70, 150, 150, 70, wall, 14),
            block(0, 10, 70, 70, 140, light(SILVER, 0.15)), chisel(0, 10, 70, 70, 140, SILVER, 4),
            drum(0, -150, 56, 14, MOON), dome(0, -164, 58, 110, MOON), stem("M0-274v-14", GOLD, 3),
            crescent(0, -318, 22), on_wall(-36, -12, "left", window(0, -70, 18, 26)),
            on_wall(36, -12, "right", window(0, -70, 18, 26)),
            moon_tower(-190, 30, 28, 120), moon_tower(190, 30, 28, 120),
            on_wall(-75, 24, "left", door(0, 0, 44, 60, MOON), window(-46, -34, 14, 20), window(46, -34, 14, 20)),
            on_wall(75, 24, "right", window(-40, -34, 14, 20), window(0, -34, 14, 20), window(40, -34, 14, 20)),
            stairs(-75, 36, 40, 3, wall),
            flag(-100, -260, "#e25d4e"), flag(100, -260, "#e25d4e"), glint(-150, -250, 12), glint(150, -140, 10)]


# Corn: shoot, seedling, green corn, corn field, then harvested and withered


def corn_leaf(x, y, length, angle, colour=HUSK):
    return leaf(x, y, length, angle, colour, girth=0.22)


def stalk(x, y, h, colour=HUSK, cobs=(), tassel=True, leaves=3):
    return place(x, y,
                 [corn_leaf(0, -h * (0.2 + i * 0.22), h * 0.5, (-60 if i % 2 else 62) + i * 4, colour)
                  for i in range(leaves)],
                 stem(f"M0 0Q{-3} {-h * .5} 0 {-h}", colour, 6),
                 [cob(side * 9, -h * at, h * 0.28, ripe, side * 22) for at, side, ripe in cobs],
                 [stroke(f"M0 {-h}q{d} -10 {d * 1.6} -20", "#e6c24a", 3) for d in (-6, 0, 6)] if tassel else None)


def cob(x, y, length, ripe=True, tilt=0):
    kernel = KERNEL if ripe else "#d8ec8a"
    w = length * 0.32
    return place(x, y, ellipse(0, -length * .5, w, length * .5, kernel, width=3),
                 [circle(dx * w * .45, -length * (0.25 + 0.2 * i), w * 0.22, fill=light(kernel, 0.4))
                  for i in range(3) for dx in (-1, 1)],
                 path(f"M0 0C{-w * 1.6} {-length * .1} {-w * 1.6} {-length * .35} {-w * 1.1} {-length * .5}"
                      f"C{-w * .8} {-length * .3} {-w * .3} {-length * .15} 0 0z", HUSK, width=2.5),
                 path(f"M0 0C{w * 1.6} {-length * .1} {w * 1.6} {-length * .35} {w * 1.1} {-length * .45}"
                      f"C{w * .8} {-length * .3} {w * .3} {-length * .15} 0 0z", dark(HUSK, 0.08), width=2.5),
                 rotate=tilt)


def corn_shoot():
    return [shadow(46), mound(46), corn_leaf(0, -4, 44, -44), corn_leaf(0, -4, 40, 46), corn_leaf(0, -4, 50, -6)]


def corn_seedling():
    return [shadow(44), mound(42), stalk(0, -2, 60, tassel=False, leaves=3), corn_leaf(0, -4, 36, -70)]


def green_corn():
    return [shadow(46), mound(44), stalk(0, -2, 118, leaves=4), cob(8, -58, 40, False, 24)]


def corn_field():
    return [shadow(64), mound(60, y=8), stalk(-30, 0, 104), stalk(30, 2, 110), stalk(0, 10, 126, leaves=4),
            cob(-40, -46, 42, True, -26), cob(40, -50, 42, True, 26), cob(10, -62, 46, True, 16),
            cob(-12, -74, 40, True, -18)]


def cut_stalk(x, y, h, colour):
    return place(x, y, corn_leaf(0, -h * .3, h * .55, -62, colour), corn_leaf(0, -h * .55, h * .5, 60, colour),
                 stem(f"M0 0V{-h}", colour, 6), ellipse(0, -h, 5, 2.5, fill=light(colour, 0.4)))


def regrowing_corn():
    return [shadow(60), mound(58, y=8), cut_stalk(-28, 2, 54, HUSK), cut_stalk(28, 4, 50, HUSK),
            cut_stalk(0, 12, 66, HUSK),
            corn_leaf(-10, 12, 22, -30, light(HUSK, 0.2)), corn_leaf(12, 14, 20, 34, light(HUSK, 0.2))]


def dead_corn():
    dry = "#b99a5e"
    return [shadow(58), mound(56, y=8, colour="#8a6a48"),
            place(-24, 4, stem("M0 0Q-4-30-20-44", dry, 5), corn_leaf(-2, -18, 30, -100, dry)),
            place(22, 6, stem("M0 0Q2-28 22-36", dry, 5), corn_leaf(4, -22, 28, 110, dry)),
            place(0, 12, stem("M0 0Q0-40-8-62Q-14-70-26-64", dry, 5), corn_leaf(-4, -30, 34, 60, dry),
                  corn_leaf(-2, -18, 28, -72, dry)),
            corn_leaf(-40, 14, 22, -90, dry), corn_leaf(40, 16, 20, 94, dry)]


def corn():
    w, h = 22, 80
    return [shadow(44), place(0, 8,
            ellipse(0, -h * .55, w, h * .5, KERNEL),
            [circle(x, -h * .55 + y, 4.6, fill=light(KERNEL, 0.25), line=dark(KERNEL, 0.25), width=1.5)
             for y in range(-30, 24, 10) for x in (-12, -2, 8) if (x / w) ** 2 + (y / (h * .45)) ** 2 < 0.75],
            shine("M-12-70q2-10 8-14", 3, 0.8),
            path("M0 0C-30-4-36-28-30-52C-20-30-10-14 0 0z", HUSK, width=3),
            path("M0 0C30-4 36-28 30-52C20-30 10-14 0 0z", dark(HUSK, 0.08), width=3),
            stem("M0 0v8", dark(HUSK, 0.1), 5), rotate=18)]


# The ostrich


def ostrich_head():
    """Centred on the middle of its face."""
    skin = "#f2c3a8"
    return [blob([(-10, -28, 10), (2, -34, 11), (13, -28, 9)], "#5d4a66"),
            ellipse(0, 0, 32, 30, skin), ellipse(0, 16, 12, 6, "#f4a24a", width=2.5),
            path("M-12 14q12-6 24 0q-12 10-24 0z", "#f79a3c", width=2.5), stroke("M-10 15h20", "#b65e1c", 2),
            face(0, -2, 14, 1.05, mouth=False),
            shine("M-22-12Q-22-22-12-26", 4, 0.6)]


def ostrich():
    leg, skin = "#f0a98d", "#f2c3a8"
    limb = lambda x, bend: [stem(f"M{x}-66Q{x + bend}-34 {x}-4", leg, 7),
                             ellipse(x + bend / 2, -34, 6, 5, leg, width=2.5),
                             path(f"M{x - 6}-6h16q6 5 0 9h-22q-2-6 6-9z", leg, width=2.5)]
    feathers = [(-34, -78, 26), (-6, -90, 30), (24, -80, 26), (40, -66, 22), (-20, -58, 24), (14, -54, 26)]
    return [shadow(56, 10), limb(-14, 8), limb(14, -8), place(0, -16,
            blob([(50, -92, 14), (62, -84, 12), (58, -102, 11)], WHITE, line="#c8b8c8"),
            blob(feathers, PLUME), shine("M-40-92q10-16 28-18", 4, 0.5),
            blob([(4, -76, 16), (20, -72, 14), (32, -64, 11), (12, -62, 12)], light(PLUME, 0.25)),
            [circle(x, y, 5, WHITE, line="#c8b8c8", width=2.5) for x, y in ((38, -58), (26, -54), (14, -52))],
            stem("M-22-88Q-36-118-22-146", skin, 14), shine("M-30-100q-4-14 0-28", 3, 0.5),
            place(-18, -172, ostrich_head(), scale=1.1))]


PICTURES = (theme(5, "Ostrich", producers=("OstrichResources", [rubble(), stone_pile(), boulder()]),
                  keys=("OstrichUnlock", [wooden_hourglass(), ordinary_hourglass(), silver_hourglass(),
                                          exquisite_hourglass(), crystal_hourglass(), amethyst_hourglass(),
                                          magic_hourglass()]),
                  houses=("OstrichHouse", [cut_stone(), mesa(), low_house(), stone_house(), stone_tower(),
                                           square_tower(), moon_tower_house(), moon_mansion(), moon_palace()]),
                  trees=("OstrichFood", [corn_shoot(), corn_seedling(), green_corn(), corn_field(), regrowing_corn(),
                                         dead_corn()]),
                  food=corn())
            + animal(5, "Ostrich", ostrich(), portrait("#ffcf7a", ostrich_head(), y=16, scale=1.3)))
