#!/usr/bin/python3
"""Fails when one namespace defines two types of one name: the one-definition rule breaks silently, or
two headers can no longer be included together.

    tools/check_types.py DIR...

Reads the definitions that start a line (`class Name {`, `struct Name : Base {`, `using Name =`) and the namespaces
around them; types in an anonymous namespace are private to their file and are left out.
"""

import re
import sys
from collections import defaultdict
from pathlib import Path

OPEN = re.compile(r"^namespace\s*([\w:]*)\s*\{")
CLOSE = re.compile(r"^\}\s*//\s*namespace")
TYPE = re.compile(r"^(?:(?:class|struct)\s+([A-Z]\w*)(?:\s+final)?\s*(?::(?!:)|\{)|using\s+([A-Z]\w*)\s*=)")


def definitions(path):
    stack = []
    for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
        if m := OPEN.match(line):
            stack.append(m.group(1))
        elif CLOSE.match(line) and stack:
            stack.pop()
        elif (m := TYPE.match(line)) and "" not in stack:
            yield "::".join(stack + [m.group(1) or m.group(2)]), f"{path}:{number}"


def main():
    places = defaultdict(list)
    for root in sys.argv[1:]:
        for path in sorted(Path(root).rglob("*")):
            if path.suffix in (".h", ".cpp"):
                for name, where in definitions(path):
                    places[name].append(where)
    twice = {name: where for name, where in places.items() if len(where) > 1}
    for name, where in sorted(twice.items()):
        print(f"{name} is defined twice: {', '.join(where)}")
    return 1 if twice else 0


if __name__ == "__main__":
    sys.exit(main())
