#!/usr/bin/env python3
"""Fails when an object of tessaline_core depends on a widget or chart header.

Usage:
  check_core_wall.py --ninja <ninja> <build folder> <object folder>
      reads what the compiler reported as each core object's headers
      (ninja -t deps) for the objects under <object folder>, relative to
      the build folder (src/CMakeFiles/tessaline_core.dir);
  check_core_wall.py --compile <compiler> <flags file> <source>
      asks the compiler for the headers of one source compiled with the core
      library's flags (-M; a header it cannot find counts by its name).

The compiler's own list counts every header the preprocessor opened, so an
include through a macro or through any chain of our own headers is seen. A
header of the QtWidgets, QtPrintSupport or QtNetwork module, or qcustomplot.h,
is reported with the object (and, for a unity batch, its sources).
"""
import os
import re
import subprocess
import sys

BANNED_MODULES = ("QtWidgets", "QtPrintSupport", "QtNetwork")


def banned(path):
    parts = os.path.normpath(path).split(os.sep)
    if parts and parts[-1].lower() == "qcustomplot.h":
        return True
    return any(module in parts[:-1] for module in BANNED_MODULES)


def ninja_deps(ninja, build, object_folder):
    """{object: [headers]} for the objects under object_folder."""
    out = subprocess.run([ninja, "-C", build, "-t", "deps"], check=True,
                         stdout=subprocess.PIPE, universal_newlines=True).stdout
    deps, current = {}, None
    for line in out.splitlines():
        if not line.strip():
            current = None
        elif not line.startswith((" ", "\t")):
            target = line.split(":", 1)[0]
            current = target if target.startswith(object_folder) else None
            if current:
                deps[current] = []
        elif current:
            deps[current].append(line.strip())
    return deps


def compiled_deps(compiler, flags, source):
    out = subprocess.run([compiler, "@" + flags, "-std=c++17", "-fPIC", "-M", "-MG", source], check=True,
                         stdout=subprocess.PIPE, universal_newlines=True).stdout
    text = out.replace("\\\n", " ")
    deps = {}
    for rule in re.split(r"\n(?=\S)", text):
        if ":" not in rule:
            continue
        target, rest = rule.split(":", 1)
        deps[target.strip()] = rest.split()
    return deps


def batch_sources(build, obj):
    """The sources of a unity batch object, read off its generated file."""
    unity = os.path.join(build, re.sub(r"\.o$", "", obj))
    try:
        text = open(unity, encoding="utf-8").read()
    except OSError:
        return []
    return re.findall(r'#include\s+"([^"]+)"', text)


def main(argv):
    if len(argv) == 4 and argv[0] == "--ninja":
        ninja, build, folder = argv[1], argv[2], argv[3]
        deps = ninja_deps(ninja, build, folder)
        if not deps:
            print("core wall: no dependency record for the objects under " + folder +
                  " (build the core library first)")
            return 1
    elif len(argv) == 4 and argv[0] == "--compile":
        build = None
        deps = compiled_deps(argv[1], argv[2], argv[3])
    else:
        print(__doc__)
        return 2
    failures = 0
    for obj, headers in sorted(deps.items()):
        reached = [h for h in headers if banned(h)]
        if not reached:
            continue
        failures += 1
        print("core object depends on a widget or chart header: %s -> %s" % (obj, reached[0]))
        for source in batch_sources(build, obj) if build else []:
            print("    batch source: " + source)
    if failures:
        return 1
    print("core wall: %d objects checked, none depends on a widget or chart header" % len(deps))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
