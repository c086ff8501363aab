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

// --- statistics (tables.cpp) ---------------------------------------------
struct nfa;
struct dfa;
struct movespace;
// The -v statistics: the spaces used and their limits, the bytes charged.
void printstats(const TableLimits &lim, const nfa &n, const dfa &a, const movespace &m,
                const ledger &l);

// --- the run (lexmain.cpp) -------------------------------------------------
int lexmain(int argc, char **argv);
