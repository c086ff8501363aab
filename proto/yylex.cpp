// Scanner class of lex for C++.
//
// This header declares the scanner class that lex generated; the scanner
// file defines it.  Every name below that begins with the prefix (lex -p;
// by default two letters y) was renamed with it.  Each object is a scanner
// of its own over a std::istream, so several of them may run interleaved.
//
//     yyLexer lexer(std::cin, std::cout);
//     while (int token = lexer.yylex()) ...
//
// The actions of the specification run inside yylex and use the names of
// C lex: yytext, yyleng, yylineno, yyin, yyout, input(), unput(c),
// yyless(n), yymore(), BEGIN, ECHO and REJECT.  A derived class may
// override yywrap (more input at the end of yyin) and yyread (where input
// comes from).
#ifndef yyLexer_DECLARED
#define yyLexer_DECLARED
#include <cstddef>
#include <iostream>
#include <vector>

class yyLexer {
public:
    union yy_cell {                       // a cell of the scanner's automaton
        const yy_cell *to;                // a transition, or a fact that is a cell
        long n;                           // the state's number; an accept mark's rule
        const unsigned char *stay;        // the fact that is the state's stay row
    };

    explicit yyLexer(std::istream &in = std::cin, std::ostream &out = std::cout);
    virtual ~yyLexer();
    yyLexer(const yyLexer &) = delete;
    yyLexer &operator=(const yyLexer &) = delete;

    int yylex();                          // the next token; 0 at the end of the input
    int input();                          // the next character; 0 at the end
    void unput(int c);                    // c becomes the next character
    void yyless(int n);                   // keep n characters of the token
    void yymore();                        // the next token is appended to this one

    char *yytext;                         // the matched text, ended by a NUL
    int yyleng;                           // its length (it may contain NUL bytes)
    int yylineno;                         // number of the current input line
    std::istream *yyin;                   // input
    std::ostream *yyout;                  // output of ECHO and the default action

protected:
    // At the end of yyin: 1 ends the input, 0 goes on with a new yyin.
    virtual int yywrap();
    // Reads at most max bytes of yyin into buf; returns the count, 0 at the end.
    virtual std::size_t yyread(char *buf, std::size_t max);

private:
    unsigned char *yy_buf;                // input buffer, yy_size bytes; yy_buf[0] is
    std::size_t yy_size;                  // the character before the kept text
    std::vector<const yy_cell *> yy_sbuf; // cell after each character, when needed
    unsigned char *yy_tp;                 // start of the token's text
    unsigned char *yy_bp;                 // where the automaton started on the token
    unsigned char *yy_cp;                 // next character to read
    unsigned char *yy_ep;                 // end of the data; *yy_ep is 0
    unsigned char *yy_holdp;              // the NUL that ends yytext
    unsigned char yy_nohold;              // where yy_holdp points when nothing is held
    int yy_hold;                          // the character under that NUL
    bool yy_more;                         // yymore() was called
    bool yy_eof;                          // the input gave no more data
    const yy_cell *const *yy_srow;        // start cells of the start condition (BEGIN)
    yy_cell *yy_cells;                    // the records of the states, then the marks
    unsigned char *yy_stays;              // the stay rows
    unsigned char *yy_woken;              // the records filled in
    const yy_cell **yy_sct;               // the start cells

    const yy_cell *yy_wake(const yy_cell *z);
    const yy_cell *yy_target(int s, int c, const yy_cell *m) const;
    void yy_release();
    void yy_terminate();
    void yy_grow(std::size_t size);
    void yy_reshape(std::size_t from, std::size_t to, std::size_t size);
    std::size_t yy_fill();
    void yy_record(const yy_cell *s, long k);
};
#endif
// ==== End of the header ====
@end of piece 1, the header; the scanner file follows@
// Scanner class of lex for C++: the definition.  The class is declared
// again here, as in the header, so that this file compiles whatever the
// header is called.
#ifndef yyLexer_DECLARED
#define yyLexer_DECLARED
#include <cstddef>
#include <iostream>
#include <vector>

class yyLexer {
public:
    union yy_cell {                       // a cell of the scanner's automaton
        const yy_cell *to;                // a transition, or a fact that is a cell
        long n;                           // the state's number; an accept mark's rule
        const unsigned char *stay;        // the fact that is the state's stay row
    };

    explicit yyLexer(std::istream &in = std::cin, std::ostream &out = std::cout);
    virtual ~yyLexer();
    yyLexer(const yyLexer &) = delete;
    yyLexer &operator=(const yyLexer &) = delete;

