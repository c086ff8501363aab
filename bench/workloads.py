#!/usr/bin/env python3
"""The workloads of the comparison with re2c; bench.py calls run().

Each workload is a set of tokens written twice, as a lex specification and
as an re2c specification, with the same counters, and an input made here
from a fixed seed.  Every scanner counts the tokens of each kind and prints
one line per kind; all of them must print the same lines on the workload's
input before anything is measured.  The lex scanners are built as C, as C
written as code (lex -j) and as C++, the re2c ones with re2c's default output, with -b (bit vectors) and
with -g (computed gotos).  The re2c scanners read all of their input into
memory and scan up to the NUL behind it (re2cmain.h), so the inputs hold
no NUL.

The rows:
  ctok      the C tokenizer of ctok.l and ctok.re on the header corpus
  keywords  300 keywords and identifiers that look like them
  ndjson    a log of JSON objects, one a line: long strings, numbers
  conds     12 exclusive start conditions, a BEGIN every few bytes
  startup   a process reading 100 bytes, with a scanner of about 3,000
            states (and one of 2,000 keywords)
  pascal    the C tokenizer as a Turbo Pascal scanner (fpc -O2) against
            the C scanner
  generate  making a scanner: the generator against re2c (generate.py)
"""
import os
import random
import re
import shutil
import statistics
import subprocess
import sys

import generate
from measure import callgrind, sh, walltimes, wallratio

HERE = os.path.dirname(os.path.abspath(__file__))
RE2C = ["default", "-b", "-g"]
ROWS = ["ctok", "keywords", "ndjson", "conds", "startup", "pascal", "generate"]
LIMITS = {"e": 2000, "n": 1000, "p": 5000}
WALLSIZE = 8 << 20
SLICESIZE = 1 << 20


# ---- the specifications ----------------------------------------------------

def lexspec(kinds, rules, defs="", head="", pascal=False, limits=None):
    """A lex specification of rules [(pattern, kind index or code)], whose
    actions count kinds and whose main prints the counts."""
    limits = limits or LIMITS
    lim = "%%e %d\n%%n %d\n%%p %d\n" % (limits["e"], limits["n"], limits["p"])
    body = []
    for pat, act in rules:
        if isinstance(act, int):
            act = "inc(wl_n[%d]);" % act if pascal else "{ ++wl_n[%d]; }" % act
        body.append("%s\t%s" % (pat, act))
    if pascal:
        names = ", ".join("'%s'" % k for k in kinds)
        return ("%%{\nprogram wl;\nvar wl_n: array[0..%d] of longint;\n%%}\n%s%s%%%%\n%s\n%%%%\n"
                "const wl_names: array[0..%d] of string[8] = (%s);\n"
                "var wl_i, wl_t: longint;\nbegin\n  for wl_i := 0 to %d do\n    wl_n[wl_i] := 0;\n"
                "  while yylex <> 0 do\n    ;\n  wl_t := 0;\n  for wl_i := 0 to %d do\n  begin\n"
                "    writeln(wl_names[wl_i], ' ': 9 - length(wl_names[wl_i]), wl_n[wl_i]);\n"
                "    inc(wl_t, wl_n[wl_i])\n  end;\n  writeln('total    ', wl_t)\nend.\n") % (
                    len(kinds) - 1, lim, defs, "\n".join(body), len(kinds) - 1, names,
                    len(kinds) - 1, len(kinds) - 1)
    return ("%%{\n#include <stdio.h>\nlong wl_n[%d];\n%s%%}\n%s%s%%%%\n%s%s\n%%%%\n%s"
            "#ifdef __cplusplus\n#include <iostream>\n\nint main()\n{\n"
            "    yyLexer lexer(std::cin, std::cout);\n    while (lexer.yylex() != 0)\n        ;\n"
            "    wl_print();\n    return 0;\n}\n#else\nint yywrap(void)\n{\n    return 1;\n}\n\n"
            "int main(void)\n{\n    while (yylex() != 0)\n        ;\n    wl_print();\n"
            "    return 0;\n}\n#endif\n") % (
                len(kinds), printer(kinds), lim, defs, head, "\n".join(body), "")


