// The driver: run options, table limits, diagnostics, the table allocator and
// the statistics. Every other subsystem reports and allocates through here.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#define LEX_PRINTF(f, a) __attribute__((format(printf, f, a)))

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
};
enum { GIVEN_PREFIX = 1, GIVEN_OUT = 2, GIVEN_HEADER = 4, GIVEN_8BIT = 8, GIVEN_PROTO = 16 };
extern RunOptions opts;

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
extern TableLimits limits;

// --- diagnostics ---------------------------------------------------------
extern std::string curname; // current file for located messages and line directives
extern int curline;         // current line
extern uint16_t errcount;   // errors (not warnings) printed by message()
extern int parsechar;       // parser look-ahead: -1 none, 0 end of input, 1..255 a
                            // single-character token, 257.. a named token

// Located error or warning ("?" first): "%s %d: " prefix, " near `%c'" suffix.
// A text without arguments that contains '%' must be passed as message("%s", text).
void message(const char *fmt, ...) LEX_PRINTF(1, 2);
// The same with an explicit file and line in the prefix; curline is left alone.
void messageat(const char *file, int line, const char *fmt, ...) LEX_PRINTF(3, 4);
// The end of a run before its last phase, with the exit status. Thrown by
// stoprun (so by fatal) and by -h, and caught only by lexmain, which runs
// cleanup() and returns the status; nothing else catches it, so the frames
// in between only unwind.
struct stop {
    int status;
};
// Unlocated message, newline, then stoprun().
[[noreturn]] void fatal(const char *fmt, ...) LEX_PRINTF(1, 2);
// Ends the run with status 1 (throws stop) without a message of its own:
// after a located error that ends the run, or from fatal.
[[noreturn]] void stoprun();
// Debug output to standard error, only with -d.
void trace(const char *fmt, ...) LEX_PRINTF(1, 2);
// fopen or fatal "Cannot open %sfile '%s': reason" (inputs and temporaries;
// outputs use openoutput).
FILE *openfile(const char *path, const char *mode, bool temporary);
// Closes the action file and removes every output not yet renamed into place.
void cleanup();
// Row of the language table: 0 for C and C++, 1 for Turbo Pascal.
int langindex();
// Writes the language's line directive for curline and curname, unless -l.
void linedirective(FILE *f);

// --- output files (output.cpp) --------------------------------------------
// Every output of a run goes through openoutput. A regular target (or one not
// there yet) is written as a new file beside it, which commitoutputs renames
// over the target at a successful end and discardoutputs (from cleanup)
// removes at any other; other targets (devices, pipes) are written directly.
void startoutputs(); // at start-up: closed standard streams are opened on /dev/null
// Fatal when an output is the same file as an input ("-": standard input),
// the prototype or another output; called before any output is opened.
void checkoutputs(const std::vector<const char *> &outs, const std::vector<const char *> &ins,
                  const char *proto);
FILE *openoutput(const char *path); // fatal "Cannot open file '%s': reason"
// Flush (and close) with a write check: fatal "Write error on %s: reason".
void flushoutput(FILE *f, const char *shown);
void closeoutput(FILE *f, const char *shown);
void commitoutputs();
void discardoutputs();
// Closes an output that is no longer wanted; its target stays as it was.
void dropoutput(FILE *f);

// --- host conventions ----------------------------------------------------
extern std::string progname; // lower-case base name of argv[0], no extension
std::string programname(const char *argv0);
// The ROOTDIR mapping of a default prototype path (see host.cpp).
std::string rootmap(const char *path);

// --- table spaces --------------------------------------------------------
extern int32_t bytetotal; // bytes charged by tablealloc
// The most slots a space can have, and the most elements of any table: what
// a 16-bit index addresses.
constexpr uint32_t TABLE_COUNT_MAX = 65535;
// Zero-filled block of count elements, charged as (count + 1) x size bytes and
// refused above TABLE_COUNT_MAX elements. realsize is the size of the element
// really allocated when the record in memory differs from its nominal size
// (0: size).
void *tablealloc(uint32_t count, uint16_t size, const char *name, size_t realsize = 0);
// Charge and check only: for records that the caller constructs itself.
void tablecharge(uint32_t count, uint16_t size, const char *name);
// Grows a table from tablealloc from count to newcount elements, the new ones
// zero-filled, and charges the newcount - count elements added.
void *tablegrow(void *p, uint32_t count, uint32_t newcount, uint16_t size, const char *name,
                size_t realsize = 0);
// Out-of-memory path of tablealloc: message, statistics, fatal "cannot continue".
[[noreturn]] void nomemory(const char *name);
void tablefree(void *p);
// Table-size declaration %<letter> n of the definitions section.
void tabledecl(int letter, int16_t n);
// Allocates the NFA, DFA and move spaces once, at the end of the definitions.
void alloctables();
// Next free DFA state slot, or fatal "Out of DFA state space".
int newstate();
// Grows the NFA space, when %e was not given, to more than need slots; false
// when it cannot.
bool nfagrow(uint32_t need);
// Grows the move space, when %p was not given, by the next block of entries;
// false when it cannot.
bool movegrow();
void printstats();

// --- run sequence --------------------------------------------------------
extern FILE *headerfile; // C++ header stream (-LC), open to process exit
int lexmain(int argc, char **argv);
bool readspec(int count, char **names);
// One word of a %option line: name or "no" name (hasvalue false), or
// name=value; line is that of the %option line. An unknown word is warned
// about and ignored.
void setoption(const std::string &name, const std::string &value, bool hasvalue, int line);
