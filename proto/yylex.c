/*
 * Scanner driver of lex for C.
 *
 * lex writes the tables of this scanner above this point and copies the
 * driver below around the code of the specification: the definitions code
 * (section 1), the code at the head of the rules (section 2, at the start of
 * yylex), the rule actions (section 3, the arms of the switch on the matched
 * rule) and the user code (section 4).  Every name below that begins with
 * the prefix (lex -p; by default two letters y) was renamed with it, so
 * scanners made with different prefixes link into one program.
 *
 * The interface is that of POSIX lex: yylex, yytext, yyleng, yyin, yyout,
 * yywrap, input, unput, yymore, yyless, REJECT, BEGIN, ECHO, and yylineno.
 * yytext is a pointer into the input buffer; a token has no length limit.
 * These macros may be defined in the definitions section to change the
 * scanner:
 *   YY_MAP(c)              internal code of input byte c (after a %T table)
 *   YY_INPUT(buf, n, max)  read at most max bytes into buf, set n (0 at end)
 *   YY_BUFSIZE             first size of the input buffer
 *   YY_EXPAND_MAX          most states whose transitions are expanded into
 *                          a full table at start-up (0: walk the packed ones)
 */
#if defined(__STRICT_ANSI__) && !defined(_POSIX_C_SOURCE) \
    && (defined(__unix__) || defined(__unix) || defined(__APPLE__))
#define _POSIX_C_SOURCE 1
#endif
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#if defined(__unix__) || defined(__unix) || defined(__APPLE__)
#include <unistd.h>
#define YY_ISATTY(f) isatty(fileno(f))
#else
#define YY_ISATTY(f) 0
#endif

extern FILE *yyin;              /* input, standard input unless set */
extern FILE *yyout;             /* output of ECHO and the default action */
extern char *yytext;            /* the matched text, ended by a NUL */
extern int yyleng;              /* its length (it may contain NUL bytes) */
extern int yylineno;            /* number of the current input line */
extern int yylex(void);
extern int yywrap(void);        /* from the user or from -ll */
extern int yyinput(void);       /* input(): next character, 0 at the end */
extern void yyunput(int c);     /* unput(c): c is the next character */
extern void yyless(int n);      /* keep n characters of the token */
extern void yymore(void);       /* the next token is appended to this one */

static int yy_start;            /* start condition times 2, set by BEGIN */

#define BEGIN yy_start =
#define ECHO ((void)fwrite(yytext, 1, (size_t)yyleng, yyout))
#define REJECT goto yy_reject
#define input() yyinput()
#define unput(c) yyunput(c)

/* ==== Begin section 1: code of the definitions section ==== */
@end of piece 1, section 1 follows@
/* ==== End section 1 ==== */

#ifndef YY_MAP
#define YY_MAP(c) (c)
#endif
#ifndef YY_BUFSIZE
#define YY_BUFSIZE 16384
#endif
#ifndef YY_EXPAND_MAX
#define YY_EXPAND_MAX 4096
#endif

/* The automaton runs on cells: a state s is the cell s * YY_ROW, the start
   of its row in the expanded table.  Two cells past the last state mark a
   missing transition and a NUL byte, which may be the end of the data. */
#if yy_endst < 255
typedef unsigned short yy_cell;
#else
typedef unsigned int yy_cell;
#endif
#define YY_ROW 256
#define YY_DEAD ((yy_cell)(yy_endst * YY_ROW))
#define YY_NUL ((yy_cell)(YY_DEAD + 1))

FILE *yyin = NULL;
FILE *yyout = NULL;
char *yytext = NULL;
int yyleng = 0;
int yylineno = 1;

/* The input buffer holds the data read and not yet given up.  yy_buf[0]
   is never data: it keeps the character before the kept text, so that a
   token can tell whether it begins a line.  Pointers, in buffer order:
   yy_tp <= yy_bp <= yy_cp <= yy_ep. */