def printer(kinds):
    names = ", ".join('"%s"' % k for k in kinds)
    return ("static void wl_print(void)\n{\n    static const char *const names[] = { %s };\n"
            "    long total = 0;\n    int k;\n    for (k = 0; k < %d; k++) {\n"
            "        printf(\"%%-8s %%ld\\n\", names[k], wl_n[k]);\n        total += wl_n[k];\n"
            "    }\n    printf(\"%%-8s %%ld\\n\", \"total\", total);\n}\n") % (names, len(kinds))


def re2cspec(kinds, rules, conds=None):
    """An re2c specification of rules [(pattern, kind or None, code)]: the
    action counts the kind, then runs code (by default: the next token).
    The NUL behind the input ends the scan; no other rule may read a NUL.
    With conds, rules begin with their condition and re2c runs with -c."""
    body = []
    for pat, kind, code in rules:
        act = "++wl_n[%d]; " % kind if kind is not None else ""
        body.append("        %s { %s%s }" % (pat, act, code or "continue;"))
    cond = ""
    if conds:
        cond = ("        re2c:define:YYGETCONDITION = \"cond\";\n"
                "        re2c:define:YYSETCONDITION = \"cond = @@;\";\n")
    return ("#include <stdio.h>\n#include <stdlib.h>\n#include \"re2cmain.h\"\n\n"
            "static long wl_n[%d];\n%s\n%s"
            "static void scan(const unsigned char *s, const unsigned char *lim)\n{\n"
            "    const unsigned char *YYCURSOR = s, *YYMARKER = s, *tok;\n%s"
            "    for (;;) {\n    tok = YYCURSOR;\n    /*!re2c\n"
            "        re2c:yyfill:enable = 0;\n        re2c:define:YYCTYPE = \"unsigned char\";\n"
            "        re2c:api:style = free-form;\n%s%s\n    */\n    }\n}\n\n"
            "int main(void)\n{\n    size_t n;\n    unsigned char *buf = re2c_slurp(&n);\n"
            "    scan(buf, buf + n);\n    wl_print();\n    free(buf);\n    return 0;\n}\n") % (
                len(kinds), printer(kinds), "/*!types:re2c*/\n" if conds else "",
                "    int cond = yyc%s;\n" % conds[0] if conds else "", cond, "\n".join(body))


def words(rng, n, lo, hi, alpha="abcdefghijklmnopqrstuvwxyz"):
    seen, out = set(), []
    while len(out) < n:
        w = "".join(rng.choice(alpha) for _ in range(rng.randint(lo, hi)))
        if w not in seen:
            seen.add(w)
            out.append(w)
    return out


def fill(gen, size):
    """Text of gen(rng) pieces up to size bytes, from a fixed seed."""
    rng = random.Random(size)
    parts, n = [], 0
    while n < size:
        p = gen(rng)
        parts.append(p)
        n += len(p)
    return "".join(parts).encode()


# ---- the workloads ----------------------------------------------------------

ID_KINDS = ["keyword", "ident", "number", "punct", "space", "newline", "other"]


def keyword_rules(kws, re2c):
    """Keywords, identifiers, numbers, punctuation and white space."""
    if re2c:
        return [(" | ".join('"%s"' % w for w in kws), 0, None),
                ("[a-z_] [a-z_0-9]*", 1, None), ("[0-9]+", 2, None), ("[(),;=.]", 3, None),
                ("[ \\t]+", 4, None), ('"\\n"', 5, None),
                ('"\\x00"', None, "if (tok == lim) return; ++wl_n[6]; continue;"),
                ("[^\\n]", 6, None)]
    return ([('"%s"' % w, 0) for w in kws] +
            [("[a-z_][a-z_0-9]*", 1), ("[0-9]+", 2), ("[(),;=.]", 3), ("[ \\t]+", 4),
             ("\\n", 5), (".", 6)])


