#!/usr/bin/python3
"""Texts: turns the language sources under assets/texts/ into the dictionaries the game loads.

Each language has one source, assets/texts/<code>.txt, of `key = text` lines (format in assets/texts/en.txt);
the build writes merge/texts/<code>.xml:

    <Dictionaries>
      <Dictionary>
        <Entry Key="Shop" Value="Boutique"/>
        ...

Before writing, every language is checked against English: the same keys, no key twice, no empty text, and
the same placeholders (%d, %s, %@, {0} ...) in each translation as in the English text. A failed check stops
the build and names the key.

Run by hand:
    tools/assets/steps/texts.py check     check the sources and print the counts
"""

import re
import sys
from collections import Counter
from pathlib import Path

LANGUAGES = ["en", "jp", "de", "fr", "cn", "ko", "es"]  # the order the language dialog lists them in
MASTER = "en"
SEPARATOR = " = "

# printf conversions (with flags, width, precision and positional forms), %@ and {0}-style slots.
PLACEHOLDER = re.compile(r"%(?:\d+\$)?[-+ #0]*\d*(?:\.\d+)?(?:hh|h|ll|l|z)?[diouxXeEfgGcsp@%]|\{\d+\}")


class TextError(Exception):
    pass


def unescape(text, where):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "\\":
            nxt = text[i + 1] if i + 1 < len(text) else ""
            if nxt == "n":
                out.append("\n")
            elif nxt == "\\":
                out.append("\\")
            else:
                raise TextError(f"{where}: unknown escape \\{nxt}")
            i += 2
            continue
        out.append(c)
        i += 1
    return "".join(out)


def parse(path):
    """The entries of one source in file order: [(key, text, line number)]."""
    entries = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        where = f"{path.name}:{number}"
        if SEPARATOR not in line:
            raise TextError(f"{where}: expected 'key = text'")
        key, text = line.split(SEPARATOR, 1)
        entries.append((key, unescape(text.strip(), where), number))
    return entries


def placeholders(text):
    """The placeholders of a text as a sorted list; "%2$d" counts as "%d", so a translation may reorder them."""
    return sorted(re.sub(r"^%\d+\$", "%", p) for p in PLACEHOLDER.findall(text))


def check(tables):
    """Raises TextError on the first language that differs from the master; returns the key count."""
    problems = []
    for code, entries in tables.items():
        for key, count in Counter(k for k, _, _ in entries).items():
            if count > 1:
                problems.append(f"{code}: key {key!r} appears {count} times")
        for key, text, number in entries:
            if not key:
                problems.append(f"{code}.txt:{number}: empty key")
            if not text:
                problems.append(f"{code}.txt:{number}: {key!r} has no text")
    master = {k: t for k, t, _ in tables[MASTER]}
    for code, entries in tables.items():
        if code == MASTER:
            continue
        texts = {k: t for k, t, _ in entries}
        for key in master.keys() - texts.keys():
            problems.append(f"{code}: missing {key!r}")
        for key in texts.keys() - master.keys():
            problems.append(f"{code}: {key!r} is not an English key")
        for key in master.keys() & texts.keys():
            want, got = placeholders(master[key]), placeholders(texts[key])
            if want != got:
                problems.append(f"{code}: {key!r} has placeholders {got}, English has {want}")
    if problems:
        raise TextError("\n".join(problems))
    return len(master)


def escape(text):
    """An XML attribute value: quotes, ampersands, angle brackets and line breaks as references."""
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")
            .replace("\n", "&#10;").replace("\r", "&#13;").replace("\t", "&#9;"))


def to_xml(entries):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<Dictionaries>", "  <Dictionary>"]
    lines += [f'    <Entry Key="{escape(k)}" Value="{escape(t)}"/>' for k, t, _ in entries]
    lines += ["  </Dictionary>", "</Dictionaries>", ""]
    return "\n".join(lines)


def load(source):
    folder = Path(source) / "texts"
    tables = {}
    for code in LANGUAGES:
        path = folder / f"{code}.txt"
        if not path.exists():
            raise TextError(f"{path} is missing")
        tables[code] = parse(path)
    return tables


def report(tables, count):
    placeheld = sum(1 for _, t, _ in tables[MASTER] if PLACEHOLDER.search(t))
    print(f"assets: texts: {count} keys ({placeheld} with placeholders) in {len(tables)} languages: "
          + ", ".join(f"{code} {len(entries)}" for code, entries in tables.items()))


def build(ctx):
    inputs = [ctx.source / "texts" / f"{code}.txt" for code in LANGUAGES]
    outputs = [ctx.output / "merge" / "texts" / f"{code}.xml" for code in LANGUAGES]
    if not ctx.stale(outputs, inputs):
        return
    try:
        tables = load(ctx.source)
        count = check(tables)
    except TextError as error:
        raise SystemExit(f"assets: texts:\n{error}")
    report(tables, count)
    outputs[0].parent.mkdir(parents=True, exist_ok=True)
    for code, target in zip(LANGUAGES, outputs):
        temporary = target.with_suffix(".xml.tmp")
        temporary.write_text(to_xml(tables[code]), encoding="utf-8")
        temporary.replace(target)


def main(argv):
    if argv[1:] != ["check"]:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    source = Path(__file__).resolve().parents[3] / "assets"
    try:
        tables = load(source)
        report(tables, check(tables))
    except TextError as error:
        print(error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
