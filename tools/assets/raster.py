"""Turns drawings into pixels."""

import io
import subprocess

from PIL import Image

from art.draw import document


def render(drawing, box, density=1):
    """The `box` of a drawing as an RGBA image."""
    png = subprocess.run(["rsvg-convert", "--zoom", str(density)], input=document(drawing, box).encode(),
                         stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")
