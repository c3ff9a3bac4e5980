#!/usr/bin/env python3
"""Fails when a file outside src/app includes the main window's header
without being listed, or is listed without including it.

Usage: check_hub_includes.py <source root> <list file>

The list names, one path a line relative to the source root (blank lines
and lines starting with "#" aside), the files outside src/app that still
include app/vorlixworkbench.h. It may only shrink: a file that starts to
include the header fails, and so does a listed file that no longer does,
so that the list stays exact and a later file cannot take its place.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"app/vorlixworkbench\.h"', re.M)


def including_files(root):
    src = os.path.join(root, "src")
    found = set()
    for folder, _, names in os.walk(src):
        for name in names:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
            if path.startswith("src/app/"):
                continue
            with open(os.path.join(folder, name), errors="replace") as f:
                if INCLUDE.search(f.read()):
                    found.add(path)
    return found


def listed_files(list_path):
    with open(list_path) as f:
        lines = [line.strip() for line in f]
    return [line for line in lines if line and not line.startswith("#")]


def main(root, list_path):
    listed = listed_files(list_path)
    including = including_files(root)
    failures = []
    for path in sorted(including - set(listed)):
        failures.append("includes the main window's header and is not listed: " + path)
    for path in sorted(set(listed) - including):
        failures.append("listed but no longer includes the main window's header "
                        "(take it off the list): " + path)
    seen = set()
    for path in listed:
        if path in seen:
            failures.append("listed twice: " + path)
        seen.add(path)
    for line in failures:
        print(line)
    print("%d files outside src/app include the main window's header, %d listed"
          % (len(including), len(set(listed))))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
