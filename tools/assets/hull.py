"""The outline a sprite is drawn with: a convex polygon of few corners around a picture's drawn pixels.

Drawing the polygon instead of the whole rectangle skips the transparent corners of round and diamond
pictures, which is most of what a board costs to fill.
"""

import numpy as np

MAX_CORNERS = 8  # before the outline is cut to the picture's rectangle, which may add four


def _cross(o, a, b):
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])


def _convex_hull(points):
    """Monotone chain; corners counter-clockwise in image coordinates (y down), collinear points dropped."""
    points = sorted(set(points))
    if len(points) < 3:
        return points
    lower, upper = [], []
    for p in points:
        while len(lower) >= 2 and _cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(points):
        while len(upper) >= 2 and _cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def _area(poly):
    return abs(sum(poly[i][0] * poly[i - 1][1] - poly[i - 1][0] * poly[i][1] for i in range(len(poly)))) / 2


def _meet(a, b, c, d):
    """Where the line a→b meets the line c→d, or None when they are parallel."""
    d1 = (b[0] - a[0], b[1] - a[1])
    d2 = (d[0] - c[0], d[1] - c[1])
    den = d1[0] * d2[1] - d1[1] * d2[0]
    if abs(den) < 1e-9:
        return None
    t = ((c[0] - a[0]) * d2[1] - (c[1] - a[1]) * d2[0]) / den
    return (a[0] + d1[0] * t, a[1] + d1[1] * t)


def _reduce(poly, corners):
    """Fewer corners without cutting anything off: an edge goes, and its neighbours grow until they meet.

    Each step takes the edge whose removal adds the least area, so the polygon stays close to the picture.
    """
    poly = list(poly)
    while len(poly) > corners:
        best = None
        n = len(poly)
        for i in range(n):
            a, b, c, d = poly[i - 1], poly[i], poly[(i + 1) % n], poly[(i + 2) % n]
            p = _meet(a, b, d, c)
            # The neighbours must meet beyond the edge, or the polygon would open.
            if p is None or _cross(b, c, p) > 0:
                continue
            grown = _area([b, p, c])
            if best is None or grown < best[0]:
                best = (grown, i, p)
        if best is None:
            break
        _, i, p = best
        poly[i] = p
        del poly[(i + 1) % n]
    return poly


def _clip(poly, w, h):
    """The part of a convex polygon inside the rectangle 0..w x 0..h."""
    def cut(points, inside, meet):
        out = []
        for i, p in enumerate(points):
            q = points[i - 1]
            if inside(p):
                if not inside(q):
                    out.append(meet(q, p))
                out.append(p)
            elif inside(q):
                out.append(meet(q, p))
        return out

    def at_x(x0):
        return lambda q, p: (x0, q[1] + (p[1] - q[1]) * (x0 - q[0]) / (p[0] - q[0]))

    def at_y(y0):
        return lambda q, p: (q[0] + (p[0] - q[0]) * (y0 - q[1]) / (p[1] - q[1]), y0)

    for inside, meet in ((lambda p: p[0] >= 0, at_x(0)), (lambda p: p[0] <= w, at_x(w)),
                         (lambda p: p[1] >= 0, at_y(0)), (lambda p: p[1] <= h, at_y(h))):
        poly = cut(poly, inside, meet)
        if not poly:
            break
    return poly


def outline(alpha):
    """The outline of the drawn pixels of an alpha channel (a 2D array), in pixels from its top left;
    None when it saves too little to be worth a polygon."""
    rows = np.nonzero(alpha.max(axis=1))[0]
    if rows.size == 0:
        return None
    points = []
    for y in rows:
        xs = np.nonzero(alpha[y])[0]
        points += [(int(xs[0]), int(y)), (int(xs[-1]) + 1, int(y)), (int(xs[0]), int(y) + 1),
                   (int(xs[-1]) + 1, int(y) + 1)]
    poly = _reduce(_convex_hull(points), MAX_CORNERS)
    h, w = alpha.shape
    # Keep the outline on the picture; give up when it is nearly the whole rectangle.
    poly = [(round(x, 1), round(y, 1)) for x, y in _clip(poly, w, h)]
    if len(poly) < 3 or _area(poly) > 0.85 * w * h or not _covers(poly, alpha):
        return None
    return [list(p) for p in poly]


def _covers(poly, alpha):
    """Whether every drawn pixel lies inside the polygon (pixel centres; the outline is a little larger)."""
    from PIL import Image, ImageDraw

    h, w = alpha.shape
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).polygon([tuple(p) for p in poly], fill=255, outline=255)
    inside = np.asarray(mask) > 0
    return not alpha[~inside].any()