def keyword_text(kws):
    def gen(rng):
        r = rng.random()
        if r < 0.35:
            w = rng.choice(kws)
        elif r < 0.55:
            w = rng.choice(kws) + rng.choice(["_", "s", "2", "x"])
        elif r < 0.70:
            k = rng.choice(kws)
            w = k[:rng.randint(1, len(k))] + rng.choice("qz_")
        elif r < 0.92:
            w = "".join(rng.choice("abcdefghijklmnopqrstuvwxyz_") for _ in range(rng.randint(2, 12)))
        else:
            w = str(rng.randint(0, 99999))
        sep = rng.random()
        return w + ("\n" if sep < 0.08 else rng.choice("(),;=.") if sep < 0.2 else " ")
    return gen


def w_keywords():
    kws = words(random.Random(300), 300, 2, 10, "abcdefghijklmnopqrstuvwxyz_")
    return dict(kinds=ID_KINDS, lex=keyword_rules(kws, False), re2c=keyword_rules(kws, True),
                text=keyword_text(kws))


JSON_KINDS = ["string", "number", "literal", "punct", "space", "newline", "other"]


def w_ndjson():
    lex = [('\\"([^"\\\\\\n]|\\\\.)*\\"', 0),
           ("-?(0|[1-9][0-9]*)(\\.[0-9]+)?([eE][+-]?[0-9]+)?", 1),
           ("true|false|null", 2), ('[{}:,]|"["|"]"', 3), ("[ \\t]+", 4), ("\\n", 5), (".", 6)]
    re2c = [('["] ([^"\\\\\\n\\x00] | "\\\\" [^\\n\\x00])* ["]', 0, None),
            ('"-"? ("0" | [1-9] [0-9]*) ("." [0-9]+)? ([eE] [+-]? [0-9]+)?', 1, None),
            ('"true" | "false" | "null"', 2, None), ("[{}:,\\[\\]]", 3, None),
            ("[ \\t]+", 4, None), ('"\\n"', 5, None),
            ('"\\x00"', None, "if (tok == lim) return; ++wl_n[6]; continue;"),
            ("[^\\n]", 6, None)]
    vocab = words(random.Random(7), 400, 2, 11)

    def text(rng, lo, hi):
        out = []
        n = rng.randint(lo, hi)
        while sum(map(len, out)) < n:
            r = rng.random()
            out.append(rng.choice(vocab) if r < 0.9 else rng.choice(
                ['\\"', "\\\\", "\\n", "\\u00e9", "/", ":", "=", "-", "(1)", "%"]))
        return " ".join(out)

    def gen(rng):
        fields = [
            '"ts":"2026-%02d-%02dT%02d:%02d:%02d.%03dZ"' % (
                rng.randint(1, 12), rng.randint(1, 28), rng.randint(0, 23), rng.randint(0, 59),
                rng.randint(0, 59), rng.randint(0, 999)),
            '"level":"%s"' % rng.choice(["debug", "info", "warn", "error"]),
            '"host":"web-%d"' % rng.randint(1, 64),
            '"msg":"%s"' % text(rng, 40, 400),
            '"latency_ms":%d.%02d' % (rng.randint(0, 3000), rng.randint(0, 99)),
            '"status":%d' % rng.choice([200, 200, 201, 204, 301, 404, 500]),
            '"bytes":%d' % rng.randint(0, 10 ** rng.randint(1, 9)),
            '"ratio":%s' % rng.choice(["0.5", "-1.25e-3", "3E+10", "0", "-0.0001"]),
            '"ok":%s' % rng.choice(["true", "false"]), '"user":%s' % rng.choice(
                ["null", '"%s"' % rng.choice(vocab)]),
            '"tags":[%s]' % ", ".join('"%s"' % rng.choice(vocab) for _ in range(rng.randint(0, 4))),
            '"trace":"%032x"' % rng.getrandbits(128),
        ]
        return "{" + ",".join(fields) + "}\n"
    return dict(kinds=JSON_KINDS, lex=lex, re2c=re2c, text=gen)


COND_KINDS = ["keyword", "word", "number", "switch", "space", "newline", "other"]
NCONDS = 12


