#!/usr/bin/python3
"""Builds the game's assets from their sources into one folder, doing only what changed.

    tools/assets/build.py --source assets --output build/release/assets [--jobs N] [--only STEP]

Each module in tools/assets/steps/ is one step (pictures and sheets, fonts, layouts, sounds, texts,
maps, skeletons) and has `build(ctx)`. Steps run one after another; a step runs its own work in
parallel through `ctx.pool` and skips outputs that are newer than their inputs (`ctx.stale`).
"""

import argparse
import importlib
import json
import os
import pkgutil
import shutil
import sys
import time
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "assets"))


@dataclass
class Context:
    source: Path  # the assets/ folder of the sources
    output: Path  # the built asset root that the game reads
    pool: ThreadPoolExecutor
    step_file: Path = Path(__file__).resolve()  # the running step's module: changing it rebuilds its outputs

    def stale(self, outputs, inputs):
        """True when an output is missing or older than an input (or than the tool itself)."""
        outputs, inputs = list(map(Path, outputs)), list(map(Path, inputs))
        if not all(o.exists() for o in outputs):
            return True
        tools = [Path(__file__).resolve(), self.step_file]
        newest = max(p.stat().st_mtime for p in inputs + tools if p.exists())
        return min(o.stat().st_mtime for o in outputs) < newest

    def place(self, folder, pattern="*", check=None, what="file"):
        """Copies assets/FOLDER/NAME to NAME in the output where it is stale, each file checked first.

        check(path) gives why a file can't be used, or None; a reason stops the build. Outputs whose source
        has gone since the last build are removed (a manifest in .cache remembers them).
        """
        root = self.source / folder
        sources = sorted(p for p in root.rglob(pattern) if p.is_file()) if root.exists() else []
        manifest = self.output / ".cache" / f"{folder}.json"
        before = set(json.loads(manifest.read_text())) if manifest.exists() else set()
        names = []
        for source in sources:
            name = source.relative_to(root).as_posix()
            names.append(name)
            target = self.output / name
            if not self.stale([target], [source]):
                continue
            trouble = check(source) if check else None
            if trouble:
                raise SystemExit(f"assets: {what} {trouble}")
            target.parent.mkdir(parents=True, exist_ok=True)
            temp = target.with_name(f".{target.name}.{os.getpid()}.tmp")
            shutil.copyfile(source, temp)
            os.replace(temp, target)
        for gone in before - set(names):
            (self.output / gone).unlink(missing_ok=True)
        manifest.parent.mkdir(parents=True, exist_ok=True)
        manifest.write_text(json.dumps(names))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--source", required=True, type=Path)
    parser.add_argument("--output", required=True, type=Path)
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 2))
    parser.add_argument("--only", default="")
    args = parser.parse_args()
    args.output.mkdir(parents=True, exist_ok=True)
    import steps
    names = sorted(m.name for m in pkgutil.iter_modules(steps.__path__))
    with ThreadPoolExecutor(args.jobs) as pool:
        ctx = Context(args.source.resolve(), args.output.resolve(), pool)
        for name in names:
            if args.only and name != args.only:
                continue
            start = time.monotonic()
            step = importlib.import_module(f"steps.{name}")
            ctx.step_file = Path(step.__file__).resolve()
            step.build(ctx)
            took = time.monotonic() - start
            if took > 1:
                print(f"assets: {name} took {took:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
