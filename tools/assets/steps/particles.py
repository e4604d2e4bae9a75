"""Particles: assets/particles/NAME goes to NAME in the output, checked on the way.

A particle file is JSON of our own (engine/scene/effects/ParticleSystem.h) under the ".plist" name the game
loads; this step stops the build at a file that is not JSON or lacks `maxParticles`, and places the rest.
"""

import json


def check(path):
    """Why the file cannot be a particle file, as 'file: why', or None."""
    try:
        doc = json.loads(path.read_text(encoding="utf-8"))
    except (ValueError, UnicodeDecodeError) as error:
        return f"{path}: {error}"
    if not isinstance(doc, dict) or not isinstance(doc.get("maxParticles"), int) or doc["maxParticles"] < 1:
        return f"{path}: needs maxParticles, a whole number above 0"
    return None


def build(ctx):
    ctx.place("particles", check=check, what="particle file")