def w_conds():
    conds = ["C%d" % i for i in range(NCONDS)]
    kws = words(random.Random(12), NCONDS, 2, 5)
    allc = "<%s>" % ",".join(conds)
    lex = []
    for i, c in enumerate(conds):
        lex.append(('<%s>"~%s"' % (allc[1:-1], chr(ord("a") + i)),
                    "{ ++wl_n[3]; BEGIN %s; }" % c))
    for i, c in enumerate(conds):
        lex.append(('<%s>"%s"' % (c, kws[i]), 0))
        # Each condition has its own letters, so the conditions' automata differ.
        lex.append(("<%s>[a-z%s]+" % (c, chr(ord("A") + i)), 1))
    lex += [("%s[0-9]+" % allc, 2), ("%s[ \\t]+" % allc, 4), ("%s\\n" % allc, 5),
            ("%s." % allc, 6)]
    re2c = []
    for i, c in enumerate(conds):
        re2c.append(('<*> "~%s" => %s' % (chr(ord("a") + i), c), 3, None))
    for i, c in enumerate(conds):
        re2c.append(('<%s> "%s"' % (c, kws[i]), 0, None))
        re2c.append(("<%s> [a-z%s]+" % (c, chr(ord("A") + i)), 1, None))
    re2c += [("<*> [0-9]+", 2, None), ("<*> [ \\t]+", 4, None), ('<*> "\\n"', 5, None),
             ('<*> "\\x00"', None, "if (tok == lim) return; ++wl_n[6]; continue;"),
             ("<*> [^\\n]", 6, None)]

    def gen(rng):
        i = rng.randrange(NCONDS)
        parts = ["~" + chr(ord("a") + i)]
        for _ in range(rng.randint(1, 2)):
            r = rng.random()
            if r < 0.3:
                parts.append(rng.choice(kws))
            elif r < 0.8:
                parts.append("".join(rng.choice("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKL")
                                     for _ in range(rng.randint(1, 4))))
            else:
                parts.append(str(rng.randint(0, 999)))
        return " ".join(parts) + ("\n" if rng.random() < 0.1 else " ")
    # The scan starts in C0: the first yylex call begins it.
    head = "    static int wl_started;\n    if (!wl_started) {\n        wl_started = 1;\n" \
           "        BEGIN C0;\n    }\n"
    return dict(kinds=COND_KINDS, lex=lex, re2c=re2c, text=gen, conds=conds,
                defs="%%x %s\n" % " ".join(conds), head=head)


def w_startup(nkw, seed):
    kws = words(random.Random(seed), nkw, 5, 9)
    rng = random.Random(1)
    text = []
    while sum(len(t) + 1 for t in text) < 95:
        text.append(rng.choice(kws) if rng.random() < 0.5 else rng.choice(kws)[:4] + "q")
    data = (" ".join(text)[:99] + "\n").encode()
    return dict(kinds=ID_KINDS, lex=keyword_rules(kws, False), re2c=keyword_rules(kws, True),
                data=data)


# ---- building and measuring -------------------------------------------------

def states_of(report):
    m = re.search(r"(\d+)/\d+ DFA states", report)
    return int(m.group(1)) if m else -1


def fitlimits(lex, w, spec, d, pascal=False):
    """Writes w's lex specification to spec with table sizes that the
    generator accepts (doubled for as long as it asks for more) and runs
    lex -v on it; returns the run."""
    lim = dict(LIMITS)
    while True:
        with open(spec, "w") as f:
            f.write(lexspec(w["kinds"], w["lex"], w.get("defs", ""), w.get("head", ""),
                            pascal, lim))
        args = ["-LP"] if pascal else []
        r = sh([lex, "-v", "-n"] + args + ["-o", os.path.join(d, "w.pas" if pascal else "w.c"),
                                          spec], cwd=d, check=False)
        m = re.search(r"increase %(\w) from", r.stderr.decode(errors="replace"))
        if r.returncode == 0:
            return r
        if not m or lim[m.group(1)] > 1 << 24:
            sh([lex, "-n", spec], cwd=d)
        lim[m.group(1)] *= 2


