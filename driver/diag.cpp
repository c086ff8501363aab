// transitional: the run's diagnostics and ledger as globals, and the free
// functions that forward to them, while the stages are given them as
// arguments. Also the end of a run and the line-directive writer.
#include "driver/driver.h"
#include "generator/generator.h"
#include "reader/reader.h"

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

void *tablegrow(void *p, uint32_t count, uint32_t newcount, uint16_t size, const char *name,
                size_t realsize) {
    return runledger.grow(p, count, newcount, size, name, realsize);
}

void nomemory(const char *name) {
    runledger.stats = printstats;
    runledger.nomemory(name);
}

void tablefree(void *p) { runledger.free(p); }