    int yylex();                          // the next token; 0 at the end of the input
    int input();                          // the next character; 0 at the end
    void unput(int c);                    // c becomes the next character
    void yyless(int n);                   // keep n characters of the token
    void yymore();                        // the next token is appended to this one

    char *yytext;                         // the matched text, ended by a NUL
    int yyleng;                           // its length (it may contain NUL bytes)
    int yylineno;                         // number of the current input line
    std::istream *yyin;                   // input
    std::ostream *yyout;                  // output of ECHO and the default action

protected:
    // At the end of yyin: 1 ends the input, 0 goes on with a new yyin.
    virtual int yywrap();
    // Reads at most max bytes of yyin into buf; returns the count, 0 at the end.
    virtual std::size_t yyread(char *buf, std::size_t max);

private:
    unsigned char *yy_buf;                // input buffer, yy_size bytes; yy_buf[0] is
    std::size_t yy_size;                  // the character before the kept text
    std::vector<const yy_cell *> yy_sbuf; // cell after each character, when needed
    unsigned char *yy_tp;                 // start of the token's text
    unsigned char *yy_bp;                 // where the automaton started on the token
    unsigned char *yy_cp;                 // next character to read
    unsigned char *yy_ep;                 // end of the data; *yy_ep is 0
    unsigned char *yy_holdp;              // the NUL that ends yytext
    unsigned char yy_nohold;              // where yy_holdp points when nothing is held
    int yy_hold;                          // the character under that NUL
    bool yy_more;                         // yymore() was called
    bool yy_eof;                          // the input gave no more data
    const yy_cell *const *yy_srow;        // start cells of the start condition (BEGIN)
    yy_cell *yy_cells;                    // the records of the states, then the marks
    unsigned char *yy_stays;              // the stay rows
    unsigned char *yy_woken;              // the records filled in
    const yy_cell **yy_sct;               // the start cells

    const yy_cell *yy_wake(const yy_cell *z);
    const yy_cell *yy_target(int s, int c, const yy_cell *m) const;
    void yy_release();
    void yy_terminate();
    void yy_grow(std::size_t size);
    void yy_reshape(std::size_t from, std::size_t to, std::size_t size);
    std::size_t yy_fill();
    void yy_record(const yy_cell *s, long k);
};
#endif

#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>
// lex defines these for the %option lines of the specification:
// YY_NOWRAP (the option that turns yywrap off: the end of yyin ends the
// input, yywrap is not called), YY_INTERACTIVE (1 always-interactive, 0
// never-interactive) and YY_NODEFAULT (nodefault: input that no rule
// matches stops the scanner, with its line); and YY_EOFRULES with the table yy_eofrule
// when the specification has <<EOF>> rules (the case labels of their
// actions, by start condition).  yyterminate() in an action ends the
// scan: yylex returns 0, or what the definitions code defines it to return.
// Compiled with YY_TRACE defined (or made with %option debug), the scanner
// traces each token on standard error, with at most YY_TRACE_MAX bytes of
// its text (40).
#if defined(YY_INTERACTIVE)
#define YY_ISATTY(in) YY_INTERACTIVE
#elif defined(__unix__) || defined(__unix) || defined(__APPLE__)
#include <unistd.h>
#define YY_ISATTY(in) ((in) == &std::cin && isatty(0))
#else
#define YY_ISATTY(in) false
#endif

typedef yyLexer::yy_cell yy_cell;

// The automaton runs on cells.  Each state has a record of cells: a few
// cells of facts about the state, then, when the transitions are
// expanded, one cell per input byte holding the cell of the next state.
// A state is known by the cell just after its facts, so a step is one
// load:  next = cell[byte].to.  The cells after the last record are marks
// (see YY_DEAD below).
#define YY_ROW 256

// The start cell of a token, by the character before it, for each start
// condition (YY_ROW cells each: a newline before the token selects the
// state for a line start), in yy_sct of the object.  BEGIN c selects
// condition c / 2.

#define BEGIN yy_srow = yy_sct + YY_ROW / 2 *
#define ECHO (yyout->write(yytext, yyleng))
#define REJECT goto yy_reject
#ifdef YY_NOWRAP
#define YY_WRAP() 1
#else
#define YY_WRAP() yywrap()
#endif

// ==== Begin section 1: code of the definitions section ====
@end of piece 2, section 1 follows@
// ==== End section 1 ====

