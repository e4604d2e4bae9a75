"""Shaders: assets/shaders/NAME goes to NAME in the output (GLSL ES 2.0 fragment sources the game compiles)."""

import json
import os
import shutil


def build(ctx):
    root = ctx.source / "shaders"
    sources = sorted(p for p in root.rglob("*") if p.is_file()) if root.exists() else []
    manifest = ctx.output / ".cache" / "shaders.json"
    before = set(json.loads(manifest.read_text())) if manifest.exists() else set()
    names = []
    for source in sources:
        name = source.relative_to(root).as_posix()
        names.append(name)
        target = ctx.output / name
        if not ctx.stale([target], [source]):
            continue
        target.parent.mkdir(parents=True, exist_ok=True)
        temp = target.with_name(f".{target.name}.{os.getpid()}.tmp")
        shutil.copyfile(source, temp)
        os.replace(temp, target)
    for gone in before - set(names):
        (ctx.output / gone).unlink(missing_ok=True)
    manifest.parent.mkdir(parents=True, exist_ok=True)
    manifest.write_text(json.dumps(names))
