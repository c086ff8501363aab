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
 *   YY_INPUT(buf, n, max)  read at most max bytes into buf, set n (YY_NULL,
 *                          that is 0, at the end); buf is a char *, n an
 *                          int variable, max an int
 *   YY_BUFSIZE             first size of the input buffer
 *   YY_EXPAND_MAX          most states whose transitions are expanded into
 *                          rows of a full table, each on its first use (0:
 *                          walk the packed ones)
 *   YY_TRACE               the scanner traces each token on standard error
 *                          (or %option debug); YY_TRACE_MAX bytes of a
 *                          text are shown (40)
 *   YY_LENG_MAX            longest token (default INT_MAX, as yyleng is an
 *                          int); a longer one stops the scanner
 * lex defines these with the tables for the %option lines of the
 * specification:
 *   YY_NOWRAP              the option that turns yywrap off: the end of
 *                          yyin ends the input, yywrap is not called
 *   YY_INTERACTIVE         1 always-interactive, 0 never-interactive: read
 *                          a line at a time, or a block, whatever yyin is
 *   YY_NODEFAULT           nodefault: input that no rule matches stops the
 *                          scanner, with its line, instead of being copied
 *                          to yyout
 *   YY_EOFRULES            the specification has <<EOF>> rules; their
 *                          actions, by start condition, are yy_eofrule
 * yyterminate() in an action ends the scan: yylex returns 0, or what the
 * definitions code defines it to return.
 */
#if defined(__STRICT_ANSI__) && !defined(_POSIX_C_SOURCE) \
    && (defined(__unix__) || defined(__unix) || defined(__APPLE__))
#define _POSIX_C_SOURCE 1
#endif
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#if defined(YY_INTERACTIVE)
#define YY_ISATTY(f) YY_INTERACTIVE
#elif defined(__unix__) || defined(__unix) || defined(__APPLE__)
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
#ifdef __cplusplus
extern "C" int yywrap(void);    /* from the user or from -ll, in C */
#else
extern int yywrap(void);        /* from the user or from -ll */
#endif
extern int yyinput(void);       /* input(): next character, 0 at the end */
extern void yyunput(int c);     /* unput(c): c is the next character */
extern void yyless(int n);      /* keep n characters of the token */
extern void yymore(void);       /* the next token is appended to this one */

/* The automaton runs on cells.  Each state has a record of cells: a few
   cells of facts about the state, then, when the transitions are
   expanded, one cell per input byte holding the cell of the next state.
   A state is known by the cell just after its facts, so a step is one
   load:  next = cell[byte].to.  The cells after the last record are marks
   (see YY_DEAD below). */
typedef union yy_cell_u {
    const union yy_cell_u *to;  /* a transition, or a fact that is a cell */
    long n;                     /* the state's number; an accept mark's rule */
    const unsigned char *stay;  /* the fact that is the state's stay row */
} yy_cell;
#define YY_ROW 256

/* The start cell of the next token, by the character before it, for each
   start condition (YY_ROW cells each: a newline before the token selects
   the state for a line start).  BEGIN c selects condition c / 2. */
static const yy_cell *yy_sct[sizeof yy_begin / sizeof yy_begin[0] / 2 * YY_ROW];
static const yy_cell *const *yy_srow = yy_sct;

#define BEGIN yy_srow = yy_sct + YY_ROW / 2 *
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
#ifndef YY_NULL
#define YY_NULL 0               /* the count YY_INPUT gives at the end of the input */
#endif
#ifndef yyterminate
#define yyterminate() return 0  /* the definitions code may return another token */
#endif
#ifndef YY_LENG_MAX
#define YY_LENG_MAX INT_MAX
#endif
#ifndef YY_BUFSIZE
#define YY_BUFSIZE 16384
#endif
#ifndef YY_EXPAND_MAX
#define YY_EXPAND_MAX 16384
#endif
#ifdef YY_NOWRAP
#define YY_WRAP() 1
#else
#define YY_WRAP() yywrap()
#endif

/* The facts of the state of cell c: the bytes it stays in on (see
   YY_LOOPMK), its number, the mark for no transition from it (YY_DEAD, or
   YY_ACC + r when rule r takes the token at once), and the cells reached
   on a newline and on a NUL byte. */
