// The DFA half of the -T listing: the start pairs and, per state, its node
// set, accepted rules, look-ahead rules, own transitions and default.
// writeaccept calls these pieces as it walks the states.
#include "driver/driver.h"
#include "listing/listing.h"
#include "reader/reader.h"

void dfalisthead() {
    fputs("\nMinimised DFA for complete syntax\n", lexout);
    for (int j = 0; j < 2 * limits.nstart; j++)
        fprintf(lexout, "start condition %d: state %d\n", j, startstates[j]);
}

void dfaliststate(int i) {
    fprintf(lexout, "\nstate %d ", i);
    setprint(lexout, &dfaspace[i]);
}

void dfalistrule(int rule) { fprintf(lexout, ", rule %d", rule); }

// Lists one run of the state's slots, from slot e along link: consecutive
// characters with one target. Returns the slot after the run, or -1. A slot
// that cancels a transition of the default shows endst, as yy_next holds it.
static int32_t printmoves(int state, int32_t e) {
    int32_t base = dfaspace[state].base;
    int32_t target = moveat(uint32_t(e)).target;
    int32_t last = e;
    for (;;) {
        int32_t nx = moveat(uint32_t(last)).link;
        if (nx != last + 1 || moveat(uint32_t(nx)).target != target) break;
        last = nx;
    }
    int c0 = int(e - base), c1 = int(last - base);
    fputc('\t', lexout);
    if (c0 == c1) {
        charprint(c0);
    } else {
        fputc('[', lexout);
        if (c1 - c0 <= 4) {
            for (int c = c0; c <= c1; c++)
                charprint(c);
        } else {
            charprint(c0);
            fputc('-', lexout);
            charprint(c1);
        }
        fputc(']', lexout);
    }
    fprintf(lexout, "\t%d\n", target < 0 ? endst : int(target));
    return moveat(uint32_t(last)).link;
}

void dfalistrest(int i, const unsigned char *look, int lasize) {
    fputs(", look-ahead", lexout);
    for (size_t r = 0; r < ruletab.size(); r++) {
        int k = ruletab[r].lookahead;
        if (k < 0 || k >= lacount) continue;
        if (look[k * lasize + (i >> 3)] & (1 << (i & 7))) fprintf(lexout, " %d ", int(r));
    }
    fputc('\n', lexout);
    for (int32_t e = dfaspace[i].firstmove; e != -1;)
        e = printmoves(i, e);
    if (dfaspace[i].deflt >= 0) fprintf(lexout, "\t.\tsame as %d\n", int(dfaspace[i].deflt));
}
