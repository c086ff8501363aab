/*
 * Scanner driver of lex for C, for the scanner written as code (lex -j or
 * %option direct).
 *
 * lex writes the constants of this scanner above this point, the code of
 * the automaton at the marker in yylex, and copies the driver below around
 * the code of the specification: the definitions code (section 1), the code
 * at the head of the rules (section 2, at the start of yylex), the rule
 * actions (section 3, the arms of the switch on the matched rule) and the
 * user code (section 4).  Every name below that begins with the prefix
 * (lex -p; by default two letters y) was renamed with it, so scanners made
 * with different prefixes link into one program.
 *
 * The interface is that of the table-driven scanner (yylex.c) without
 * REJECT and YY_MAP (lex uses the tables for a specification that needs
 * them): yylex, yytext, yyleng, yyin, yyout, yywrap, input, unput, yymore,
 * yyless, BEGIN, ECHO, and yylineno.  yytext is a pointer into the input
 * buffer.  These macros may be defined in the definitions section to change
 * the scanner:
 *   YY_INPUT(buf, n, max)  read at most max bytes into buf, set n (YY_NULL,
 *                          that is 0, at the end); buf is a char *, n an
 *                          int variable, max an int
 *   YY_BUFSIZE             first size of the input buffer
 *   YY_TRACE               the scanner traces each token on standard error
 *                          (or %option debug); YY_TRACE_MAX bytes of a
 *                          text are shown (40)
 *   YY_LENG_MAX            longest token (default INT_MAX, as yyleng is an
 *                          int); a longer one stops the scanner
 * lex defines these with the constants for the %option lines of the
 * specification:
 *   YY_NOWRAP              noyywrap: the end of yyin ends the input
 *   YY_INTERACTIVE         1 always-interactive, 0 never-interactive: read
 *                          a line at a time, or a block, whatever yyin is
 *   YY_NODEFAULT           nodefault: input that no rule matches stops the
 *                          scanner, with its line, instead of being copied
 *                          to yyout
 *   YY_EOFRULES            the specification has <<EOF>> rules; their
 *                          actions, by start condition, are yy_eofrule
 *   YY_NOMORE              the code of the specification never calls
 *                          yymore, so a token needs no test for it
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

/* The start condition of the next token, 2k for condition k; the token
   begins in yy_begin[yy_start], or in the state after it when a newline
   comes before the token.  BEGIN c selects condition c / 2. */
static int yy_start = 0;

#define BEGIN yy_start =
#define ECHO ((void)fwrite(yytext, 1, (size_t)yyleng, yyout))
#define input() yyinput()
#define unput(c) yyunput(c)

/* ==== Begin section 1: code of the definitions section ==== */
@end of piece 1, section 1 follows@
/* ==== End section 1 ==== */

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
#ifdef YY_NOWRAP
#define YY_WRAP() 1
#else
#define YY_WRAP() yywrap()
#endif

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
/* The token traces, as those of the table-driven scanner: one line on
   standard error for each token, yyless, yymore, refill and end of the
   input. */
