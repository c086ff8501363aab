// Scanner generation: the per-language strings, the table writers and the
// assembly from the prototype.
#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "automaton/automaton.h"
#include "base/diag.h"
#include "base/options.h"
#include "generator/backend.h"
#include "reader/reader.h"

// --- the automaton as code (direct.cpp) ------------------------------------
class writer;
// Whether the scanner is written as code: with -j or %option direct, for a
// specification, language and prototype that allow it (else one warning
// line); with the prototype to read (the direct one unless -P gave one).
struct directplan {
    bool on = false;
    bool moreused = false; // the specification's code calls yymore
    bool quiet = false;    // the prototype has the way to quiet actions (yy_quiet)
    bool lengcheck = false; // ... and checks their length apart (YY_CHECKLENG)
    bool afterrun = false;  // the prototype has YY_AFTERRUN
    std::string proto;
};
// Whether the specification's code names the scanner's name "yy" + rest
// (rest "more": yymore), as written or with the prefix of -p.
bool codenames(const spec &s, const RunOptions &o, const char *rest);
// The rest of the open file f, from where it is read.
std::string readfile(FILE *f);
// map: where the installation keeps a built-in prototype.
directplan usedirect(const backend &b, const RunOptions &o, const spec &s,
                     std::string (*map)(const char *));
// The constants, the plan of every state's code and the bit tables it
// tests, then the prototype pieces with the dispatch and the block of every
// state at the state-code marker.
void writedirect(writer &w, const directplan &p);

// --- actions that cannot observe the text (quiet.cpp) ------------------------
// For each rule, whether its action is quiet: read as C or C++ tokens, it
// cannot reach the token's text nor the scanner (no call, no return or
// other way out, no name of the scanner's or of a macro that the code
// defines; BEGIN is allowed). A rule that shares an action ("|") is as
// quiet as that action; one without an action, or in Turbo Pascal, is not.
// guard: the condition of the preprocessor under which a quiet rule's
// action is NOT quiet: that one of its names is a macro (of a header the
// generator does not read); "" when it has no name to test, or is not quiet.
struct quietrule {
    bool quiet = false;
    std::string guard;
};
std::vector<quietrule> quietrules(const spec &s, const RunOptions &o);

// --- assembly (assemble.cpp) ---------------------------------------------
// The prototype, opened before the automaton is built, so that one that
// cannot be read stops the run before anything else is said. It is read to
// its end, so it must be a regular file.
struct prototype {
    prototype(const char *name, diag &d);
    ~prototype();
    prototype(const prototype &) = delete;
    prototype &operator=(const prototype &) = delete;
    FILE *f;
    std::string name;
};

// The streams a scanner goes to, opened (and the scanner's closed) by the
// caller.
struct scannerfiles {
    FILE *scanner;
    FILE *header = nullptr; // the C++ header
    // Closes the header once its part is written, so that a write that
    // failed is reported then.
    std::function<void()> headerdone;
};

// The scanner (and the C++ header) in the language of b, from the prototype,
// written as code when p says so.
void writescanner(const backend &b, const directplan &p, prototype &proto, scannerfiles &out,
                  const RunOptions &o, const TableLimits &l, const spec &s, const nfa &n,
                  const dfa &a, const movespace &m, const accept &t, diag &d);
