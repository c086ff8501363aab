// The DFA half of the -T listing: the start pairs and, per state, its node
// set, accepted rules, look-ahead rules, own transitions and default.
#include "listing/listing.h"
#include "reader/reader.h"

// Lists one run of the state's slots, from slot e along link: consecutive
// characters with one target. Returns the slot after the run, or -1. A slot
// that cancels a transition of the default shows endst, as yy_next holds it.
static int32_t printmoves(FILE *f, const dfa &a, const movespace &m, int state, int32_t e) {
    int32_t base = a.states[state].base;
    int32_t target = m.at(uint32_t(e)).target;
    int32_t last = e;
    for (;;) {
        int32_t nx = m.at(uint32_t(last)).link;
        if (nx != last + 1 || m.at(uint32_t(nx)).target != target) break;
        last = nx;
    }
    int c0 = int(e - base), c1 = int(last - base);
    fputc('\t', f);
    if (c0 == c1) {
        charprint(f, c0);
    } else {
        fputc('[', f);
        if (c1 - c0 <= 4) {
            for (int c = c0; c <= c1; c++)
                charprint(f, c);
        } else {
            charprint(f, c0);
            fputc('-', f);
            charprint(f, c1);
        }
        fputc(']', f);
    }
    fprintf(f, "\t%d\n", target < 0 ? a.count : int(target));
    return m.at(uint32_t(last)).link;
}

static void liststate(FILE *f, const spec &s, const nfa &n, const dfa &a, const movespace &m,
                      const accept &t, int i) {
    const DfaState &d = a.states[i];
    fprintf(f, "\nstate %d ", i);
    setprint(f, &d);
    for (int j = 0; j < d.nfacount; j++) {
        const NfaNode &x = n.nodes[d.nfaset[j]];
        if (x.type == NODE_FINAL) fprintf(f, ", rule %d", x.rule);
    }
    fputs(", look-ahead", f);
    for (size_t r = 0; r < s.rules.size(); r++) {
        int k = s.rules[r].lookahead;
        if (k < 0 || k >= s.lacount) continue;
        if (t.looks(k, i)) fprintf(f, " %d ", int(r));
    }
    fputc('\n', f);
    for (int32_t e = d.firstmove; e != -1;)
        e = printmoves(f, a, m, i, e);
    if (d.deflt >= 0) fprintf(f, "\t.\tsame as %d\n", int(d.deflt));
}

void dfalisting(FILE *f, const spec &s, const TableLimits &lim, const nfa &n, const dfa &a,
                const movespace &m, const accept &t) {
    fputs("\nMinimised DFA for complete syntax\n", f);
    for (int j = 0; j < 2 * lim.nstart; j++)
        fprintf(f, "start condition %d: state %d\n", j, a.starts[size_t(j)]);
    for (int i = 0; i < a.count; i++)
        liststate(f, s, n, a, m, t, i);
}
