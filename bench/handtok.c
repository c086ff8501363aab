/* Hand-written C tokenizer: the yardstick of the scanner benchmark. It finds
   exactly the tokens of ctok.l (longest match, earliest rule on a tie) and
   counts them by kind; bench/run checks that both print the same counts.
   Reads all of standard input into memory, then scans it. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "ctok.h"

long ctok_n[K_NKINDS];

typedef const unsigned char *ptr;

enum {                /* character kinds, bits of chk[] */
       C_IDSTART = 1, /* [A-Za-z_] */
       C_DIGIT = 2,   /* [0-9] */
       C_OCT = 4,     /* [0-7] */
       C_HEX = 8,     /* [0-9A-Fa-f] */
       C_SPACE = 16,  /* [ \t\v\f\r] */
       C_INTSUF = 32, /* [uUlL] */
       C_FLTSUF = 64  /* [fFlL] */
};

static unsigned char chk[256];

static void setkinds(void) {
    for (int c = 0; c < 256; c++) {
        unsigned char k = 0;
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_') k |= C_IDSTART;
        if (c >= '0' && c <= '9') k |= C_DIGIT | C_HEX;
        if (c >= '0' && c <= '7') k |= C_OCT;
        if ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')) k |= C_HEX;
        if (c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r') k |= C_SPACE;
        if (c == 'u' || c == 'U' || c == 'l' || c == 'L') k |= C_INTSUF;
        if (c == 'f' || c == 'F' || c == 'l' || c == 'L') k |= C_FLTSUF;
        chk[c] = k;
    }
}

#define IS(p, kind) (chk[*(p)] & (kind))

/* The keywords, in an open-addressing hash table keyed by length and the
   first and last characters, so that an identifier costs one or two
   probes. */
static const char *const keywords[] = {
    "auto",           "break",        "case",     "char",     "const",      "continue",
    "default",        "do",           "double",   "else",     "enum",       "extern",
    "float",          "for",          "goto",     "if",       "inline",     "int",
    "long",           "register",     "restrict", "return",   "short",      "signed",
    "sizeof",         "static",       "struct",   "switch",   "typedef",    "union",
    "unsigned",       "void",         "volatile", "while",    "_Alignas",   "_Alignof",
    "_Atomic",        "_Bool",        "_Complex", "_Generic", "_Imaginary", "_Noreturn",
    "_Static_assert", "_Thread_local"};
#define NKEYWORDS (sizeof keywords / sizeof keywords[0])
#define MAXKWLEN 14
#define KWSLOTS 256

static struct {
    const char *word;
    size_t len;
} kwtab[KWSLOTS];

static unsigned kwhash(ptr p, size_t n) {
    return (p[0] * 31u + p[n - 1] * 7u + (unsigned)n) % KWSLOTS;
}

static void setkeywords(void) {
    for (size_t i = 0; i < NKEYWORDS; i++) {
        size_t n = strlen(keywords[i]);
        unsigned h = kwhash((ptr)keywords[i], n);
        while (kwtab[h].word)
            h = (h + 1) % KWSLOTS;
        kwtab[h].word = keywords[i];
        kwtab[h].len = n;
    }
}

static int iskeyword(ptr p, size_t n) {
    if (n < 2 || n > MAXKWLEN) return 0;
    for (unsigned h = kwhash(p, n); kwtab[h].word; h = (h + 1) % KWSLOTS)
        if (kwtab[h].len == n && memcmp(kwtab[h].word, p, n) == 0) return 1;
    return 0;
}

/* Quoted text from the quote at p: elements are a backslash with any one
   character after it, or any character but the quote, a backslash or a
   newline. Returns the end of the closing quote, or NULL when there is
   none (or, with least = 1, when the text is empty). */
static ptr quoted(ptr p, ptr end, unsigned char quote, int least) {
    ptr q = p + 1;
    if (least && q < end && *q == quote) return NULL;
    while (q < end) {
        unsigned char c = *q;
        if (c == quote) return q + 1;
        if (c == '\n') return NULL;
        if (c == '\\') {
            if (q + 1 >= end) return NULL;
            q += 2;
        } else {
            q++;
        }
    }
    return NULL;
}

/* End of an exponent [Ee][+-]?[0-9]+ at p, or NULL. */
static ptr exponent(ptr p, ptr end) {
    if (p >= end || (*p != 'e' && *p != 'E')) return NULL;
    p++;
    if (p < end && (*p == '+' || *p == '-')) p++;
    if (p >= end || !IS(p, C_DIGIT)) return NULL;
    while (p < end && IS(p, C_DIGIT))
        p++;
    return p;
}

/* The longest number at p (a digit, or a dot before a digit): hexadecimal,
   octal or decimal integers with [uUlL]* suffixes, and decimal floating
   constants with an optional [fFlL] suffix. Sets *kind. */
static ptr number(ptr p, ptr end, int *kind) {
    ptr q = p, best = p;
    *kind = K_INT;
    if (*p == '0' && p + 2 < end && (p[1] == 'x' || p[1] == 'X') && IS(p + 2, C_HEX)) {
        q = p + 2;
        while (q < end && IS(q, C_HEX))
            q++;
        while (q < end && IS(q, C_INTSUF))
            q++;
        return q;
    }
    if (*p == '0') {
        q = p + 1;
        while (q < end && IS(q, C_OCT))
            q++;
    } else {
        while (q < end && IS(q, C_DIGIT))
            q++;
    }
    if (q > p) {
        while (q < end && IS(q, C_INTSUF))
            q++;
        best = q;
    }
    ptr d = p;
    while (d < end && IS(d, C_DIGIT))
        d++;
    ptr f = NULL;
    if (d < end && *d == '.') {
        ptr r = d + 1;
        while (r < end && IS(r, C_DIGIT))
            r++;
        if (d > p || r > d + 1) {
            ptr e = exponent(r, end);
            f = e ? e : r;
        }
    } else if (d > p) {
        f = exponent(d, end);
    }
    if (f) {
        if (f < end && IS(f, C_FLTSUF)) f++;
        if (f > best) {
            best = f;
            *kind = K_FLOAT;
        }
    }
    return best;
}

/* A preprocessor line at p, which begins a line: [ \t]*#, then up to the
   next newline not escaped by a backslash (a backslash takes the character
   after it, whatever it is). Returns its end or NULL. */
static ptr ppline(ptr p, ptr end) {
    while (p < end && (*p == ' ' || *p == '\t'))
        p++;
    if (p >= end || *p != '#') return NULL;
    p++;
    for (;;) {
        ptr nl = memchr(p, '\n', (size_t)(end - p));
        ptr q = nl ? nl : end;
        ptr b = q;
        while (b > p && b[-1] == '\\')
            b--;
        if ((q - b) % 2 == 0) return q; /* the newline (or the end) is not escaped */
        if (!nl) return q - 1;          /* a lone backslash at the end stays out */
        p = nl + 1;
    }
}

/* End of a block comment whose opening is at p, or NULL when it is never
   closed. The comment ends at the first star-slash after the opening. */
static ptr blockcomment(ptr p, ptr end) {
    for (ptr q = p + 2; q + 1 < end; q++) {
        q = memchr(q, '*', (size_t)(end - q - 1));
        if (!q) return NULL;
        if (q[1] == '/') return q + 2;
    }
    return NULL;
}

/* Length of the operator at p (0 when none starts there). */
static int oplen(ptr p, ptr end) {
    unsigned char c = *p;
    unsigned char d = p + 1 < end ? p[1] : 0;
    switch (c) {
    case '>':
    case '<':
        if (d == c) return p + 2 < end && p[2] == '=' ? 3 : 2;
        return d == '=' ? 2 : 1;
    case '+':
    case '&':
    case '|':
        return d == c || d == '=' ? 2 : 1;
    case '-':
        return d == '-' || d == '=' || d == '>' ? 2 : 1;
    case '*':
    case '/':
    case '%':
    case '^':
    case '=':
    case '!':
        return d == '=' ? 2 : 1;
    case '#':
        return d == '#' ? 2 : 1;
    case '.':
        return d == '.' && p + 2 < end && p[2] == '.' ? 3 : 1;
    case ';':
    case '{':
    case '}':
    case ',':
    case ':':
    case '(':
    case ')':
    case '[':
    case ']':
    case '~':
    case '?':
        return 1;
    default:
        return 0;
    }
}

/* The token at p, not a preprocessor line; counts it and returns its end. */
static ptr token(ptr p, ptr end) {
    ptr q;
    int kind;
    unsigned char c = *p;
    if (IS(p, C_IDSTART)) {
        q = p + 1;
        while (q < end && IS(q, C_IDSTART | C_DIGIT))
            q++;
        if (c == 'L' && q == p + 1 && q < end && (*q == '"' || *q == '\'')) {
            ptr r = quoted(q, end, *q, *q == '\'');
            if (r) {
                ctok_n[*q == '"' ? K_STRING : K_CHAR]++;
                return r;
            }
        }
        ctok_n[iskeyword(p, (size_t)(q - p)) ? K_KEYWORD : K_IDENT]++;
        return q;
    }
    if (IS(p, C_DIGIT) || (c == '.' && p + 1 < end && IS(p + 1, C_DIGIT))) {
        q = number(p, end, &kind);
        ctok_n[kind]++;
        return q;
    }
    if (IS(p, C_SPACE)) {
        q = p + 1;
        while (q < end && IS(q, C_SPACE))
            q++;
        ctok_n[K_SPACE]++;
        return q;
    }
    switch (c) {
    case '\n':
        ctok_n[K_NEWLINE]++;
        return p + 1;
    case '"':
    case '\'':
        q = quoted(p, end, c, c == '\'');
        if (!q) break;
        ctok_n[c == '"' ? K_STRING : K_CHAR]++;
        return q;
    case '/':
        if (p + 1 < end && p[1] == '/') {
            q = memchr(p, '\n', (size_t)(end - p));
            ctok_n[K_COMMENT]++;
            return q ? q : end;
        }
        if (p + 1 < end && p[1] == '*' && (q = blockcomment(p, end)) != NULL) {
            ctok_n[K_COMMENT]++;
            return q;
        }
        break;
    default:
        break;
    }
    int n = oplen(p, end);
    if (n) {
        ctok_n[K_OP]++;
        return p + n;
    }
    ctok_n[K_OTHER]++;
    return p + 1;
}

static void scan(ptr p, ptr end) {
    ptr start = p;
    while (p < end) {
        if (p == start || p[-1] == '\n') {
            ptr q = ppline(p, end);
            if (q) {
                ctok_n[K_PREPROC]++;
                p = q;
                continue;
            }
        }
        p = token(p, end);
    }
}

/* All of standard input, in a buffer of *len bytes. */
static unsigned char *slurp(size_t *len) {
    size_t cap = 1 << 16, n = 0, got;
    unsigned char *buf = malloc(cap);
    while (buf && (got = fread(buf + n, 1, cap - n, stdin)) > 0) {
        n += got;
        if (n == cap) {
            unsigned char *grown = realloc(buf, cap *= 2);
            if (!grown) free(buf);
            buf = grown;
        }
    }
    if (!buf || ferror(stdin)) {
        fprintf(stderr, "handtok: cannot read the input\n");
        exit(1);
    }
    *len = n;
    return buf;
}

int main(void) {
    size_t len;
    unsigned char *buf = slurp(&len);
    setkinds();
    setkeywords();
    scan(buf, buf + len);
    ctok_print();
    free(buf);
    return 0;
}
