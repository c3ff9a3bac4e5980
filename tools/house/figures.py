#!/usr/bin/env python3
"""Prints the figures of the house: how much of the main window still lives
outside src/app, how wide its header is, how many host verbs repeat its
member names, and the folder dependencies that run back up.

Usage: tools/house/figures.py [<repo root>] [--hosts]
  --hosts  also prints each host interface's count
"""
import os
import re
import sys

args = [a for a in sys.argv[1:] if not a.startswith("--")]
root = args[0] if args else os.path.join(os.path.dirname(__file__), "..", "..")
src = os.path.join(root, "src")
header_path = os.path.join(src, "app", "vorlixworkbench.h")
header = open(header_path, errors="replace").read()


def sources(folder=src):
    for here, _, names in os.walk(folder):
        for name in sorted(names):
            if name.endswith((".h", ".cpp")):
                path = os.path.join(here, name)
                yield os.path.relpath(path, root).replace(os.sep, "/"), open(path, errors="replace").read()


# Definitions of main-window members in files outside src/app.
DEFINITION = re.compile(r"^[A-Za-z].*\bVorlixWorkbench::~?[A-Za-z_0-9]+\(", re.M)
outside = [(p, len(DEFINITION.findall(t))) for p, t in sources() if p.endswith(".cpp") and not p.startswith("src/app/")]
definitions = sum(n for _, n in outside)
print("main-window member definitions outside src/app: %d in %d files"
      % (definitions, sum(1 for _, n in outside if n)))

includers = [p for p, t in sources() if not p.startswith("src/app/")
             and re.search(r'^\s*#\s*include\s*"app/vorlixworkbench\.h"', t, re.M)]
print("files outside src/app including app/vorlixworkbench.h: %d (%s)" % (len(includers), ", ".join(includers)))
print("lines of src/app/vorlixworkbench.h: %d" % header.count("\n"))

# Host verbs named like a main-window member: every virtual of a class
# whose name ends in Host, against the identifiers the header declares.
members = set(re.findall(r"\b([A-Za-z_][A-Za-z_0-9]*)\s*\(", header))
members -= {"if", "for", "while", "return", "sizeof", "Q_OBJECT", "VorlixWorkbench", "explicit",
            "static_cast", "const_cast", "Q_PROPERTY"}
rows, same_total, all_total = [], 0, 0
for path, text in sources():
    if not path.endswith(".h"):
        continue
    for match in re.finditer(r"\bclass\s+(?:\w+\s+)?(\w*Host)\b[^;{]*\{", text):
        name, i, depth = match.group(1), match.end(), 1
        while i < len(text) and depth:
            depth += {"{": 1, "}": -1}.get(text[i], 0)
            i += 1
        verbs = {v for v in re.findall(r"\bvirtual\b[^;(]*?\b(\w+)\s*\(", text[match.end():i])
                 if v != name and not v.startswith("~")}
        if not verbs:
            continue
        same = sorted(verbs & members)
        same_total += len(same)
        all_total += len(verbs)
        rows.append((len(same), len(verbs), name, path, same))
print("host verbs named like a main-window member: %d of %d" % (same_total, all_total))
if "--hosts" in sys.argv:
    for same, count, name, path, names in sorted(rows, reverse=True):
        print("  %-30s %3d/%-3d %s %s" % (name, same, count, path, " ".join(names)))

exceptions = os.path.join(root, "tests", "folder_cycle_exceptions.txt")
if os.path.exists(exceptions):
    listed = [l for l in open(exceptions) if l.strip() and not l.startswith("#")]
    print("folder dependencies that run back up (listed in tests/folder_cycle_exceptions.txt): %d, "
          "of which on app/: %d" % (len(listed), sum(1 for l in listed if l.strip().endswith("-> app"))))