static unsigned char *yy_buf;   /* the buffer, yy_size bytes */
static size_t yy_size;
static unsigned char *yy_tp;    /* start of the token's text (earlier after yymore) */
static unsigned char *yy_bp;    /* where the automaton started on the token */
static unsigned char *yy_cp;    /* next character to read */
static unsigned char *yy_ep;    /* end of the data; *yy_ep is always 0 */
static unsigned char *yy_holdp; /* the NUL that ends yytext, or NULL */
static int yy_hold;             /* the character under that NUL */
static int yy_more;             /* yymore() was called */
static int yy_eof;              /* the input gave no more data */
static int yy_ready;            /* yy_setup() has run */
static yy_cell *yy_sbuf;        /* cell after each character of the token; yy_size of them */
static yy_cell *yy_mat;         /* expanded transitions, YY_ROW cells per state, or NULL */
static yy_cell yy_nul[yy_endst];        /* cell reached from each state on a NUL byte */
static unsigned char yy_nlst[yy_endst]; /* state may end a token holding a newline */
static unsigned char yy_map[256];       /* internal code of each input byte */

static void yy_fatal(const char *msg)
{
    fprintf(stderr, "scanner: %s\n", msg);
    exit(2);
}

/* The transition of state s on internal code c, from the packed tables:
   i = yy_base[s] + c is s's slot for c when i <= yy_nxtmax and
   yy_check[i] == s, and then yy_next[i] is the target (yy_endst: none);
   otherwise the default state, which has no default of its own, answers. */
#define YY_LOOKUP(t, s, c) \
    for (;;) { \
        int yy_ix = yy_base[s] + (c); \
        if (yy_ix <= yy_nxtmax && yy_check[yy_ix] == (s)) { \
            (t) = yy_next[yy_ix]; \
            break; \
        } \
        if (yy_default[s] == yy_endst) { \
            (t) = yy_endst; \
            break; \
        } \
        (s) = yy_default[s]; \
    }

static yy_cell yy_cellof(int s, int c)
{
    int t;
    YY_LOOKUP(t, s, c)
    return t == yy_endst ? YY_DEAD : (yy_cell)(t * YY_ROW);
}

/* Marks the states that a token holding a newline can end in: the
   targets of newline transitions and every state reachable from them.
   Other tokens need no newline count for yylineno. */
static void yy_nlmark(void)
{
    int *work = (int *)malloc(yy_endst * sizeof(int));
    int n = 0, s, c;
    yy_cell t;
    if (!work)
        yy_fatal("out of memory");
    for (s = 0; s < yy_endst; ++s) {
        t = yy_cellof(s, yy_map['\n']);
        if (t != YY_DEAD && !yy_nlst[t / YY_ROW]) {
            yy_nlst[t / YY_ROW] = 1;
            work[n++] = t / YY_ROW;
        }
    }
    while (n > 0) {
        s = work[--n];
        for (c = 0; c < 256; ++c) {
            t = yy_cellof(s, yy_map[c]);
            if (t != YY_DEAD && !yy_nlst[t / YY_ROW]) {
                yy_nlst[t / YY_ROW] = 1;
                work[n++] = t / YY_ROW;
            }
        }
    }
    free(work);
}

/* Allocates the buffers and, when there are few enough states, expands
   the packed transitions into a table of YY_ROW cells per state, with the
   input mapping folded in; the NUL column always holds YY_NUL. */
static void yy_setup(void)
{
    int s, c;
    if (!yyin)
        yyin = stdin;
    if (!yyout)
        yyout = stdout;
    yy_size = YY_BUFSIZE < 64 ? 64 : YY_BUFSIZE;
    yy_buf = (unsigned char *)malloc(yy_size);
    yy_sbuf = (yy_cell *)malloc(yy_size * sizeof(yy_cell));
    if (!yy_buf || !yy_sbuf)
        yy_fatal("out of memory");
    yy_buf[0] = '\n';
    yy_tp = yy_bp = yy_cp = yy_ep = yy_buf + 1;
    *yy_ep = 0;
    for (c = 0; c < 256; ++c)
        yy_map[c] = (unsigned char)YY_MAP(c);
    if (yy_endst <= YY_EXPAND_MAX)
        yy_mat = (yy_cell *)malloc((size_t)yy_endst * YY_ROW * sizeof(yy_cell));
    for (s = 0; s < yy_endst; ++s) {
        yy_nul[s] = yy_cellof(s, yy_map[0]);
        if (yy_mat) {
            yy_mat[s * YY_ROW] = YY_NUL;
            for (c = 1; c < YY_ROW; ++c)
                yy_mat[s * YY_ROW + c] = yy_cellof(s, yy_map[c]);
        }
    }
    yy_nlmark();
    yy_ready = 1;
}