#ifndef yyterminate
#define yyterminate() return 0  // the definitions code may return another token
#endif
#ifndef YY_MAP
#define YY_MAP(c) (c)
#endif
#ifndef YY_BUFSIZE
#define YY_BUFSIZE 16384
#endif
#ifndef YY_EXPAND_MAX
#define YY_EXPAND_MAX 16384
#endif
// The longest token: yyleng is an int.  A longer one stops the scanner.
#ifndef YY_LENG_MAX
#define YY_LENG_MAX INT_MAX
#endif

// The facts of the state of cell c: the bytes it stays in on (see
// YY_LOOPMK), its number, the mark for no transition from it (YY_DEAD, or
// YY_ACC + r when rule r takes the token at once), and the cells reached
// on a newline and on a NUL byte.
#define YY_FACTS 5
#define YY_STAY(c) ((c)[-5].stay)
#define YY_STATE(c) (static_cast<int>((c)[-4].n))
#define YY_DMK(c) ((c)[-3].to)
#define YY_NLT(c) ((c)[-2].to)
#define YY_NUL(c) ((c)[-1].to)
static const bool yy_expanded = yy_endst <= YY_EXPAND_MAX;
static const std::size_t yy_width = yy_expanded ? YY_FACTS + YY_ROW : YY_FACTS;
#define YY_CELL(s) (yy_cells + static_cast<std::size_t>(s) * yy_width + YY_FACTS)

// A yy_la_act element holds a rule number in its low YY_LA_BITS bits and
// the rule's look-ahead number + 1 (0: none) above them.  The tables of a
// specification with many rules, or many with trailing context, define
// YY_LA_RULES, the number of rules: their elements have 16 bits for each.
#ifdef YY_LA_RULES
#define YY_LA_BITS 16
#else
#define YY_LA_RULES 512
#define YY_LA_BITS 9
#endif
#define YY_LA_RULE(v) (int((v) & ((1UL << YY_LA_BITS) - 1)))
#define YY_LA_LOOK(v) (long((v) >> YY_LA_BITS))

// The marks, from YY_DEAD (the cell of state yy_endst, which means none)
// on, stop the inner loop:
//   YY_DEAD       no transition (the rule search follows)
//   YY_NULMK      a NUL byte: the end of the data, or see YY_NUL
//   YY_NLMK       a newline, counted for yylineno: see YY_NLT
//   YY_LOOPMK     a transition of the state to itself: a run follows, in
//                 which the state's stay row (1 for each byte it stays in
//                 on) tells where the run ends
//   YY_LAZY + t   a transition to state t, whose record is not filled in
//                 yet (expanded rows only): yy_wake fills it
//   YY_ACC + r    no transition, and rule r takes the token at once; the
//                 mark's n is r
static const std::size_t yy_nlazy = yy_expanded ? yy_endst : 0;
#define YY_MARKS (4 + yy_nlazy + YY_LA_RULES)
#define YY_DEAD YY_CELL(yy_endst)
#define YY_NULMK (YY_DEAD + 1)
#define YY_NLMK (YY_DEAD + 2)
#define YY_LOOPMK (YY_DEAD + 3)
#define YY_LAZY (YY_DEAD + 4)
#define YY_ACC (YY_LAZY + yy_nlazy)
#define YY_ISLAZY(c) ((c) >= YY_LAZY && (c) < YY_ACC)

static unsigned char yy_map[256];             // internal code of each input byte

// The transition of state s on internal code c, from the packed tables:
// i = yy_base[s] + c is s's slot for c when i <= yy_nxtmax and
// yy_check[i] == s, and then yy_next[i] is the target (yy_endst: none);
// otherwise the default state, which has no default of its own, answers.
static int yy_lookup(int s, int c)
{
    for (;;) {
        int i = yy_base[s] + c;
        if (i <= yy_nxtmax && yy_check[i] == s)
            return yy_next[i];
        if (yy_default[s] == yy_endst)
            return yy_endst;
        s = yy_default[s];
    }
}

// The mark for no transition from state s: the first rule of the state
// when that is the whole choice.  A token must hold a character, so one
// that ends where it began goes the long way (and finds no rule).
static const yyLexer::yy_cell *yy_deadmark(const yyLexer::yy_cell *cells, int s)
{
    const yyLexer::yy_cell *dead = cells + static_cast<std::size_t>(yy_endst) * yy_width + YY_FACTS;
    for (std::size_t i = 0; i < sizeof yy_begin / sizeof yy_begin[0]; ++i)
        if (static_cast<int>(yy_begin[i]) == s)
            return dead;
    long i = static_cast<long>(yy_final[s]);
    return i < static_cast<long>(yy_final[s + 1]) && YY_LA_LOOK(yy_la_act[i]) == 0
        ? dead + 4 + yy_nlazy + YY_LA_RULE(yy_la_act[i]) : dead;
}