#define YY_FACTS 5
#define YY_STAY(c) ((c)[-5].stay)
#define YY_STATE(c) ((int)(c)[-4].n)
#define YY_DMK(c) ((c)[-3].to)
#define YY_NLT(c) ((c)[-2].to)
#define YY_NUL(c) ((c)[-1].to)
#if yy_endst <= YY_EXPAND_MAX
#define YY_WIDTH (YY_FACTS + YY_ROW)
#else
#define YY_WIDTH YY_FACTS
#endif
#define YY_EXPANDED (YY_WIDTH > YY_FACTS)
#define YY_CELL(s) (yy_cells + (size_t)(s) * YY_WIDTH + YY_FACTS)

/* A yy_la_act element holds a rule number in its low YY_LA_BITS bits and
   the rule's look-ahead number + 1 (0: none) above them.  The tables of a
   specification with many rules, or many with trailing context, define
   YY_LA_RULES, the number of rules: their elements have 16 bits for each. */
#ifdef YY_LA_RULES
#define YY_LA_BITS 16
#else
#define YY_LA_RULES 512
#define YY_LA_BITS 9
#endif
#define YY_LA_RULE(v) ((int)((v) & ((1UL << YY_LA_BITS) - 1)))
#define YY_LA_LOOK(v) ((long)((v) >> YY_LA_BITS))

/* The marks, from YY_DEAD (the cell of state yy_endst, which means none)
   on, stop the inner loop:
     YY_DEAD       no transition (the rule search follows)
     YY_NULMK      a NUL byte: the end of the data, or see YY_NUL
     YY_NLMK       a newline, counted for yylineno: see YY_NLT
     YY_LOOPMK     a transition of the state to itself: a run follows, in
                   which the state's stay row (1 for each byte it stays in
                   on) tells where the run ends
     YY_LAZY + t   a transition to state t, whose record is not filled in
                   yet (expanded rows only): yy_wake fills it
     YY_ACC + r    no transition, and rule r takes the token at once; the
                   mark's n is r */
#define YY_NLAZY (YY_EXPANDED ? yy_endst : 0)
#define YY_MARKS (4 + YY_NLAZY + YY_LA_RULES)
#define YY_DEAD YY_CELL(yy_endst)
#define YY_NULMK (YY_DEAD + 1)
#define YY_NLMK (YY_DEAD + 2)
#define YY_LOOPMK (YY_DEAD + 3)
#define YY_LAZY (YY_DEAD + 4)
#define YY_ACC (YY_LAZY + YY_NLAZY)
#define YY_ISLAZY(c) ((c) >= YY_LAZY && (c) < YY_ACC)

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
static unsigned char yy_nohold; /* where yy_holdp points when nothing is held */
static unsigned char *yy_holdp = &yy_nohold; /* the NUL that ends yytext */
static int yy_hold;             /* the character under that NUL */
static int yy_more;             /* yymore() was called */
static int yy_eof;              /* the input gave no more data */
static int yy_ready;            /* yy_setup() has run */
static const yy_cell **yy_sbuf; /* cell after each character, when a token needs them */
static long yy_scap;            /* cells in yy_sbuf */
static yy_cell yy_cells[yy_endst * YY_WIDTH + YY_FACTS + YY_MARKS];   /* records, marks */
static unsigned char yy_stays[YY_EXPANDED ? yy_endst * YY_ROW : 1];  /* stay rows */
static unsigned char yy_woken[YY_EXPANDED ? yy_endst : 1];  /* records filled in */
static unsigned char yy_map[256];       /* internal code of each input byte */

static void yy_fatal(const char *msg)
{
    fprintf(stderr, "scanner: %s\n", msg);
    exit(2);
}

#if defined(YY_NODEFAULT) || defined(YY_TRACE)
/* Writes the n bytes at p to standard error between double quotes, with
   the bytes that do not print escaped; beyond max bytes the text is cut,
   and its length follows. */
