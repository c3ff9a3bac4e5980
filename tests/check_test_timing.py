#!/usr/bin/env python3
"""Fails when a test waits a fixed time or asserts a wall-clock time.

Usage: check_test_timing.py <tests folder>

Every .cpp and .h file under the folder (folders named "data" below it
aside: they hold fixtures and probes) is read without its comments and the
contents of its string literals, and fails on:

- a fixed wait: QTest::qWait, QTest::qSleep, std::this_thread::sleep_for or
  sleep_until, usleep, nanosleep, sleep, QThread::sleep, msleep or usleep.
  None of them gives the condition awaited; a test waits for the event
  itself (QTRY_*, QSignalSpy::wait, QTest::qWaitFor, a poll with a bound);
- an assertion (QVERIFY, QVERIFY2, QCOMPARE, QTRY_*, Q_ASSERT) on a reading
  of the clock (QElapsedTimer, QDeadlineTimer, a std::chrono clock, the
  milliseconds since the epoch, a name assigned from one of them in the same
  function, or a function of the tests that returns one) whose bound is
  below 10 s or no number: a test checks the outcome, with at most a hang
  guard of 10 s or more, and speed is measured in bench/;
- an assertion that waits with a time-out below 10 s given in it
  (QTRY_*_WITH_TIMEOUT, a wait(), waitFor...() or qWaitFor() call; a call
  left to its own default time-out is not read), or a QTRY_* without a
  time-out (QtTest's default is 5 s).

Bounds are read as milliseconds (nanoseconds for nsecsElapsed, seconds for
a chrono duration in seconds); a bound may be a product of numbers and of
constants the file defines. The few waits that must stay are listed below
with their reason, by path relative to this script's folder and the text
of their line.
"""
import bisect
import os
import re
import sys

HANG_GUARD_MS = 10000

# (path relative to the tests folder, text on the line, reason)
EXCEPTIONS = [
    ("data/test_timing_probe/listed_pause.cpp", "std::this_thread::sleep_for",
     "the probe's slow client: the pause between its bytes is what it shows, "
     "not a wait for an event"),
]

FIXED_WAIT = re.compile(
    r"\b(?:QTest\s*::\s*)?(qWait|qSleep)\s*\(|"
    r"\b(sleep_for|sleep_until|usleep|nanosleep)\s*\(|"
    r"\bQThread\s*::\s*(sleep|msleep|usleep)\s*\(|"
    r"(?<![\w.>:])(?:::\s*)?(sleep)\s*\(")
ASSERTION = re.compile(r"\b(QVERIFY2?|QCOMPARE|QTRY_\w+|Q_ASSERT\w*)\s*\(")
CLOCK_TEXT = (
    r"\.\s*(?:elapsed|nsecsElapsed|hasExpired|remainingTime|remainingTimeNSecs|restart|"
    r"msecsTo|secsTo)\s*\(|"
    r"\b(?:steady_clock|system_clock|high_resolution_clock|Clock)\s*::\s*now\s*\(|"
    r"\b(?:currentMSecsSinceEpoch|currentSecsSinceEpoch)\s*\(")
CLOCK = re.compile(CLOCK_TEXT)
# Words without which a text reads no clock (a quick test before CLOCK).
CLOCK_WORDS = ["lapsed", "hasExpired", "remainingTime", "restart", "secsTo", "now", "SinceEpoch"]
SECONDS_UNIT = re.compile(r"duration_cast\s*<\s*(?:std\s*::\s*)?(?:chrono\s*::\s*)?seconds\b|"
                          r"duration\s*<\s*double\s*>")
WAIT_CALL = re.compile(r"(?:\.\s*wait|\bwaitFor\w*|\bqWaitFor)\s*\(")
NUMBER = r"\d[\d']*(?:\.\d+)?(?:[eE][+-]?\d+)?[uUlLfF]*"
CONSTANT = re.compile(r"\b(?:constexpr|const)\s+(?:static\s+)?[\w:]+\s+(\w+)\s*(?:=|\{)\s*"
                      r"(" + NUMBER + r")\s*\}?\s*;")
ASSIGNED = re.compile(r"\b(\w+)\s*(?<![=!<>])=(?![=])([^;]*);")


def reads_clock(text):
    return any(w in text for w in CLOCK_WORDS) and CLOCK.search(text) is not None


