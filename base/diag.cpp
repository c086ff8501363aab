// Diagnostics: every message of a run goes to standard error through here.
#include "base/diag.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>

void diag::vmessageat(const std::string &at, int atline, const char *fmt, va_list ap) {
    if (fmt[0] == '?' && nowarn) return;
    fprintf(stderr, "%s %d: ", at.c_str(), atline);
    if (fmt[0] == '?') {
        fputs("(Warning) ", stderr);
        fmt++;
    } else {
        errors++;
    }
    vfprintf(stderr, fmt, ap);
    if (lookahead >= 32 && lookahead <= 126) fprintf(stderr, " near `%c'", lookahead);
    fputc('\n', stderr);
}

void diag::message(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    vmessageat(file, line, fmt, ap);
    va_end(ap);
}

void diag::messageat(const std::string &at, int atline, const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    vmessageat(at, atline, fmt, ap);
    va_end(ap);
}

void diag::vfatal(const char *fmt, va_list ap) {
    vfprintf(stderr, fmt, ap);
    fputc('\n', stderr);
    stoprun();
}

void diag::fatal(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    vfatal(fmt, ap);
}

void diag::stoprun() { throw stop{1}; }

void diag::vtrace(const char *fmt, va_list ap) {
    if (debug != 0) vfprintf(stderr, fmt, ap);
}

void diag::trace(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    vtrace(fmt, ap);
    va_end(ap);
}

FILE *diag::open(const char *path, const char *mode, bool temporary) {
    FILE *f = fopen(path, mode);
    if (!f)
        fatal("Cannot open %sfile '%s': %s", temporary ? "temporary " : "", path, strerror(errno));
    return f;
}