static bool yy_mapinit()
{
    for (int c = 0; c < 256; ++c)
        yy_map[c] = static_cast<unsigned char>(YY_MAP(c));
    return true;
}

// The cell that a transition of state s (whose mark for no transition is
// m) on internal code c leads to: m, or a state's cell, or YY_LAZY + t
// for a state t whose record is not filled in yet.
const yy_cell *yyLexer::yy_target(int s, int c, const yy_cell *m) const
{
    int t = yy_lookup(s, c);
    if (t == yy_endst)
        return m;
    return !yy_expanded || yy_woken[t] ? YY_CELL(t) : YY_LAZY + t;
}

// Fills in the record of the state of lazy mark z (YY_LAZY + t), on the
// first transition to it, and returns the state's cell: its facts (see
// YY_FACTS) and its row, in the order of the input bytes, with the marks
// put in: the state's own for no transition, YY_NULMK and YY_NLMK, and
// YY_LOOPMK where it stays, with its stay row.  So a scanner object starts
// at once, and its memory holds the rows its input visits.  The records
// are the object's own, so that objects in different threads share
// nothing that changes.
const yy_cell *yyLexer::yy_wake(const yy_cell *z)
{
    int s = static_cast<int>(z - YY_LAZY);
    yy_cell *r = YY_CELL(s);
    if (yy_woken[s])
        return r;
    yy_woken[s] = 1;
    unsigned char *y = yy_stays + static_cast<std::size_t>(s) * YY_ROW;
    const yy_cell *m = yy_deadmark(yy_cells, s);
    bool loops = false;
    r[-4].n = s;
    r[-3].to = m;
    r[-2].to = yy_target(s, yy_map[static_cast<unsigned char>('\n')], m);
    r[-1].to = yy_target(s, yy_map[0], m);
    for (int c = 1; c < YY_ROW; ++c) {
        const yy_cell *t = yy_target(s, yy_map[c], m);
        if (t == r && c != '\n') {
            t = YY_LOOPMK;
            y[c] = 1;
            loops = true;
        }
        r[c].to = t;
    }
    r[0].to = YY_NULMK;
    r[static_cast<unsigned char>('\n')].to = YY_NLMK;
    if (loops)
        r[-5].stay = y;
    return r;
}

yyLexer::yyLexer(std::istream &in, std::ostream &out)
    : yytext(nullptr), yyleng(0), yylineno(1), yyin(&in), yyout(&out),
      yy_buf(nullptr), yy_size(0), yy_nohold(0), yy_hold(0),
      yy_more(false), yy_eof(false), yy_srow(nullptr), yy_cells(nullptr),
      yy_stays(nullptr), yy_woken(nullptr), yy_sct(nullptr)
{
    static const bool mapped = yy_mapinit();
    (void)mapped;
    // The records, the marks and the start cells of this object: calloc
    // gives untouched pages, which stay out of memory until a record is
    // filled in.
    std::size_t ncells = static_cast<std::size_t>(yy_endst) * yy_width + YY_FACTS + YY_MARKS;
    std::size_t nsct = sizeof yy_begin / sizeof yy_begin[0] / 2 * YY_ROW;
    yy_cells = static_cast<yy_cell *>(std::calloc(ncells, sizeof *yy_cells));
    yy_stays = static_cast<unsigned char *>(std::calloc(yy_expanded ? yy_endst * YY_ROW : 1, 1));
    yy_woken = static_cast<unsigned char *>(std::calloc(yy_endst, 1));
    yy_sct = static_cast<const yy_cell **>(std::calloc(nsct, sizeof *yy_sct));
    if (!yy_cells || !yy_stays || !yy_woken || !yy_sct)
        throw std::bad_alloc();
    for (int i = 0; i < YY_LA_RULES; ++i)
        YY_ACC[i].n = i;
    if (yy_expanded) {
        for (std::size_t i = 0; i < sizeof yy_begin / sizeof yy_begin[0]; ++i)
            yy_wake(YY_LAZY + yy_begin[i]);
    } else {
        for (int s = 0; s < yy_endst; ++s) {
            yy_cell *r = YY_CELL(s);
            r[-4].n = s;
            r[-3].to = yy_deadmark(yy_cells, s);
            r[-2].to = yy_target(s, yy_map[static_cast<unsigned char>('\n')], YY_DMK(r));
            r[-1].to = yy_target(s, yy_map[0], YY_DMK(r));
        }
    }
    for (std::size_t i = 0; i < nsct; ++i)
        yy_sct[i] = YY_CELL(yy_begin[(i / YY_ROW) * 2 + (i % YY_ROW == '\n')]);
    yy_srow = yy_sct;
    yy_grow(YY_BUFSIZE < 64 ? 64 : YY_BUFSIZE);
    yy_buf[0] = '\n';
    yy_tp = yy_bp = yy_cp = yy_ep = &yy_buf[1];
    *yy_ep = 0;
    yy_holdp = &yy_nohold;
}

