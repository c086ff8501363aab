// The accepting-state and look-ahead tables (YY_LA_SIZE, yy_la_act, yy_look,
// yy_final), computed from the DFA states' node sets in one pass that also
// writes the DFA listing. Called once by the scanner assembly.
#include "automaton/automaton.h"
#include "generator/generator.h"
#include "listing/listing.h"
#include "reader/reader.h"

namespace {

struct AcceptWork {
    uint16_t *final;       // per state: yy_la_act elements written before it
    uint8_t *look;         // lacount vectors of lasize bytes, one bit per state
    int lasize;            // bytes per vector
    int actcount;          // yy_la_act elements written so far
};

bool pascal() { return opts.language == LANG_PASCAL; }

void tracesinks()
{
    trace("dfaprint: outf=%p Outf=%p lexout=%p\n", static_cast<void *>(outf),
          static_cast<void *>(Outf), static_cast<void *>(lexout));
}

// Pascal collects a table's elements first, to learn its upper bound.
void defer(const char *mode)
{
    vdefer(mode);
    trace("dfaprint: outf=%p (%s)\n", static_cast<void *>(outf), elemname);
}

// The look-ahead number of a rule that has a vector, else -1. Rules whose
// trailing context was refused carry -1 and so never reach a vector.
int vectorof(int rule)
{
    if (rule < 0 || size_t(rule) >= ruletab.size())
        return -1;
    int k = ruletab[rule].lookahead;
    return k >= 0 && k < lacount ? k : -1;
}

// One state: its yy_la_act elements (rule number, look-ahead number + 1 in
// bits 9 up) and its bits in the look-ahead vectors; with the listing open,
// its block there.
void acceptstate(AcceptWork &w, int i)
{
    const DfaState &s = dfaspace[i];
    w.final[i] = uint16_t(w.actcount);
    if (lexout)
        dfaliststate(i);
    for (int j = 0; j < s.nfacount; j++) {
        const NfaNode &n = nfaspace[s.nfaset[j]];
        int k = vectorof(n.rule);
        if ((n.flags & NF_SLASH) && k >= 0)
            w.look[k * w.lasize + (i >> 3)] |= uint8_t(1 << (i & 7));
        if (n.type != NODE_FINAL)
            continue;
        if (lexout)
            dfalistrule(n.rule);
        int la = n.rule >= 0 && size_t(n.rule) < ruletab.size() ? ruletab[n.rule].lookahead : -1;
        velement(" %u,", unsigned(uint16_t(((la + 1) << 9) | n.rule)));
        w.actcount++;
    }
    if (lexout)
        dfalistrest(i, w.look, w.lasize);
}

void writelaact(AcceptWork &w)
{
    if (pascal()) {
        defer("w+b");
    } else {
        outf = Outf;
        vstart(lang().wordtype, "%s_la_act", 0);
    }
    tracesinks();
    if (lexout)
        dfalisthead();
    for (int i = 0; i < endst; i++)
        acceptstate(w, i);
    if (pascal()) {
        vrelease(lang().wordtype, "%s_la_act", w.actcount);
        velement(" 0");
    } else if (w.actcount == 0) {
        // No state accepts anything (every rule's pattern is unmatchable):
        // C has no empty initialiser, so the table gets one unused element.
        velement(" 0");
    }
    vend();
}

void writelook(const AcceptWork &w)
{
    if (pascal())
        defer("w+");
    else
        vstart(lang().bytetype, "%s_look", 0);
    int count = 0;
    for (size_t r = 0; r < ruletab.size(); r++) {
        int k = vectorof(int(r));
        if (k < 0)
            continue;
        for (int b = 0; b < w.lasize; b++, count++)
            velement(lang().hexfmt, w.look[k * w.lasize + b]);
    }
    if (pascal())
        vrelease(lang().bytetype, "%s_look", count);
    velement(" 0");
    vend();
}

// The entries only grow, so the last one decides whether the signed short
// type still holds them.
void writefinal(const AcceptWork &w)
{
    const char *type = w.actcount > 32767 ? lang().wordtype : lang().shorttype;
    vstart(type, "%s_final", endst);
    for (int i = 0; i < endst; i++)
        velement(" %d,", int(w.final[i]));
    velement(" %d", w.actcount);
    vend();
}

} // namespace

void dfaprint()
{
    AcceptWork w;
    w.lasize = (endst - 1) / 8 + 1;
    w.actcount = 0;
    w.final = static_cast<uint16_t *>(tablealloc(limits.dfalimit, 2, "final states"));
    w.look = static_cast<uint8_t *>(
        tablealloc(uint16_t(lacount), uint16_t(w.lasize), "look-ahead vector"));
    fprintf(Outf, lang().constfmt, "YY_LA_SIZE", w.lasize);
    writelaact(w);
    writelook(w);
    writefinal(w);
    tablefree(w.final);
    tablefree(w.look);
}
