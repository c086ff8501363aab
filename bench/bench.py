#!/usr/bin/env python3
"""The scanner and generator benchmark; bench/run builds lex and calls this.

Usage: bench.py --lex PATH --out DIR [--rounds N] [--sizes A,B,...] [--profile]
                [--rows NAME,...]
Builds the C tokenizer three ways (lex to C, lex to C++, by hand) in DIR/scan,
checks them on the hand-worked cases of check.py and on the full corpus
(identical counts), then prints: instructions per input byte under callgrind
on the second half of the 1 MiB slice (its first half's count subtracted),
the instructions on an empty input, the median wall time
of interleaved runs over the 16 MiB corpus (a ratio of two scanners is the
median of their ratios within each round), the generator's time on
specifications of 25 to 500 rules beside `cc -O0 -c` of what it wrote, and
whether each target holds; then the rows of the comparison with re2c
(workloads.py; --rows chooses them, "none" leaves them out). --profile adds the costliest source lines of the
generated C scanner and of the generator on the largest specification.
"""
import argparse
import math
import os
import re
import shutil
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)
import check  # noqa: E402
import corpus  # noqa: E402
import rulegen  # noqa: E402
import workloads  # noqa: E402
from measure import callgrind, median_time, sh, walltimes, wallratio  # noqa: E402

CC = os.environ.get("CC", "cc")
CXX = os.environ.get("CXX", "c++")
COPT = os.environ.get("BENCH_CFLAGS", "-O2 -g").split()
MAXLIMITS = {"e": 4678, "n": 3638, "p": 32767}
DEFLIMITS = {"e": 1000, "n": 500, "p": 2500}


def build_scanners(lex, out):
    """The three tokenizers; returns {name: argv}."""
    spec = os.path.join(HERE, "ctok.l")
    inc = ["-I", HERE]
    progs = {}
    d = os.path.join(out, "scan", "c")
    os.makedirs(d, exist_ok=True)
    sh([lex, "-n", spec], cwd=d)
    sh([CC] + COPT + inc + ["-o", "ctok", "lex_yy.c"], cwd=d)
    progs["generated C"] = [os.path.join(d, "ctok")]
    d = os.path.join(out, "scan", "cpp")
    os.makedirs(d, exist_ok=True)
    r = sh([lex, "-n", "-LC", spec], cwd=d, check=False)
    if r.returncode == 0:
        r = sh([CXX] + COPT + inc + ["-I", ".", "-o", "ctok", "lex_yy.cpp"], cwd=d, check=False)
    if r.returncode == 0:
        progs["generated C++"] = [os.path.join(d, "ctok")]
    else:
        sys.stderr.write(r.stderr.decode(errors="replace")[-2000:])
        print("bench: the C++ scanner does not build; its columns are left out")
    d = os.path.join(out, "scan", "hand")
    os.makedirs(d, exist_ok=True)
    sh([CC] + COPT + ["-std=c11", "-o", "handtok", os.path.join(HERE, "handtok.c")], cwd=d)
    progs["hand-written"] = [os.path.join(d, "handtok")]
    return progs


def check_scanners(progs, full):
    """Hand-worked cases for each, then identical counts on the corpus."""
    for name, argv in progs.items():
        if subprocess.run([sys.executable, os.path.join(HERE, "check.py")] + argv).returncode:
            sys.exit("bench: %s fails its cases" % name)
    outs = {}
    for name, argv in progs.items():
        with open(full, "rb") as f:
            outs[name] = sh(argv, stdin=f).stdout
    first = next(iter(outs.values()))
    for name, text in outs.items():
        if text != first:
            sys.stderr.write("%s:\n%s\n" % (name, text.decode()))
            sys.stderr.write("hand-written:\n%s\n" % outs["hand-written"].decode())
            sys.exit("bench: %s counts differ on the corpus" % name)
    return first.decode()


