#!/usr/bin/env python3
"""Fails when one of our headers does not compile on its own.

Usage: check_headers_alone.py <compiler> <flags file> <src folder> [<cache folder>]

Each header under the src folder is compiled as the only include of an
otherwise empty file, with the flags of the libraries (a response file of
-I and -D options), so a header that leans on what its unity batch happened
to include before it is reported. TESSALINE_CHECK_JOBS sets how many
compilers run at once (4 by default). With a cache folder, a header that
passed is compiled again only when it or one of the files it reached (as the
compiler listed them) or the flags changed since.
"""
import concurrent.futures
import os
import subprocess
import sys


def headers(src):
    found = []
    for folder, _, names in os.walk(src):
        found += [os.path.relpath(os.path.join(folder, n), src) for n in names if n.endswith(".h")]
    return sorted(found)


def depfile_of(cache, header):
    return os.path.join(cache, header.replace(os.sep, "__") + ".d") if cache else None


def still_passes(depfile, flags):
    """Whether the header passed before and nothing it reached changed since."""
    try:
        stamp = os.path.getmtime(depfile)
        text = open(depfile, encoding="utf-8").read().replace("\\\n", " ")
    except OSError:
        return False
    deps = text.split(":", 1)[-1].split() + [flags]
    try:
        return all(os.path.getmtime(d) < stamp for d in deps)
    except OSError:
        return False


def compile_alone(compiler, flags, header, cache):
    depfile = depfile_of(cache, header)
    if depfile and still_passes(depfile, flags):
        return header, 0, ""
    text = '#include "%s"\n' % header
    command = [compiler, "@" + flags, "-std=c++17", "-fPIC", "-fsyntax-only"]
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


def main(argv):
    if len(argv) not in (3, 4):
        print(__doc__)
        return 2
    compiler, flags, src = argv[:3]
    cache = argv[3] if len(argv) == 4 else None
    if cache:
        os.makedirs(cache, exist_ok=True)
    jobs = int(os.environ.get("TESSALINE_CHECK_JOBS", "4"))
    names = headers(src)
    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        for header, code, output in pool.map(lambda h: compile_alone(compiler, flags, h, cache),
                                                names):
            if code != 0:
                failed.append(header)
                print("header does not compile alone: " + header)
                print(output)
    if failed:
        print("%d of %d headers do not compile alone" % (len(failed), len(names)))
        return 1
    print("headers alone: all %d compile" % len(names))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