static void yy_showtext(const unsigned char *p, long n, long max)
{
    long i;
    putc('"', stderr);
    for (i = 0; i < n && i < max; ++i) {
        int c = p[i];
        if (c == '\n')
            fputs("\\n", stderr);
        else if (c == '\t')
            fputs("\\t", stderr);
        else if (c == '"' || c == '\\')
            fprintf(stderr, "\\%c", c);
        else if (c < 32 || c > 126)
            fprintf(stderr, "\\x%02x", (unsigned)c);
        else
            putc(c, stderr);
    }
    putc('"', stderr);
    if (n > max)
        fprintf(stderr, "... (%ld bytes)", n);
}
#endif

#ifdef YY_TRACE
/* The token traces: one line on standard error for each token, REJECT,
   yyless, yymore, refill and end of the input.  %option debug gives the
   place of each rule in the specification and the names of the start
   conditions; with YY_TRACE alone they are numbers. */
#ifndef YY_TRACE_MAX
#define YY_TRACE_MAX 40                 /* bytes of a text shown */
#endif
static void yy_trcond(void)
{
    int k = (int)((yy_srow - yy_sct) / YY_ROW);
#ifdef YY_TRACE_NAMES
    fprintf(stderr, " <%s>", yy_cond_name[k]);
#else
    fprintf(stderr, " <%d>", k);
#endif
}

static void yy_trrule(int rule, const unsigned char *p, long n)
{
    fprintf(stderr, "lex: rule %d", rule);
#ifdef YY_TRACE_NAMES
    fprintf(stderr, " (%s)", yy_rule_at[rule]);
#endif
    yy_trcond();
    putc(' ', stderr);
    yy_showtext(p, n, YY_TRACE_MAX);
    putc('\n', stderr);
}

static void yy_trtext(const char *what, const unsigned char *p, long n)
{
    fprintf(stderr, "lex: %s ", what);
    yy_showtext(p, n, YY_TRACE_MAX);
    putc('\n', stderr);
}
#define YY_TR(x) x
#else
#define YY_TR(x)
#endif

/* The transition of state s on internal code c, from the packed tables:
   i = yy_base[s] + c is s's slot for c when i <= yy_nxtmax and
   yy_check[i] == s, and then yy_next[i] is the target (yy_endst: none);
   otherwise the default state, which has no default of its own, answers.
   Leaves the target state in t; changes s. */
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

/* The mark for no transition from state s: the first rule of the state
   when that is the whole choice.  A token must hold a character, so one
   that ends where it began goes the long way (and finds no rule). */
static const yy_cell *yy_deadmark(int s)
{
    int i;
    for (i = 0; i < (int)(sizeof yy_begin / sizeof yy_begin[0]); ++i)
        if ((int)yy_begin[i] == s)
            return YY_DEAD;
    i = yy_final[s];
    return i < yy_final[s + 1] && YY_LA_LOOK(yy_la_act[i]) == 0 ? YY_ACC + YY_LA_RULE(yy_la_act[i]) : YY_DEAD;
}

/* The cell that a transition of state s (whose mark for no transition is
   m) on internal code c leads to: m, or a state's cell, or YY_LAZY + t
   for a state t whose record is not filled in yet. */
static const yy_cell *yy_target(int s, int c, const yy_cell *m)
{
    int t;
    YY_LOOKUP(t, s, c)
    if (t == yy_endst)
        return m;
    return !YY_EXPANDED || yy_woken[t] ? YY_CELL(t) : YY_LAZY + t;
}

/* Fills in the record of the state of lazy mark z (YY_LAZY + t), on the
   first transition to it, and returns the state's cell: its facts (see
   YY_FACTS) and its row, in the order of the input bytes, with the marks
   put in: the state's own for no transition, YY_NULMK and YY_NLMK, and
   YY_LOOPMK where it stays, with its stay row.  So the scanner starts at
   once, and its memory holds the rows its input visits. */
static const yy_cell *yy_wake(const yy_cell *z)
{
    int s = (int)(z - YY_LAZY), c, loops = 0;
    yy_cell *r = YY_CELL(s);
    unsigned char *y = yy_stays + (size_t)s * YY_ROW;
    const yy_cell *m, *t;
    if (yy_woken[s])
        return r;
    yy_woken[s] = 1;
    m = yy_deadmark(s);
    r[-4].n = s;
    r[-3].to = m;
    r[-2].to = yy_target(s, yy_map['\n'], m);
    r[-1].to = yy_target(s, yy_map[0], m);
    for (c = 1; c < YY_ROW; ++c) {
        t = yy_target(s, yy_map[c], m);
        if (t == r && c != '\n') {
            t = YY_LOOPMK;
            y[c] = 1;
            loops = 1;
        }
        r[c].to = t;
    }
    r[0].to = YY_NULMK;
    r['\n'].to = YY_NLMK;
    if (loops)
        r[-5].stay = y;
    return r;
}

