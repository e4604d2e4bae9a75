"""Layouts: assets/layouts/NAME.csb goes to NAME.csb in the output, checked on the way.

The game reads the text itself (engine/layout); this step only places the files, after a quick look
for unclosed blocks and strings, so that such a slip stops the build at its line.
"""

import json
import os
import re
import shutil


PLACEHOLDER = re.compile(r"\{[A-Za-z]+\}")  # a repeat's counter, as in row_{i}


def check(path):
    """The first unclosed string or block, as 'file:line: why', or None."""
    opened = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        i, quoted = 0, False
        while i < len(line):
            c = line[i]
            if quoted:
                if c == "\\":
                    i += 1
                elif c == '"':
                    quoted = False
            elif c == '"':
                quoted = True
            elif line.startswith("//", i):
                break
            elif c == "{" and (m := PLACEHOLDER.match(line, i)):
                i = m.end() - 1
            elif c == "{":
                opened.append(number)
            elif c == "}":
                if not opened:
                    return f"{path}:{number}: '}}' without '{{'"
                opened.pop()
            i += 1
        if quoted:
            return f"{path}:{number}: a string is not closed"
    if opened:
        return f"{path}:{opened[-1]}: a block is not closed"
    return None


def build(ctx):
    root = ctx.source / "layouts"
    sources = sorted(root.rglob("*.csb")) if root.exists() else []
    manifest = ctx.output / ".cache" / "layouts.json"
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
            raise SystemExit(f"assets: layout {trouble}")
        target.parent.mkdir(parents=True, exist_ok=True)
        temp = target.with_name(f".{target.name}.{os.getpid()}.tmp")
        shutil.copyfile(source, temp)
        os.replace(temp, target)
    for gone in before - set(names):
        (ctx.output / gone).unlink(missing_ok=True)
    manifest.parent.mkdir(parents=True, exist_ok=True)
    manifest.write_text(json.dumps(names))