yyLexer::~yyLexer()
{
    std::free(yy_buf);
    std::free(yy_cells);
    std::free(yy_stays);
    std::free(yy_woken);
    std::free(yy_sct);
}

// The buffer grows with realloc, which neither fills the new part nor, for
// a large buffer, copies it: a long token costs about twice its length.
void yyLexer::yy_grow(std::size_t size)
{
    void *b = std::realloc(yy_buf, size);
    if (!b)
        throw std::bad_alloc();
    yy_buf = static_cast<unsigned char *>(b);
    yy_size = size;
}

int yyLexer::yywrap()
{
    return 1;
}

// A line from a terminal, else a block.
std::size_t yyLexer::yyread(char *buf, std::size_t max)
{
    std::streambuf *sb = yyin->rdbuf();
    std::size_t n = 0;
    if (!sb)
        return 0;
    if (!YY_ISATTY(yyin)) {
        std::streamsize got = sb->sgetn(buf, static_cast<std::streamsize>(max));
        return got > 0 ? static_cast<std::size_t>(got) : 0;
    }
    while (n < max) {
        int c = sb->sbumpc();
        if (c == std::char_traits<char>::eof())
            break;
        buf[n++] = static_cast<char>(c);
        if (c == '\n')
            break;
    }
    return n;
}

// Puts back the character that the NUL ending yytext replaced.
void yyLexer::yy_release()
{
    *yy_holdp = static_cast<unsigned char>(yy_hold);
    yy_holdp = &yy_nohold;
}

// Ends yytext with a NUL again, unless its end lies in unread text.
void yyLexer::yy_terminate()
{
    if (!yytext)
        return;
    unsigned char *e = reinterpret_cast<unsigned char *>(yytext) + yyleng;
    if (e <= yy_cp) {
        yy_hold = *e;
        yy_holdp = e;
        *e = 0;
    }
}

// Number of newlines from p up to e.
static int yy_lines(const unsigned char *p, const unsigned char *e)
{
    int n = 0;
    for (; p < e; ++p)
        if (*p == '\n')
            ++n;
    return n;
}

#if defined(YY_NODEFAULT) || defined(YY_TRACE)
// Writes the n bytes at p to standard error between double quotes, with the
// bytes that do not print escaped; beyond max bytes the text is cut, and its
// length follows.
static void yy_showtext(const unsigned char *p, long n, long max)
{
    static const char hex[] = "0123456789abcdef";
    std::cerr << '"';
    for (long i = 0; i < n && i < max; ++i) {
        int c = p[i];
        if (c == '\n')
            std::cerr << "\\n";
        else if (c == '\t')
            std::cerr << "\\t";
        else if (c == '"' || c == '\\')
            std::cerr << '\\' << static_cast<char>(c);
        else if (c < 32 || c > 126)
            std::cerr << "\\x" << hex[c >> 4] << hex[c & 15];
        else
            std::cerr << static_cast<char>(c);
    }
    std::cerr << '"';
    if (n > max)
        std::cerr << "... (" << n << " bytes)";
}
#endif

#ifdef YY_TRACE
// The token traces: one line on standard error for each token, REJECT,
// yyless, yymore, refill and end of the input.  %option debug gives the
// place of each rule in the specification and the names of the start
// conditions; with YY_TRACE alone they are numbers.
#ifndef YY_TRACE_MAX
#define YY_TRACE_MAX 40                 // bytes of a text shown
#endif
#define YY_COND (static_cast<int>((yy_srow - yy_sct) / YY_ROW))
static void yy_trcond(int k)
{
#ifdef YY_TRACE_NAMES
    std::cerr << " <" << yy_cond_name[k] << '>';
#else
    std::cerr << " <" << k << '>';
#endif
}

static void yy_trrule(int rule, int k, const unsigned char *p, long n)
{
    std::cerr << "lex: rule " << rule;
#ifdef YY_TRACE_NAMES
    std::cerr << " (" << yy_rule_at[rule] << ')';
#endif
    yy_trcond(k);
    std::cerr << ' ';
    yy_showtext(p, n, YY_TRACE_MAX);
    std::cerr << '\n';
}

