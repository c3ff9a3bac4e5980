#!/usr/bin/env python3
"""Fails when a source of tessaline_core reaches a widget or chart header.

Usage: check_core_wall.py <file listing the core sources> <src folder>

Every core source is followed through the headers it includes with quotes
(our own headers under src/); an include of qcustomplot.h, a QtWidgets,
QtPrintSupport or QtNetwork header, or of one of our headers that does, is
reported with the chain that leads to it.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)

# Module-qualified includes of the widget, print and network modules; their
# bare class headers (<QWidget>, <QDialog>, ...) are read off the Qt folders.
WIDGET_MODULES = ("QtWidgets/", "QtPrintSupport/", "QtNetwork/")


def qt_module_headers():
    """The bare class names of QtWidgets, QtPrintSupport and QtNetwork."""
    names = set()
    for base in ("/usr/include/x86_64-linux-gnu/qt5", "/usr/include/qt5",
                 "/usr/include/aarch64-linux-gnu/qt5"):
        for module in ("QtWidgets", "QtPrintSupport", "QtNetwork"):
            folder = os.path.join(base, module)
            if os.path.isdir(folder):
                names.update(n for n in os.listdir(folder) if not n.endswith(".h"))
                names.add(module)
    return names


def forbidden(target, bracket, banned_names):
    if os.path.basename(target).lower() == "qcustomplot.h":
        return True
    if bracket == "<":
        if target.startswith(WIDGET_MODULES) or target in banned_names:
            return True
    return False


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    listing, src = sys.argv[1], os.path.abspath(sys.argv[2])
    with open(listing, encoding="utf-8") as f:
        sources = [line.strip() for line in f if line.strip()]
    banned_names = qt_module_headers()
    reaches = {}  # header path -> chain to a forbidden include, or None

    def scan(path, stack):
        if path in reaches:
            return reaches[path]
        reaches[path] = None  # guards include cycles
        try:
            text = open(path, encoding="utf-8", errors="replace").read()
        except OSError:
            return None
        for bracket, target in INCLUDE.findall(text):
            if forbidden(target, bracket, banned_names):
                reaches[path] = [path, target]
                return reaches[path]
            if bracket == '"':
                for base in (os.path.dirname(path), src):
                    candidate = os.path.normpath(os.path.join(base, target))
                    if os.path.isfile(candidate):
                        chain = scan(candidate, stack + [path])
                        if chain:
                            reaches[path] = [path] + chain
                            return reaches[path]
                        break
        return None

    failures = 0
    for source in sources:
        if not source.endswith((".cpp", ".h")):
            continue
        header = os.path.splitext(source)[0] + ".h"
        for path in (source, header):
            if os.path.isfile(path):
                chain = scan(path, [])
                if chain:
                    failures += 1
                    print("core source reaches a widget or chart header: "
                          + " -> ".join(os.path.relpath(c, src) if os.path.isabs(c) else c
                                        for c in chain))
    if failures:
        return 1
    print("core wall: %d sources checked, none reaches a widget or chart header" % len(sources))
    return 0


if __name__ == "__main__":
    sys.exit(main())
