#!/usr/bin/env python3
"""Every number a page shows is made text by the framework's number texts
(fw/number_text.h, fw/shown_number.h): this check fails on a program,
catalog, drawing, graph or framework source that makes one another way
(printf-style formatting, string streams, std::format, std::to_string,
std::to_chars), puts its own zero before a number text ("0" + text) or
shows a value rounded to its decimals without the display rule
(NumText(Pround(x, n)) rather than fw::ShownNumber(x, n)).

Usage: check_number_texts.py ROOT [ALLOW_LIST] [--expect REPORT]
With --expect the report must be REPORT's text exactly (the check's own
test on a fixture of faults).
ALLOW_LIST lines: PATH | TEXT | REASON (PATH a shell pattern relative to
ROOT, TEXT a piece of the offending line, REASON required); an entry that
matches nothing fails the check too, so the list only shrinks.
"""
import fnmatch
import pathlib
import re
import sys

SOURCE_ROOTS = ("calculators", "Data_Table", "catalogs", "drawing", "graphs", "framework")
# Test code, test support and the scripts that generated catalog rows show nothing.
SKIPPED_PARTS = {"tests", "testing", "tools"}
# Where the number texts themselves are made.
OWNERS = {
    "framework/src/number_text.cpp",
    "framework/include/fw/number_text.h",
    "framework/src/shown_number.cpp",
}
FAULTS = [
    (re.compile(r"\b(?:std::)?v?s?n?printf\s*\("), "printf-style formatting"),
    (re.compile(r"\b(?:std::)?(?:o|w)?stringstream\b"), "string stream"),
    (re.compile(r"\bstd::format\b|\bfmt::"), "std::format"),
    (re.compile(r"\bstd::to_string\s*\("), "std::to_string"),
    (re.compile(r"\bto_chars\s*\("), "std::to_chars"),
    (re.compile(r"\"\s*-?0\"\s*\+"), "own zero before a number text"),
    (re.compile(r"NumText\w*\(\s*(?:fw::)?Pround\("), "value rounded to its decimals by hand (fw::ShownNumber)"),
]


def code_of(line, in_block):
    """The line without comments (string contents kept); whether a block
    comment is still open at its end."""
    out, i, in_string = [], 0, False
    while i < len(line):
        if in_block:
            end = line.find("*/", i)
            if end < 0:
                return "".join(out), True
            i, in_block = end + 2, False
            continue
        c = line[i]
        if in_string:
            out.append(c)
            if c == "\\" and i + 1 < len(line):
                out.append(line[i + 1])
                i += 1
            elif c == '"':
                in_string = False
        elif c == '"':
            in_string = True
            out.append(c)
        elif line.startswith("//", i):
            break
        elif line.startswith("/*", i):
            in_block = True
            i += 1
        else:
            out.append(c)
        i += 1
    return "".join(out), in_block


def read_allow_list(path):
    entries = []
    if path is None:
        return entries
    for n, raw in enumerate(pathlib.Path(path).read_text(encoding="utf-8").splitlines(), 1):
        if not raw.strip() or raw.lstrip().startswith("#"):
            continue
        parts = [p.strip() for p in raw.split("|")]
        if len(parts) != 3 or not all(parts):
            sys.exit(f"{path}:{n}: want PATH | TEXT | REASON")
        entries.append({"path": parts[0], "text": parts[1], "line": n, "used": False})
    return entries


def findings(root):
    for top in SOURCE_ROOTS:
        for path in sorted((root / top).rglob("*")):
            if path.suffix not in (".cpp", ".h") or not path.is_file():
                continue
            rel = path.relative_to(root).as_posix()
            if SKIPPED_PARTS & set(path.relative_to(root).parts[:-1]) or rel in OWNERS:
                continue
            in_block = False
            for n, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
                code, in_block = code_of(line, in_block)
                for pattern, fault in FAULTS:
                    if pattern.search(code):
                        yield rel, n, line.strip(), fault


def main():
    args = sys.argv[1:]
    expected = None
    if len(args) >= 2 and args[-2] == "--expect":
        expected = pathlib.Path(args[-1]).read_text(encoding="utf-8")
        args = args[:-2]
    if len(args) not in (1, 2):
        sys.exit(__doc__)
    root = pathlib.Path(args[0])
    allow = read_allow_list(args[1] if len(args) == 2 else None)
    lines = []
    for rel, n, line, fault in findings(root):
        entry = next((e for e in allow if fnmatch.fnmatch(rel, e["path"]) and e["text"] in line), None)
        if entry:
            entry["used"] = True
            continue
        lines.append(f"{rel}:{n}: {fault}: {line}")
    for e in allow:
        if not e["used"]:
            lines.append(f"allow-list line {e['line']} matches nothing: {e['path']} | {e['text']}")
    lines.append(f"{len(lines)} findings")
    report = "\n".join(lines) + "\n"
    print(report, end="")
    if expected is not None:
        if report != expected:
            print("--- expected:\n" + expected, end="")
            return 1
        return 0
    return 1 if len(lines) > 1 else 0


if __name__ == "__main__":
    sys.exit(main())