/* Puts back the character that the NUL ending yytext replaced. */
static void yy_release(void)
{
    if (yy_holdp) {
        *yy_holdp = (unsigned char)yy_hold;
        yy_holdp = NULL;
    }
}

/* Ends yytext with a NUL again, unless its end lies in unread text. */
static void yy_terminate(void)
{
    unsigned char *e = (unsigned char *)yytext + yyleng;
    if (yytext && e <= yy_cp) {
        yy_hold = *e;
        yy_holdp = e;
        *e = 0;
    }
}

#define YY_OFF(p) ((p) ? (size_t)((p) - yy_buf) : 0)
#define YY_MOVED(o) ((o) >= from ? (o) - from + to : (o))

/* Moves the text from index from through the end mark to index to, in a
   buffer of size bytes (at least the present size), and every pointer into
   that text with it.  The state buffer grows with the buffer. */
static void yy_reshape(size_t from, size_t to, size_t size)
{
    size_t tp = YY_OFF(yy_tp), bp = YY_OFF(yy_bp), cp = YY_OFF(yy_cp);
    size_t ep = YY_OFF(yy_ep), tx = YY_OFF((unsigned char *)yytext);
    if (size > yy_size) {
        unsigned char *b = (unsigned char *)realloc(yy_buf, size);
        yy_cell *s = (yy_cell *)realloc(yy_sbuf, size * sizeof(yy_cell));
        if (b)
            yy_buf = b;
        if (s)
            yy_sbuf = s;
        if (!b || !s)
            yy_fatal("out of memory");
        yy_size = size;
    }
    memmove(yy_buf + to, yy_buf + from, ep - from + 1);
    yy_tp = yy_buf + YY_MOVED(tp);
    yy_bp = yy_buf + YY_MOVED(bp);
    yy_cp = yy_buf + YY_MOVED(cp);
    yy_ep = yy_buf + YY_MOVED(ep);
    if (yytext)
        yytext = (char *)yy_buf + YY_MOVED(tx);
}

/* Reads at most max bytes to buf: a line from a terminal, else a block. */
static size_t yy_read(unsigned char *buf, size_t max)
{
    size_t n = 0;
#ifdef YY_INPUT
    YY_INPUT((char *)buf, n, max);
#else
    int c;
    if (!YY_ISATTY(yyin))
        return fread(buf, 1, max, yyin);
    while (n < max && (c = getc(yyin)) != EOF) {
        buf[n++] = (unsigned char)c;
        if (c == '\n')
            break;
    }
#endif
    return n;
}

/* Gives up the text before the kept text (from the character before the
   token's start), doubles the buffer when less than half of it is free,
   and reads behind the data.  Returns the number of bytes read; 0 at the
   end of the input, which holds until the next call of yylex. */
static size_t yy_fill(void)
{
    unsigned char *keep = yy_tp;
    size_t n;
    if (yy_eof)
        return 0;
    if (yytext && (unsigned char *)yytext < keep)
        keep = (unsigned char *)yytext;
    yy_reshape((size_t)(keep - 1 - yy_buf), 0, yy_size);
    if ((size_t)(yy_ep - yy_buf) + 1 > yy_size / 2)
        yy_reshape(0, 0, yy_size * 2);
    n = yy_read(yy_ep, yy_size - 1 - (size_t)(yy_ep - yy_buf));
    if (n == 0)
        yy_eof = 1;
    yy_ep += n;
    *yy_ep = 0;
    return n;
}