static void yy_trtext(const char *what, const unsigned char *p, long n)
{
    std::cerr << "lex: " << what << ' ';
    yy_showtext(p, n, YY_TRACE_MAX);
    std::cerr << '\n';
}
#define YY_TR(x) x
#else
#define YY_TR(x)
#endif

// Moves the text from index from through the end mark to index to, in a
// buffer of size bytes (at least the present size), and every pointer into
// that text with it.  Call with the held character put back: the place
// where it was is forgotten.
void yyLexer::yy_reshape(std::size_t from, std::size_t to, std::size_t size)
{
    unsigned char *b = yy_buf;
    unsigned char *tx = reinterpret_cast<unsigned char *>(yytext);
    std::size_t tp = yy_tp - b, bp = yy_bp - b, cp = yy_cp - b, ep = yy_ep - b;
    std::size_t t = tx ? tx - b : 0;
    yy_holdp = &yy_nohold;
    if (size > yy_size)
        yy_grow(size);
    b = yy_buf;
    std::memmove(b + to, b + from, ep - from + 1);
    auto moved = [from, to](std::size_t o) { return o >= from ? o - from + to : o; };
    yy_tp = b + moved(tp);
    yy_bp = b + moved(bp);
    yy_cp = b + moved(cp);
    yy_ep = b + moved(ep);
    if (tx)
        yytext = reinterpret_cast<char *>(b + moved(t));
}

// Gives up the text before the kept text (from the character before the
// token's start, or yytext's), doubles the buffer when less than half of
// it is free, and reads behind the data.  Returns the number of bytes
// read; 0 at the end of the input, which holds until yylex is called.
std::size_t yyLexer::yy_fill()
{
    if (yy_eof)
        return 0;
    unsigned char *keep = yy_tp;
    if (yytext && reinterpret_cast<unsigned char *>(yytext) < keep)
        keep = reinterpret_cast<unsigned char *>(yytext);
    yy_reshape(keep - 1 - yy_buf, 0, yy_size);
    std::size_t used = yy_ep - yy_buf + 1;
    if (used > yy_size / 2)
        yy_reshape(0, 0, yy_size * 2);
    std::size_t n = yyread(reinterpret_cast<char *>(yy_ep), yy_size - used);
    if (n == 0)
        yy_eof = true;
    YY_TR(if (n > 0) std::cerr << "lex: refill: " << n << " bytes read\n";
          else std::cerr << "lex: refill: the end of the data\n";)
    yy_ep += n;
    *yy_ep = 0;
    return n;
}

// Walks the automaton again over the k characters from yy_bp, from cell
// s, keeping the cell after each in yy_sbuf[1..k]: the rule search needs
// them when the fast choice does not apply, and REJECT does.
void yyLexer::yy_record(const yy_cell *s, long k)
{
    const unsigned char *p = yy_bp;
    if (static_cast<std::size_t>(k) >= yy_sbuf.size())
        yy_sbuf.resize(k + 64);
    for (long i = 1; i <= k; ++i) {
        int c = *p++;
        if (c == 0)
            s = YY_NUL(s);
        else if (c == '\n')
            s = YY_NLT(s);
        else if (!yy_expanded)
            s = YY_CELL(yy_lookup(YY_STATE(s), yy_map[c]));
        else if (s[c].to != YY_LOOPMK)
            s = s[c].to;
        if (YY_ISLAZY(s))
            s = yy_wake(s);
        yy_sbuf[i] = s;
    }
}

int yyLexer::input()
{
    yy_release();
    if (yy_cp == yy_ep && yy_fill() == 0) {
        yy_terminate();
        return 0;
    }
    int c = *yy_cp++;
    if (c == '\n')
        ++yylineno;
    yy_terminate();
    return c;
}

void yyLexer::unput(int c)
{
    yy_release();
    if (yy_cp - yy_buf < 2) {
        // No room in front of the unread text: move it right, into the
        // free end of the buffer or a larger buffer.
        std::size_t used = yy_ep - yy_buf + 1;
        std::size_t size = used + 32 > yy_size ? yy_size * 2 : yy_size;
        std::size_t from = yy_cp - yy_buf, to = from + (size - used) / 2;
        yy_reshape(from, to, size);
        yy_buf[to - 1] = yy_buf[from - 1];
    }
    *--yy_cp = static_cast<unsigned char>(c);
    if (c == '\n')
        --yylineno;
    yy_terminate();
}