/* The rules of the accept marks and the start cells; the facts of each
   state when the transitions are not expanded (when they are, the records
   of the start states, and the others on their first use). */
static void yy_derive(void)
{
    int s, i;
    for (i = 0; i < YY_LA_RULES; ++i)
        YY_ACC[i].n = i;
    if (YY_EXPANDED)
        for (i = 0; i < (int)(sizeof yy_begin / sizeof yy_begin[0]); ++i)
            yy_wake(YY_LAZY + yy_begin[i]);
    else
        for (s = 0; s < yy_endst; ++s) {
            yy_cell *r = YY_CELL(s);
            r[-4].n = s;
            r[-3].to = yy_deadmark(s);
            r[-2].to = yy_target(s, yy_map['\n'], YY_DMK(r));
            r[-1].to = yy_target(s, yy_map[0], YY_DMK(r));
        }
    for (i = 0; i < (int)(sizeof yy_sct / sizeof yy_sct[0]); ++i)
        yy_sct[i] = YY_CELL(yy_begin[(i / YY_ROW) * 2 + (i % YY_ROW == '\n')]);
}

/* Allocates the buffer and derives the tables. */
static void yy_setup(void)
{
    int c;
    if (!yyin)
        yyin = stdin;
    if (!yyout)
        yyout = stdout;
    yy_size = YY_BUFSIZE < 64 ? 64 : YY_BUFSIZE;
    yy_buf = (unsigned char *)malloc(yy_size);
    if (!yy_buf)
        yy_fatal("out of memory");
    yy_buf[0] = '\n';
    yy_tp = yy_bp = yy_cp = yy_ep = yy_buf + 1;
    *yy_ep = 0;
    for (c = 0; c < 256; ++c)
        yy_map[c] = (unsigned char)YY_MAP(c);
    yy_derive();
    yy_ready = 1;
}

/* Puts back the character that the NUL ending yytext replaced. */
static void yy_release(void)
{
    *yy_holdp = (unsigned char)yy_hold;
    yy_holdp = &yy_nohold;
}

/* Ends yytext with a NUL again, unless its end lies in unread text. */
static void yy_terminate(void)
{
    unsigned char *e;
    if (!yytext)
        return;
    e = (unsigned char *)yytext + yyleng;
    if (e <= yy_cp) {
        yy_hold = *e;
        yy_holdp = e;
        *e = 0;
    }
}

/* Number of newlines from p up to e. */
static int yy_lines(const unsigned char *p, const unsigned char *e)
{
    int n = 0;
    for (; p < e; ++p)
        if (*p == '\n')
            ++n;
    return n;
}

#define YY_OFF(p) ((size_t)((p) - yy_buf))
#define YY_MOVED(o) ((o) >= from ? (o) - from + to : (o))

/* Moves the text from index from through the end mark to index to, in a
   buffer of size bytes (at least the present size), and every pointer into
   that text with it.  Call with the held character put back: the place
   where it was is forgotten. */
