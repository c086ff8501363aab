// The accepting-state and look-ahead tables, computed from the DFA states'
// node sets: for each state the rules it accepts (with their look-ahead
// numbers) and its bit in the look-ahead vector of every trailing-context
// rule whose context starts there.
#include "automaton/automaton.h"
#include "reader/reader.h"

namespace {

// A yy_la_act element of 16 bits holds the rule number in 9 bits and the
// look-ahead number + 1 in the 7 above; that is enough up to these counts.
// Beyond them the elements are 32-bit, with 16 bits for each.
constexpr size_t NARROW_RULES = 500;
constexpr int NARROW_LOOKAHEAD = 127;

} // namespace

int accept::vectorof(const spec &s, int rule) {
    if (rule < 0 || size_t(rule) >= s.rules.size()) return -1;
    int k = s.rules[size_t(rule)].lookahead;
    return k >= 0 && k < s.lacount ? k : -1;
}

accept computeaccept(const spec &s, const nfa &n, const dfa &a, const TableLimits &lim, ledger &l) {
    accept t;
    t.lasize = (a.count - 1) / 8 + 1;
    t.wide = !(s.rules.size() <= NARROW_RULES && s.lacount <= NARROW_LOOKAHEAD);
    int shift = t.wide ? 16 : 9;
    t.final.assign(size_t(a.count), 0);
    t.look.assign(size_t(s.lacount) * size_t(t.lasize), 0);
    // Charged as the tables the scanner gets: a yy_final entry per slot of
    // the state space, and the vectors.
    l.charge(lim.dfalimit, 2, "final states");
    l.charge(uint32_t(s.lacount), uint16_t(t.lasize), "look-ahead vector");
    for (int i = 0; i < a.count; i++) {
        const DfaState &d = a.states[i];
        t.final[size_t(i)] = uint32_t(t.laact.size());
        for (int j = 0; j < d.nfacount; j++) {
            const NfaNode &x = n.nodes[d.nfaset[j]];
            int k = accept::vectorof(s, x.rule);
            if ((x.flags & NF_SLASH) && k >= 0)
                t.look[size_t(k * t.lasize + (i >> 3))] |= uint8_t(1 << (i & 7));
            if (x.type != NODE_FINAL) continue;
            int la = x.rule >= 0 && size_t(x.rule) < s.rules.size()
                         ? s.rules[size_t(x.rule)].lookahead
                         : -1;
            t.laact.push_back(
                uint32_t((static_cast<unsigned long>(la + 1) << shift) | unsigned(x.rule)));
        }
    }
    return t;
}

bool accept::looks(int k, int state) const {
    return look[size_t(k * lasize + (state >> 3))] & (1 << (state & 7));
}
