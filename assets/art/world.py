"""The island itself: the ground plates of every terrain, the clouds over land not yet won, the cell markers, the
water that moves over the sea, the dragon event's night sea and the sparkle a finger leaves behind."""

import random

from .draw import (WHITE, circle, clip, dark, ellipse, glow, light, lit, path, place, radial, rect, shine,
                   sparkle, stroke, through, vertical)
from .picture import Picture, centred

W, H = 100, 60.5  # half a cell: the diamond runs from (-W, 0) over (0, -H) to (W, 0) and (0, H)
DIAMOND = through([(0, -H), (W, 0), (0, H), (-W, 0)])
LIP = 11  # the turf (or crust) that shows on the cliff's top edge
CLIFF = 25  # how far the island's edge drops below the turf


class Terrain:
    """The colours of one kind of ground and what is strewn over it."""

    def __init__(self, name, tops, lip, soil, details, side=None):
        self.name = name
        self.tops = tops  # the two checker shades: (sunlit, shaded) stops of each
        self.lip = lip
        self.soil = soil
        self.details = details  # drawing of the little things on the ground, given a seed
        self.side = side  # extra drawing on the cliff, given a seed


def tufts(colour):
    """Grass blades in pairs, as on a lawn."""
    def draw(rng, shade):
        spots = [(-48, 8), (40, -6), (4, 34), (-14, -30), (56, 16)]
        rng.shuffle(spots)
        d = "".join(f"M{x - 4} {y}l-3-8m7 8 1-10" for x, y in spots[:3 + shade])
        return stroke(d, colour, 3)
    return draw


def flowers(petals, heart="#ffe05a"):
    def draw(rng, shade):
        out = [tufts("#5fae3a")(rng, 0)]
        for i, (x, y) in enumerate([(-52, 4), (34, -18), (10, 30), (-12, -28), (60, 10), (-30, 26)][:5 - shade]):
            colour = petals[(i + shade) % len(petals)]
            out.append(place(x + rng.uniform(-5, 5), y + rng.uniform(-3, 3),
                             [circle(dx, dy, 4.2, fill=colour, line=dark(colour, .35), width=1.6)
                              for dx, dy in ((0, -4), (4, -1), (2.5, 3.5), (-2.5, 3.5), (-4, -1))],
                             circle(0, 0, 2.4, fill=heart)))
        return out
    return draw


def shells(rng, shade):
    out = [stroke("M-64 4q10-6 20 0t20 0M20 26q10-6 20 0t20 0", "#f9ecc4", 3, .8)]
    for x, y, colour in [(-20, -26, "#ffb3a7"), (46, -6, WHITE), (-40, 24, "#ffd9a0")][:2 + shade]:
        out.append(place(x, y, path("M0 0C-8-2-9-10 0-13C9-10 8-2 0 0z", fill=colour, line=dark("#e8b97a", .3),
                                    width=1.8),
                         stroke("M0-1v-9M-3-2l-2-7M3-2l2-7", dark("#e8b97a", .3), 1.2), rotate=rng.uniform(-30, 30)))
    out.append(ellipse(14, 6, 5, 3, fill="#d9b98a"))
    return out


def moss(rng, shade):
    out = []
    for x, y, r in [(-46, 4, 11), (30, -20, 9), (14, 28, 10), (-10, -32, 7)][:3 + shade]:
        out.append(place(x, y, [circle(dx * r, dy * r, r * .55, fill="#4f9a3c") for dx, dy in
                                ((-.6, 0), (0, -.35), (.6, 0), (0, .2))],
                         circle(-r * .25, -r * .35, r * .28, fill="#8fd36a")))
    out.append(place(54, 10, path("M-2 0v-7h4v7z", fill="#f3e6cf"),
                     path("M-8-6a8 6 0 0 1 16 0z", fill="#e5533f", line="#9a2a1e", width=1.6),
                     circle(-2, -9, 1.4, fill=WHITE)))
    return out


