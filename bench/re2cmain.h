/* The input of the re2c scanners of the benchmark: all of standard input,
   read into memory and followed by a NUL, the sentinel of their end rule. */
#ifndef RE2CMAIN_H
#define RE2CMAIN_H

#include <stdio.h>
#include <stdlib.h>

static unsigned char *re2c_slurp(size_t *len) {
    size_t size = 1 << 16, n = 0, got;
    unsigned char *buf = (unsigned char *)malloc(size + 1);
    while (buf && (got = fread(buf + n, 1, size - n, stdin)) > 0) {
        n += got;
        if (n == size) {
            unsigned char *b = (unsigned char *)realloc(buf, 2 * size + 1);
            if (!b) free(buf);
            buf = b;
            size *= 2;
        }
    }
    if (!buf) {
        fputs("out of memory\n", stderr);
        exit(2);
    }
    buf[n] = 0;
    *len = n;
    return buf;
}

#endif
