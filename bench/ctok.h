/* Token kinds and counters shared by the C tokenizers of the scanner
   benchmark: the lex specification ctok.l and the hand-written handtok.c
   count the same kinds and print them with ctok_print. */
#ifndef CTOK_H
#define CTOK_H

#include <stdio.h>

enum ctok_kind { /* ORDER KINDS */
                 K_KEYWORD,
                 K_IDENT,
                 K_INT,
                 K_FLOAT,
                 K_STRING,
                 K_CHAR,
                 K_COMMENT,
                 K_OP,
                 K_PREPROC,
                 K_SPACE,
                 K_NEWLINE,
                 K_OTHER,
                 K_NKINDS
};

extern long ctok_n[K_NKINDS];

/* One line per kind, then the total. */
static inline void ctok_print(void) {
    static const char *const names[K_NKINDS] = {/* ORDER KINDS */
                                                "keyword", "ident", "int",     "float",
                                                "string",  "char",  "comment", "op",
                                                "preproc", "space", "newline", "other"};
    long total = 0;
    for (int k = 0; k < K_NKINDS; k++) {
        printf("%-8s %ld\n", names[k], ctok_n[k]);
        total += ctok_n[k];
    }
    printf("%-8s %ld\n", "total", total);
}

#endif