def snow(rng, shade):
    out = []
    for x, y in [(-44, 6), (32, -18), (8, 30)][:2 + shade]:
        out.append(path(f"M{x - 16} {y}q16-14 32 0z", fill="#ffffff", line="#c9dcf4", width=2))
    for x, y, r in [(-14, -30, 5), (56, 12, 4), (-60, -4, 3.5)]:
        out.append(sparkle(x, y, r, "#ffffff"))
    return out


def ash(rng, shade):
    out = [stroke("M-40-8l12 6 6-8 14 4M20 22l10-6 12 4", "#3b3040", 3),
           stroke("M-40-8l12 6 6-8 14 4", "#ff8a3d", 1.2, .8)]
    for x, y, r in [(34, -20, 6), (-18, 26, 5), (58, 8, 4), (-56, 12, 3.5)][:3 + shade]:
        out.append(circle(x, y, r, fill="#5a4e5c", line="#3b3040", width=1.6))
    out.append(glow(-22, -4, 10, "#ff8a3d", .45))
    return out


def lava_cracks(rng, right):
    if right:
        return stroke("M40 40l6 10-4 10 6 8M76 22l-4 10 6 12", "#ff8a3d", 2.2, .9)
    return stroke("M-40 44l-6 8 4 10-4 8M-74 24l4 10-6 12", "#ffb36b", 2.2, .9)


def paving(rng, shade):
    """Four slabs in each cell, each with a faint vein."""
    grout = "#bdb2a2"
    d = f"M{-W / 2} {-H / 2}L{W / 2} {H / 2}M{W / 2} {-H / 2}L{-W / 2} {H / 2}"
    veins = stroke("M-58-2q10 4 18-2t16 2M22-30q6 6 14 4M10 34q8-6 14 0", "#c9c0dc", 1.6, .8)
    return [stroke(d, grout, 3), veins, circle(0, 0, 5, fill="#e8c46a", line="#b08a3a", width=1.5)]


def blocks(rng, right):
    """Mortar lines of dressed stone on the cliff: two courses, their joints staggered."""
    s = 1 if right else -1
    top, bottom = LIP, LIP + CLIFF
    middle = (top + bottom) / 2

    def y(x, depth):
        return H - H / W * x + depth

    d = f"M0 {y(0, middle):.1f}L{s * W} {y(W, middle):.1f}"
    d += "".join(f"M{s * x} {y(x, top):.1f}V{y(x, middle):.1f}" for x in (30, 70))
    d += "".join(f"M{s * x} {y(x, middle):.1f}V{y(x, bottom):.1f}" for x in (12, 50, 88))
    return stroke(d, "#8f8474", 1.8, .7)


def glimmers(rng, shade):
    out = [tufts("#27574b")(rng, 0)]
    for x, y, r in [(-44, 2, 3.5), (30, -22, 3), (12, 30, 4), (-12, -30, 2.5), (58, 10, 3)][:4 + shade]:
        out.append([glow(x, y, r * 3.2, "#9ff7ff", .55), circle(x, y, r * .6, fill="#e6fdff")])
    out.append(place(-30, 30, [circle(dx, dy, 3.4, fill="#b59cff", line="#6b4fc2", width=1.4)
                               for dx, dy in ((0, -3.5), (3.4, 0), (0, 3.5), (-3.4, 0))],
                     circle(0, 0, 2, fill="#fff6b0")))
    return out


