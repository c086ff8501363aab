// Diagnostics: located errors and warnings, fatal errors, debug traces. One
// diag object knows the position of the input being read (file and line),
// the parser's look-ahead that a message quotes, the count of errors and the
// switches for warnings and traces.
#pragma once
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>

#define LEX_PRINTF(f, a) __attribute__((format(printf, f, a)))

// The end of a run before its last phase, with the exit status. Thrown by
// diag::stoprun (so by diag::fatal) and by -h, and caught only by lexmain,
// which cleans up and returns the status; nothing else catches it, so the
// frames in between only unwind.
struct stop {
    int status;
};

struct diag {
    std::string file;    // current file for located messages and line directives
    int line = 0;        // current line
    int lookahead = -1;  // parser look-ahead: -1 none, 0 end of input, 1..255 a
                         // single-character token, 257.. a named token
    uint16_t errors = 0; // errors (not warnings) printed by message and messageat
    bool nowarn = false; // warnings are not printed
    uint16_t debug = 0;  // non-zero: traces are printed

    // Located error or warning ("?" first) at the current position: "%s %d: "
    // prefix, " near `%c'" suffix. A text without arguments that contains '%'
    // must be passed as message("%s", text).
    void message(const char *fmt, ...) LEX_PRINTF(2, 3);
    // The same at a recorded position; the current one is left alone.
    void messageat(const std::string &file, int line, const char *fmt, ...) LEX_PRINTF(4, 5);
    // Unlocated message, newline, then stoprun().
    [[noreturn]] void fatal(const char *fmt, ...) LEX_PRINTF(2, 3);
    // Ends the run with status 1 (throws stop) without a message of its own:
    // after a located error that ends the run, or from fatal.
    [[noreturn]] void stoprun();
    // Debug output to standard error, only with -d.
    void trace(const char *fmt, ...) LEX_PRINTF(2, 3);
    // The bodies of the above, for callers that pass their own arguments on.
    void vmessageat(const std::string &file, int line, const char *fmt, va_list ap);
    [[noreturn]] void vfatal(const char *fmt, va_list ap);
    void vtrace(const char *fmt, va_list ap);
    // fopen or fatal "Cannot open %sfile '%s': reason" (inputs and
    // temporaries; outputs go through the driver's output list).
    FILE *open(const char *path, const char *mode, bool temporary);
};
