"""Things that many drawings share. Each stands on, or grows from, the point it is given."""

from .draw import (OUTLINE, around, circle, dark, ellipse, ink, light, path, place, poly, rect, rounded, shine, stem,
                   stroke, vertical)

LEAF = "#5fbf4a"
BARK = "#b0733c"
GOLD = "#ffc933"
CREAM = "#fbe9c8"
GLASS = "#a9e6ff"
SOIL = "#9a6636"

# A cell's edges rise 60.5 for every 100 across; walls that follow them sit right on the board.
SLOPE = 0.605


def leaf(x, y, length=40, rotate=0, colour=LEAF, girth=0.36):
    w = length * girth
    return place(x, y,
                 path(f"M0 0C{-w} {-length * .25} {-w} {-length * .7} 0 {-length}"
                      f"C{w} {-length * .7} {w} {-length * .25} 0 0z", colour, width=3.5),
                 stroke(f"M0 {-length * .12}V{-length * .68}", dark(colour, 0.25), 2), rotate=rotate)


def flower(x, y, r, colour, heart="#ffe05a", petals=5):
    line = min(3, r / 5)
    return place(x, y, around(petals, circle(0, -r * 0.57, r * 0.44, colour, width=line)),
                 circle(0, 0, r * 0.32, heart, width=line))


def ball(x, y, r, colour):
    """A fruit, a pearl, a knob."""
    return [circle(x, y, r, colour, width=min(3.5, r / 3)),
            circle(x - r * 0.34, y - r * 0.34, r * 0.26, fill=light(colour, 0.8))]


def gem(x, y, r, colour):
    """A cut stone seen from the side, `r` from its middle to its girdle."""
    outline = "M-19-22h38l14 18L0 30-33-4z"
    return place(x, y, path(outline, fill=colour),
                 path("M-13-4h26L0 28zM-18-20-13-4-31-4zM0-21 13-4h-26z", fill=light(colour, 0.55)),
                 path("M13-4h18L0 28z", fill=dark(colour, 0.14)),
                 path(outline, line=ink(colour), width=min(3.5, r / 4) * 33 / r), scale=r / 33)


def block(x, y, left, right, height, colour, top=None):
    """A box along the cell's edges. (x, y) is its nearest bottom corner; its walls run `left` and `right` of it."""
    ly, ry, h = -left * SLOPE, -right * SLOPE, height
    edge = {"line": ink(colour), "width": 3.5}
    return place(x, y,
                 poly([(0, 0), (-left, ly), (-left, ly - h), (0, -h)], fill=vertical(light(colour, 0.2), colour), **edge),
                 poly([(0, 0), (right, ry), (right, ry - h), (0, -h)],
                      fill=vertical(dark(colour, 0.08), dark(colour, 0.18)), **edge),
                 poly([(0, -h), (-left, ly - h), (right - left, ly + ry - h), (right, ry - h)],
                      top or light(colour, 0.35), **edge))


def on_wall(x, y, side, *parts):
    """Leans flat parts, such as a door, onto the "left" or "right" wall of a block."""
    lean = SLOPE if side == "left" else -SLOPE
    return [f'<g transform="matrix(1 {lean} 0 1 {x:g} {y:g})">', parts, "</g>"]


def drum(x, y, r, height, colour, top=None):
    """An upright cylinder: a round wall, a tower, a stump."""
    ry = r * 0.4
    return place(x, y, path(f"M{-r} {-height}V0A{r} {ry} 0 0 0 {r} 0V{-height}z", colour, fill=rounded(colour)),
                 ellipse(0, -height, r, ry, top or light(colour, 0.3), line=ink(colour)))


def cone(x, y, r, height, colour):
    """A pointed roof with a gentle sweep."""
    return place(x, y,
                 path(f"M{-r} 0Q{-r * .3} {-height * .4} 0 {-height}Q{r * .3} {-height * .4} {r} 0"
                      f"A{r} {r * .4} 0 0 1 {-r} 0z", colour),
                 shine(f"M{-r * .5} {-height * .08}Q{-r * .26} {-height * .32} {-r * .13} {-height * .56}", 3, 0.5))


def dome(x, y, r, height, colour):
    return place(x, y, path(f"M{-r} 0A{r} {height} 0 0 1 {r} 0A{r} {r * .4} 0 0 1 {-r} 0z", colour),
                 shine(f"M{-r * .66} {-height * .3}Q{-r * .55} {-height * .66} {-r * .22} {-height * .78}"))


def arch(w, h):
    """Path data of a round-topped opening standing on the origin."""
    return f"M{-w / 2} 0V{w / 2 - h}a{w / 2} {w / 2} 0 0 1 {w} 0V0z"


def door(x, y, w=26, h=38, colour=BARK):
    return place(x, y, path(arch(w, h), colour, width=3.5), stroke(f"M0-2V{3 - h}", dark(colour, 0.25), 2),
                 circle(w * 0.24, -h * 0.4, w * 0.08, fill=GOLD))


def window(x, y, w=16, h=22, colour=GLASS, frame=BARK):
    return place(x, y, path(arch(w, h), colour, line=dark(frame, 0.3), width=3),
                 stroke(f"M0 0V{-h}M{-w / 2} {-h * .45}h{w}", dark(frame, 0.3), 1.6))


def flag(x, y, colour, height=30):
    return place(x, y, path(f"M1 {-height}q10-3 24 7q-12 1-24 10z", colour, width=2.5),
                 stem(f"M0 0V{-height}", GOLD, 1), ball(0, -height - 2, OUTLINE, GOLD))


def stairs(x, y, w, steps, colour):
    """Steps that widen as they come down from (x, y) toward the viewer."""
    return [rect(x - w / 2 - 4 * i, y + 7 * i - 2, w + 8 * i, 10, colour, r=3, width=3) for i in reversed(range(steps))]