LEXEMES = re.compile(r"//[^\n]*|/\*.*?\*/|"
                     r'(?<![\w])R"([^(\s"]*)\(.*?\)\1"|'
                     r'"(?:\\.|[^"\\\n])*"|'
                     r"(?<![\w])'(?:\\.|[^'\\\n])*'", re.S)


def blank(text):
    """The text with comments and the contents of literals as blanks, its
    lines where they were."""
    def blanked(m):
        lexeme = m.group(0)
        inside = re.sub(r"[^\n]", " ", lexeme)
        if lexeme[0] in "\"'R":
            return lexeme[0] + inside[1:-1] + lexeme[-1]
        return inside
    return LEXEMES.sub(blanked, text)


def arguments(text, open_at):
    """The text between the parenthesis at open_at and its match."""
    depth = 0
    for j in range(open_at, len(text)):
        if text[j] == "(":
            depth += 1
        elif text[j] == ")":
            depth -= 1
            if depth == 0:
                return text[open_at + 1:j]
    return text[open_at + 1:]


def split_top(args):
    """The arguments of a call, split at the commas outside brackets."""
    parts, depth, start = [], 0, 0
    for j, c in enumerate(args):
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == "," and depth == 0:
            parts.append(args[start:j])
            start = j
            start += 1
    parts.append(args[start:])
    return [p.strip() for p in parts]


def number_of(token, constants):
    token = token.strip()
    if re.fullmatch(NUMBER, token):
        return float(re.sub(r"[uUlLfF']", "", token))
    return constants.get(token)


def bounds(text, constants):
    """The numbers a text holds: literals, the file's constants, and their
    products."""
    found = []
    term = r"(?:" + NUMBER + r"|\b[A-Za-z_]\w*\b)"
    for m in re.finditer(term + r"(?:\s*\*\s*" + term + r")*", text):
        factors = [number_of(t, constants) for t in re.split(r"\s*\*\s*", m.group(0))]
        if all(f is not None for f in factors):
            value = 1.0
            for f in factors:
                value *= f
            found.append(value)
    return found


HEADER = re.compile(r"\b(\w+)\s*\([^;{}]*\)\s*(?:const\b\s*)?(?:override\b\s*)?"
                    r"(?:noexcept\b\s*)?(?:->[^;{}]*)?$")
NOT_FUNCTIONS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype"}
RETURN = re.compile(r"\breturn\b([^;]*);")


def scan(code):
    """Walks the braces of the code: yields ("return", at, statement,
    function) for each return statement with the name of the function it
    returns from (None in a lambda), and ("body", start, end, name) for the
    body of each function that no other function holds."""
    frames = []  # per open brace: (a function's name, "" for other blocks, None for a lambda; start)
    last = 0
    for m in re.finditer(r"[{};]|\breturn\b[^;{}]*;", code):
        token = m.group(0)
        if token == "{":
            header = code[last:m.start()].strip()
            found = HEADER.search(header)
            if re.search(r"\]\s*(?:\([^;{}]*\))?[^;{}()]*$", header):
                kind = None
            elif found and found.group(1) not in NOT_FUNCTIONS:
                kind = found.group(1)
            else:
                kind = ""
            frames.append((kind, m.start()))
        elif token == "}":
            if frames:
                kind, start = frames.pop()
                if kind and not any(f[0] for f in frames):
                    yield ("body", start, m.end(), kind)
        elif token.startswith("return"):
            inner = next((f[0] for f in reversed(frames) if f[0] != ""), None)
            yield ("return", m.start(), token, inner)
        last = m.end()


def clock_functions(codes):
    """The names of the functions that return a reading of the clock (a
    helper that hands out how long something took)."""
    names = set()
    for code in codes:
        if not reads_clock(code):
            continue
        for kind, _, text, function in scan(code):
            if kind == "return" and function and reads_clock(text):
                names.add(function)
    return names


def clock_names(code):
    """Names assigned from a reading of the clock, with the factor that
    makes their value milliseconds."""
    names = {}
    changed = True
    while changed:
        changed = False
        for m in ASSIGNED.finditer(code):
            name, value = m.group(1), m.group(2)
            if name in names:
                continue
            factor = reading_factor(value, names)
            if factor is not None:
                names[name] = factor
                changed = True
    return names


