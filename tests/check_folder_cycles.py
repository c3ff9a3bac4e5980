#!/usr/bin/env python3
"""Fails when the given source folders include each other in a cycle.

Usage: check_folder_cycles.py [--except <list file>] <src folder> <folder> ...

Folder A depends on folder B when a file in A has a line
#include "B/...". Only the named folders count (a folder "*" stands for
every folder of the source folder but app); a cycle among them is printed
with one include line that makes each of its steps.

The list file names, one "A -> B" a line (blank lines and lines starting
with "#" aside), the dependencies that still run back up and are left out
of the search; with them left out no cycle may remain. It may only shrink:
a listed dependency that no longer exists fails too, so that the list stays
exact. A file of a named folder that includes app/ (the composition root,
above every folder) is such a dependency "A -> app" and must be listed.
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


def read_exceptions(path):
    pairs = set()
    with open(path) as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            a, _, b = line.partition("->")
            pairs.add((a.strip(), b.strip()))
    return pairs


def main(src, folders, exceptions_path=None):
    if folders == ["*"]:
        folders = sorted(d for d in os.listdir(src)
                         if os.path.isdir(os.path.join(src, d)) and d != "app")
    found = edges(src, folders + ["app"] if exceptions_path else folders)
    failed = 0
    if exceptions_path:
        listed = read_exceptions(exceptions_path)
        up = {pair for pair in found if pair[0] != "app" and pair[1] == "app"}
        for pair in sorted(up - listed):
            print("depends on app/, not listed: %s -> %s\n  %s" % (pair[0], pair[1], found[pair]))
            failed += 1
        for pair in sorted(listed - set(found)):
            print("listed but no longer a dependency (remove it): %s -> %s" % pair)
            failed += 1
        found = {pair: why for pair, why in found.items()
                 if pair not in listed and "app" not in pair}
    bad = cycles(folders, found)
    for cycle in bad:
        print("include cycle: " + " -> ".join(cycle))
        for a, b in zip(cycle, cycle[1:]):
            print("  " + found[(a, b)])
    print("%d folder dependencies among %s, %d cycles"
          % (len(found), ", ".join(folders), len(bad)))
    return 1 if bad or failed else 0


if __name__ == "__main__":
    args = sys.argv[1:]
    listed = None
    if args[:1] == ["--except"]:
        listed = args[1]
        args = args[2:]
    sys.exit(main(args[0], args[1:], listed))
