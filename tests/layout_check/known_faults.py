#!/usr/bin/env python3
"""Known-faults entries for the open violations of a layout_check report.

    build-asan/bin/layout_check --allow tests/layout_check/allow-list.txt ROOT... \
        | tests/layout_check/known_faults.py [--reason TEXT] > tests/layout_check/known-faults.txt

Reads the report on stdin and prints one entry per distinct open violation
(allowed and already known ones are left out):
    PROGRAM | DUMP | FAULT | ELEMENTS | REASON
The fields are shell patterns, escaped so that they match the violation
exactly, except that places, sizes and dump line numbers outside quoted
texts are wildcarded: a move by 0.01 mm keeps the entry.
"""
import argparse
import re
import sys

# "  PROGRAM DUMP:LINE: FAULT: ELEMENTS" under a "-- FAULT (N)" heading.
VIOLATION = re.compile(r"^  (\S+) (\S+):(\d+): ([a-z-]+): (.*)$")
NUMBER = re.compile(r"-?\d+\.\d\d")
LINE_REF = re.compile(r"\(line \d+\)")
QUOTED = re.compile(r'"(?:[^"\\]|\\.)*"')


def escape(text):
    """The text as a shell pattern matching itself. A bar would end the
    field, so it is matched by '?'."""
    out = re.sub(r"([*?\[\\])", r"\\\1", text)
    return out.replace("|", "?")


def elements_pattern(elements):
    """Quoted texts stay exact; numbers and line references between them
    become '*'."""
    parts = []
    pos = 0
    for m in QUOTED.finditer(elements):
        parts.append(loose(elements[pos:m.start()]))
        parts.append(escape(m.group(0)))
        pos = m.end()
    parts.append(loose(elements[pos:]))
    pattern = "".join(parts)
    return re.sub(r"\*(?:[^\\\"a-zA-Z(]*\*)+", "*", pattern)


def loose(text):
    marked = LINE_REF.sub("\0L", text)
    marked = NUMBER.sub("\0N", marked)
    out = escape(marked)
    return out.replace("\0L", "(line *)").replace("\0N", "*")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--reason", default="open: found by the layout check, being mended")
    args = parser.parse_args()
    seen = set()
    in_open = False
    for raw in sys.stdin:
        line = raw.rstrip("\n")
        if line.startswith("== "):
            in_open = True
            continue
        if line in ("Allowed:", "Known open faults:"):
            in_open = False
            continue
        if not in_open:
            continue
        m = VIOLATION.match(line)
        if not m:
            continue
        program, dump, _, fault, elements = m.groups()
        entry = " | ".join([escape(program), escape(dump), escape(fault), elements_pattern(elements)])
        if entry in seen:
            continue
        seen.add(entry)
        print(entry + " | " + args.reason)
    return 0


if __name__ == "__main__":
    sys.exit(main())
