"""Turns drawings into pixels."""

import io
import subprocess

from PIL import Image

from art.draw import document


def render_svg(svg, density=1):
    """A whole SVG document as an RGBA image, `density` pixels for each unit."""
    png = subprocess.run(["rsvg-convert", "--zoom", f"{density:g}"], input=svg.encode(), stdout=subprocess.PIPE,
                         check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def render(drawing, box, density=1):
    """The `box` of a drawing as an RGBA image."""
    return render_svg(document(drawing, box), density)
