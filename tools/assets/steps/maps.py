"""Board layouts: assets/maps/N.map is checked and packed into merge/map/N.txt by tools/map/pack.py.

A map that fails its checks, or whose supply falls short, stops the build with the packer's reasons. The
packed files are also kept beside their sources (assets/maps/N.txt); the step says when one of them no
longer matches its source.
"""

import contextlib
import io
import sys
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "map"


def build(ctx):
    sys.path.insert(0, str(TOOL))
    import pack

    tools = sorted(TOOL.glob("*.py"))
    for source in sorted((ctx.source / "maps").glob("*.map")):
        target = ctx.output / "merge" / "map" / f"{source.stem}.txt"
        if not ctx.stale([target], [source] + tools):
            continue
        report = io.StringIO()
        with contextlib.redirect_stdout(report), contextlib.redirect_stderr(report):
            ok = pack.pack(source, target)
        if not ok:
            raise SystemExit(f"assets: map {source.name} does not pack:\n{report.getvalue()}")
        kept = source.with_suffix(".txt")
        if not kept.exists() or kept.read_text() != target.read_text():
            print(f"assets: {kept} differs from its source; refresh it with tools/map/pack.py {source} -o {kept}")