def instructions(progs, cdir, out):
    """Instructions per byte of the second half of the slice (the run on
    the slice less the run on its first half, cut after a newline), so
    that start-up is left out also where a scanner fills in a state's row
    on its first use; and the instructions on an empty input."""
    data = open(os.path.join(cdir, "slice.h"), "rb").read()
    cut = data.rfind(b"\n", 0, len(data) // 2) + 1
    half = os.path.join(out, "half.h")
    with open(half, "wb") as f:
        f.write(data[:cut])
    res = {}
    for name, argv in progs.items():
        tag = name.replace(" ", "_").replace("+", "p")
        base = callgrind(argv, os.path.join(cdir, "empty.h"),
                         os.path.join(out, "callgrind.%s.empty" % tag))
        first = callgrind(argv, half, os.path.join(out, "callgrind.%s.half" % tag))
        full = callgrind(argv, os.path.join(cdir, "slice.h"),
                         os.path.join(out, "callgrind.%s.slice" % tag))
        res[name] = ((full - first) / (len(data) - cut), base)
    return res


def fitlimits(lex, rules, d):
    """Table sizes with which the generator accepts the specification:
    the defaults, raised (doubled, up to the largest allowed) for as long
    as the generator asks for more. Returns the limits and the -v report."""
    lim = dict(DEFLIMITS)
    spec = os.path.join(d, "spec.l")
    while True:
        with open(spec, "w") as f:
            f.write(rulegen.spec(rules, [lim["e"], lim["n"], lim["p"]]))
        r = sh([lex, "-v", "-o", "out.c", spec], cwd=d, check=False)
        err = r.stderr.decode(errors="replace")
        m = re.search(r"increase %(\w) from", err)
        if r.returncode == 0:
            return lim, err
        if not m or lim[m.group(1)] >= MAXLIMITS[m.group(1)]:
            sys.exit("bench: the generator fails on %d rules:\n%s" % (rules, err))
        k = m.group(1)
        lim[k] = min(MAXLIMITS[k], lim[k] * 2)


def genscale(lex, out, sizes):
    """Per size: rules, limits, states, lex time, cc -O0 -c time; and the
    generator's time on a one-rule specification (its start-up)."""
    rows = []
    for n in [1] + sizes:
        d = os.path.join(out, "gen", str(n))
        os.makedirs(d, exist_ok=True)
        lim, report = fitlimits(lex, n, d)
        m = re.search(r"(\d+)/\d+ DFA states", report)
        states = int(m.group(1)) if m else -1
        m = re.search(r"(\d+)/\d+ DFA move entries", report)
        moves = int(m.group(1)) if m else -1
        argv = [lex, "-n", "-o", "out.c", "spec.l"]
        tlex = median_time(argv, d, 9)
        tcc = median_time([CC, "-O0", "-c", "-o", "out.o", "out.c"], d, 5)
        ilex = callgrind(argv, os.devnull, os.path.join(d, "callgrind.lex"), cwd=d)
        rows.append(dict(rules=n, lim=lim, states=states, moves=moves, lex=tlex, cc=tcc,
                         ilex=ilex))
    return rows[0], rows[1:]


def growth(rows, base, key):
    """The exponent k of x = c * rules^k between the middle size and the
    largest, on the generator's figure key less that of one rule (its
    start-up): 1 is linear growth."""
    a, b = rows[len(rows) // 2 - 1], rows[-1]
    xa, xb = max(a[key] - base[key], 1e-9), max(b[key] - base[key], 1e-9)
    return math.log(xb / xa) / math.log(b["rules"] / a["rules"]), a["rules"], b["rules"]


def profile(argv, infile, outfile, top):
    """The costliest source lines of argv on infile, from callgrind."""
    with open(infile, "rb") as f:
        sh(["valgrind", "--tool=callgrind", "--dump-instr=no",
            "--callgrind-out-file=" + outfile] + argv, stdin=f)
    r = sh(["callgrind_annotate", "--auto=yes", "--threshold=99", outfile])
    total, name, num, found = 0, None, 0, []
    for l in r.stdout.decode(errors="replace").splitlines():
        m = re.match(r"\s*([\d,]+) \([ \d.]+%\)\s+PROGRAM TOTALS", l)
        if m:
            total = int(m.group(1).replace(",", ""))
        if l.startswith("-- Auto-annotated source: "):
            name, num = os.path.basename(l.split(": ", 1)[1]), 1
            continue
        m = re.match(r"-- line (\d+) -", l)
        if m:
            num = int(m.group(1))
            continue
        if name is None:
            continue
        m = re.match(r"\s*([\d,]+|\.) (?:\([ \d.]+%\) )?\s?(.*)$", l)
        if not m:
            continue
        if m.group(1) != "." and m.group(2).strip() != "events annotated" \
                and not m.group(2).startswith("=>"):
            found.append((int(m.group(1).replace(",", "")), name, num, m.group(2).strip()))
        num += 1
    found.sort(key=lambda f: -f[0])
    return "\n".join("%6.2f%%  %s:%d  %s" % (100.0 * c / max(total, 1), f, n, t[:70])
                     for c, f, n, t in found[:top])


def yesno(ok):
    return "holds" if ok else "FAILS"


def report(cdir, counts, ins, startup, wt, base, rows):
    full = os.path.getsize(os.path.join(cdir, "full.h"))
    sl = os.path.getsize(os.path.join(cdir, "slice.h"))
    nfiles = sum(1 for _ in open(os.path.join(cdir, "files.txt")))
    total = counts.split()[-1]
    hand = "hand-written"
    print()
    print("corpus: %d bytes from %d headers (%s tokens); slice %d bytes" % (full, nfiles, total, sl))
    print()
    print("%-16s %12s %9s %12s %9s %14s" % (
        "scanner", "instr/byte", "vs hand", "wall (ms)", "vs hand", "start-up Minstr"))
    for name in ("hand-written", "generated C", "generated C++"):
        if name in ins:
            print("%-16s %12.2f %9.2f %12.1f %9.2f %14.2f" % (
                name, ins[name], ins[name] / ins[hand], statistics.median(wt[name]) * 1000,
                wallratio(wt, name, hand), startup[name] / 1e6))
    cxx = "generated C++" in ins
    if cxx:
        cxx_i = ins["generated C++"] / ins["generated C"]
        cxx_w = wallratio(wt, "generated C++", "generated C")
        print("%-16s %12s %9.2f %12s %9.2f" % ("C++ vs C", "", cxx_i, "", cxx_w))
    print()
    print("%6s %16s %6s %6s %9s %10s %7s %10s %10s" % (
        "rules", "%e/%n/%p", "states", "moves", "lex (ms)", "cc -O0 -c", "lex/cc",
        "lex Minstr", "instr/rule"))
    for r in rows:
        lim = "%d/%d/%d" % (r["lim"]["e"], r["lim"]["n"], r["lim"]["p"])
        print("%6d %16s %6d %6d %9.1f %10.1f %7.2f %10.1f %10.0f" % (
            r["rules"], lim, r["states"], r["moves"], r["lex"] * 1000, r["cc"] * 1000,
            r["lex"] / r["cc"], r["ilex"] / 1e6, (r["ilex"] - base["ilex"]) / r["rules"]))
    print("generator start-up (one rule): %.1f ms, %.2f Minstr; instr/rule is less start-up"
          % (base["lex"] * 1000, base["ilex"] / 1e6))
    print()
    ci = ins["generated C"] / ins[hand]
    cw = wallratio(wt, "generated C", hand)
    faster = all(r["lex"] < r["cc"] for r in rows)
    print("targets:")
    print("  generated C instructions/byte <= 1.5 x hand-written: %s (%.2f)" % (yesno(ci <= 1.5), ci))
    print("  generated C wall time <= 1.5 x hand-written:         %s (%.2f)" % (yesno(cw <= 1.5), cw))
    if cxx:
        print("  C++ scanner within 10%% of the C scanner:             %s (%.2f, %.2f)" % (
            yesno(abs(cxx_i - 1) <= 0.10 and abs(cxx_w - 1) <= 0.10), cxx_i, cxx_w))
    else:
        print("  C++ scanner within 10% of the C scanner:             not measured")
    print("  generator faster than cc -O0 -c at every size:       %s (worst %.2f)" % (
        yesno(faster), max(r["lex"] / r["cc"] for r in rows)))
    if len(rows) >= 2:
        k, a, b = growth(rows, base, "ilex")
        kt, _, _ = growth(rows, base, "lex")
        print("  generator about linear in the rules:                 %s "
              "(instructions ~ rules^%.2f, time ~ rules^%.2f, %d to %d rules)" % (
                  yesno(k <= 1.2), k, kt, a, b))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--lex", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--rounds", type=int, default=21)
    ap.add_argument("--sizes", default="25,50,100,200,300,400,500")
    ap.add_argument("--profile", action="store_true")
    ap.add_argument("--rows", default=",".join(workloads.ROWS))
    a = ap.parse_args()
    lex = os.path.abspath(a.lex)
    out = os.path.abspath(a.out)
    cdir = os.path.join(out, "corpus")
    if not shutil.which("valgrind"):
        sys.exit("bench: valgrind is needed (apt-get install valgrind)")
    corpus.build(cdir)
    progs = build_scanners(lex, out)
    counts = check_scanners(progs, os.path.join(cdir, "full.h"))
    print("counts on the corpus (all three agree):")
    print(counts, end="")
    both = instructions(progs, cdir, out)
    ins = {n: v[0] for n, v in both.items()}
    startup = {n: v[1] for n, v in both.items()}
    wt = walltimes(progs, os.path.join(cdir, "full.h"), a.rounds)
    base, rows = genscale(lex, out, [int(s) for s in a.sizes.split(",")])
    report(cdir, counts, ins, startup, wt, base, rows)
    if a.rows != "none":
        workloads.run(lex, out, cdir, CC, CXX, COPT, a.rounds, a.rows.split(","))
    if a.profile:
        print("\ncostliest lines, generated C scanner on the slice:")
        print(profile(progs["generated C"], os.path.join(cdir, "slice.h"),
                      os.path.join(out, "profile.scanner"), 25))
        big = os.path.join(out, "gen", str(rows[-1]["rules"]))
        print("\ncostliest lines, generator on %d rules:" % rows[-1]["rules"])
        print(profile([lex, "-n", "-o", os.path.join(big, "prof.c"), os.path.join(big, "spec.l")],
                      os.devnull, os.path.join(out, "profile.lex"), 25))


if __name__ == "__main__":
    main()