void yyLexer::yyless(int n)
{
    if (!yytext)
        return;
    yy_release();
    if (n < 0)
        n = 0;
    if (n > yyleng)
        n = yyleng;
    unsigned char *t = reinterpret_cast<unsigned char *>(yytext);
    yylineno -= yy_lines(t + n, t + yyleng);
    yyleng = n;
    yy_cp = t + n;
    yy_terminate();
    YY_TR(yy_trtext("yyless: keeps", t, yyleng);)
}

void yyLexer::yymore()
{
    yy_more = true;
    YY_TR(std::cerr << "lex: yymore: the next token follows this one in yytext\n";)
}

int yyLexer::yylex()
{
    // The object's records, in a local that hides the member: a byte
    // store may alias the member, which would be loaded again after each
    // (the text's NUL, for one), and the marks are found from it.
    yy_cell *const yy_cells = this->yy_cells;
    const yy_cell *yy_s, *yy_s0, *yy_n;
    unsigned char *yy_p, *yy_tx;
    long yy_k = 0, yy_j = 0, yy_jc = 0;
    unsigned long yy_v;
    int yy_i = 0, yy_ie = 0, yy_st, yy_rule, yy_slow = 0;
#ifdef YY_EOFRULES
    std::istream *yy_ein = nullptr;             // yyin and the start condition
    const yy_cell *const *yy_erow = nullptr;    // at the end of the input
#endif

// ==== Begin section 2: code at the head of the rules ====
@end of piece 3, section 2 follows@
// ==== End section 2 ====

    yy_eof = false;
    for (;;) {
        // The character under the NUL that ended the last token goes back;
        // yy_holdp may go on pointing at it, as putting it back again
        // changes nothing until the text moves.
        *yy_holdp = static_cast<unsigned char>(yy_hold);
        yy_bp = yy_p = yy_tx = yy_cp;
        if (yy_more) {
            if (yytext && reinterpret_cast<unsigned char *>(yytext) <= yy_cp)
                yy_tx = reinterpret_cast<unsigned char *>(yytext);
            yy_more = false;
        }
        yy_tp = yy_tx;
        yy_s0 = yy_s = yy_srow[yy_p[-1]];

        // Walk the automaton as far as it goes.  yy_p stops at the
        // character that found no transition or a mark.
    yy_scan:
        if (yy_expanded) {
            // Two steps a turn, until a mark; then a run where the state
            // stays, with a load that does not wait for the one before.
            const yy_cell *yy_a = yy_s, *yy_b;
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
                // (An accept mark is the most common: it is tested first.)
                if (yy_b >= YY_ACC || yy_b != YY_LOOPMK)
                    break;
                const unsigned char *yy_y = YY_STAY(yy_s);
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
                int yy_c = *yy_p;
                if (yy_c == 0 || yy_c == '\n') {
                    yy_n = yy_c ? YY_NLMK : YY_NULMK;
                    break;
                }
                int yy_t = yy_lookup(YY_STATE(yy_s), yy_map[yy_c]);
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
                // The first transition to a state: its record is filled
                // in, and the transition leads to it from now on.
                yy_n = const_cast<yy_cell *>(yy_s)[*yy_p].to = yy_wake(yy_n);
            } else if (yy_n == YY_NLMK) {
                yy_n = YY_NLT(yy_s);
                if (YY_ISLAZY(yy_n))
                    yy_n = const_cast<yy_cell *>(yy_s)[-2].to = yy_wake(yy_n);
                if (yy_n < YY_DEAD)
                    ++yylineno;
            } else if (yy_n == YY_NULMK && yy_p != yy_ep) {
                yy_n = YY_NUL(yy_s);
                if (YY_ISLAZY(yy_n))
                    yy_n = const_cast<yy_cell *>(yy_s)[-1].to = yy_wake(yy_n);
            } else if (yy_n == YY_NULMK) {
                // The end mark: read more, or end the token here.
                yy_k = yy_p - yy_bp;
                std::size_t yy_got = yy_fill();
                yy_tx = yy_tp;
                yy_p = yy_bp + yy_k;
                if (yy_got > 0)
                    goto yy_scan;
                if (yy_k == 0) {
                    // End of the input between tokens: yywrap decides
                    // whether yyin now holds more; if not, the end-of-input
                    // action of the start condition runs, when it has one.
                    if (YY_WRAP()) {
                        YY_TR(std::cerr << "lex: end of input"; yy_trcond(YY_COND); std::cerr << '\n';)
#ifdef YY_EOFRULES
                        yy_rule = yy_eofrule[(yy_srow - yy_sct) / YY_ROW];
                        if (yy_rule != -1) {
                            yy_ein = yyin;
                            yy_erow = yy_srow;
                            yy_tx = yy_p;       // its text is empty
                            goto yy_accept;
                        }
#endif
                        return 0;
                    }
                    YY_TR(std::cerr << "lex: end of a file: yywrap gives more input\n";)
                    yy_eof = false;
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

        // The rule: the longest match first, and in the state reached, the
        // rules it accepts in the order of the specification.  The mark
        // that ended the walk names the rule when the first one of the
        // state needs no further search.
        yy_rule = static_cast<int>(yy_n->n);
        yy_slow = 0;
    yy_accept:
        if (yy_p - yy_tx > static_cast<long>(YY_LENG_MAX)) {
            std::cerr << "scanner: token too long\n";
            std::exit(2);
        }
        yy_cp = yy_p;
        yytext = reinterpret_cast<char *>(yy_tx);
        yyleng = static_cast<int>(yy_p - yy_tx);
        yy_hold = *yy_p;
        yy_holdp = yy_p;
        *yy_p = 0;
#ifdef YY_TRACE
        if (yy_rule >= 0)
            yy_trrule(yy_rule, YY_COND, yy_tx, yyleng);
        else
            std::cerr << "lex: the <<EOF>> action\n";
#endif

        switch (yy_rule) {
// ==== Begin section 3: the rule actions ====
@end of piece 4, section 3 follows@
// ==== End section 3 ====
        default:
            break;
        }
#ifdef YY_EOFRULES
        if (yy_rule < -1) {
            // An end-of-input action that did not return: the scan goes on
            // when it switched yyin or the start condition.
            if (yyin == yy_ein && yy_srow == yy_erow)
                return 0;
            yy_eof = false;
            yy_cp[-1] = '\n';
        }
#endif
        continue;

        // The rule search, from the scan (yy_slow 2) or from REJECT, which
        // goes on with the next rule of the same state, then with shorter
        // matches.  The rules of state s are yy_la_act from yy_final[s] up
        // to yy_final[s + 1].  The search needs the cell after each
        // character; after the fast choice (yy_slow 0) the state's first
        // rule is used up.  yy_jc is the length whose newlines are counted.
    yy_reject:
        YY_TR(if (yy_slow != 2) std::cerr << "lex: REJECT: rule " << yy_rule << " gives the text up\n";)
        yy_release();
        yy_tx = yy_tp;
        if (yy_slow != 1) {
            if (yy_slow == 0) {
                // The length of the fast choice, from what actions keep.
                yy_j = yyleng - static_cast<long>(yy_bp - yy_tp);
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
            // No rule matches: the character is copied to yyout.
#ifdef YY_NODEFAULT
            // Newlines are counted up to yy_jc.
            std::cerr << "scanner: no rule matches the input at line "
                      << yylineno - (yy_jc > 0 ? yy_lines(yy_bp, yy_bp + yy_jc) : 0) << ": ";
            yy_showtext(yy_bp, 1, 1);
            std::cerr << '\n';
            std::exit(2);
#endif
#ifdef YY_TRACE
            std::cerr << "lex: no rule";
            yy_trcond(YY_COND);
            std::cerr << ' ';
            yy_showtext(yy_bp, 1, 1);
            std::cerr << " copied to yyout\n";
#endif
            if (yy_jc > 0)
                yylineno -= yy_lines(yy_bp + 1, yy_bp + yy_jc);
            else if (*yy_bp == '\n')
                ++yylineno;
            yy_cp = yy_bp + 1;
            yyout->put(static_cast<char>(*yy_bp));
            continue;
        }
        yy_v = yy_la_act[yy_i++];
        yy_rule = YY_LA_RULE(yy_v);
        yy_j = yy_k;
        if (YY_LA_LOOK(yy_v)) {
            // Trailing context: the token ends at the last position whose
            // state has the rule's bit in yy_look, where its look-ahead
            // begins; without one the whole match is the token.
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

// ==== Begin section 4: user code ====
@end of piece 5, section 4 follows@
Notes for the maintainer (never read by lex: this follows the last marker).

The generator reads five pieces, each ending at a marker.  Piece 1 goes to
the header, after the state type and YYNEWLINE; the scanner file gets the
start-condition constants and the tables, then pieces 2 to 5 with sections
1 to 4 after them.  Every pair of the letters y and y in a piece becomes
the prefix, so this text spells the prefix apart and uses it only where a
name must follow -p.  The marker character is used for nothing but the
markers.

The class is declared twice, in piece 1 for the header and in piece 2 for
the scanner file, which cannot know the header's name (-D).  The two copies
must stay identical, token for token.

The driver is the one of the C prototype (see its notes), with the state
of a scanner in the object and the derived tables shared by all objects,
built once by the first constructor.
