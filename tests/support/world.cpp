// The tests' own run (see world.h).
#include "support/world.h"

#include <cstdlib>
#include <cstring>

#include "generator/generator.h"

RunOptions opts;
TableLimits limits;
diag rundiag;
ledger runledger(rundiag);
std::string &curname = rundiag.file;
int &curline = rundiag.line;
uint16_t &errcount = rundiag.errors;
int &parsechar = rundiag.lookahead;
int32_t &bytetotal = runledger.bytes;

// The switches live in opts until every stage is given the diag.
static diag &sync() {
    rundiag.nowarn = opts.nowarn;
    rundiag.debug = opts.debug;
    return rundiag;
}

void message(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    sync().vmessageat(rundiag.file, rundiag.line, fmt, ap);
    va_end(ap);
}

void messageat(const char *file, int line, const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    sync().vmessageat(file, line, fmt, ap);
    va_end(ap);
}

void fatal(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    sync().vfatal(fmt, ap);
}

void stoprun() { rundiag.stoprun(); }

void trace(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    sync().vtrace(fmt, ap);
    va_end(ap);
}

FILE *openfile(const char *path, const char *mode, bool temporary) {
    return sync().open(path, mode, temporary);
}

void *tablealloc(uint32_t count, uint16_t size, const char *name, size_t realsize) {
    return runledger.alloc(count, size, name, realsize);
}

void tablecharge(uint32_t count, uint16_t size, const char *name) {
    runledger.charge(count, size, name);
}

void nomemory(const char *name) {
    runledger.stats = [] { printstats(); };
    runledger.nomemory(name);
}

void tablefree(void *p) { runledger.free(p); }

outputlist runoutputs(rundiag);

FILE *openoutput(const char *path) { return runoutputs.open(path); }
void flushoutput(FILE *f, const char *shown) { runoutputs.flush(f, shown); }
void closeoutput(FILE *f, const char *shown) { runoutputs.close(f, shown); }
void dropoutput(FILE *f) { runoutputs.drop(f); }
void cleanup() { runoutputs.discard(); }

spec readspecvalue;
std::vector<RuleEntry> &ruletab = readspecvalue.rules;
std::vector<StartCondition> &starttab = readspecvalue.conds;
std::vector<CharClass> &classtab = readspecvalue.classes;
int &classcount = readspecvalue.classcount;
uint8_t (&transtab)[256] = readspecvalue.trans;
bool &transgiven = readspecvalue.transgiven;
int &lacount = readspecvalue.lacount;
bool &rulesreached = readspecvalue.rulesreached;
int32_t (&sectionpos)[SECT_END + 1] = readspecvalue.sectionpos;

// the read streams over the code and the copies they read.
namespace {
struct CodeReader {
    FILE *stream;
    char *bytes;
};
struct CodeReaders {
    std::vector<CodeReader> list;
    ~CodeReaders() {
        for (CodeReader &r : list) {
            fclose(r.stream);
            free(r.bytes);
        }
    }
};
CodeReaders codereaders;
} // namespace

FILE *actreader() {
    const std::string &code = readspecvalue.code;
    // A copy, so that later writes cannot move the bytes under the reader;
    // one spare byte keeps the buffer non-empty for fmemopen.
    char *bytes = static_cast<char *>(malloc(code.size() + 1));
    if (!bytes) return nullptr;
    memcpy(bytes, code.data(), code.size());
    FILE *f = fmemopen(bytes, code.size(), "r");
    if (!f && code.empty())
        f = fopen("/dev/null", "r"); // an empty stream where fmemopen refuses size 0
    if (!f) {
        free(bytes);
        return nullptr;
    }
    codereaders.list.push_back({f, bytes});
    return f;
}

nfa runnfa;
NfaNode *&nfaspace = runnfa.nodes;
uint16_t &nfanext = runnfa.next;
dfa rundfa;
movespace runmoves;
DfaState *&dfaspace = rundfa.states;
int &dfanext = rundfa.count;
int &endst = rundfa.count;
std::vector<uint16_t> &startstates = rundfa.starts;
int32_t &nxtmax = runmoves.nxtmax;
MoveEntry *(&moveblocks)[MOVE_BLOCKS] = runmoves.blocks;
FILE *lexout;

// The spaces as the stages make them: the NFA's when the definitions end, the
// DFA's before the construction, the move blocks before the compression.
void alloctables() {
    spacenfa().start();
    rundfa.count = 0;
    allocstates(rundfa, limits, runledger);
    runmoves.reserve(limits.movelimit, runledger);
}

// A state slot from the construction's own allocation; running out stops
// the run with the message the construction ends with.
int newstate() {
    int s = newstate(rundfa, limits, runledger);
    if (s < 0) fatal("%s", rundfa.failure.c_str());
    return s;
}

void printstats() { printstats(limits, runnfa, rundfa, runmoves, runledger); }

// the NFA builder over the run's NFA.
nfabuilder &spacenfa() {
    static nfabuild b(runnfa, readspecvalue, limits, rundiag, runledger);
    return b;
}
