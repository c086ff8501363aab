// Diagnostics and the end of a run: located messages, fatal errors, traces,
// the checked file opener and the line-directive writer. Every subsystem
// reports through here; every end of a run goes through cleanup in lexmain.
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "driver/driver.h"
#include "generator/generator.h"
#include "reader/reader.h"

std::string curname;
int curline;
uint16_t errcount;
int parsechar = -1;

// Common body of message and messageat: the prefix is already written.
static void located(const char *fmt, va_list ap) {
    if (fmt[0] == '?') {
        fputs("(Warning) ", stderr);
        fmt++;
    } else {
        errcount++;
    }
    vfprintf(stderr, fmt, ap);
    if (parsechar >= 32 && parsechar <= 126) fprintf(stderr, " near `%c'", parsechar);
    fputc('\n', stderr);
}

void message(const char *fmt, ...) {
    if (fmt[0] == '?' && opts.nowarn) return;
    fprintf(stderr, "%s %d: ", curname.c_str(), curline);
    va_list ap;
    va_start(ap, fmt);
    located(fmt, ap);
    va_end(ap);
}

void messageat(const char *file, int line, const char *fmt, ...) {
    if (fmt[0] == '?' && opts.nowarn) return;
    fprintf(stderr, "%s %d: ", file, line);
    va_list ap;
    va_start(ap, fmt);
    located(fmt, ap);
    va_end(ap);
}

void fatal(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    vfprintf(stderr, fmt, ap);
    va_end(ap);
    fputc('\n', stderr);
    stoprun();
}

void stoprun() { throw stop{1}; }

void trace(const char *fmt, ...) {
    if (opts.debug == 0) return;
    va_list ap;
    va_start(ap, fmt);
    vfprintf(stderr, fmt, ap);
    va_end(ap);
}

FILE *openfile(const char *path, const char *mode, bool temporary) {
    FILE *f = fopen(path, mode);
    if (!f)
        fatal("Cannot open %sfile '%s': %s", temporary ? "temporary " : "", path, strerror(errno));
    return f;
}

// The action file lives in memory, so closing it is all there is to remove.
void cleanup() {
    actclose();
    discardoutputs();
}

int langindex() { return opts.language == LANG_PASCAL ? 1 : 0; }

void linedirective(FILE *f) {
    if (!opts.nolines) fprintf(f, lang().linefmt, curline, curname.c_str());
}