def reading_factor(text, names):
    """None when the text reads no clock, else its factor to milliseconds."""
    reads = reads_clock(text)
    named = [n for n in names if re.search(r"\b%s\b" % re.escape(n), text)]
    if not reads and not named:
        return None
    if "nsecsElapsed" in text or "remainingTimeNSecs" in text:
        return 1e-6
    if SECONDS_UNIT.search(text) or re.search(r"\bsecsTo\s*\(", text):
        return 1000.0
    if not reads:
        return names[named[0]]
    return 1.0


def findings(code):
    breaks = [m.start() for m in re.finditer("\n", code)]
    line_of = lambda at: bisect.bisect_left(breaks, at) + 1
    constants = {m.group(1): float(re.sub(r"[uUlLfF']", "", m.group(2)))
                 for m in CONSTANT.finditer(code)}
    found = []
    if "sleep" in code or "qWait" in code or "qSleep" in code:
        waits = FIXED_WAIT.finditer(code)
    else:
        waits = []
    for m in waits:
        call = next(g for g in m.groups() if g)
        found.append((line_of(m.start()), "waits a fixed time (%s)" % call))
    # The names read within one function's body (with its lambdas).
    reads = reads_clock(code)
    bodies = [(start, end) for kind, start, end, _ in scan(code) if kind == "body"] if reads else []
    names_in = {body: clock_names(code[body[0]:body[1]]) for body in bodies}
    for m in ASSERTION.finditer(code):
        macro = m.group(1)
        args = arguments(code, m.end() - 1)
        body = next((b for b in bodies if b[0] <= m.start() < b[1]), None)
        names = names_in[body] if body else {}
        factor = reading_factor(args, names) if reads else None
        if factor is not None:
            values = [v * factor for v in bounds(args, constants)]
            if not values or max(values) < HANG_GUARD_MS:
                found.append((line_of(m.start()),
                              "asserts an elapsed time with no hang guard of 10 s or more "
                              "(%s)" % macro))
            continue
        guards = []
        if macro.startswith("QTRY_") and macro.endswith("_WITH_TIMEOUT"):
            guards.append(split_top(args)[-1])
        elif macro.startswith("QTRY_"):
            # QtTest's own guard for these is 5 s.
            found.append((line_of(m.start()),
                          "waits with the default time-out of 5 s (%s)" % macro))
        for w in WAIT_CALL.finditer(args):
            inner = split_top(arguments(args, w.end() - 1))
            guards.append(inner[-1] if inner[-1] else None)
        for guard in guards:
            if guard is None:
                continue  # the call's own default
            values = bounds(guard, constants)
            if values and max(values) < HANG_GUARD_MS:
                found.append((line_of(m.start()),
                              "waits with a time-out below 10 s (%s)" % macro))
    return found


def extend_clock(functions):
    """Calls of the given functions count as readings of the clock."""
    global CLOCK
    if functions:
        CLOCK = re.compile(CLOCK_TEXT + r"|\b(?:%s)\s*\(" % "|".join(sorted(functions)))
        CLOCK_WORDS.extend(functions)


def main(argv):
    if len(argv) != 1:
        print(__doc__)
        return 2
    root = os.path.abspath(argv[0])
    here = os.path.dirname(os.path.abspath(__file__))
    failures = []
    used = set()
    sources = []
    for folder, subfolders, names in os.walk(root):
        subfolders[:] = sorted(s for s in subfolders if s != "data")
        for name in sorted(names):
            if name.endswith((".cpp", ".h")):
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
                sources.append((path, text, blank(text)))
    extend_clock(clock_functions([code for _, _, code in sources]))
    for path, text, code in sources:
        shown = os.path.relpath(path, here).replace(os.sep, "/")
        lines = text.split("\n")
        for line, what in sorted(findings(code)):
            listed = [e for e in EXCEPTIONS if e[0] == shown and e[1] in lines[line - 1]]
            if listed:
                used.update(listed)
                continue
            failures.append("%s:%d: %s: %s" % (shown, line, what, lines[line - 1].strip()))
    # An entry under the folder checked that matched nothing is stale.
    for entry in EXCEPTIONS:
        rel = os.path.relpath(os.path.join(here, entry[0]), root).split(os.sep)
        if rel[0] != ".." and "data" not in rel[:-1] and entry not in used:
            failures.append("listed but not found (take it off the list): %s: %s"
                            % (entry[0], entry[1]))
    for line in failures:
        print(line)
    print("%d findings in %d test files" % (len(failures), len(sources)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
