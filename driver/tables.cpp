// Table spaces: the counted allocator every generator table comes from, the
// %e/%n/%p limits, the one-time allocation of the NFA, DFA and move spaces,
// the DFA slot allocator and the -v statistics. Called by the reader,
// the automaton construction and the compression.
#include <cstdlib>

#include "automaton/automaton.h"
#include "driver/driver.h"

int32_t bytetotal;

// A single table must stay below this many bytes, counting one spare element.
static const uint32_t TABLE_MAX = 65520;
// Each move block is charged as this many bytes, whatever it really holds.
static const uint16_t MOVE_BLOCK_BYTES = 16384;
// %p never goes below this many move entries.
static const uint16_t MOVE_MIN = 266;

// Checks a table of count x size bytes and returns the bytes it is charged:
// one element more than is allocated (at most 65536 x 65535, so unsigned
// 32 bits hold it exactly).
static uint32_t tablecheck(uint16_t count, uint16_t size, const char *name)
{
    uint32_t bytes = (uint32_t(count) + 1) * size;
    if (bytes >= TABLE_MAX)
        fatal("Table for %s too large for machine (%ld bytes)", name, long(bytes));
    return bytes;
}

// Zero-filled storage, or the out-of-memory end of the run. An empty table
// still gets one byte so that a limit of 0 is not taken for exhausted memory.
static void *zeroed(size_t bytes, const char *name)
{
    void *p = calloc(bytes ? bytes : 1, 1);
    if (!p)
        nomemory(name);
    return p;
}

static void charge(uint32_t bytes)
{
    bytetotal = int32_t(uint32_t(bytetotal) + bytes);
}

void *tablealloc(uint16_t count, uint16_t size, const char *name, size_t realsize)
{
    uint32_t bytes = tablecheck(count, size, name);
    void *p = zeroed(size_t(count) * (realsize ? realsize : size), name);
    charge(bytes);
    return p;
}

void tablecharge(uint16_t count, uint16_t size, const char *name)
{
    charge(tablecheck(count, size, name));
}

void nomemory(const char *name)
{
    fprintf(stderr, "No more memory for %s\n", name);
    printstats();
    fatal("cannot continue");
}

void tablefree(void *p) { free(p); }

void tabledecl(int letter, int16_t n)
{
    if (!opts.noverbose)
        opts.verbose = true;
    switch (letter) {
    case 'e': limits.nfalimit = uint16_t(n); break;
    case 'n': limits.dfalimit = uint16_t(n); break;
    // Compared unsigned, so values from 32768 up stay large and meet the
    // block-count check of alloctables instead of turning into the minimum.
    case 'p': limits.movelimit = uint16_t(n) > MOVE_MIN ? uint16_t(n) : MOVE_MIN; break;
    case 'a':
    case 'k':
    case 'o': break;
    default: message("?ignoring %%%c", letter); break;
    }
}

// A move block is charged as 16384 single bytes but holds MOVE_BLOCK entries,
// all free.
static MoveEntry *moveblock()
{
    const char *name = "dfa moves (%p)";
    uint32_t bytes = tablecheck(MOVE_BLOCK_BYTES, 1, name);
    auto *b = static_cast<MoveEntry *>(zeroed(MOVE_BLOCK * sizeof(MoveEntry), name));
    for (int i = 0; i < MOVE_BLOCK; i++)
        b[i].target = b[i].owner = b[i].link = -1;
    charge(bytes);
    return b;
}

void alloctables()
{
    nfaspace = static_cast<NfaNode *>(
        tablealloc(limits.nfalimit, NFA_NODE_BYTES, "nfa nodes (%e)", sizeof(NfaNode)));
    nfanext = 1;
    dfaspace = static_cast<DfaState *>(
        tablealloc(limits.dfalimit, DFA_STATE_BYTES, "dfa nodes (%n)", sizeof(DfaState)));
    dfanext = 0;
    unsigned blocks = (unsigned(limits.movelimit) + MOVE_BLOCK - 1) / MOVE_BLOCK;
    if (blocks > MOVE_BLOCKS)
        fatal("Too many move (%%p) entries: %d\n", limits.movelimit);
    for (unsigned i = 0; i < blocks; i++)
        moveblocks[i] = moveblock();
}

int newstate()
{
    int s = dfanext++;
    if (s >= limits.dfalimit)
        fatal("Out of DFA state space: increase %%n from %d", limits.dfalimit);
    return s;
}

void printstats()
{
    // Before alloctables nothing has been created.
    int nodes = nfaspace ? nfanext : 0;
    int states = dfaspace ? dfanext : 0;
    fprintf(stderr, "%d/%d NFA states (%%e), %d/%d DFA states (%%n)\n",
            nodes, limits.nfalimit, states, limits.dfalimit);
    fprintf(stderr, "%d/%d DFA move entries (%%p)\n", int(nxtmax), limits.movelimit);
    fprintf(stderr, "%ld bytes obtained for sets, namelists, and NFA storage\n",
            long(bytetotal));
}
