// The settings of a run: what the command line and the %option lines ask
// for, and the sizes of the generator's tables. Plain records, filled by the
// driver and the reader and read by every later stage.
#pragma once
#include <cstdint>
#include <string>

enum TargetLanguage { LANG_C = 0, LANG_PASCAL = 1, LANG_CPP = 2 };

// Command-line settings; strings are borrowed from argv or are constants.
struct RunOptions {
    TargetLanguage language = LANG_C;
    const char *outname = "lex_yy.c"; // scanner output; nullptr = standard output
    const char *protoname = nullptr;  // prototype path (default chosen after the options)
    const char *prefix = "yy";        // identifier prefix (-p)
    const char *listname = nullptr;   // "l.out" with -T
    bool dot = false;                 // -G: the DFA as a Graphviz graph beside the scanner
    bool direct = false;              // -j, %option direct: the automaton written as code
    bool nolines = false;             // -l: no line directives
    bool verbose = false;             // -v, or a table-size declaration
    bool noverbose = false;           // -n
    uint16_t debug = 0;               // count of -d; non-zero turns traces on
    // Settings that %option lines of the definitions section may also give.
    unsigned given = 0;        // GIVEN_* bits: set on the command line, which wins
    bool nowrap = false;       // noyywrap: the end of the input ends the scan
    int interactive = -1;      // 1 always, 0 never, -1 as the input is (a terminal)
    bool caseless = false;     // letters in patterns match either case
    bool nowarn = false;       // warnings are not printed
    bool nodefault = false;    // unmatched input stops the scanner, not echoed
    std::string nodefaultfile; // where %option nodefault was given
    int nodefaultline = 0;
    bool tracing = false; // debug: the scanner traces its tokens
    bool posix = false;   // definitions are substituted as parenthesised groups
    bool lineno = false;  // yylineno: the scanner counts lines, whatever its code reads
};
enum { GIVEN_PREFIX = 1, GIVEN_OUT = 2, GIVEN_HEADER = 4, GIVEN_8BIT = 8, GIVEN_PROTO = 16 };

// Table sizes and character range; set by options and by the definitions section.
// A space whose size the specification declares keeps it; the others start
// at the default and grow as they fill, up to what 16-bit indices address.
struct TableLimits {
    uint16_t nfalimit = 1000;  // %e: slots of the NFA space
    uint16_t dfalimit = 500;   // %n: slots of the DFA space
    uint16_t movelimit = 2500; // %p: move-space entries, never below 266
    bool nfafixed = false;     // %e given
    bool dfafixed = false;     // %n given
    bool movefixed = false;    // %p given
    int nstart = 0;            // number of start conditions declared
    int maxchar = 127;         // highest internal code (255 with -a; -1 while a %T table starts)
    const char *headername = "lex_yy.hpp"; // C++ header (-D)
};

// The most slots a space can have, and the most elements of any table: what
// a 16-bit index addresses.
constexpr uint32_t TABLE_COUNT_MAX = 65535;

// The size a space of limit slots grows to when it must hold more than need:
// doubled until it does, at most TABLE_COUNT_MAX; limit itself when it is
// fixed (declared) or already large enough.
constexpr uint16_t grownsize(uint16_t limit, bool fixed, uint32_t need) {
    if (fixed || need < limit) return limit;
    uint32_t size = limit ? limit : 1;
    while (size <= need && size < TABLE_COUNT_MAX)
        size *= 2;
    return uint16_t(size < TABLE_COUNT_MAX ? size : TABLE_COUNT_MAX);
}
