// Table spaces: the %e/%n/%p limits, the allocation of the NFA, DFA and move
// spaces when the definitions end and the growth of those whose size was not
// declared, the DFA slot allocator and the -v statistics. Called by the
// reader, the automaton construction and the compression.
#include <cstdlib>
#include <cstring>

#include "automaton/automaton.h"
#include "driver/driver.h"
#include "reader/reader.h"

// Each move block is charged as this many bytes, whatever it really holds.
static const uint16_t MOVE_BLOCK_BYTES = 16384;

// A move block is charged as 16384 single bytes but holds MOVE_BLOCK entries,
// all free.
static MoveEntry *moveblock() {
    auto *b = static_cast<MoveEntry *>(
        runledger.block(MOVE_BLOCK * sizeof(MoveEntry), MOVE_BLOCK_BYTES, 1, "dfa moves (%p)"));
    for (int i = 0; i < MOVE_BLOCK; i++)
        b[i].target = b[i].owner = b[i].link = -1;
    return b;
}

static unsigned blocksfor(uint16_t entries) {
    return (unsigned(entries) + MOVE_BLOCK - 1) / MOVE_BLOCK;
}

void alloctables() {
    nfaspace = static_cast<NfaNode *>(
        tablealloc(limits.nfalimit, NFA_NODE_BYTES, "nfa nodes (%e)", sizeof(NfaNode)));
    nfanext = 1;
    dfaspace = static_cast<DfaState *>(
        tablealloc(limits.dfalimit, DFA_STATE_BYTES, "dfa nodes (%n)", sizeof(DfaState)));
    dfanext = 0;
    unsigned blocks = blocksfor(limits.movelimit);
    if (blocks > MOVE_BLOCKS) fatal("Too many move (%%p) entries: %d\n", limits.movelimit);
    for (unsigned i = 0; i < blocks; i++)
        moveblocks[i] = moveblock();
}

// The size an undeclared space grows to from limit when it must hold more
// than need slots: doubled until it does, at most TABLE_COUNT_MAX; limit
// itself when it cannot grow.
static uint16_t grownsize(uint16_t limit, bool fixed, uint32_t need) {
    if (fixed || need < limit) return limit;
    uint32_t size = limit ? limit : 1;
    while (size <= need && size < TABLE_COUNT_MAX)
        size *= 2;
    return uint16_t(size < TABLE_COUNT_MAX ? size : TABLE_COUNT_MAX);
}

bool nfagrow(uint32_t need) {
    uint16_t size = grownsize(limits.nfalimit, limits.nfafixed, need);
    if (size <= need) return false;
    nfaspace = static_cast<NfaNode *>(tablegrow(nfaspace, limits.nfalimit, size, NFA_NODE_BYTES,
                                                "nfa nodes (%e)", sizeof(NfaNode)));
    limits.nfalimit = size;
    return true;
}

bool movegrow() {
    if (limits.movefixed || limits.movelimit >= TABLE_COUNT_MAX) return false;
    unsigned have = blocksfor(limits.movelimit);
    uint32_t size = (limits.movelimit / MOVE_BLOCK + 1) * uint32_t(MOVE_BLOCK);
    limits.movelimit = uint16_t(size < TABLE_COUNT_MAX ? size : TABLE_COUNT_MAX);
    for (unsigned i = have; i < blocksfor(limits.movelimit); i++)
        moveblocks[i] = moveblock();
    return true;
}

int newstate() {
    int s = dfanext++;
    if (s >= limits.dfalimit) {
        uint16_t size = grownsize(limits.dfalimit, limits.dfafixed, uint32_t(s));
        if (size <= s) fatal("Out of DFA state space: increase %%n from %d", limits.dfalimit);
        dfaspace = static_cast<DfaState *>(tablegrow(
            dfaspace, limits.dfalimit, size, DFA_STATE_BYTES, "dfa nodes (%n)", sizeof(DfaState)));
        limits.dfalimit = size;
    }
    return s;
}

void printstats() {
    // Before alloctables nothing has been created.
    int nodes = nfaspace ? nfanext : 0;
    int states = dfaspace ? dfanext : 0;
    fprintf(stderr, "%d/%d NFA states (%%e), %d/%d DFA states (%%n)\n", nodes, limits.nfalimit,
            states, limits.dfalimit);
    fprintf(stderr, "%d/%d DFA move entries (%%p)\n", int(nxtmax), limits.movelimit);
    fprintf(stderr, "%ld bytes obtained for sets, namelists, and NFA storage\n", long(bytetotal));
}

// transitional: the NFA builder over the run's NFA.
nfabuilder &spacenfa() {
    static nfabuild b(runnfa, readspecvalue, limits, rundiag, runledger);
    return b;
}
