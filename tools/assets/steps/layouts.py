"""Layouts: assets/layouts/NAME.csb goes to NAME.csb in the output, checked on the way.

The game reads the text itself (engine/layout); this step only places the files, after a quick look
for unclosed blocks and strings, so that such a slip stops the build at its line.
"""

import re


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
    ctx.place("layouts", "*.csb", check=check, what="layout")
