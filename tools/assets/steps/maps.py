"""Board layouts: assets/maps/N.map is checked and packed into merge/map/N.txt by tools/map/pack.py.

A map that fails its checks, or whose supply falls short, stops the build with the packer's reasons. The
packed files are also kept beside their sources (assets/maps/N.txt); the step says when one of them no
longer matches its source.
"""

import subprocess
import sys
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "map"


def build(ctx):
    tools = sorted(TOOL.glob("*.py"))
    for source in sorted((ctx.source / "maps").glob("*.map")):
        target = ctx.output / "merge" / "map" / f"{source.stem}.txt"
        if not ctx.stale([target], [source] + tools):
            continue
        run = subprocess.run([sys.executable, str(TOOL / "pack.py"), str(source), "-o", str(target), "--quiet"],
                             capture_output=True, text=True)
        if run.returncode != 0:
            raise SystemExit(f"assets: map {source.name} does not pack:\n{run.stdout}{run.stderr}")
        kept = source.with_suffix(".txt")
        if not kept.exists() or kept.read_text() != target.read_text():
            print(f"assets: {kept} differs from its source; refresh it with tools/map/pack.py {source} -o {kept}")
