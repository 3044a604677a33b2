#!/usr/bin/env python3
"""Types numbers beyond single precision into every box of every program.

For each program (a folder holding main.cpp and NAME.replay, its executable
in BIN/NAME) a replay is written: the program's own replay up to the saved
page that shows the most text boxes, then each value of VALUES typed into
every text box that page showed, its calculate buttons clicked and the page
saved. The test fails when any dump of any program holds an overflowed
number (1.#INF, #IND, INF, NaN), when a program ends with an error or a
sanitizer report, or when a program has no executable. One process per
program, the programs run side by side.
"""
import argparse
import concurrent.futures
import os
import re
import subprocess
import sys

VALUES = ["1e50", "-1e50", "3.5e38", "1e39", "1e-45", "1e-50"]
# Buttons that run a window's calculation, selection, graph or drawing.
CALCULATE = ["cmdCalc", "cmdSentei", "cmdGraph", "cmdDraw"]
# The focus sink every window has: no value box.
NOT_A_VALUE_BOX = {"txtEsc"}
ERASE = "{BS}" * 16
# Seconds a program may take for its script; replays never wait in real time.
TIMEOUT = 600
OVERFLOW = re.compile(r"#INF|#IND|\bINF\b|\bInf\b|\binf\b|\bNaN\b|\bnan\b|\bNAN\b")
SANITIZER = re.compile(r"ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:")


def programs(source):
    found = []
    for top in ("calculators", "Data_Table"):
        for root, dirs, files in os.walk(os.path.join(source, top)):
            name = os.path.basename(root)
            if "main.cpp" in files and name + ".replay" in files:
                found.append((name, root))
            dirs[:] = [d for d in dirs if d not in ("golden", "golden-limits", "tests")]
    return sorted(found)


def saved_page(dump):
    """The page a dump shows, its text boxes and the buttons on it."""
    page, boxes, buttons = None, [], set()
    for line in dump.splitlines():
        m = re.match(r"page (\S+) loaded", line)
        if m:
            if page is not None:
                break
            page = m.group(1)
            continue
        m = re.match(r"control (TextBox|CommandButton) (\S+)", line)
        if not m or page is None:
            continue
        if m.group(1) == "TextBox":
            if m.group(2) not in NOT_A_VALUE_BOX and " disabled" not in line:
                boxes.append(m.group(2))
        else:
            buttons.add(m.group(2))
    return page, boxes, buttons


def start_of_script(name, folder):
    """The program's replay up to the save of the page with the most text
    boxes (the main window but for windows that only open others), that
    page, its boxes and its calculate buttons."""
    with open(os.path.join(folder, name + ".replay"), encoding="utf-8") as f:
        lines = f.read().splitlines()
    saves = [i for i, l in enumerate(lines) if re.match(r"\s*save(\s|$)", l)]
    golden = os.path.join(folder, "golden")
    dumps = sorted(d for d in os.listdir(golden) if re.match(r"\d+-.*\.txt$", d)) if os.path.isdir(golden) else []
    # The k-th save wrote dump k (the last dump is the final one, after the
    # whole script), unless saves at waits write more.
    numbered = not any(re.match(r"\s*save-waits\s+on", l) for l in lines)
    best = (0, "Form1", [], set())
    for k, dump in enumerate(dumps):
        with open(os.path.join(golden, dump), encoding="utf-8", errors="replace") as f:
            page, boxes, buttons = saved_page(f.read())
        if page is None:
            continue
        cut = saves[k] if numbered and k < len(saves) else 0
        if len(boxes) > len(best[2]):
            best = (cut, page, boxes, buttons)
    cut, page, boxes, buttons = best
    prefix = [l for l in lines[:cut] if not re.match(r"\s*save(\s|$)", l)]
    return prefix, page, boxes, [b for b in CALCULATE if b in buttons]


def script_for(name, folder):
    prefix, page, boxes, buttons = start_of_script(name, folder)
    out = ["# " + name + ": numbers single precision cannot hold, typed into every box"] + prefix
    for value in VALUES:
        for box in boxes:
            out.append("type %s %s %s%s{Enter}" % (page, box, ERASE, value))
        for button in buttons:
            out.append("click %s %s" % (page, button))
        out.append("save %s extreme-%s" % (page, value.replace("-", "minus")))
    return "\n".join(out) + "\n", len(boxes)


def run(name, folder, bin_dir, work):
    program = os.path.join(bin_dir, name)
    if not os.path.exists(program):
        return name, ["no executable " + program], 0
    out = os.path.join(work, name)
    os.makedirs(out, exist_ok=True)
    for f in os.listdir(out):
        os.remove(os.path.join(out, f))
    text, boxes = script_for(name, folder)
    script = os.path.join(work, name + ".replay")
    with open(script, "w", encoding="utf-8") as f:
        f.write(text)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    try:
        p = subprocess.run([program, "--replay", script, "--out", out], capture_output=True, text=True, env=env,
                           errors="replace", timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        return name, ["no end after %d s (replay %s)" % (TIMEOUT, script)], boxes
    faults = []
    if p.returncode != 0:
        faults.append("exit %d: %s" % (p.returncode, (p.stdout + p.stderr).strip()[-2000:]))
    elif SANITIZER.search(p.stderr):
        faults.append("sanitizer: " + p.stderr.strip()[-2000:])
    for dump in sorted(os.listdir(out)):
        if not dump.endswith(".txt"):
            continue
        with open(os.path.join(out, dump), encoding="utf-8", errors="replace") as f:
            for n, line in enumerate(f, 1):
                if OVERFLOW.search(line):
                    faults.append("%s:%d: %s" % (dump, n, line.strip()[:200]))
    return name, faults, boxes


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--source", required=True)
    a.add_argument("--bin", required=True)
    a.add_argument("--work", required=True)
    a.add_argument("--jobs", type=int, default=3)
    a.add_argument("programs", nargs="*")
    args = a.parse_args()
    os.makedirs(args.work, exist_ok=True)
    todo = [(n, f) for n, f in programs(args.source) if not args.programs or n in args.programs]
    if not todo:
        print("no programs found under " + args.source)
        return 1
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for name, faults, boxes in pool.map(lambda t: run(t[0], t[1], args.bin, args.work), todo):
            if faults:
                failed += 1
                print("%s (%d boxes):" % (name, boxes))
                for f in faults[:20]:
                    print("  " + f)
                if len(faults) > 20:
                    print("  ... %d more" % (len(faults) - 20))
    print("%d programs, %d with faults (replays and dumps in %s)" % (len(todo), failed, args.work))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
