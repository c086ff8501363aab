// The accepting-state and look-ahead tables of the table-driven scanner:
// YY_LA_SIZE (and YY_LA_RULES where the language reads it), then yy_la_act,
// yy_look and yy_final, written from the computed accept value.
#include <cstdint>

#include "generator/writer.h"

namespace {

// The type of the elements of yy_la_act.
const char *latype(const writer &w, const accept &t) {
    return t.wide ? w.b.types.ulongtype : w.b.types.wordtype;
}

// The type of yy_final, which must hold the number of yy_la_act elements;
// the entries only grow, so the last one decides.
const char *finaltype(const writer &w, int count) {
    return count > 65535   ? w.b.types.longtype
           : count > 32767 ? w.b.types.wordtype
                           : w.b.types.shorttype;
}

// Where the language wants the bound first, a table's elements are
// collected before it is declared.
void defer(writer &w) {
    w.defer();
    w.d.trace("writeaccept: elements deferred to %s\n", elemname);
}

void writelaact(writer &w, const accept &t) {
    bool boundfirst = w.b.boundfirst();
    if (boundfirst) {
        defer(w);
    } else {
        w.elem = w.scan;
        w.start(latype(w, t), "%s_la_act", 0);
    }
    w.d.trace("writeaccept: elements to %s, listing %s\n", w.sinkname(),
              w.o.listname ? "on" : "off");
    for (uint32_t e : t.laact)
        w.element(" %lu,", static_cast<unsigned long>(e));
    if (boundfirst) {
        w.release(latype(w, t), "%s_la_act", int(t.laact.size()));
        w.element(" 0");
    } else if (t.laact.empty()) {
        // No state accepts anything (every rule's pattern is unmatchable):
        // C has no empty initialiser, so the table gets one unused element.
        w.element(" 0");
    }
    w.end();
}

void writelook(writer &w, const accept &t) {
    bool boundfirst = w.b.boundfirst();
    if (boundfirst)
        defer(w);
    else
        w.start(w.b.types.bytetype, "%s_look", 0);
    int count = 0;
    for (size_t r = 0; r < w.s.rules.size(); r++) {
        int k = accept::vectorof(w.s, int(r));
        if (k < 0) continue;
        for (int b = 0; b < t.lasize; b++, count++)
            w.element(w.b.types.hexfmt, t.look[size_t(k * t.lasize + b)]);
    }
    if (boundfirst) w.release(w.b.types.bytetype, "%s_look", count);
    w.element(" 0");
    w.end();
}

void writefinal(writer &w, const accept &t) {
    int count = int(t.laact.size());
    w.start(finaltype(w, count), "%s_final", int(t.final.size()));
    for (uint32_t f : t.final)
        w.element(" %d,", int(f));
    w.element(" %d", count);
    w.end();
}

} // namespace

void writer::accepting() {
    const ::accept &t = *acc;
    b.constant(scan, "YY_LA_SIZE", t.lasize);
    // The C and C++ drivers learn from this constant that the elements are
    // wide, and how many rules the accept marks must cover.
    if (t.wide && b.larules()) b.constant(scan, "YY_LA_RULES", int(s.rules.size()));
    writelaact(*this, t);
    writelook(*this, t);
    writefinal(*this, t);
}
