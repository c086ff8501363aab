// transitional: writes the accepting-state and look-ahead tables (YY_LA_SIZE
// first, then yy_la_act, yy_look and yy_final) from the computed value, over
// the global table framing; the back ends' writer takes this over.
#include <cstdint>

#include "automaton/automaton.h"
#include "generator/generator.h"
#include "reader/reader.h"

namespace {

bool pascal() { return opts.language == LANG_PASCAL; }

// The type of the elements of yy_la_act, and of yy_final, which must hold
// the number of yy_la_act elements.
const char *lalongtype() { return pascal() ? "longint" : "unsigned long"; }
const char *latype(const accept &t) { return t.wide ? lalongtype() : lang().wordtype; }
const char *finaltype(int count) {
    return count > 65535   ? (pascal() ? "longint" : "long")
           : count > 32767 ? lang().wordtype
                           : lang().shorttype;
}

// Pascal collects a table's elements first, to learn its upper bound.
void defer(const char *mode) {
    vdefer(mode);
    trace("writeaccept: elements deferred to %s\n", elemname);
}

void writelaact(const accept &t, bool listing) {
    if (pascal()) {
        defer("w+b");
    } else {
        elemout = scanout;
        vstart(latype(t), "%s_la_act", 0);
    }
    trace("writeaccept: elements to %s, listing %s\n", elemsinkname(), listing ? "on" : "off");
    for (uint32_t e : t.laact)
        velement(" %lu,", static_cast<unsigned long>(e));
    if (pascal()) {
        vrelease(latype(t), "%s_la_act", int(t.laact.size()));
        velement(" 0");
    } else if (t.laact.empty()) {
        // No state accepts anything (every rule's pattern is unmatchable):
        // C has no empty initialiser, so the table gets one unused element.
        velement(" 0");
    }
    vend();
}

void writelook(const spec &s, const accept &t) {
    if (pascal())
        defer("w+");
    else
        vstart(lang().bytetype, "%s_look", 0);
    int count = 0;
    for (size_t r = 0; r < s.rules.size(); r++) {
        int k = accept::vectorof(s, int(r));
        if (k < 0) continue;
        for (int b = 0; b < t.lasize; b++, count++)
            velement(lang().hexfmt, t.look[size_t(k * t.lasize + b)]);
    }
    if (pascal()) vrelease(lang().bytetype, "%s_look", count);
    velement(" 0");
    vend();
}

// The entries only grow, so the last one decides whether the signed short
// type still holds them, or the unsigned one.
void writefinal(const accept &t) {
    int count = int(t.laact.size());
    vstart(finaltype(count), "%s_final", int(t.final.size()));
    for (uint32_t f : t.final)
        velement(" %d,", int(f));
    velement(" %d", count);
    vend();
}

} // namespace

void writeaccept(const spec &s, const accept &t, bool listing) {
    fprintf(scanout, lang().constfmt, "YY_LA_SIZE", t.lasize);
    // The C and C++ drivers learn from this constant that the elements are
    // wide, and how many rules the accept marks must cover.
    if (t.wide && !pascal()) fprintf(scanout, lang().constfmt, "YY_LA_RULES", int(s.rules.size()));
    writelaact(t, listing);
    writelook(s, t);
    writefinal(t);
}