#ifndef YY_TRACE_MAX
#define YY_TRACE_MAX 40                 /* bytes of a text shown */
#endif
static void yy_trcond(void)
{
#ifdef YY_TRACE_NAMES
    fprintf(stderr, " <%s>", yy_cond_name[yy_start / 2]);
#else
    fprintf(stderr, " <%d>", yy_start / 2);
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

/* Allocates the buffer. */
static void yy_setup(void)
{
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

/* Reads more behind the data, when the input may have more, for a walk
   that reached the end mark at p; the newlines the walk counted are taken
   back, as it begins again at the start of the token (the buffer may have
   moved).  0 when the input gave its last byte: the walk goes on. */
static int yy_refill(const unsigned char *p)
{
    if (yy_eof)
        return 0;
    yylineno -= yy_lines(yy_bp, p);
    yy_fill();
    return 1;
}

#define YY_REFILL() \
    if (yy_refill(yy_p)) { \
        yy_p = yy_bp; \
        yy_tx = yy_tp; \
        goto yy_rescan; \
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
    unsigned char *yy_p, *yy_tx, *yy_lp;
    int yy_rule, yy_lr;
#ifdef YY_EOFRULES
    FILE *yy_ein = NULL;                        /* yyin and the start */
    int yy_estart = 0;                          /* condition at the end */
#endif

/* ==== Begin section 2: code at the head of the rules ==== */
@end of piece 2, section 2 follows@
/* ==== End section 2 ==== */

    if (!yy_ready)
        yy_setup();
    yy_eof = 0;
    for (;;) {
        /* The character under the NUL that ended the last token goes
           back; yy_holdp may go on pointing at it, as putting it back
           again changes nothing until the text moves. */
        *yy_holdp = (unsigned char)yy_hold;
        yy_bp = yy_p = yy_tx = yy_cp;
#ifndef YY_NOMORE
        if (yy_more) {
            if (yytext && (unsigned char *)yytext <= yy_cp)
                yy_tx = (unsigned char *)yytext;
            yy_more = 0;
        }
#endif
        yy_tp = yy_tx;
    yy_rescan:
        /* The longest match so far: rule yy_lr (-1: none) up to yy_lp. */
        yy_lr = -1;
        yy_lp = yy_p;
        goto yy_begin;

        /* End of the input between tokens: yywrap decides whether yyin
           now holds more; if not, the end-of-input action of the start
           condition runs, when it has one. */
    yy_end:
        if (YY_WRAP()) {
            YY_TR(fputs("lex: end of input", stderr); yy_trcond(); putc('\n', stderr);)
#ifdef YY_EOFRULES
            yy_rule = yy_eofrule[yy_start / 2];
            if (yy_rule != -1) {
                yy_ein = yyin;
                yy_estart = yy_start;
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

        /* No transition from a state that takes no rule at once: the
           longest match found on the way, if any.  The newlines read
           past its end are counted no longer. */
    yy_back:
        if (yy_bp == yy_ep)
            goto yy_end;
        if (yy_lr < 0) {
            /* No rule matches: the character is copied to yyout. */
#ifdef YY_NODEFAULT
            /* Newlines are counted up to yy_p. */
            fprintf(stderr, "scanner: no rule matches the input at line %d: ",
                    yylineno - (yy_p > yy_bp ? yy_lines(yy_bp, yy_p) : 0));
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
            if (yy_p > yy_bp)
                yylineno -= yy_lines(yy_bp + 1, yy_p);
            else if (*yy_bp == '\n')
                ++yylineno;
            yy_cp = yy_bp + 1;
            putc(*yy_bp, yyout);
            continue;
        }
        yylineno -= yy_lines(yy_lp, yy_p);
        yy_p = yy_lp;
        yy_rule = yy_lr;
        goto yy_accept;

        /* The automaton, written by lex: a block for each state, which
           reads the character at yy_p.  A transition moves yy_p past it
           (counting a newline) and goes to the block of the target; a
           state that takes a rule notes it as the longest match so far
           when it is entered (after the bytes it stays in on), unless
           nothing can follow it.  No transition goes to yy_back, or
           straight to the action when the state takes a rule.  A NUL
           byte at yy_ep is the end of the data: YY_REFILL() reads more,
           and the token is walked again from its start (the walk
           counted its newlines, which are taken back); when no more
           comes, the walk goes on as with no transition.  yy_begin goes
           to the start state of the token. */
@state code follows@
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
            if (yyin == yy_ein && yy_start == yy_estart)
                return 0;
            yy_eof = 0;
            yy_cp[-1] = '\n';
        }
#endif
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

This is the driver of yylex.c with the tables taken out: the buffer,
refill, input, unput, yyless, yymore and yywrap code is the same, and a
change there is made in both files.  The generator reads five pieces,
each ending at a marker; it writes the constants before piece 1, sections
1 and 2 after pieces 1 and 2, the code of the automaton after piece 3,
and sections 3 and 4 after pieces 4 and 5.  lex uses this prototype when
the prototype given has the marker of the state code (its text is "state
code follows"); with a prototype without it, lex warns and writes the
tables.  Every pair of the letters y and y in a piece becomes the prefix.

Constants (written in front of piece 1): YYNEWLINE, the start-condition
constants (2k for condition k), the %option symbols, yy_eofrule,
YY_NOMORE, and the bit tables of the state code (yy_bits0, ...).

The state code (after piece 3) defines the label yy_begin, the label of
each state's block and the blocks of the end of the data; it uses yy_p,
yy_rule, yy_lr and yy_lp, YY_REFILL() and the bit tables written with the
constants, and jumps to yy_rescan, yy_back and yy_accept.  Only the labels
that something jumps to are written, so the code compiles without
warnings.

A token needs at least one character: a start state's block is entered
from yy_begin past the note of the rule it takes, so an empty match is
never taken (the same state entered again by a transition notes it).
