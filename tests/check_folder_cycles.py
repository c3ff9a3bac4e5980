#!/usr/bin/env python3
"""Fails when the given source folders include each other in a cycle.

Usage: check_folder_cycles.py <src folder> <folder> <folder> ...

Folder A depends on folder B when a file in A has a line
#include "B/...". Only the named folders count; a cycle among them is
printed with one include line that makes each of its steps.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/([^"]+)"', re.M)


def edges(src, folders):
    found = {}
    for folder in folders:
        top = os.path.join(src, folder)
        for here, _, names in os.walk(top):
            for name in sorted(names):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(here, name)
                with open(path, errors="replace") as f:
                    for target, rest in INCLUDE.findall(f.read()):
                        if target != folder and target in folders:
                            rel = os.path.relpath(path, src).replace(os.sep, "/")
                            found.setdefault((folder, target),
                                             rel + " includes " + target + "/" + rest)
    return found


def cycles(folders, found):
    graph = {f: sorted(t for (s, t) in found if s == f) for f in folders}
    result = []
    # Every elementary cycle, started at its smallest folder.
    def walk(start, node, path):
        for nxt in graph[node]:
            if nxt == start:
                result.append(path + [start])
            elif nxt not in path and nxt > start:
                walk(start, nxt, path + [nxt])
    for start in sorted(folders):
        walk(start, start, [start])
    return result


def main(src, folders):
    found = edges(src, folders)
    bad = cycles(folders, found)
    for cycle in bad:
        print("include cycle: " + " -> ".join(cycle))
        for a, b in zip(cycle, cycle[1:]):
            print("  " + found[(a, b)])
    print("%d folder dependencies among %s, %d cycles"
          % (len(found), ", ".join(folders), len(bad)))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))
