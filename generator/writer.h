// The writer of one scanner: the streams the text and the table elements go
// to, the element counter and the deferred-element buffer of the table being
// written, and the prototype being copied piece by piece. It lives for one
// writescanner call; the back ends order the pieces it writes.
#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/diag.h"
#include "base/options.h"
#include "generator/backend.h"
#include "generator/generator.h"
#include "reader/reader.h"

class writer {
  public:
    writer(const backend &b, const RunOptions &o, const TableLimits &l, const spec &s, const nfa &n,
           const dfa &a, const movespace &m, diag &d, FILE *out);
    ~writer();
    writer(const writer &) = delete;
    writer &operator=(const writer &) = delete;

    const backend &b;
    const RunOptions &o;
    const TableLimits &l;
    const spec &s;
    const nfa &n;
    const dfa &a;
    const movespace &m;
    diag &d;
    const char *prefix; // o.prefix
    // The stream the scanner text goes to: the scanner file, or the C++
    // header while its part is written.
    FILE *scan;
    // The stream table elements go to: scan, or the deferred element buffer
    // between defer and release.
    FILE *elem;
    void to(FILE *f) { scan = elem = f; }
    const ::accept *acc = nullptr;    // what the accept tables say
    FILE *header = nullptr;           // the C++ header
    std::function<void()> headerdone; // closes it

    // --- tables (emit.cpp) -------------------------------------------------
    void start(const char *type, const char *name, int count);
    void element(const char *fmt, ...) LEX_PRINTF(2, 3);
    void end();
    void endpadded(); // the language's padding element, then end
    // The elements go to a buffer until release declares the table with its
    // bound and copies them after the declaration.
    void defer();
    void release(const char *type, const char *name, int count);
    const char *sinkname() const; // where elem goes, for the traces

    // --- the pieces the back ends order (assemble.cpp) ----------------------
    void newlineconst(); // YYNEWLINE
    void startconsts();  // a constant for every start condition
    void sizes();        // yy_endst, yy_nxtmax
    void optionconsts(); // the %option settings, the trace tables, yy_eofrule
    // What the table-driven C and C++ scanners leave out because the
    // specification never uses it: YY_NOMORE, YY_NOBOL, YY_NOLINENO; and
    // YY_REJECT when its code uses REJECT.
    void usageconsts();
    void statetype();
    void tables();    // yy_begin, yy_next, yy_check, yy_default, yy_base
    void classes();   // yy_class, for the C and C++ drivers
    void accepting(); // YY_LA_SIZE, yy_la_act, yy_look, yy_final (accept.cpp)
    void text(const char *s) { fputs(s, scan); }
    void copydone(); // the trace after the Turbo Pascal head
    // The next prototype piece, after a newline and a line directive.
    void piece();
    // Code section section of the specification (left out once the
    // prototype has ended), with the text of each mark written in front of
    // the byte of the code at its offset (in the order of the offsets).
    void section(int section, const std::vector<std::pair<size_t, std::string>> &marks = {});
    // Every prototype piece and action section from section on: a piece,
    // then the section, up to the user code.
    void rest(int section);

    // --- the prototype (assemble.cpp) ----------------------------------------
    void useproto(prototype &p);
    bool protoended() const { return protoeof; }
    // The whole text of the prototype; where it is read stays as it was.
    std::string prototext();

  private:
    uint16_t elemcount = 0; // elements since the last start: only start resets it,
                            // so a deferred table counts on from the previous one
    FILE *deferfile = nullptr;
    char *deferbuf = nullptr;
    size_t defersize = 0;

    FILE *proto = nullptr; // not owned
    std::string protoname; // for the line directives of its pieces
    int protoline = 1;
    bool protoeof = false; // read to its end: every later piece is empty and every
                           // later action section is left out
    size_t codeat = 0;     // the code sections are read in order: the next byte
    void copypiece();
    bool widestates() const;
};

extern const char elemname[]; // name of the Pascal element buffer in messages