static void yy_reshape(size_t from, size_t to, size_t size)
{
    size_t tp = YY_OFF(yy_tp), bp = YY_OFF(yy_bp), cp = YY_OFF(yy_cp);
    size_t ep = YY_OFF(yy_ep), tx = yytext ? YY_OFF((unsigned char *)yytext) : 0;
    yy_holdp = &yy_nohold;
    if (size > yy_size) {
        unsigned char *b = (unsigned char *)realloc(yy_buf, size);
        if (!b)
            yy_fatal("out of memory");
        yy_buf = b;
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

/* Reads at most max bytes to buf: a line from a terminal, else a block;
   or what YY_INPUT gives.  The hook gets a plain char pointer, an int
   variable for the count and an int for the room, so that the usual
   definitions, such as r = ((b)[0] = c, 1) or
   r = c == EOF ? YY_NULL : (buf[0] = c, 1), work as written. */
static size_t yy_read(unsigned char *buf, size_t max)
{
#ifdef YY_INPUT
    char *yy_rbuf = (char *)buf;
    int yy_rn = 0;
    YY_INPUT(yy_rbuf, yy_rn, ((int)(max > INT_MAX ? INT_MAX : max)));
    (void)yy_rbuf;
    (void)max;
    return yy_rn > 0 ? (size_t)yy_rn : 0;
#else
    size_t n = 0;
    int c;
    if (!YY_ISATTY(yyin))
        return fread(buf, 1, max, yyin);
    while (n < max && (c = getc(yyin)) != EOF) {
        buf[n++] = (unsigned char)c;
        if (c == '\n')
            break;
    }
    return n;
#endif
}

/* Gives up the text before the kept text (from the character before the
   token's start, or yytext's), doubles the buffer when less than half of
   it is free, and reads behind the data.  Returns the number of bytes
   read; 0 at the end of the input, which holds until yylex is called. */
static size_t yy_fill(void)
{
    unsigned char *keep = yy_tp;
    size_t n;
    if (yy_eof)
        return 0;
    if (yytext && (unsigned char *)yytext < keep)
        keep = (unsigned char *)yytext;
    yy_reshape((size_t)(keep - 1 - yy_buf), 0, yy_size);
    if (YY_OFF(yy_ep) + 1 > yy_size / 2)
        yy_reshape(0, 0, yy_size * 2);
    n = yy_read(yy_ep, yy_size - 1 - YY_OFF(yy_ep));
    if (n == 0)
        yy_eof = 1;
    YY_TR(if (n > 0) fprintf(stderr, "lex: refill: %lu bytes read\n", (unsigned long)n);
          else fputs("lex: refill: the end of the data\n", stderr);)
    yy_ep += n;
    *yy_ep = 0;
    return n;
}

/* Walks the automaton again over the k characters from yy_bp, from cell
   s, keeping the cell after each in yy_sbuf[1..k]: the rule search needs
   them when the fast choice does not apply, and REJECT does. */
static void yy_record(const yy_cell *s, long k)
{
    const unsigned char *p = yy_bp;
    long i;
    if (k >= yy_scap) {
        const yy_cell **b = (const yy_cell **)realloc((void *)yy_sbuf, (size_t)(k + 64) * sizeof *b);
        if (!b)
            yy_fatal("out of memory");
        yy_sbuf = b;
        yy_scap = k + 64;
    }
    for (i = 1; i <= k; ++i) {
        int c = *p++;
        if (c == 0)
            s = YY_NUL(s);
        else if (c == '\n')
            s = YY_NLT(s);
        else if (YY_EXPANDED) {
            if (s[c].to != YY_LOOPMK)
                s = s[c].to;
        } else {
            int t, st = YY_STATE(s);
            c = yy_map[c];
            YY_LOOKUP(t, st, c)
            s = YY_CELL(t);
        }
        if (YY_ISLAZY(s))
            s = yy_wake(s);
        yy_sbuf[i] = s;
    }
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
        size_t used = YY_OFF(yy_ep) + 1;
        size_t size = used + 32 > yy_size ? yy_size * 2 : yy_size;
        size_t from = YY_OFF(yy_cp), to = from + (size - used) / 2;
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
    if (!yytext)
        return;
    yy_release();
    if (n < 0)
        n = 0;
    if (n > yyleng)
        n = yyleng;
    yylineno -= yy_lines((unsigned char *)yytext + n, (unsigned char *)yytext + yyleng);
    yyleng = n;
    yy_cp = (unsigned char *)yytext + n;
    yy_terminate();
    YY_TR(yy_trtext("yyless: keeps", (unsigned char *)yytext, yyleng);)
}

void yymore(void)
{
    yy_more = 1;
    YY_TR(fputs("lex: yymore: the next token follows this one in yytext\n", stderr);)
}

int yylex(void)
{
    const yy_cell *yy_s, *yy_s0, *yy_n;
    unsigned char *yy_p, *yy_tx;
    long yy_k, yy_j, yy_jc;
    unsigned long yy_v;
    int yy_i, yy_ie, yy_st, yy_rule, yy_slow;
#ifdef YY_EOFRULES
    FILE *yy_ein = NULL;                        /* yyin and the start */
    const yy_cell *const *yy_erow = NULL;       /* condition at the end */
#endif

/* ==== Begin section 2: code at the head of the rules ==== */
@end of piece 2, section 2 follows@
/* ==== End section 2 ==== */

    if (!yy_ready)
        yy_setup();
    yy_eof = 0;
    yy_k = yy_j = yy_jc = 0;
    yy_i = yy_ie = yy_slow = 0;
    for (;;) {
        /* The character under the NUL that ended the last token goes
           back; yy_holdp may go on pointing at it, as putting it back
           again changes nothing until the text moves. */
        *yy_holdp = (unsigned char)yy_hold;
        yy_bp = yy_p = yy_tx = yy_cp;
        if (yy_more) {
            if (yytext && (unsigned char *)yytext <= yy_cp)
                yy_tx = (unsigned char *)yytext;
            yy_more = 0;
        }
        yy_tp = yy_tx;
        yy_s0 = yy_s = yy_srow[yy_p[-1]];

        /* Walk the automaton as far as it goes.  yy_p stops at the
           character that found no transition or a mark. */
    yy_scan:
        if (YY_EXPANDED) {
            /* Two steps a turn, until a mark; then a run where the state
               stays, with a load that does not wait for the one before. */
            const yy_cell *yy_a = yy_s, *yy_b;
            const unsigned char *yy_y;
            for (;;) {
                for (;;) {
                    yy_b = yy_a[yy_p[0]].to;
                    if (yy_b >= YY_DEAD) {
                        yy_s = yy_a;
                        break;
                    }
                    yy_a = yy_b[yy_p[1]].to;
                    if (yy_a >= YY_DEAD) {
                        yy_s = yy_b;
                        yy_b = yy_a;
                        ++yy_p;
                        break;
                    }
                    yy_p += 2;
                }
                /* (An accept mark is the most common: it is tested first.) */
                if (yy_b >= YY_ACC || yy_b != YY_LOOPMK)
                    break;
                yy_y = YY_STAY(yy_s);
                for (;;) {
                    if (!yy_y[yy_p[1]]) {
                        ++yy_p;
                        break;
                    }
                    if (!yy_y[yy_p[2]]) {
                        yy_p += 2;
                        break;
                    }
                    yy_p += 2;
                }
                yy_b = yy_s[*yy_p].to;
                if (yy_b >= YY_DEAD)
                    break;
                yy_a = yy_b;
                ++yy_p;
            }
            yy_n = yy_b;
        } else {
            for (;;) {
                int yy_c = *yy_p, yy_t;
                if (yy_c == 0 || yy_c == '\n') {
                    yy_n = yy_c ? YY_NLMK : YY_NULMK;
                    break;
                }
                yy_st = YY_STATE(yy_s);
                yy_c = yy_map[yy_c];
                YY_LOOKUP(yy_t, yy_st, yy_c)
                if (yy_t == yy_endst) {
                    yy_n = YY_DMK(yy_s);
                    break;
                }
                yy_s = YY_CELL(yy_t);
                ++yy_p;
            }
        }
        if (yy_n < YY_ACC) {
            if (yy_n >= YY_LAZY) {
                /* The first transition to a state: its record is filled
                   in, and the transition leads to it from now on. */
                yy_n = ((yy_cell *)yy_s)[*yy_p].to = yy_wake(yy_n);
            } else if (yy_n == YY_NLMK) {
                yy_n = YY_NLT(yy_s);
                if (YY_ISLAZY(yy_n))
                    yy_n = ((yy_cell *)yy_s)[-2].to = yy_wake(yy_n);
                if (yy_n < YY_DEAD)
                    ++yylineno;
            } else if (yy_n == YY_NULMK && yy_p != yy_ep) {
                yy_n = YY_NUL(yy_s);
                if (YY_ISLAZY(yy_n))
                    yy_n = ((yy_cell *)yy_s)[-1].to = yy_wake(yy_n);
            } else if (yy_n == YY_NULMK) {
                /* The end mark: read more, or end the token here. */
                size_t yy_got;
                yy_k = yy_p - yy_bp;
                yy_got = yy_fill();
                yy_tx = yy_tp;
                yy_p = yy_bp + yy_k;
                if (yy_got > 0)
                    goto yy_scan;
                if (yy_k == 0) {
                    /* End of the input between tokens: yywrap decides
                       whether yyin now holds more; if not, the
                       end-of-input action of the start condition runs,
                       when it has one. */
                    if (YY_WRAP()) {
                        YY_TR(fputs("lex: end of input", stderr); yy_trcond(); putc('\n', stderr);)
#ifdef YY_EOFRULES
                        yy_rule = yy_eofrule[(yy_srow - yy_sct) / YY_ROW];
                        if (yy_rule != -1) {
                            yy_ein = yyin;
                            yy_erow = yy_srow;
                            yy_tx = yy_p;       /* its text is empty */
                            goto yy_accept;
                        }
#endif
                        return 0;
                    }
                    YY_TR(fputs("lex: end of a file: yywrap gives more input\n", stderr);)
                    yy_eof = 0;
                    yy_cp[-1] = '\n';
                    continue;
                }
                yy_n = YY_DMK(yy_s);
            }
            if (yy_n < YY_DEAD) {
                yy_s = yy_n;
                ++yy_p;
                goto yy_scan;
            }
            if (yy_n < YY_ACC) {
                yy_j = yy_p - yy_bp;
                yy_slow = 2;
                goto yy_reject;
            }
        }

        /* The rule: the longest match first, and in the state reached,
           the rules it accepts in the order of the specification.  The
           mark that ended the walk names the rule when the first one of
           the state needs no further search. */
        yy_rule = (int)yy_n->n;
        yy_slow = 0;
    yy_accept:
        if (yy_p - yy_tx > (long)YY_LENG_MAX)
            yy_fatal("token too long");
        yy_cp = yy_p;
        yytext = (char *)yy_tx;
        yyleng = (int)(yy_p - yy_tx);
        yy_hold = *yy_p;
        yy_holdp = yy_p;
        *yy_p = 0;
#ifdef YY_TRACE
        if (yy_rule >= 0)
            yy_trrule(yy_rule, yy_tx, yyleng);
        else
            fputs("lex: the <<EOF>> action\n", stderr);
#endif

        switch (yy_rule) {
/* ==== Begin section 3: the rule actions ==== */
@end of piece 3, section 3 follows@
/* ==== End section 3 ==== */
        default:
            break;
        }
#ifdef YY_EOFRULES
        if (yy_rule < -1) {
            /* An end-of-input action that did not return: the scan goes
               on when it switched yyin or the start condition. */
            if (yyin == yy_ein && yy_srow == yy_erow)
                return 0;
            yy_eof = 0;
            yy_cp[-1] = '\n';
        }
#endif
        continue;

        /* The rule search, from the scan (yy_slow 2) or from REJECT, which
           goes on with the next rule of the same state, then with shorter
           matches.  The rules of state s are yy_la_act from yy_final[s] up
           to yy_final[s + 1].  The search needs the cell after each
           character; after the fast choice (yy_slow 0) the state's first
           rule is used up.  yy_jc is the length whose newlines are counted. */
    yy_reject:
        YY_TR(if (yy_slow != 2) fprintf(stderr, "lex: REJECT: rule %d gives the text up\n", yy_rule);)
        yy_release();
        yy_tx = yy_tp;
        if (yy_slow != 1) {
            if (yy_slow == 0) {
                /* The length of the fast choice, from what actions keep. */
                yy_j = yyleng - (long)(yy_bp - yy_tp);
                if (yy_j < 0)
                    yy_j = 0;
            }
            yy_k = yy_jc = yy_j;
            yy_record(yy_s0, yy_k);
            yy_i = yy_ie = 0;
            if (yy_k > 0) {
                yy_st = YY_STATE(yy_sbuf[yy_k]);
                yy_i = yy_final[yy_st] + (yy_slow == 0);
                yy_ie = yy_final[yy_st + 1];
            }
            yy_slow = 1;
        }
        while (yy_i >= yy_ie && --yy_k > 0) {
            yy_st = YY_STATE(yy_sbuf[yy_k]);
            yy_i = yy_final[yy_st];
            yy_ie = yy_final[yy_st + 1];
        }
        if (yy_k <= 0) {
            /* No rule matches: the character is copied to yyout. */
#ifdef YY_NODEFAULT
            /* Newlines are counted up to yy_jc. */
            fprintf(stderr, "scanner: no rule matches the input at line %d: ",
                    yylineno - (yy_jc > 0 ? yy_lines(yy_bp, yy_bp + yy_jc) : 0));
            yy_showtext(yy_bp, 1, 1);
            putc('\n', stderr);
            exit(2);
#endif
#ifdef YY_TRACE
            fputs("lex: no rule", stderr);
            yy_trcond();
            putc(' ', stderr);
            yy_showtext(yy_bp, 1, 1);
            fputs(" copied to yyout\n", stderr);
#endif
            if (yy_jc > 0)
                yylineno -= yy_lines(yy_bp + 1, yy_bp + yy_jc);
            else if (*yy_bp == '\n')
                ++yylineno;
            yy_cp = yy_bp + 1;
            putc(*yy_bp, yyout);
            continue;
        }
        yy_v = yy_la_act[yy_i++];
        yy_rule = YY_LA_RULE(yy_v);
        yy_j = yy_k;
        if (YY_LA_LOOK(yy_v)) {
            /* Trailing context: the token ends at the last position whose
               state has the rule's bit in yy_look, where its look-ahead
               begins; without one the whole match is the token. */
            const unsigned char *yy_lk = yy_look + (YY_LA_LOOK(yy_v) - 1) * YY_LA_SIZE;
            while (yy_j > 0) {
                yy_st = YY_STATE(yy_sbuf[yy_j]);
                if (yy_lk[yy_st >> 3] & (1 << (yy_st & 7)))
                    break;
                --yy_j;
            }
            if (yy_j == 0)
                yy_j = yy_k;
        }
        yylineno -= yy_lines(yy_bp + yy_j, yy_bp + yy_jc);
        yy_jc = yy_j;
        yy_p = yy_bp + yy_j;
        goto yy_accept;
    }
}

#ifdef __cplusplus
/* Compiled as C++, yylex has a C++ name; the main of -ll is C and calls
   it by its C name, which this gives it too. */
namespace yy_c {
extern "C" int yylex(void) { return ::yylex(); }
}
#endif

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
be unsigned (yy_final also long) when their values need it, so the driver
does all table arithmetic in int.  yy_la_act is unsigned long, with
YY_LA_RULES defined before it, when the rule numbers or the look-ahead
numbers do not fit its 16-bit packing.

The cells are pointers, so that a step is a single load with the byte as
index, and the record of a state carries what the slower paths need (its
number, its mark for no transition, its targets on newline and NUL, its
stay row) at small negative offsets.  yy_cells is sized at compile time,
as yy_endst and YY_EXPAND_MAX are constants; the marks lie behind the last
record, so one comparison with YY_DEAD tells a mark from a state.  The
expanded rows have YY_NULMK in the NUL column and YY_NLMK in the newline
column, so the inner loop needs a single comparison per character:
YY_NULMK is either the end mark at yy_ep or a NUL byte, whose real target
is the state's YY_NUL.  Characters above the highest code of the tables
find no slot (the check entry never matches), so they take no transition.

Most of the text of a token is read in runs where the state stays the
same (the rest of a name, white space, the body of a comment).  A step of
the chained walk waits for the load before it; a step of a run does not,
as the next address depends on the state of the run only, so the run loop
goes several times as fast.  The self transitions in the rows are
YY_LOOPMK for that reason, and yy_record and the run loop know it.

The driver keeps the cell after each character of the token (yy_sbuf) only
when the rule search needs it, and chooses the rule once per token,
backwards from the longest match; REJECT resumes that search, yy_look
finds where trailing context begins.

Compiled as C++, the scanner declares yywrap with C linkage and gives
yylex a C name too (through a function in a namespace of its own), so that
the C library of -ll supplies main and yywrap there as well.

A token needs at least one character; an accepted trailing-context rule
whose leading part would be empty keeps the whole match.
