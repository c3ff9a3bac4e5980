#!/usr/bin/env python3
"""Fails when an analysis or marker window reaches for the main window.

Usage: check_window_host.py <src folder>

A window is a header that includes analysis/analyzewindow.h (or one of the
window headers that do), together with the source file of the same name.
Neither may include app/vorlixworkbench.h: the windows get the main window
through AnalysisHost only.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
HUB = "app/vorlixworkbench.h"


def main(src):
    includes = {}
    for folder, _, names in os.walk(src):
        for name in names:
            if name.endswith((".h", ".cpp")):
                path = os.path.relpath(os.path.join(folder, name), src)
                with open(os.path.join(folder, name), errors="replace") as f:
                    includes[path] = INCLUDE.findall(f.read())
    windows = {"analysis/analyzewindow.h"}
    grown = True
    while grown:
        grown = False
        for path, targets in includes.items():
            if path.endswith(".h") and path not in windows and windows & set(targets):
                windows.add(path)
                grown = True
    files = set(windows) | {w[:-2] + ".cpp" for w in windows}
    bad = sorted(f for f in files if HUB in includes.get(f, []))
    for f in bad:
        print("window file includes the main window's header: " + f)
    print("%d window files checked" % len(files & set(includes)))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
