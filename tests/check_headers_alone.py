#!/usr/bin/env python3
"""Fails when one of our headers or sources does not compile on its own.

Usage: check_headers_alone.py <compiler> <flags file> <src folder> [<cache folder>]
                              [--sources <list file> <flags file>]...

Each header under the src folder is compiled as the only include of an
otherwise empty file, with the flags of the libraries (a response file of
-I and -D options), so a header that leans on what its unity batch happened
to include before it is reported. TESSALINE_CHECK_JOBS sets how many
compilers run at once (all processors by default). With a cache folder, a
header that passed is compiled again only when it or one of the files it
reached (as the compiler listed them) or the flags changed since.

The chart library's header pulls in the whole of Qt's core, gui, widgets and
print-support modules, and reading them is most of the cost of a header that
reaches it. When the compiler is clang, such a header is compiled after a
precompiled form of the chart header alone (made once per run, only when
one is needed): whatever the header has before the chart header is reached
consists of our headers, each checked alone itself, and from that point on
the header sees what it would see alone. Other headers, and every header
with another compiler (whose precompiled headers cost as much to load as
Qt to read), are compiled with nothing before them.

With --sources, the sources of a library are checked too: those named in
the list file (one path a line, absolute or relative to the src folder; a
library's sources as CMake lists them, of which the .cpp files under the
src folder count), each compiled in the same way with the flags file that
follows (its library's), so a source that leans on what an earlier source
of its unity batch included is reported. A source is checked for its syntax
alone: no object is made. A header that a source includes first, with
nothing before it, is compiled alone within that source, and not once more
by itself (unless the source is compiled after the precompiled chart header
and the header alone would not be).
"""
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

CHART_HEADER = "qcustomplot.h"
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)


def headers(src):
    found = []
    for folder, _, names in os.walk(src):
        found += [os.path.relpath(os.path.join(folder, n), src) for n in names if n.endswith(".h")]
    return sorted(found)


def reaching_chart(src, names):
    """The headers that include the chart header, directly or through ours."""
    direct = {}
    for name in names:
        with open(os.path.join(src, name), encoding="utf-8", errors="replace") as f:
            direct[name] = INCLUDE.findall(f.read())
    reaching = {}

    def reaches(name, seen):
        if name in reaching:
            return reaching[name]
        seen.add(name)
        found = False
        for kind, target in direct.get(name, []):
            if kind == "<" and os.path.basename(target) == CHART_HEADER:
                found = True
            elif kind == '"' and target in direct and target not in seen and reaches(target, seen):
                found = True
            if found:
                break
        reaching[name] = found
        return found

    return {name for name in names if reaches(name, set())}


def listed_sources(list_path, src):
    """The .cpp files under src that the list names, relative to src."""
    names = []
    with open(list_path, encoding="utf-8") as f:
        for line in f:
            path = line.strip()
            if not path.endswith(".cpp"):
                continue
            name = os.path.relpath(os.path.normpath(os.path.join(src, path)), src)
            if not name.startswith(".."):
                names.append(name)
    return sorted(set(names))


COMMENTS = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)


def first_include(src, source, known):
    """The header of ours that the source includes first with nothing but
    comments before it, or None."""
    with open(os.path.join(src, source), encoding="utf-8", errors="replace") as f:
        text = f.read()
    m = INCLUDE.search(text)
    if not m or m.group(1) != '"' or COMMENTS.sub("", text[:m.start()]).strip():
        return None
    for name in (m.group(2), os.path.normpath(os.path.join(os.path.dirname(source), m.group(2)))):
        if name in known:
            return name
    return None


def depfile_of(cache, header):
    return os.path.join(cache, header.replace(os.sep, "__") + ".d") if cache else None


def still_passes(depfile, flags):
    """Whether the header passed before and nothing it reached changed since."""
    try:
        stamp = os.path.getmtime(depfile)
        text = open(depfile, encoding="utf-8").read().replace("\\\n", " ")
    except OSError:
        return False
    # The precompiled chart header is made anew each run; what it was made
    # from is listed beside it.
    deps = [d for d in text.split(":", 1)[-1].split() if not d.endswith(".pch")] + [flags]
    try:
        return all(os.path.getmtime(d) < stamp for d in deps)
    except OSError:
        return False


def base_command(compiler, flags, src):
    return [compiler, "@" + flags, "-I" + src, "-std=c++17", "-fPIC", "-fsyntax-only"]


def make_chart_pch(compiler, flags, folder):
    """The chart header precompiled with the libraries' flags, or None."""
    pch = os.path.join(folder, "chart-header.pch")
    command = [compiler, "@" + flags, "-std=c++17", "-fPIC", "-x", "c++-header", "-", "-o", pch]
    run = subprocess.run(command, input="#include <%s>\n" % CHART_HEADER, stdout=subprocess.PIPE,
                         stderr=subprocess.STDOUT, universal_newlines=True)
    if run.returncode != 0:
        print("the chart header does not precompile; checking without it:\n" + run.stdout)
        return None
    return pch