int yyinput(void)
{
    int c;
    if (!yy_ready)
        yy_setup();
    yy_release();
    if (yy_cp == yy_ep && yy_fill() == 0) {
        yy_terminate();
        return 0;
    }
    c = *yy_cp++;
    if (c == '\n')
        ++yylineno;
    yy_terminate();
    return c;
}

void yyunput(int c)
{
    if (!yy_ready)
        yy_setup();
    yy_release();
    if (yy_cp - yy_buf < 2) {
        /* No room in front of the unread text: move it right, into the
           free end of the buffer or a larger buffer. */
        size_t used = (size_t)(yy_ep - yy_buf) + 1;
        size_t size = used + 32 > yy_size ? yy_size * 2 : yy_size;
        size_t from = (size_t)(yy_cp - yy_buf), to = from + (size - used) / 2;
        yy_reshape(from, to, size);
        yy_buf[to - 1] = yy_buf[from - 1];
    }
    *--yy_cp = (unsigned char)c;
    if (c == '\n')
        --yylineno;
    yy_terminate();
}

void yyless(int n)
{
    unsigned char *q, *e;
    if (!yytext)
        return;
    yy_release();
    if (n < 0)
        n = 0;
    if (n > yyleng)
        n = yyleng;
    e = (unsigned char *)yytext + yyleng;
    for (q = (unsigned char *)yytext + n; q < e; ++q)
        if (*q == '\n')
            --yylineno;
    yyleng = n;
    yy_cp = (unsigned char *)yytext + n;
    yy_terminate();
}

void yymore(void)
{
    yy_more = 1;
}

