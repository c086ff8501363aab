// The accepting-state and look-ahead tables (YY_LA_SIZE, yy_la_act, yy_look,
// yy_final), computed from the DFA states' node sets in one pass that also
// writes the DFA listing. Called once by the scanner assembly.
#include "automaton/automaton.h"
#include "generator/generator.h"
#include "listing/listing.h"
#include "reader/reader.h"

namespace {

struct AcceptWork {
    uint32_t *final; // per state: yy_la_act elements written before it
    uint8_t *look;   // lacount vectors of lasize bytes, one bit per state
    int lasize;      // bytes per vector
    int actcount;    // yy_la_act elements written so far
    int shift;       // bits of the rule number in a yy_la_act element
};

bool pascal() { return opts.language == LANG_PASCAL; }

// A yy_la_act element of 16 bits holds the rule number in 9 bits and the
// look-ahead number + 1 in the 7 above; that is enough up to these counts.
// Beyond them the elements are 32-bit, with 16 bits for each.
constexpr size_t NARROW_RULES = 500;
constexpr int NARROW_LOOKAHEAD = 127;

bool narrow() { return ruletab.size() <= NARROW_RULES && lacount <= NARROW_LOOKAHEAD; }

// The type of the elements of yy_la_act, and of yy_final, which must hold
// the number of yy_la_act elements.
const char *lalongtype() { return pascal() ? "longint" : "unsigned long"; }
const char *latype() { return narrow() ? lang().wordtype : lalongtype(); }
const char *finaltype(int count) {
    return count > 65535   ? (pascal() ? "longint" : "long")
           : count > 32767 ? lang().wordtype
                           : lang().shorttype;
}

void tracesinks() {
    trace("writeaccept: elements to %s, listing %s\n", elemsinkname(), lexout ? "on" : "off");
}

// Pascal collects a table's elements first, to learn its upper bound.
void defer(const char *mode) {
    vdefer(mode);
    trace("writeaccept: elements deferred to %s\n", elemname);
}

// The look-ahead number of a rule that has a vector, else -1. Rules whose
// trailing context was refused carry -1 and so never reach a vector.
int vectorof(int rule) {
    if (rule < 0 || size_t(rule) >= ruletab.size()) return -1;
    int k = ruletab[rule].lookahead;
    return k >= 0 && k < lacount ? k : -1;
}

// One state: its yy_la_act elements (rule number, look-ahead number + 1 in
// the bits above it) and its bits in the look-ahead vectors; with the listing open,
// its block there.
void acceptstate(AcceptWork &w, int i) {
    const DfaState &s = dfaspace[i];
    w.final[i] = uint32_t(w.actcount);
    if (lexout) dfaliststate(i);
    for (int j = 0; j < s.nfacount; j++) {
        const NfaNode &n = nfaspace[s.nfaset[j]];
        int k = vectorof(n.rule);
        if ((n.flags & NF_SLASH) && k >= 0)
            w.look[k * w.lasize + (i >> 3)] |= uint8_t(1 << (i & 7));
        if (n.type != NODE_FINAL) continue;
        if (lexout) dfalistrule(n.rule);
        int la = n.rule >= 0 && size_t(n.rule) < ruletab.size() ? ruletab[n.rule].lookahead : -1;
        velement(" %lu,", (static_cast<unsigned long>(la + 1) << w.shift) | unsigned(n.rule));
        w.actcount++;
    }
    if (lexout) dfalistrest(i, w.look, w.lasize);
}

void writelaact(AcceptWork &w) {
    if (pascal()) {
        defer("w+b");
    } else {
        elemout = scanout;
        vstart(latype(), "%s_la_act", 0);
    }
    tracesinks();
    if (lexout) dfalisthead();
    for (int i = 0; i < endst; i++)
        acceptstate(w, i);
    if (pascal()) {
        vrelease(latype(), "%s_la_act", w.actcount);
        velement(" 0");
    } else if (w.actcount == 0) {
        // No state accepts anything (every rule's pattern is unmatchable):
        // C has no empty initialiser, so the table gets one unused element.
        velement(" 0");
    }
    vend();
}

void writelook(const AcceptWork &w) {
    if (pascal())
        defer("w+");
    else
        vstart(lang().bytetype, "%s_look", 0);
    int count = 0;
    for (size_t r = 0; r < ruletab.size(); r++) {
        int k = vectorof(int(r));
        if (k < 0) continue;
        for (int b = 0; b < w.lasize; b++, count++)
            velement(lang().hexfmt, w.look[k * w.lasize + b]);
    }
    if (pascal()) vrelease(lang().bytetype, "%s_look", count);
    velement(" 0");
    vend();
}

// The entries only grow, so the last one decides whether the signed short
// type still holds them, or the unsigned one.
void writefinal(const AcceptWork &w) {
    vstart(finaltype(w.actcount), "%s_final", endst);
    for (int i = 0; i < endst; i++)
        velement(" %d,", int(w.final[i]));
    velement(" %d", w.actcount);
    vend();
}

} // namespace

void writeaccept() {
    AcceptWork w;
    w.lasize = (endst - 1) / 8 + 1;
    w.actcount = 0;
    w.shift = narrow() ? 9 : 16;
    w.final =
        static_cast<uint32_t *>(tablealloc(limits.dfalimit, 2, "final states", sizeof(uint32_t)));
    w.look = static_cast<uint8_t *>(
        tablealloc(uint32_t(lacount), uint16_t(w.lasize), "look-ahead vector"));
    fprintf(scanout, lang().constfmt, "YY_LA_SIZE", w.lasize);
    // The C and C++ drivers learn from this constant that the elements are
    // wide, and how many rules the accept marks must cover.
    if (!narrow() && !pascal())
        fprintf(scanout, lang().constfmt, "YY_LA_RULES", int(ruletab.size()));
    writelaact(w);
    writelook(w);
    writefinal(w);
    tablefree(w.final);
    tablefree(w.look);
}
