#!/usr/bin/env python3
"""Checks a C tokenizer of the benchmark on small inputs with known counts.

Usage: check.py PROGRAM [ARGS...]
PROGRAM reads a text on standard input and prints the counts of ctok_print.
Each case below lists the kinds it must count (the others must be 0); the
counts were worked out by hand from the token rules of ctok.l. Exits 1 and
names the failing cases when a count differs.
"""
import subprocess
import sys

KINDS = ["keyword", "ident", "int", "float", "string", "char", "comment",
         "op", "preproc", "space", "newline", "other"]

CASES = [
    ("keywords against identifiers",
     "int x;integer _Bool9 _Bool",
     dict(keyword=2, ident=3, op=1, space=3)),
    ("integers and floats, longest match",
     "0x1F 0x 017 09 123ULL 1e 1e5 1.5e+3f .5 1. 1..2 0x1.5",
     dict(int=8, ident=2, float=7, space=11)),
    ("an exponent without digits, digits after a zero, suffixes",
     "1.5e+ 089.5 12e5UL",
     dict(float=3, ident=2, op=1, space=2)),
    ("strings and characters, closed and unclosed",
     "\"a\\\"b\" L\"x\" 'a' '\\'' L'\\n' \"\" '' \"abc",
     dict(string=3, char=3, other=3, ident=1, space=7)),
    ("a string continued over a backslash-newline",
     "\"ab\\\ncd\"\n",
     dict(string=1, newline=1)),
    ("a string cut by a newline",
     "\"ab\ncd\"\n",
     dict(other=2, ident=2, newline=2)),
    ("block and line comments, one unclosed",
     "/* a */x/**/ /*/ y */ // z */\n/* open",
     dict(comment=4, ident=2, space=3, newline=1, op=2)),
    ("preprocessor lines only at the start of a line",
     "#define A 1\n  # if B \\\n C\nx # y\n#\n\f#x\n",
     dict(preproc=3, newline=5, ident=3, space=3, op=2)),
    ("operators, longest first",
     "a>>=b<<=c->d...e..f++--&&||##%=!",
     dict(ident=6, op=13)),
    ("operators glued together",
     "x+++=y a/=b/c",
     dict(ident=5, op=4, space=1)),
    ("characters no rule names, white space",
     "@ $ \\ `\t \v\f\r\n",
     dict(other=4, space=4, newline=1)),
    ("empty input", "", dict()),
]


def counts(program, text):
    out = subprocess.run(program, input=text.encode(), stdout=subprocess.PIPE,
                         check=True).stdout.decode()
    got = {}
    for line in out.splitlines():
        name, value = line.split()
        got[name] = int(value)
    return got


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: check.py PROGRAM [ARGS...]")
    program = sys.argv[1:]
    failed = 0
    for title, text, want in CASES:
        want = {k: want.get(k, 0) for k in KINDS}
        want["total"] = sum(want.values())
        got = counts(program, text)
        if got != want:
            failed += 1
            diff = ", ".join("%s %d (want %d)" % (k, got.get(k, 0), v)
                             for k, v in want.items() if got.get(k, 0) != v)
            print("%s: %s: %s" % (program[0], title, diff))
    passed = len(CASES) - failed
    print("%s: %d passed, %d failed" % (program[0], passed, failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