TERRAINS = [
    Terrain("meadow", (("#b4e26a", "#8fcf52"), ("#a6da60", "#83c44a")), "#63a63a", ("#b9803f", "#96622e"),
            tufts("#6fb63f")),
    Terrain("flowers", (("#a8e37a", "#7fcb58"), ("#9bd86e", "#74bf4e")), "#58a13a", ("#b9803f", "#96622e"),
            flowers(["#ff8fc0", "#ffffff", "#b98cff", "#ffd25a"])),
    Terrain("beach", (("#fbe9b6", "#f0d08c"), ("#f5e0a6", "#e9c47c")), "#d9aa62", ("#e0ad6a", "#c48d4c"), shells),
    Terrain("forest", (("#86c35e", "#5ea548"), ("#7ab957", "#549a42")), "#3d7a34", ("#8c5a33", "#6d4325"), moss),
    Terrain("snow", (("#ffffff", "#e2eefc"), ("#f4f9ff", "#d6e5f8")), "#bcd3f0", ("#9aa7c6", "#7985a8"), snow),
    Terrain("ash", (("#9a8f98", "#786c7a"), ("#8e838d", "#6d6170")), "#4b3f4e", ("#5a4d5e", "#433847"), ash,
            lava_cracks),
    Terrain("marble", (("#fbf8f2", "#e9e2d6"), ("#f2ede4", "#ded5c7")), "#cbbfae", ("#d6ccbc", "#b3a895"), paving,
            blocks),
    Terrain("night", (("#3f8a78", "#2c6558"), ("#387e6e", "#275b50")), "#1d4a40", ("#54406c", "#3e2f54"), glimmers),
]


def plate(terrain, shade):
    """One cell of ground: the diamond top and the cliff that shows where the island ends."""
    rng = random.Random(terrain.name + str(shade))
    soil, deep = terrain.soil
    top, bottom = terrain.tops[shade]
    drop = CLIFF + LIP
    left = through([(-W, 0), (0, H), (0, H + drop), (-W, drop)])
    right = through([(0, H), (W, 0), (W, drop), (0, H + drop)])
    edge = dark(deep, .35)
    return [
        # The cliff: sunlit on the left, in shade on the right, with the turf's edge along its top.
        path(left, fill=vertical(light(soil, .12), soil, dark(soil, .1))),
        path(right, fill=vertical(deep, dark(deep, .12))),
        stroke(f"M-{W - 16} {drop - 6}l10 4M-40 {H + drop - 30}l12 5M60 {drop - 10}l10-5M24 {H + drop - 18}l12-6",
               dark(soil, .28), 3, .6),
        terrain.side and [terrain.side(rng, False), terrain.side(rng, True)],
        path(f"M{-W} 0L0 {H}L{W} 0V{LIP}L0 {H + LIP}L{-W} {LIP}z", fill=vertical(terrain.lip, dark(terrain.lip, .12))),
        stroke(f"M{-W} {LIP}L0 {H + LIP}L{W} {LIP}", dark(terrain.lip, .25), 1.5, .7),
        path(f"M{-W} 0V{drop}L0 {H + drop}L{W} {drop}V0", line=edge, width=2, opacity=.55),
        # The top, lit from the upper left.
        path(DIAMOND, fill=vertical(top, bottom)),
        clip(DIAMOND, ellipse(-34, -22, 70, 34, fill=radial(light(top, .5) + "90", top + "00"))),
        stroke(f"M{-W + 8} 0L0 {-H + 5}", light(top, .6), 3, .5),
        terrain.details(rng, shade),
    ]


# Clouds: white tops over lavender bellies, every one of its own shape.

CLOUD_LINE = "#aeb4e4"


