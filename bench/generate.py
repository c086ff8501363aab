"""The cost of making a scanner, against re2c: the generator's own
instructions on keyword specifications of growing size, the time to write
and compile the C tokenizer's scanner written as code against compiling
re2c's outputs of the same tokens, and the time to generate a scanner of
2,000 keywords.  workloads.run() calls rows() for the "generate" row."""

import os
import random
import statistics
import time

from measure import callgrind, median_time, sh

HERE = os.path.dirname(os.path.abspath(__file__))
SIZES = (100, 500)


def generator_rows(lex, d, w):
    """lex (tables and -j) against re2c making a scanner of n keywords, in
    instructions of the whole process; returns [(n, lex/re2c, -j/re2c)]."""
    out = []
    for n in SIZES:
        kws = w.words(random.Random(n), n, 3, 9)
        spec = os.path.join(d, "kw%d.l" % n)
        w.fitlimits(lex, dict(kinds=w.ID_KINDS, lex=w.keyword_rules(kws, False)), spec, d)
        re2c = os.path.join(d, "kw%d.re" % n)
        with open(re2c, "w") as f:
            f.write(w.re2cspec(w.ID_KINDS, w.keyword_rules(kws, True)))
        ins = {}
        for tag, argv in (("lex", [lex, "-n", "-o", "kw.c", spec]),
                          ("lex -j", [lex, "-n", "-j", "-o", "kwj.c", spec]),
                          ("re2c", ["re2c", "-W", "-o", "kw.re.c", re2c])):
            ins[tag] = callgrind(argv, os.devnull, os.path.join(d, "cg.gen.%s.%d" % (
                tag.replace(" ", ""), n)), cwd=d)
        out.append((n, ins["lex"] / ins["re2c"], ins["lex -j"] / ins["re2c"],
                    ins["lex"] / 1e6, ins["re2c"] / 1e6))
    return out


def compile_row(lex, d, cc, rounds):
    """Seconds to write and compile (cc -O2 -c) ctok.l as code, and to
    compile each of re2c's outputs of ctok.re, interleaved."""
    spec, re2c = os.path.join(HERE, "ctok.l"), os.path.join(HERE, "ctok.re")
    for v in ("default", "-b", "-g"):
        sh(["re2c", "-W"] + ([] if v == "default" else [v]) + ["-o", "re2c%s.c" % v, re2c], cwd=d)
    inc = ["-I", HERE]
    steps = {"lex -j": None, "re2c default": "re2cdefault.c", "re2c -b": "re2c-b.c",
             "re2c -g": "re2c-g.c"}
    times = {k: [] for k in steps}
    names = list(steps)
    for r in range(rounds):
        for i in range(len(names)):
            k = names[(r + i) % len(names)]
            t = time.perf_counter()
            if steps[k] is None:
                sh([lex, "-n", "-j", "-o", "ctokj.c", spec], cwd=d)
                sh([cc, "-O2"] + inc + ["-c", "-o", "ctokj.o", "ctokj.c"], cwd=d)
            else:
                sh([cc, "-O2"] + inc + ["-c", "-o", steps[k] + ".o", steps[k]], cwd=d)
            times[k].append(time.perf_counter() - t)
    return {k: statistics.median(v) for k, v in times.items()}


def rows(lex, out, cc, rounds, w):
    """Prints the rows and returns what the targets judge."""
    d = os.path.join(out, "work", "generate")
    os.makedirs(d, exist_ok=True)
    print()
    print("making a scanner: the generator's instructions against re2c's on n keywords "
          "(whole process, callgrind)")
    gen = generator_rows(lex, d, w)
    for n, t, j, lm, rm in gen:
        print("  %4d keywords: lex %.2f M, re2c %.2f M instructions: lex/re2c %.2f, "
              "lex -j/re2c %.2f" % (n, lm, rm, t, j))
    ct = compile_row(lex, d, cc, max(3, rounds // 4))
    print("C tokenizer: lex -j and cc -O2 -c of its output %.2f s; cc -O2 -c of re2c's "
          "default, -b, -g outputs %.2f, %.2f, %.2f s" % (
              ct["lex -j"], ct["re2c default"], ct["re2c -b"], ct["re2c -g"]))
    kws = w.words(random.Random(2000), 2000, 5, 9)
    spec = os.path.join(d, "kw2000.l")
    w.fitlimits(lex, dict(kinds=w.ID_KINDS, lex=w.keyword_rules(kws, False)), spec, d)
    g = {tag: median_time([lex, "-n"] + flags + ["-o", "big.c", spec], d, 5)
         for tag, flags in (("tables", []), ("-j", ["-j"]))}
    print("2,000 keywords: lex writes the tables in %.2f s, the code (-j) in %.2f s" % (
        g["tables"], g["-j"]))
    return dict(gen=gen, compile=ct, big=g)


def targets(r, yes):
    """Prints the judgement of the rows."""
    for n, t, j, _, _ in r["gen"]:
        print("  generator on %4d keywords faster than re2c (instructions): %s (%.2f; -j %.2f)"
              % (n, yes(t <= 1), t, j))
    ct = r["compile"]
    worst = max(ct["re2c default"], ct["re2c -b"], ct["re2c -g"])
    best = min(ct["re2c default"], ct["re2c -b"], ct["re2c -g"])
    print("  lex -j and cc of the C tokenizer within re2c's output compile:  %s (%.2f of the "
          "slowest, %.2f of the quickest)" % (yes(ct["lex -j"] <= best), ct["lex -j"] / worst,
                                             ct["lex -j"] / best))
    print("  2,000 keywords generated well under a second (0.5 s):       %s (%.2f s, -j %.2f s)"
          % (yes(max(r["big"].values()) <= .5), r["big"]["tables"], r["big"]["-j"]))
