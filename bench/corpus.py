#!/usr/bin/env python3
"""Builds the benchmark corpus from the C headers under /usr/include.

Usage: corpus.py DIR
Writes DIR/full.h (about 16 MiB), DIR/slice.h (about 1 MiB), DIR/empty.h and
DIR/files.txt (the files used, in order). The file list is sorted byte-wise,
files holding anything but printable ASCII and the usual white space are left
out, and only whole files are taken (the slice is the first files that fit in
1 MiB), so the corpus is the same on every run
on the same machine. Nothing is rebuilt when the files already exist.
"""
import os
import sys

ROOT = "/usr/include"
FULL = 16 << 20
SLICE = 1 << 20
ALLOWED = bytes(range(32, 127)) + b"\t\n\v\f\r"


def headers():
    names = []
    for top, dirs, files in os.walk(ROOT):
        dirs.sort()
        for f in files:
            path = os.path.join(top, f)
            if f.endswith(".h") and os.path.isfile(path) and not os.path.islink(path):
                names.append(path)
    names.sort(key=lambda p: p.encode())
    return names


def plain(text):
    return not text.translate(None, ALLOWED)


def build(out):
    os.makedirs(out, exist_ok=True)
    if all(os.path.exists(os.path.join(out, n)) for n in ("full.h", "slice.h", "empty.h")):
        return
    full, slice_, used = [], [], []
    size = slicesize = 0
    for path in headers():
        with open(path, "rb") as f:
            text = f.read()
        if not text or not plain(text) or size + len(text) > FULL:
            continue
        if slicesize + len(text) <= SLICE:
            slice_.append(text)
            slicesize += len(text)
        full.append(text)
        used.append(path)
        size += len(text)
    if size < FULL // 2:
        sys.exit("corpus.py: only %d bytes of plain headers under %s" % (size, ROOT))
    for name, parts in (("full.h", full), ("slice.h", slice_), ("empty.h", [])):
        tmp = os.path.join(out, name + ".tmp")
        with open(tmp, "wb") as f:
            f.write(b"".join(parts))
        os.replace(tmp, os.path.join(out, name))
    with open(os.path.join(out, "files.txt"), "w") as f:
        f.write("\n".join(used) + "\n")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: corpus.py DIR")
    build(sys.argv[1])