def compile_all(jobs):
    """Runs the compiler commands [(argv, cwd, output, source)] at once,
    each unless its output was built from the same source text (kept
    beside it as output.src), as lex writes its output anew every time
    and a large automaton takes gcc minutes."""
    running = []
    for argv, cwd, outp, src in jobs:
        text = open(src, "rb").read()
        if os.path.exists(outp) and os.path.exists(outp + ".src") \
                and open(outp + ".src", "rb").read() == text:
            continue
        running.append((argv, outp, text, subprocess.Popen(
            argv, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)))
    for argv, outp, text, p in running:
        out = p.communicate()[0]
        if p.returncode:
            sys.stderr.write(out.decode(errors="replace")[-3000:])
            sys.exit("bench: failed (status %d): %s" % (p.returncode, " ".join(argv)))
        with open(outp + ".src", "wb") as f:
            f.write(text)


def keep_if_same(path, text):
    """Writes text to path unless it holds it already (so that its time
    tells whether what is made from it is up to date)."""
    if os.path.exists(path) and open(path).read() == text:
        return
    with open(path, "w") as f:
        f.write(text)


def build(name, w, lex, out, cc, cxx, copt, lexspec_text=None, re2c_path=None,
          variants=RE2C, direct=True):
    """The lex C and C++ and the re2c scanners of workload w, and the scanner
    written as code unless direct is False (the start-up rows do not measure it,
    and the C compiler takes many minutes over thousands of states as code)."""
    d = os.path.join(out, "work", name)
    os.makedirs(d, exist_ok=True)
    inc = ["-I", HERE, "-I", d]
    progs = {}
    if lexspec_text is None:
        spec = os.path.join(d, "w.l")
        r = fitlimits(lex, w, spec, d)
    else:
        spec = lexspec_text
        r = sh([lex, "-v", "-n", "-o", os.path.join(d, "w.c"), spec], cwd=d)
    w["states"] = states_of(r.stderr.decode(errors="replace"))
    sh([lex, "-n", "-LC", "-o", os.path.join(d, "w.cpp"), spec], cwd=d)
    jobs = [([cc] + copt + inc + ["-o", "lex_c", "w.c"], d, os.path.join(d, "lex_c"),
             os.path.join(d, "w.c")),
            ([cxx] + copt + inc + ["-o", "lex_cpp", "w.cpp"], d, os.path.join(d, "lex_cpp"),
             os.path.join(d, "w.cpp"))]
    progs["lex C"] = [os.path.join(d, "lex_c")]
    progs["lex C++"] = [os.path.join(d, "lex_cpp")]
    if direct:
        sh([lex, "-n", "-j", "-o", os.path.join(d, "wj.c"), spec], cwd=d)
        jobs.append(([cc] + copt + inc + ["-o", "lex_j", "wj.c"], d, os.path.join(d, "lex_j"),
                     os.path.join(d, "wj.c")))
        progs["lex -j"] = [os.path.join(d, "lex_j")]
        sh([lex, "-n", "-LC", "-j", "-o", os.path.join(d, "wj.cpp"), "-D", os.path.join(d, "wj.hpp"),
            spec], cwd=d)
        jobs.append(([cxx] + copt + inc + ["-o", "lex_cppj", "wj.cpp"], d,
                     os.path.join(d, "lex_cppj"), os.path.join(d, "wj.cpp")))
        progs["lex C++ -j"] = [os.path.join(d, "lex_cppj")]
    if re2c_path is None:
        re2c_path = os.path.join(d, "w.re")
        keep_if_same(re2c_path, re2cspec(w["kinds"], w["re2c"], w.get("conds")))
    for v in variants:
        flags = ([] if v == "default" else [v]) + (["-c"] if w.get("conds") else [])
        c = os.path.join(d, "re2c%s.c" % v)
        if not os.path.exists(c) or os.path.getmtime(c) < os.path.getmtime(re2c_path):
            sh(["re2c", "-W"] + flags + ["-o", c, re2c_path], cwd=d)
        jobs.append(([cc] + copt + inc + ["-o", "re2c" + v, c], d, os.path.join(d, "re2c" + v), c))
        progs["re2c " + v] = [os.path.join(d, "re2c" + v)]
    compile_all(jobs)
    return progs