def compile_alone(compiler, flags, src, header, cache, pch):
    depfile = depfile_of(cache, header)
    text = '#include "%s"\n' % header
    command = base_command(compiler, flags, src)
    if pch:
        command += ["-include-pch", pch]
    if depfile:
        command += ["-MD", "-MF", depfile + ".new", "-MT", "header"]
    run = subprocess.run(command + ["-x", "c++", "-"], input=text, stdout=subprocess.PIPE,
                         stderr=subprocess.STDOUT, universal_newlines=True)
    if depfile:
        if run.returncode == 0 and os.path.exists(depfile + ".new"):
            os.replace(depfile + ".new", depfile)
        else:
            for stale in (depfile, depfile + ".new"):
                if os.path.exists(stale):
                    os.remove(stale)
    return header, run.returncode, run.stdout


def check_all(compiler, src, todo):
    """Compiles each (name, flags file, cache folder, after the chart header,
    kind) of todo alone, TESSALINE_CHECK_JOBS at once, after one precompiled
    chart header per flags file that needs one, and prints each that fails;
    the items that failed, and those compiled after a precompiled chart
    header."""
    jobs = int(os.environ.get("TESSALINE_CHECK_JOBS", "0")) or os.cpu_count() or 1
    failed = []
    with tempfile.TemporaryDirectory() as scratch:
        pchs = {}
        for flags in sorted({t[1] for t in todo if t[3]}):
            folder = os.path.join(scratch, str(len(pchs)))
            os.makedirs(folder)
            pchs[flags] = make_chart_pch(compiler, flags, folder)
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
            results = pool.map(
                lambda t: compile_alone(compiler, t[1], src, t[0], t[2],
                                        pchs.get(t[1]) if t[3] else None),
                todo)
            for t, (name, code, output) in zip(todo, results):
                if code != 0:
                    failed.append(t)
                    print("%s does not compile alone: %s" % (t[4], name))
                    print(output)
    return failed, [t for t in todo if t[3] and pchs.get(t[1])]


def main(argv):
    groups = []
    while "--sources" in argv:
        at = argv.index("--sources")
        if len(argv) < at + 3:
            print(__doc__)
            return 2
        groups.append((argv[at + 1], argv[at + 2]))
        argv = argv[:at] + argv[at + 3:]
    if len(argv) not in (3, 4):
        print(__doc__)
        return 2
    compiler, flags, src = argv[:3]
    cache = argv[3] if len(argv) == 4 else None
    if cache:
        os.makedirs(cache, exist_ok=True)
    clang = "clang" in os.path.basename(compiler)
    names = headers(src)
    known = set(names)
    sources = []
    for list_path, source_flags in groups:
        # Each library's sources keep their passes apart: the flags differ.
        source_cache = None
        if cache:
            source_cache = os.path.join(
                cache, "sources_" + os.path.splitext(os.path.basename(list_path))[0])
            os.makedirs(source_cache, exist_ok=True)
        sources += [(n, source_flags, source_cache) for n in listed_sources(list_path, src)]
    reaching = reaching_chart(src, names + [n for n, _, _ in sources]) if clang else set()
    todo = []
    covered = set()
    for name, source_flags, source_cache in sources:
        chart = name in reaching
        first = first_include(src, name, known)
        if first and (not chart or first in reaching):
            covered.add(first)
        if not (source_cache and still_passes(depfile_of(source_cache, name), source_flags)):
            todo.append((name, source_flags, source_cache, chart, "source"))
    todo = [(h, flags, cache, h in reaching, "header") for h in names if h not in covered and
            not (cache and still_passes(depfile_of(cache, h), flags))] + todo
    failed, after_pch = check_all(compiler, src, todo)
    counts = {"header": len(names), "source": len(sources)}
    if failed:
        for kind in ("header", "source"):
            n = sum(1 for t in failed if t[4] == kind)
            if n:
                print("%d of %d %ss do not compile alone" % (n, counts[kind], kind))
        return 1
    print("headers alone: all %d compile (%d compiled now, %d of them after the precompiled "
          "chart header)" % (len(names), sum(1 for t in todo if t[4] == "header"),
                             sum(1 for t in after_pch if t[4] == "header")))
    if sources:
        print("sources alone: all %d compile (%d compiled now, %d of them after the precompiled "
              "chart header; %d headers compiled within the source that includes them first)"
              % (len(sources), sum(1 for t in todo if t[4] == "source"),
                 sum(1 for t in after_pch if t[4] == "source"), len(covered)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
