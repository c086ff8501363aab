// The driver: the command line, the output files, the allocation of the
// automaton's spaces and the statistics, and the run sequence.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/diag.h"
#include "base/ledger.h"
#include "base/options.h"
#include "base/outputs.h"

// --- transitional: the run's values as globals ----------------------------
// The diagnostics, the ledger and the settings of the run, while the stages
// that still reach them by name are being given them as arguments.
extern RunOptions opts;      // transitional
extern TableLimits limits;   // transitional
extern diag rundiag;         // transitional
extern ledger runledger;     // transitional
extern std::string &curname; // transitional: rundiag.file
extern int &curline;         // transitional: rundiag.line
extern uint16_t &errcount;   // transitional: rundiag.errors
extern int &parsechar;       // transitional: rundiag.lookahead
extern int32_t &bytetotal;   // transitional: runledger.bytes

// transitional forwarders to rundiag (which takes its switches from opts)
void message(const char *fmt, ...) LEX_PRINTF(1, 2);
void messageat(const char *file, int line, const char *fmt, ...) LEX_PRINTF(3, 4);
[[noreturn]] void fatal(const char *fmt, ...) LEX_PRINTF(1, 2);
[[noreturn]] void stoprun();
void trace(const char *fmt, ...) LEX_PRINTF(1, 2);
FILE *openfile(const char *path, const char *mode, bool temporary);

// --- output files (output.cpp) --------------------------------------------
// Every output of a run goes through the run's list. A regular target (or
// one not there yet) is written as a new file beside it, which commit
// renames over the target at a successful end and discard removes at any
// other; other targets (devices, pipes) are written directly.
class outputlist : public outputs {
  public:
    explicit outputlist(diag &d) : d(d) {}
    void start(); // at start-up: closed standard streams are opened on /dev/null
    // Fatal when an output is the same file as an input ("-": standard
    // input), the prototype or another output; called before any output is
    // opened.
    void check(const std::vector<const char *> &outs, const std::vector<const char *> &ins,
               const char *proto);
    FILE *open(const char *path) override;
    void flush(FILE *f, const char *shown) override;
    void close(FILE *f, const char *shown) override;
    void drop(FILE *f) override;
    void commit();
    void discard();

  private:
    struct file {
        std::string target; // the name the user gave
        std::string final;  // target with its symbolic links followed
        std::string fresh;  // the new file, renamed over final; empty = direct
        FILE *stream = nullptr;
        bool closed = false;
    };
    diag &d;
    std::vector<file> list;
    unsigned filemode = 0666; // mode of a new file: 0666 less the umask
    file *find(FILE *f);
    [[noreturn]] void writeerror(const std::string &name, int err);
};

extern outputlist runoutputs; // transitional: the run's list
// transitional forwarders to runoutputs
FILE *openoutput(const char *path);
void flushoutput(FILE *f, const char *shown);
void closeoutput(FILE *f, const char *shown);
void dropoutput(FILE *f);
void cleanup(); // transitional: discards the outputs not yet renamed into place

// --- host conventions (host.cpp) ------------------------------------------
// The lower-case base name of argv[0], no extension.
std::string programname(const char *argv0);
// The mapping of a default prototype path by the ROOTDIR setting (nullptr:
// unset; see host.cpp).
std::string rootmap(const char *path, const char *rootdir);

// --- the command line (options.cpp) ----------------------------------------
// Parses the options into o and lim and returns the index of the first
// input name; prog names the program in the help and usage texts. -h throws
// stop{0}.
int parseoptions(int argc, char **argv, const std::string &prog, RunOptions &o, TableLimits &lim,
                 diag &d);

// --- table spaces --------------------------------------------------------
// transitional forwarders to runledger
void *tablealloc(uint32_t count, uint16_t size, const char *name, size_t realsize = 0);
void tablecharge(uint32_t count, uint16_t size, const char *name);
void *tablegrow(void *p, uint32_t count, uint32_t newcount, uint16_t size, const char *name,
                size_t realsize = 0);
[[noreturn]] void nomemory(const char *name);
void tablefree(void *p);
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
// transitional: the NFA builder over the NFA space
class nfabuilder;
nfabuilder &spacenfa();

// --- the run (lexmain.cpp) -------------------------------------------------
extern FILE *headerfile; // transitional: the C++ header stream (-LC)
int lexmain(int argc, char **argv);