def agree(name, progs, infile):
    outs = {}
    for p, argv in progs.items():
        with open(infile, "rb") as f:
            outs[p] = sh(argv, stdin=f).stdout
    first = next(iter(outs.values()))
    for p, text in outs.items():
        if text != first:
            sys.stderr.write("%s, %s:\n%s\n%s, %s:\n%s\n" % (
                name, p, text.decode(), name, next(iter(outs)), first.decode()))
            sys.exit("bench: the %s counts of %s differ" % (name, p))
    return first.decode()


def perbyte(progs, slicef, d):
    """Instructions per byte of the second half of slicef: the run on the
    slice less the run on its first half (cut after a newline), over the
    bytes between.  What a scanner does once is left out that way, also
    when it does it on the first use of a state rather than before the
    first byte."""
    data = open(slicef, "rb").read()
    cut = data.rfind(b"\n", 0, len(data) // 2) + 1
    half = os.path.join(d, "half.txt")
    with open(half, "wb") as f:
        f.write(data[:cut])
    res = {}
    for p, argv in progs.items():
        tag = p.replace(" ", "_").replace("+", "p")
        base = callgrind(argv, half, os.path.join(d, "cg.%s.half" % tag))
        full = callgrind(argv, slicef, os.path.join(d, "cg.%s.slice" % tag))
        res[p] = (full - base) / (len(data) - cut)
    return res


def peak(out, argv, infile):
    """Peak resident KiB of argv reading infile, through peak.c."""
    prog = os.path.join(out, "peak")
    src = os.path.join(HERE, "peak.c")
    if not os.path.exists(prog) or os.path.getmtime(prog) < os.path.getmtime(src):
        sh(["cc", "-O2", "-o", prog, src])
    with open(infile, "rb") as f:
        r = sh([prog] + argv, stdin=f)
    return int(r.stderr.split()[-1])


def best_re2c(ins):
    return min(RE2C, key=lambda v: ins["re2c " + v])


def row(label, states, ins, times):
    """One printed row: lex C and C++ against re2c's three outputs."""
    c, base = ins["lex C"], ins["re2c default"]
    b = best_re2c(ins)
    cells = ["%-10s %6d" % (label, states)]
    cells.append("%7.2f %7.2f" % (c, ins["lex C++"]))
    cells.append(" ".join("%7.2f" % ins["re2c " + v] for v in RE2C))
    cells.append("%6.2f %6.2f" % (c / base, wallratio(times, "lex C", "re2c default")))
    cells.append("%6.2f %6.2f %-3s" % (c / ins["re2c " + b], wallratio(times, "lex C", "re2c " + b),
                                       b.replace("default", "def")))
    cells.append("%6.2f %6.2f" % (ins["lex C++"] / c, wallratio(times, "lex C++", "lex C")))
    j = ins["lex -j"]
    cells.append("%7.2f %6.2f %6.2f" % (j, j / ins["re2c " + b], wallratio(times, "lex -j", "re2c " + b)))
    cells.append("%6.2f %6.2f" % (ins["lex C++ -j"] / j, wallratio(times, "lex C++ -j", "lex -j")))
    print("  ".join(cells))
    return dict(ir=c / base, wall=wallratio(times, "lex C", "re2c default"),
                cxx_ir=ins["lex C++"] / c, cxx_wall=wallratio(times, "lex C++", "lex C"),
                j_ir=j / ins["re2c " + b], j_wall=wallratio(times, "lex -j", "re2c " + b), best=b,
                cxxj_ir=ins["lex C++ -j"] / j, cxxj_wall=wallratio(times, "lex C++ -j", "lex -j"))


def header():
    print("%-10s %6s  %7s %7s  %7s %7s %7s  %13s  %17s  %13s  %21s  %13s" % (
        "workload", "states", "C Ir/B", "C++", "re2c", "-b", "-g", "C/re2c Ir wall",
        "C/best Ir wall", "C++/C Ir wall", "-j Ir/B /best Ir wall", "C++/C -j Ir wall"))


def startup_rows(lex, out, cc, cxx, copt, rounds):
    print()
    print("start-up: a process reading 100 bytes (instructions from callgrind, wall median "
          "of %d runs, peak resident set)" % (rounds * 5))
    print("%-12s %6s  %10s %10s %10s %10s  %8s %8s  %9s %9s" % (
        "scanner", "states", "C Minstr", "C++", "re2c", "C/re2c", "C ms", "re2c ms",
        "wall C/re", "C++/C", ))
    res = []
    for label, nkw, seed in (("3,000 st.", 512, 3000), ("2,000 kw", 2000, 2000)):
        w = w_startup(nkw, seed)
        name = "startup%d" % nkw
        progs = build(name, w, lex, out, cc, cxx, copt, variants=["default"], direct=False)
        d = os.path.join(out, "work", name)
        inf = os.path.join(d, "in.txt")
        with open(inf, "wb") as f:
            f.write(w["data"])
        agree(name, progs, inf)
        ins = {p: callgrind(a, inf, os.path.join(d, "cg.%s" % p.replace(" ", "_").replace("+", "p")))
               for p, a in progs.items()}
        times = walltimes(progs, inf, rounds * 5)
        rss = {p: peak(out, a, inf) for p, a in progs.items()}
        wr = wallratio(times, "lex C", "re2c default")
        wx = wallratio(times, "lex C++", "lex C")
        print("%-12s %6d  %10.2f %10.2f %10.2f %10.2f  %8.2f %8.2f  %9.2f %9.2f  rss C %d KiB, "
              "re2c %d KiB" % (
                  label, w["states"], ins["lex C"] / 1e6, ins["lex C++"] / 1e6,
                  ins["re2c default"] / 1e6, ins["lex C"] / ins["re2c default"],
                  statistics.median(times["lex C"]) * 1e3,
                  statistics.median(times["re2c default"]) * 1e3, wr, wx,
                  rss["lex C"], rss["re2c default"]))
        res.append((label, wr, wx))
    return res


CTOK_KINDS = ["keyword", "ident", "int", "float", "string", "char", "comment", "op", "preproc",
              "space", "newline", "other"]


def ctok_pascal():
    """The definitions and rules of ctok.l with Pascal actions."""
    text = open(os.path.join(HERE, "ctok.l")).read()
    defs, rules, _ = text.split("%%\n", 2)
    defs = "".join(l + "\n" for l in defs.split("%}\n", 1)[1].splitlines()
                   if not l.startswith("%"))
    out = []
    for l in rules.splitlines():
        pat, act = l.rsplit("\t", 1)
        k = re.match(r"\{ \+\+ctok_n\[K_(\w+)\]; \}$", act).group(1).lower()
        out.append((pat, CTOK_KINDS.index(k)))
    return dict(kinds=CTOK_KINDS, lex=out, defs=defs)


def pascal_row(lex, out, cdir, cprog, rounds):
    """The C tokenizer as a Turbo Pascal scanner against the C scanner."""
    if not shutil.which("fpc"):
        print("pascal: fpc not found; the row is left out")
        return None
    d = os.path.join(out, "work", "pascal")
    os.makedirs(d, exist_ok=True)
    w = ctok_pascal()
    fitlimits(lex, w, os.path.join(d, "w.l"), d, pascal=True)
    sh(["fpc", "-Mtp", "-O2", "-ow", "w.pas"], cwd=d)
    progs = {"lex C": cprog, "lex Pascal": [os.path.join(d, "w")]}
    slicef, full = os.path.join(cdir, "slice.h"), os.path.join(cdir, "full.h")
    agree("pascal", progs, slicef)
    agree("pascal", progs, full)
    ins = perbyte(progs, slicef, d)
    times = walltimes(progs, full, max(3, rounds // 3))
    wr = wallratio(times, "lex Pascal", "lex C")
    print()
    print("Turbo Pascal (fpc -O2) on the C tokenizer: %.2f Ir/B against %.2f for C: %.2f in "
          "instructions, %.2f in wall time" % (ins["lex Pascal"], ins["lex C"],
                                               ins["lex Pascal"] / ins["lex C"], wr))
    return dict(ir=ins["lex Pascal"] / ins["lex C"], wall=wr)


def have_re2c():
    """re2c is a Debian package; bench/run installs it when missing."""
    return bool(shutil.which("re2c"))


def run(lex, out, cdir, cc, cxx, copt, rounds, only=None):
    """Builds, checks and measures every workload; prints the table."""
    if not have_re2c():
        print("bench: re2c is missing (apt-get install re2c); the comparison is left out")
        return
    rows = {}
    print()
    print("against re2c: instructions per byte (callgrind, of the second half of a 1 MiB input) "
          "and the median of per-round wall ratios over %d interleaved rounds" % rounds)
    header()
    for name in ("ctok", "keywords", "ndjson", "conds"):
        if only and name not in only:
            continue
        d = os.path.join(out, "work", name)
        os.makedirs(d, exist_ok=True)
        if name == "ctok":
            w = dict()
            progs = build(name, w, lex, out, cc, cxx, copt, os.path.join(HERE, "ctok.l"),
                          os.path.join(HERE, "ctok.re"))
            slicef, full = os.path.join(cdir, "slice.h"), os.path.join(cdir, "full.h")
        else:
            w = {"keywords": w_keywords, "ndjson": w_ndjson, "conds": w_conds}[name]()
            progs = build(name, w, lex, out, cc, cxx, copt)
            slicef, full = os.path.join(d, "slice.txt"), os.path.join(d, "full.txt")
            if not os.path.exists(full):
                with open(slicef, "wb") as f:
                    f.write(fill(w["text"], SLICESIZE))
                with open(full, "wb") as f:
                    f.write(fill(w["text"], WALLSIZE))
        agree(name, progs, slicef)
        agree(name, progs, full)
        ins = perbyte(progs, slicef, d)
        times = walltimes(progs, full, rounds)
        rows[name] = row(name, w["states"], ins, times)
        if name == "ctok":
            cprog = progs["lex C"]
    if not only or "startup" in only:
        rows["startup"] = startup_rows(lex, out, cc, cxx, copt, rounds)
    if not only or "pascal" in only:
        if "ctok" not in rows:
            cprog = build("ctok", {}, lex, out, cc, cxx, copt, os.path.join(HERE, "ctok.l"),
                          os.path.join(HERE, "ctok.re"))["lex C"]
        rows["pascal"] = pascal_row(lex, out, cdir, cprog, rounds)
    if not only or "generate" in only:
        rows["generate"] = generate.rows(lex, out, cc, rounds, sys.modules[__name__])
    targets(rows)
    return rows


def targets(rows):
    def yes(ok):
        return "holds" if ok else "FAILS"
    print()
    print("targets against re2c:")
    for name in ("ctok", "keywords", "ndjson", "conds"):
        if name in rows:
            r = rows[name]
            print("  %-9s C at or below re2c's default, instructions and wall: %s (%.2f, %.2f)"
                  % (name, yes(r["ir"] <= 1 and r["wall"] <= 1), r["ir"], r["wall"]))
            print("  %-9s C++ within 5%% of C:                               %s (%.2f, %.2f)"
                  % (name, yes(abs(r["cxx_ir"] - 1) <= .05 and abs(r["cxx_wall"] - 1) <= .05),
                     r["cxx_ir"], r["cxx_wall"]))
            print("  %-9s lex -j at or below re2c %-3s, instructions and wall: %s (%.2f, %.2f)"
                  % (name, r["best"], yes(r["j_ir"] <= 1 and r["j_wall"] <= 1), r["j_ir"],
                     r["j_wall"]))
    for label, wr, wx in rows.get("startup", []):
        print("  start-up %-9s within 1.5 x re2c's wall time:          %s (%.2f); C++/C %.2f"
              % (label, yes(wr <= 1.5), wr, wx))
    if rows.get("pascal"):
        r = rows["pascal"]
        print("  Turbo Pascal within 2 x the C scanner's wall time:         %s (%.2f)"
              % (yes(r["wall"] <= 2), r["wall"]))
    if rows.get("generate"):
        generate.targets(rows["generate"], yes)
