"""Running and measuring the benchmark programs: a command that must
succeed, callgrind's instruction count, and wall times taken in interleaved
rounds with their median ratio."""

import statistics
import subprocess
import sys
import time


def sh(cmd, cwd=None, stdin=None, check=True):
    """Runs cmd; when it fails and check is set, stops the benchmark with the
    end of its output."""
    r = subprocess.run(cmd, cwd=cwd, stdin=stdin, stdout=subprocess.PIPE,
                       stderr=subprocess.PIPE)
    if r.returncode != 0 and check:
        sys.stderr.write(r.stdout.decode(errors="replace")[-3000:] +
                         r.stderr.decode(errors="replace")[-3000:])
        sys.exit("bench: failed (status %d): %s" % (r.returncode, " ".join(cmd)))
    return r


def callgrind(argv, infile, outfile, cwd=None):
    """Instructions executed by argv reading infile."""
    with open(infile, "rb") as f:
        sh(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + outfile] + argv,
           stdin=f, cwd=cwd)
    with open(outfile) as f:
        for line in f:
            if line.startswith(("totals:", "summary:")):
                return int(line.split()[1])
    sys.exit("bench: no totals in " + outfile)


def median_time(argv, cwd, n):
    """The median wall seconds of n runs of argv in cwd."""
    ts = []
    for _ in range(n):
        t = time.perf_counter()
        sh(argv, cwd=cwd)
        ts.append(time.perf_counter() - t)
    return statistics.median(ts)


def wall(argv, infile):
    """Wall seconds of argv reading infile."""
    with open(infile, "rb") as f:
        t = time.perf_counter()
        r = subprocess.run(argv, stdin=f, stdout=subprocess.DEVNULL)
        t = time.perf_counter() - t
    if r.returncode:
        sys.exit("bench: %s failed" % argv[0])
    return t


def walltimes(progs, infile, rounds):
    """Seconds of each program in each round; each round runs every
    program once, in an order that rotates from round to round."""
    names = list(progs)
    times = {n: [] for n in names}
    for r in range(rounds):
        for i in range(len(names)):
            n = names[(r + i) % len(names)]
            times[n].append(wall(progs[n], infile))
    return times


def wallratio(times, a, b):
    """The median over the rounds of a's time over b's in the same round:
    the two ran close together, so a change of load between rounds
    moves both, which the ratio of the two medians does not allow for."""
    return statistics.median(x / y for x, y in zip(times[a], times[b]))
