"""The pen: colours, paints and shapes in the game's style.

Everything returns a piece of SVG as text; wherever pieces are taken, nested lists of them do too.
y grows downward. A shape given just a colour is lit from the top left and outlined in a darker
shade of that colour.
"""

import colorsys
import hashlib
import math
import re

WHITE = "#ffffff"
OUTLINE = 4

# Colours


def _channels(colour):
    return [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def _hex(channels):
    return "#" + "".join(f"{round(min(max(c, 0), 1) * 255):02x}" for c in channels)


def mix(a, b, amount=0.5):
    return _hex(x + (y - x) * amount for x, y in zip(_channels(a), _channels(b)))


def _turned(hue, toward, most):
    gap = (toward - hue + 0.5) % 1 - 0.5
    return (hue + min(max(gap, -most), most)) % 1


def light(colour, amount=0.3):
    """Sunlit: paler, and a little warmer."""
    h, s, v = colorsys.rgb_to_hsv(*_channels(colour))
    return _hex(colorsys.hsv_to_rgb(_turned(h, 1 / 6, amount * 0.06), s * (1 - amount), v + (1 - v) * amount * 1.6))


def dark(colour, amount=0.2):
    """In shade: deeper, richer and a little cooler, never muddy."""
    h, s, v = colorsys.rgb_to_hsv(*_channels(colour))
    richer = s + (1 - s) * amount * min(s * 4, 0.8)
    return _hex(colorsys.hsv_to_rgb(_turned(h, 2 / 3, amount * 0.05), richer, v * (1 - amount)))


def ink(colour):
    """The outline that goes with a fill."""
    return dark(colour, 0.45)


# Paints. Each is named after its stops, so `document` can define the ones that a drawing uses.


def _paint(kind, *stops):
    return f"url(#{kind}-{'-'.join(stop[1:] for stop in stops)})"


def lit(colour, shade=None):
    """Round light from the top left: around one colour, or from `colour` to `shade`."""
    return _paint("lit", colour, shade) if shade else _paint("lit", light(colour, 0.35), colour, dark(colour, 0.14))


def vertical(*stops):
    """Evenly spaced colours from top to bottom; #rrggbbaa makes one translucent."""
    return _paint("down", *stops)


def horizontal(*stops):
    return _paint("across", *stops)


def radial(*stops):
    return _paint("out", *stops)


def rounded(colour):
    """The side of an upright cylinder."""
    return horizontal(light(colour, 0.15), light(colour, 0.3), colour, dark(colour, 0.18))


_GRADIENTS = {
    "lit": ("radialGradient", 'cx=".33" cy=".22" r=".92"'),
    "out": ("radialGradient", ""),
    "down": ("linearGradient", 'x2="0" y2="1"'),
    "across": ("linearGradient", ""),
}


def _gradient(name):
    kind, *stops = name.split("-")
    tag, geometry = _GRADIENTS[kind]
    body = "".join(
        f'<stop offset="{i / (len(stops) - 1):.3f}" stop-color="#{stop[:6]}" '
        f'stop-opacity="{int(stop[6:] or "ff", 16) / 255:.3f}"/>'
        for i, stop in enumerate(stops))
    return f'<{tag} id="{name}" {geometry}>{body}</{tag}>'


# Shapes


def join(*parts):
    return "".join(part if isinstance(part, str) else join(*part) for part in parts if part)


def _style(colour=None, fill=None, line=True, width=OUTLINE, opacity=1):
    """`fill` replaces the lighting; `line` is a colour, or None for no outline."""
    if line is True:
        line = ink(colour) if colour else None
    return (f'fill="{fill or (lit(colour) if colour else "none")}"'
            + (f' stroke="{line}" stroke-width="{width:g}"' if line else "")
            + (f' opacity="{opacity:g}"' if opacity != 1 else ""))


def path(d, colour=None, **style):
    return f'<path d="{d}" {_style(colour, **style)}/>'


def ellipse(x, y, rx, ry, colour=None, **style):
    return f'<ellipse cx="{x:g}" cy="{y:g}" rx="{rx:g}" ry="{ry:g}" {_style(colour, **style)}/>'


def circle(x, y, r, colour=None, **style):
    return ellipse(x, y, r, r, colour, **style)


def rect(x, y, w, h, colour=None, r=0, **style):
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r:g}" {_style(colour, **style)}/>'


