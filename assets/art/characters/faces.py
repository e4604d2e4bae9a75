"""Faces that blink and munch, over heads drawn by the board's pictures.

`head` draws a theme's head where the figure puts it and notes where its eyes went, so that the lids (closed
eyes in the colour of the skin around them) and the open mouth can be hung over it on the same bone.
"""

from dataclasses import dataclass

from ..draw import ellipse, path, place, stroke

EYE = "#3b2618"
MOUTH = "#6b3a22"
TONGUE = "#d9475e"


@dataclass
class Face:
    eyes: list  # (x, y, size) of each eye, figure coordinates
    skin: str = None  # what the lids are coloured


def head(draw, *args, at=(0, 0), scale=1, skin=None, **kwargs):
    """`draw(*args, **kwargs)` placed at `at`, and the Face of the face() calls it made."""
    names = draw.__globals__
    original = names.get("face")
    calls = []

    def noting(*a, **k):
        calls.append((a, k))
        return original(*a, **k)

    if original:
        names["face"] = noting
    try:
        drawing = draw(*args, **kwargs)
    finally:
        if original:
            names["face"] = original
    eyes = []
    for a, k in calls:
        # Every face() in the themes takes x, y, spread and size first.
        defaults = original.__defaults__ or ()
        values = list(a) + [None] * 4
        x, y = values[0], values[1]
        spread = k.get("spread", values[2] if len(a) > 2 else defaults[0])
        size = k.get("size", values[3] if len(a) > 3 else defaults[1])
        for side in (-1, 1):
            eyes.append((at[0] + scale * (x + side * spread), at[1] + scale * y, size * scale))
    return place(at[0], at[1], drawing, scale=scale), Face(eyes, skin)


def lids(face, skin=None, colour=EYE):
    """Closed eyes: a patch of skin over each open eye and a smiling arc."""
    out = []
    for x, y, s in face.eyes:
        out += [ellipse(x, y, 7.2 * s, 8.8 * s, fill=skin or face.skin),
                stroke(f"M{x - 6 * s} {y - 1 * s}q{6 * s} {6 * s} {12 * s} 0", colour, 3.2 * s)]
    return out


def half_lids(face, skin=None, colour=EYE):
    """Drowsy eyes: the upper half covered, a flat lash line."""
    out = []
    for x, y, s in face.eyes:
        out += [path(f"M{x - 7.4 * s} {y + 0.5 * s}A{7.4 * s} {9 * s} 0 0 1 {x + 7.4 * s} {y + 0.5 * s}z",
                     fill=skin or face.skin),
                stroke(f"M{x - 6 * s} {y + 0.5 * s}h{12 * s}", colour, 2.6 * s)]
    return out


def open_mouth(x, y, size=1):
    """A mouth open to munch, its top edge at (x, y)."""
    s = size
    return path(f"M{x - 5.5 * s} {y}h{11 * s}q0 {8 * s} {-5.5 * s} {8 * s}q{-5.5 * s} 0 {-5.5 * s} {-8 * s}z",
                fill=TONGUE, line=MOUTH, width=2.2 * s)


def chewing_mouth(x, y, size=1):
    """A mouth full of food: puffed cheeks and a tight wavy line."""
    s = size
    return stroke(f"M{x - 6 * s} {y + 3 * s}q{3 * s} {-3 * s} {6 * s} 0q{3 * s} {3 * s} {6 * s} 0", MOUTH, 2.4 * s)


def at_head(x, y, drawing, scale=1):
    """A drawing made in a head's own coordinates, put where the head is."""
    return place(x, y, drawing, scale=scale)