def puffs(variant):
    """The circles of one cloud: a row along the bottom, crowned by bigger ones."""
    rng = random.Random(7919 * variant + 3)
    count = 3 + variant % 3
    base = [(-110 + 220 * i / (count - 1) + rng.uniform(-8, 8), 30 + rng.uniform(-6, 8), rng.uniform(34, 44))
            for i in range(count)]
    crown = []
    peaks = 2 + (variant // 3) % 3
    for i in range(peaks):
        x = -70 + 140 * (i + .5) / peaks + rng.uniform(-14, 14)
        crown.append((x, -18 + rng.uniform(-16, 12), rng.uniform(44, 58) - 4 * (peaks - 2)))
    if variant % 4 == 1:
        crown.append((rng.choice((-1, 1)) * 96, -4, 30))
    return base + [(rng.uniform(-12, 12), 38, 32)] + crown


def cloud(variant):
    circles = puffs(variant)
    body = [(x, y + 4, r * .9) for x, y, r in circles[:len(circles) // 2 + 1]]
    core = "M-100 36Q-104 -10 -56 -36Q0 -84 56 -36Q104 -10 100 36Q0 46 -100 36z"
    d = core + "".join(f"M{x - r:.1f} {y:.1f}a{r:.1f} {r:.1f} 0 1 1 {2 * r:.1f} 0a{r:.1f} {r:.1f} 0 1 1 {-2 * r:.1f} 0z"
                       for x, y, r in circles)
    crown = [c for c in circles if c[1] < 10]
    hx, hy, hr = min(crown, key=lambda c: c[0] + c[1])
    folds = "".join(f"M{x - r * .8:.1f} {y + r * .35:.1f}A{r:.1f} {r:.1f} 0 0 0 {x + r * .8:.1f} {y + r * .35:.1f}"
                    for x, y, r in body[1:-1])
    return [
        ellipse(0, 66, 130, 20, fill="#4a4f9a", opacity=.14),
        stroke(d, CLOUD_LINE, 6),
        path(d, fill=lit("#ffffff", "#dcd4f6")),
        clip(d, ellipse(0, 84, 160, 44, fill="#c9bfef", opacity=.5), stroke(folds, "#d9d1f5", 4, .9)),
        shine(f"M{hx - hr * .72:.1f} {hy - hr * .05:.1f}A{hr * .76:.1f} {hr * .76:.1f} 0 0 1 {hx - hr * .1:.1f} "
              f"{hy - hr * .74:.1f}", 7, 1),
    ]


# Cell markers

def merge_mark():
    """The glow on the cells a merge would use."""
    inner = through([(0, -H + 8), (W - 14, 0), (0, H - 8), (-W + 14, 0)])
    return [path(DIAMOND, fill=radial("#fff6b000", "#fff3a04a", "#ffd84ab0")),
            path(DIAMOND, line="#fff3a8", width=6),
            path(inner, line="#ffffff", width=2.5, opacity=.7),
            sparkle(-W + 28, -6, 8), sparkle(W - 34, 8, 6)]


def move_mark():
    """The outline where a dragged item would land."""
    d = ("M-70 -18.15L-100 0-70 18.15M70-18.15L100 0 70 18.15M-30-42.35L0-60.5 30-42.35M-30 42.35L0 60.5 30 42.35")
    return [path(DIAMOND, fill="#ffffff38"),
            stroke(d, "#2c7bb3", 11, .45), stroke(d, WHITE, 6),
            path(through([(0, -H + 16), (W - 26, 0), (0, H - 16), (-W + 26, 0)]), line=WHITE, width=2.5, opacity=.6),
            circle(0, 0, 9, fill="#ffffffb0")]


# Water: ripples that the sea's shader makes sway; drawn added to the sea's blue, so black is no change.

TILE = 720


def water():
    rng = random.Random(11)

    def wrapped(part, x, y, reach):
        """A part at (x, y) and its copies one tile over, so that tiles meet without a seam."""
        return [place(x + dx, y + dy, part) for dx in (-TILE, 0, TILE) for dy in (-TILE, 0, TILE)
                if -reach < x + dx < TILE + reach and -reach < y + dy < TILE + reach]

    patches = [wrapped(ellipse(0, 0, 120, 60, fill=radial("#0d1c22", "#0d1c2200")), rng.uniform(0, TILE),
                       rng.uniform(0, TILE), 130) for _ in range(5)]
    glints = [wrapped(ellipse(0, 0, rng.uniform(5, 12), 2.2, fill="#35525c", opacity=rng.uniform(.5, 1)),
                      rng.uniform(0, TILE), rng.uniform(0, TILE), 20) for _ in range(14)]
    waves = []
    for i in range(20):
        x, y = (i % 4 + rng.uniform(0, .5)) * TILE / 4, (i // 4 + rng.uniform(.1, .8)) * TILE / 5
        d = "M0 0q20-12 40 0" + "t40 0" * rng.choice((1, 2, 2, 3))
        waves.append(wrapped(stroke(d, "#3e6a78", 5, rng.uniform(.35, 1)), x, y, 170))
    return place(-TILE / 2, -TILE / 2, rect(0, 0, TILE, TILE, fill="#000000"), patches, glints, waves)


# The dragon event's sea under a starry sky.

NIGHT_W, NIGHT_H = 2000, 1800  # a plain picture file: a pixel for each unit
NIGHT = "#001824"


def night_sea():
    rng = random.Random(2024)
    w, h = NIGHT_W, NIGHT_H
    stars = []
    for _ in range(240):
        x, y = rng.uniform(-w / 2, w / 2), rng.uniform(-h / 2, h / 2)
        r = rng.choice((1.6, 2, 2.4, 3, 3.6))
        colour = rng.choice(("#ffffff", "#fff6c8", "#c8f2ff", "#e6d8ff"))
        stars.append(circle(x, y, r, fill=colour, opacity=rng.uniform(.5, 1)))
    twinkles = []
    for _ in range(28):
        x, y = rng.uniform(-w / 2 + 60, w / 2 - 60), rng.uniform(-h / 2 + 60, h / 2 - 60)
        r = rng.uniform(7, 15)
        twinkles.append([glow(x, y, r * 2.6, "#bfe9ff", .35), sparkle(x, y, r, rng.choice(("#ffffff", "#fff3b8")))])
    ripples = []
    for _ in range(34):
        x, y = rng.uniform(-w / 2, w / 2), rng.uniform(-h / 2, h / 2)
        ripples.append(stroke(f"M{x:.0f} {y:.0f}q20-12 40 0t40 0" + "t40 0" * rng.randint(0, 2), "#1f5a72", 5,
                              rng.uniform(.4, .9)))
    nebulae = [ellipse(x, y, rx, ry, fill=radial(c + "60", c + "00"))
               for x, y, rx, ry, c in ((-500, -420, 500, 300, "#3b2f8a"), (560, 360, 540, 330, "#14577a"),
                                       (140, -140, 640, 370, "#1a3f6e"), (-420, 500, 430, 260, "#4a2a7a"))]
    moon = place(520, -400, glow(0, 0, 240, "#d8f0ff", .45), circle(0, 0, 74, fill=radial("#fffbe8", "#f3e6b8"),
                                                                      line="#c9b987", width=4),
                 circle(-22, 18, 12, fill="#e3d4a2"), circle(24, -14, 8, fill="#e3d4a2"), circle(10, 30, 6, fill="#e3d4a2"),
                 shine("M-52-22A56 56 0 0 1-20-54", 8, .8))
    glitter = [ellipse(520 + rng.uniform(-60, 60), -270 + i * 30, rng.uniform(20, 60), 4, fill="#d8f0ff",
                       opacity=.35 - i * .015) for i in range(18)]
    fade = rect(-w / 2, -h / 2, w, h, fill=radial(NIGHT + "00", NIGHT + "00", NIGHT + "00", NIGHT + "ff"))
    return [rect(-w / 2, -h / 2, w, h, fill=radial("#0a3550", "#04263a", NIGHT)), nebulae, stars, twinkles, ripples,
            moon, glitter, fade]


# The sky and sea behind the login and loading screens: a sunny day over the water, an islet on the horizon.

SHORE_W, SHORE_H = 720, 1280  # the design screen; the screens stretch it to fill theirs
HORIZON = 240  # from the picture's centre down: the sea's top is 400 units above the bottom


def palm(x, y, s=1):
    trunk = "#b9875a"
    fronds = [path(f"M0 0Q{dx * .5:g} {dy - 14:g} {dx:g} {dy:g}Q{dx * .45:g} {dy - 4:g} 0 4z", fill="#5fbf6a",
                   line="#3f8f5a", width=2) for dx, dy in ((-34, 6), (-26, -14), (30, 8), (24, -14), (4, -22))]
    return place(x, y, path("M-3 0Q2-30 6-58L10-58Q7-30 4 0z", fill=trunk, line=dark(trunk, .3), width=2),
                 place(8, -58, fronds), scale=s)


def shore_sky():
    rng = random.Random(7)
    w, h, top = SHORE_W, SHORE_H, -SHORE_H / 2
    sky = rect(-w / 2, top, w, h / 2 + HORIZON, fill=vertical("#52c2ff", "#8fdcff", "#d6f4ff"))
    sun = [glow(-210, -430, 330, "#fff6cc", .55), glow(-210, -430, 120, "#fffbe6", .8)]
    sea = rect(-w / 2, HORIZON, w, h / 2 - HORIZON, fill=vertical("#5cc0f4", "#2f94e6", "#1d70c4"))
    islet = place(-10, HORIZON, path("M-120 2Q-70-34 0-40Q70-36 120 2z", fill=vertical("#9ee07a", "#6cc25c"),
                                     line="#58a85a", width=2),
                  path("M-126 2Q0 12 126 2", line="#f3e4b0", width=5), palm(-24, -34, .9), palm(22, -38, 1.1))
    far = place(250, HORIZON, path("M-80 1Q-30-16 20-14Q60-12 90 1z", fill="#a9d9e8", line=None))
    horizon = [rect(-w / 2, HORIZON - 2, w, 5, fill="#e8fbff", opacity=.8)]
    waves = []
    for row in range(9):
        depth = row / 8  # 0 at the horizon, 1 at the bottom
        y = HORIZON + 24 + depth * depth * (h / 2 - HORIZON - 40)
        size = 10 + 22 * depth
        for _ in range(3 + row // 2):
            x = rng.uniform(-w / 2 + 20, w / 2 - 60)
            d = f"M{x:.0f} {y:.0f}q{size:.0f}-{size * .5:.0f} {size * 2:.0f} 0t{size * 2:.0f} 0"
            waves.append(stroke(d, "#bfeaff", 2 + 3 * depth, .35 + .4 * depth))
    glints = [ellipse(-210 + rng.uniform(-70, 70), HORIZON + 12 + i * 16, rng.uniform(14, 40), 2.5, fill="#fffbe6",
                      opacity=.5 - i * .04) for i in range(10)]
    return [sky, sun, far, islet, sea, horizon, glints, waves]


def touch():
    return [glow(0, 0, 30, "#fff6c0", .85), sparkle(0, 0, 22, "#ffffff"), sparkle(0, 0, 11, "#fff1a0"),
            circle(0, 0, 4, fill=WHITE)]


PICTURES = (
    [Picture((f"merge/images/bg/{t}-{s}.png",), plate(terrain, s - 1))
     for t, terrain in enumerate(TERRAINS, 1) for s in (1, 2)]
    + [Picture((f"merge/images/atlas/Cloud_{v}.png",), cloud(v)) for v in range(1, 17)]
    + [centred("merge/images/atlas/merge_bg.png", 210, 130, merge_mark()),
       centred("merge/images/atlas/Move_bg.png", 214, 134, move_mark()),
       centred("merge/images/bg/black.png", TILE, TILE, water()),
       # The dragon event's board loads this as a plain picture, written as WebP by the build.
       Picture(("merge/map/map2.webp",), night_sea(), (-NIGHT_W / 2, -NIGHT_H / 2, NIGHT_W, NIGHT_H), tight=False),
       centred("dialog/touch.png", 72, 72, touch()),
       # The login and loading screens load this as a plain picture, stretched to fill the screen.
       Picture(("dialog/shore_sky.webp",), shore_sky(), (-SHORE_W / 2, -SHORE_H / 2, SHORE_W, SHORE_H), tight=False)]
)