def through(points):
    """Path data of the closed polygon through some points."""
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def poly(points, colour=None, **style):
    return path(through(points), colour, **style)


def polar(radius, degrees):
    """The point at an angle measured clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def star(x, y, r, colour=None, points=5, waist=0.5, **style):
    corners = (polar(r * (waist if i % 2 else 1), 180 * i / points) for i in range(2 * points))
    return poly([(x + dx, y + dy) for dx, dy in corners], colour, **style)


def stroke(d, colour, width=3, opacity=1):
    """A plain line."""
    return path(d, line=colour, width=width, opacity=opacity)


def stem(d, colour, width=6):
    """A thick line with an outline: stalks, handles, rails."""
    return stroke(d, ink(colour), width + 6) + stroke(d, colour, width)


def blob(circles, colour, width=OUTLINE, line=None, fill=None):
    """(x, y, r) circles melted into one lit shape with one outline: foliage, wool, clouds."""
    d = "".join(f"M{x - r:g} {y:g}a{r:g} {r:g} 0 1 1 {2 * r:g} 0a{r:g} {r:g} 0 1 1 {-2 * r:g} 0z"
                for x, y, r in circles)
    return stroke(d, line or ink(colour), 2 * width) + path(d, colour, fill=fill, line=None)


# Light


def shine(d, width=4, opacity=0.7):
    """The highlight stroke."""
    return stroke(d, WHITE, width, opacity)


def glow(x, y, r, colour, opacity=0.8):
    return circle(x, y, r, fill=radial(colour, colour + "80", colour + "00"), opacity=opacity)


def sparkle(x, y, r, colour=WHITE):
    return place(x, y, path("M0-1Q.12-.12 1 0Q.12.12 0 1Q-.12.12-1 0Q-.12-.12 0-1z", fill=colour), scale=r)


def shadow(rx=54, y=10):
    """The ground shadow under whatever stands on a cell."""
    return ellipse(0, y, rx, rx * 0.41, fill="#1c3a24", opacity=0.25)


# Arranging


def place(x, y, *parts, scale=1, rotate=0, flip=False, opacity=1):
    """Moves parts to (x, y). `scale` is a number or a pair; `rotate` is in degrees, clockwise."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    fade = f' opacity="{opacity:g}"' if opacity != 1 else ""
    return (f'<g transform="translate({x:g} {y:g}) rotate({rotate:g}) scale({-sx if flip else sx:g} {sy:g})"{fade}>'
            f"{join(*parts)}</g>")


def mirrored(*parts):
    """Parts and their mirror image about x = 0."""
    return join(*parts) + place(0, 0, *parts, flip=True)


def around(count, *parts, start=0):
    """Parts repeated evenly about the origin: petals, spokes, rays."""
    return join(place(0, 0, *parts, rotate=start + 360 * i / count) for i in range(count))


def clip(d, *parts):
    """Parts cut to the path data `d`."""
    name = "clip" + hashlib.sha1(d.encode()).hexdigest()[:10]
    return f'<clipPath id="{name}"><path d="{d}"/></clipPath><g clip-path="url(#{name})">{join(*parts)}</g>'


def document(drawing, box):
    """A whole SVG file showing the (x, y, width, height) `box` of a drawing."""
    body = join(drawing)
    paints = sorted(set(re.findall(rf"url\(#((?:{'|'.join(_GRADIENTS)})-[0-9a-fA-F-]+)\)", body)))
    x, y, w, h = box
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{x} {y} {w} {h}" '
            'stroke-linejoin="round" stroke-linecap="round" font-family="Quicksand" font-weight="bold">'
            f'<defs>{"".join(map(_gradient, paints))}</defs>{body}</svg>')
