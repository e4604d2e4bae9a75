"""Poses a rig (assets/art/characters/rig.py) at a moment of one of its animations, as one drawing.

This is a preview for the eye, working in the rig's own drawing terms: keys are met linearly whatever their
easing, tints and blending are left out. The skeleton the game plays is the exported one.
"""

import math
import re

from art.draw import join

IDENTITY = (1, 0, 0, 1, 0, 0)  # a b c d e f, as in SVG's matrix()


def multiply(m, n):
    a, b, c, d, e, f = m
    p, q, r, s, t, u = n
    return (a * p + c * q, b * p + d * q, a * r + c * s, b * r + d * s, a * t + c * u + e, b * t + d * u + f)


def translate(x, y):
    return (1, 0, 0, 1, x, y)


def rotate(degrees):
    k = math.radians(degrees)
    return (math.cos(k), math.sin(k), -math.sin(k), math.cos(k), 0, 0)


def scale(sx, sy):
    return (sx, 0, 0, sy, 0, 0)


def value(keys, t, default):
    """A timeline's value at `t`: numbers are met linearly between keys, anything else steps."""
    if not keys:
        return default
    keys = [k[:-1] if len(k) > 2 and isinstance(k[-1], str) and not isinstance(default, str) else k for k in keys]
    if t <= keys[0][0]:
        return keys[0][1:]
    for before, after in zip(keys, keys[1:]):
        if before[0] <= t < after[0]:
            numbers = all(isinstance(v, (int, float)) for v in before[1:] + after[1:])
            if not numbers:
                return before[1:]
            k = (t - before[0]) / (after[0] - before[0])
            return tuple(a + (b - a) * k for a, b in zip(before[1:], after[1:]))
    return keys[-1][1:]


def box_of(drawing):
    """The first rectangle of a drawing, x y w h: what a stretched ("fit") attachment is drawn as."""
    found = re.search(r'<rect x="([-\d.e]+)" y="([-\d.e]+)" width="([-\d.e]+)" height="([-\d.e]+)"', join(drawing))
    return tuple(float(v) for v in found.groups()) if found else None


def attachment_drawing(attachment):
    if attachment.drawing is None:
        return ""
    drawing = attachment.drawing
    if attachment.fit:
        drawn = box_of(drawing)
        if drawn:
            x, y, w, h = attachment.fit
            dx, dy, dw, dh = drawn
            m = multiply(translate(x, y), multiply(scale(w / dw, h / dh), translate(-dx, -dy)))
            return matrix_group(m, drawing)
    sx, sy = attachment.shift
    return matrix_group(translate(sx, sy), drawing) if (sx, sy) != (0, 0) else join(drawing)


def matrix_group(m, *parts, opacity=1):
    fade = f' opacity="{opacity:.3g}"' if opacity < 1 else ""
    return f'<g transform="matrix({" ".join(f"{v:.5g}" for v in m)})"{fade}>{join(*parts)}</g>'


def posed(rig, animation=None, t=0.0):
    """The rig at time `t` of the named animation (None: the setup pose), in drawing coordinates."""
    anim = rig.animations.get(animation) if animation else None
    bones = anim.bones if anim else {}
    slots = anim.slots if anim else {}
    world = {}

    def transform(name):
        if name not in world:
            bone = rig.bones[name]
            parent = transform(bone.parent) if bone.parent else IDENTITY
            channels = bones.get(name, {})
            (degrees,) = value(channels.get("rotate"), t, (0,))
            dx, dy = value(channels.get("translate"), t, (0, 0))
            sx, sy = value(channels.get("scale"), t, (1, 1))
            px, py = bone.at
            local = multiply(translate(px + dx, py + dy), multiply(rotate(degrees), multiply(scale(sx, sy),
                                                                                             translate(-px, -py))))
            world[name] = multiply(parent, local)
        return world[name]

    parts = []
    for slot in rig.slots:
        channels = slots.get(slot.name, {})
        shown = value(channels.get("attachment"), t, (slot.show,))[0]
        (alpha,) = value(channels.get("alpha"), t, (1,))
        attachment = slot.attachments.get(shown) if shown else None
        if attachment is None or alpha <= 0.01:
            continue
        parts.append(matrix_group(transform(slot.bone), attachment_drawing(attachment), opacity=alpha))
    return join(parts)
