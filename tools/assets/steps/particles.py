"""Particles: assets/particles/NAME goes to NAME in the output, checked on the way.

A particle file is JSON of our own (engine/scene/effects/ParticleSystem.h) under the ".plist" name the game
loads; this step stops the build at a file that is not JSON or lacks `maxParticles`, and places the rest.
"""

import json
import os
import shutil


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
    root = ctx.source / "particles"
    sources = sorted(p for p in root.rglob("*") if p.is_file()) if root.exists() else []
    manifest = ctx.output / ".cache" / "particles.json"
    before = set(json.loads(manifest.read_text())) if manifest.exists() else set()
    names = []
    for source in sources:
        name = source.relative_to(root).as_posix()
        names.append(name)
        target = ctx.output / name
        if not ctx.stale([target], [source]):
            continue
        trouble = check(source)
        if trouble:
            raise SystemExit(f"assets: particle file {trouble}")
        target.parent.mkdir(parents=True, exist_ok=True)
        temp = target.with_name(f".{target.name}.{os.getpid()}.tmp")
        shutil.copyfile(source, temp)
        os.replace(temp, target)
    for gone in before - set(names):
        (ctx.output / gone).unlink(missing_ok=True)
    manifest.parent.mkdir(parents=True, exist_ok=True)
    manifest.write_text(json.dumps(names))