int yylex(void)
{
    yy_cell yy_s, yy_n, *yy_sp;
    const yy_cell *yy_m;
    const unsigned char *yy_p;
    long yy_k, yy_j;
    int yy_i, yy_e, yy_v, yy_st, yy_nl, yy_rule;

/* ==== Begin section 2: code at the head of the rules ==== */
@end of piece 2, section 2 follows@
/* ==== End section 2 ==== */

    if (!yy_ready)
        yy_setup();
    yy_eof = 0;
    for (;;) {
        yy_release();
        yy_tp = yy_cp;
        if (yy_more && yytext && (unsigned char *)yytext <= yy_cp)
            yy_tp = (unsigned char *)yytext;
        yy_more = 0;
        yy_bp = yy_cp;

        /* yy_begin holds the start state of each start condition for a
           token inside a line and, next to it, for one at a line start. */
        yy_s = (yy_cell)(yy_begin[yy_start + (yy_cp[-1] == '\n')] * YY_ROW);
        yy_sp = yy_sbuf;
        *yy_sp = yy_s;
        yy_p = yy_cp;
        yy_m = yy_mat;

        /* Walk the automaton as far as it goes, keeping the cell after
           each character: the rule is chosen afterwards, from the end. */
    yy_scan:
        if (yy_m) {
            for (;;) {
                yy_n = yy_m[yy_s + *yy_p++];
                if (yy_n >= YY_DEAD)
                    break;
                *++yy_sp = yy_s = yy_n;
            }
        } else {
            for (;;) {
                int yy_c = *yy_p++, yy_t;
                yy_st = yy_s / YY_ROW;
                if (yy_c == 0) {
                    yy_n = YY_NUL;
                    break;
                }
                yy_c = yy_map[yy_c];
                YY_LOOKUP(yy_t, yy_st, yy_c)
                if (yy_t == yy_endst) {
                    yy_n = YY_DEAD;
                    break;
                }
                *++yy_sp = yy_s = (yy_cell)(yy_t * YY_ROW);
            }
        }
        if (yy_n == YY_NUL) {
            yy_k = yy_sp - yy_sbuf;
            if (yy_p - 1 != yy_ep) {
                /* A NUL byte of the input. */
                yy_n = yy_nul[yy_s / YY_ROW];
                if (yy_n != YY_DEAD) {
                    *++yy_sp = yy_s = yy_n;
                    goto yy_scan;
                }
            } else if (yy_fill() > 0) {
                yy_p = yy_bp + yy_k;
                yy_sp = yy_sbuf + yy_k;
                goto yy_scan;
            } else if (yy_k == 0) {
                /* End of the input between tokens: yywrap decides
                   whether yyin now holds more. */
                if (yywrap())
                    return 0;
                yy_eof = 0;
                yy_cp[-1] = '\n';
                continue;
            }
        }

        /* Choose the rule: the longest match first, and in the state
           reached, the rules it accepts in the order of the specification
           (yy_la_act from yy_final[s] up to yy_final[s + 1]).  REJECT comes
           back here for the next candidate. */
        yy_k = yy_sp - yy_sbuf + 1;
        yy_i = yy_e = 0;
        yy_nl = 0;
        goto yy_reject;
    yy_reject:
        yy_release();
        yylineno -= yy_nl;
        yy_nl = 0;
        while (yy_i >= yy_e && --yy_k > 0) {
            yy_st = yy_sbuf[yy_k] / YY_ROW;
            yy_i = yy_final[yy_st];
            yy_e = yy_final[yy_st + 1];
        }
        if (yy_k <= 0) {
            /* No rule matches: the character is copied to yyout. */
            yy_cp = yy_bp + 1;
            if (*yy_bp == '\n')
                ++yylineno;
            putc(*yy_bp, yyout);
            continue;
        }
        yy_v = yy_la_act[yy_i++];
        yy_rule = yy_v & 511;
        yy_j = yy_k;
        if (yy_v >> 9) {
            /* Trailing context: the token ends at the last position whose
               state has the rule's bit in yy_look, where its look-ahead
               begins; without one the whole match is the token. */
            const unsigned char *yy_lk = yy_look + ((yy_v >> 9) - 1) * YY_LA_SIZE;
            while (yy_j > 0) {
                yy_st = yy_sbuf[yy_j] / YY_ROW;
                if (yy_lk[yy_st >> 3] & (1 << (yy_st & 7)))
                    break;
                --yy_j;
            }
            if (yy_j == 0)
                yy_j = yy_k;
        }
        yy_cp = yy_bp + yy_j;
        yytext = (char *)yy_tp;
        yyleng = (int)(yy_cp - yy_tp);
        if (yy_nlst[yy_sbuf[yy_j] / YY_ROW]) {
            for (yy_p = yy_bp; yy_p < yy_cp; ++yy_p)
                if (*yy_p == '\n')
                    ++yy_nl;
            yylineno += yy_nl;
        }
        yy_hold = *yy_cp;
        yy_holdp = yy_cp;
        *yy_cp = 0;

        switch (yy_rule) {
/* ==== Begin section 3: the rule actions ==== */
@end of piece 3, section 3 follows@
/* ==== End section 3 ==== */
        default:
            break;
        }
    }
}

/* ==== Begin section 4: user code ==== */
@end of piece 4, section 4 follows@
Notes for the maintainer (never read by lex: this follows the last marker).

The generator reads four pieces, each ending at a marker; it writes the
tables before piece 1 and sections 1 to 4 after pieces 1 to 4.  Every pair
of the letters y and y in a piece becomes the prefix, so this text spells
the prefix apart and uses it only where a name must follow -p.  The marker
character is used for nothing but the markers.

Tables (written in front of piece 1): YYNEWLINE, the start-condition
constants (2k for condition k), yy_endst (number of states; as a target:
none), yy_nxtmax, YY_LA_SIZE, yy_la_act, yy_look, yy_final, yy_state_t,
yy_begin, yy_next, yy_check, yy_default, yy_base.  yy_base and yy_final may
be unsigned when their values need it, so the driver does all table
arithmetic in int.

The driver keeps the cell after each character of the token (yy_sbuf) and
chooses the rule once per token, backwards from the longest match; REJECT
resumes that search, yy_look finds where trailing context begins.  The
expanded table has a NUL column of YY_NUL marks, so the inner loop needs a
single comparison per character: YY_NUL there is either the end mark at
yy_ep or a NUL byte, whose real transition is in yy_nul.  Characters above
the highest code of the tables find no slot (the check entry never
matches), so they take no transition.

A token needs at least one character; an accepted trailing-context rule
whose leading part would be empty keeps the whole match.
