#!/usr/bin/env python3
"""Writes a lex specification with a given number of rules, for timing the
generator on growing inputs.

Usage: rulegen.py RULES [E N P]
The rules look like those of a language's scanner: mostly keywords, some
keywords followed by digits, operators, a few patterns with classes,
alternation and closure, a few with trailing context, and at the end an
identifier, a number, white space and a catch-all. The words come from a
fixed pseudo-random sequence, so a size always gives the same text; the
first rules of a larger specification are those of a smaller one.
"""
import sys

PUNCT = "+-*<>=!&|^~?:;"
TAIL = [
    "[A-Za-z_][A-Za-z0-9_]*\t{ return 1; }",
    "[0-9]+\t{ return 2; }",
    "[ \\t]+\t;",
    "\\n\t;",
    ".\t{ return 3; }",
]


def words():
    """Distinct lower-case words of 3 to 7 letters, in a fixed order."""
    seen = set()
    x = 12345
    while True:
        x = (x * 1103515245 + 12345) & 0x7FFFFFFF
        n = 3 + (x >> 8) % 5
        w = []
        for _ in range(n):
            x = (x * 1103515245 + 12345) & 0x7FFFFFFF
            w.append(chr(ord("a") + (x >> 16) % 26))
        w = "".join(w)
        if w not in seen:
            seen.add(w)
            yield w


def operator(i):
    """A distinct operator text of two or three punctuation characters."""
    a, b = i % len(PUNCT), (i // len(PUNCT)) % len(PUNCT)
    text = PUNCT[a] + PUNCT[b]
    if i >= len(PUNCT) ** 2:
        text += PUNCT[(i // len(PUNCT) ** 2) % len(PUNCT)]
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def rule(i, gen):
    """Rule i of the varied part: the kind cycles with period 10."""
    kind = i % 10
    w = next(gen)
    if kind in (0, 1, 2, 3, 4, 5):
        return '"%s"\t{ return %d; }' % (w, 10 + i)
    if kind == 6:
        return '"%s"[0-9]+\t{ return %d; }' % (w, 10 + i)
    if kind == 7:
        return "%s\t{ return %d; }" % (operator(i // 10), 10 + i)
    if kind == 8:
        return '"%s"(%s|[0-9]%s)*"_"\t{ return %d; }' % (w[:2], w[2:] or "x", w[:1], 10 + i)
    return '"%s"/[ \\t]*"("\t{ return %d; }' % (w, 10 + i)


def spec(rules, limits=None):
    gen = words()
    lines = ["%{", "/* generated: %d rules */" % rules, "%}"]
    if limits:
        for letter, value in zip("enp", limits):
            lines.append("%%%s %d" % (letter, value))
    lines.append("%%")
    varied = max(0, rules - len(TAIL))
    lines += [rule(i, gen) for i in range(varied)]
    lines += TAIL[:rules - varied]
    lines += ["%%", "int yywrap(void) { return 1; }", ""]
    return "\n".join(lines)


if __name__ == "__main__":
    if len(sys.argv) not in (2, 5):
        sys.exit("usage: rulegen.py RULES [E N P]")
    lim = [int(a) for a in sys.argv[2:]] or None
    sys.stdout.write(spec(int(sys.argv[1]), lim))
