#!/usr/bin/env python3
"""Fails when one of the libraries' sources does not compile on its own.

Usage: check_sources_alone.py <compiler> <src folder> <cache folder>
                              <list file> <flags file> [<list file> <flags file>]...

The libraries build in unity batches, so a source can lean on what an
earlier source of its batch included. Each source named in a list file
(one path a line, absolute or relative to the src folder; a library's
sources as CMake lists them, of which the .cpp files under the src folder
count) is compiled for its syntax alone, with the flags of its library (a
response file of -I and -D options), in the way check_headers_alone.py
compiles a header: in parallel (TESSALINE_CHECK_JOBS), again only when it,
a file it reached or the flags changed since it last passed, and after a
precompiled chart header when the compiler is clang and the source reaches
the chart header. No object is made: what a source needs to compile alone
is known once the compiler has read it.
"""
import os
import sys

# The checks leave nothing in the source folder.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_headers_alone as alone  # noqa: E402


def listed_sources(list_path, src):
    names = []
    with open(list_path, encoding="utf-8") as f:
        for line in f:
            path = line.strip()
            if not path.endswith(".cpp"):
                continue
            path = os.path.normpath(os.path.join(src, path))
            name = os.path.relpath(path, src)
            if not name.startswith(".."):
                names.append(name)
    return sorted(set(names))


def main(argv):
    if len(argv) < 5 or (len(argv) - 3) % 2:
        print(__doc__)
        return 2
    compiler, src, cache = argv[:3]
    groups = [(argv[i], argv[i + 1]) for i in range(3, len(argv), 2)]
    os.makedirs(cache, exist_ok=True)
    clang = "clang" in os.path.basename(compiler)
    headers = alone.headers(src)
    todo = []
    total = 0
    for list_path, flags in groups:
        names = listed_sources(list_path, src)
        total += len(names)
        # Each library's sources keep their passes apart: the flags differ.
        group_cache = os.path.join(cache, os.path.splitext(os.path.basename(list_path))[0])
        os.makedirs(group_cache, exist_ok=True)
        left = [n for n in names
                if not alone.still_passes(alone.depfile_of(group_cache, n), flags)]
        reaching = alone.reaching_chart(src, headers + left) if clang else set()
        todo += [(n, flags, group_cache, n in reaching) for n in left]
    failed, after_pch = alone.check_all(compiler, src, todo, "source")
    if failed:
        print("%d of %d sources do not compile alone" % (len(failed), total))
        return 1
    print("sources alone: all %d compile (%d compiled now, %d of them after the precompiled "
          "chart header)" % (total, len(todo), after_pch))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
