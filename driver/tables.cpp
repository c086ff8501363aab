// The -v statistics: how much of each space the run used, its limit, and
// the bytes the ledger charged.
#include "automaton/automaton.h"
#include "driver/driver.h"

void printstats(const TableLimits &lim, const nfa &n, const dfa &a, const movespace &m,
                const ledger &l) {
    // Before the definitions end nothing has been created.
    int nodes = n.nodes ? n.next : 0;
    int states = a.states ? a.count : 0;
    fprintf(stderr, "%d/%d NFA states (%%e), %d/%d DFA states (%%n)\n", nodes, lim.nfalimit, states,
            lim.dfalimit);
    fprintf(stderr, "%d/%d DFA move entries (%%p)\n", int(m.nxtmax), lim.movelimit);
    fprintf(stderr, "%ld bytes obtained for sets, namelists, and NFA storage\n", long(l.bytes));
}
