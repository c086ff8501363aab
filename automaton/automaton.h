// Automaton construction: the NFA space and Thompson construction, the DFA
// states and move space, the subset construction, and the accepting-state and
// look-ahead tables.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/diag.h"
#include "base/ledger.h"
#include "base/options.h"
#include "reader/reader.h"

// --- NFA (nfa.cpp) -------------------------------------------------------
enum : int16_t {
    NODE_CCL = 256,     // moves on every member of class ccl
    NODE_EPSILON = 257, // epsilon edges to out[0] and out[1]
    NODE_FINAL = 258    // end of a fragment; accepting node of a complete rule
};
enum : uint8_t {
    NF_SLASH = 0x01, // first node of a trailing context, entered only from the leading part
    NF_TRAIL = 0x02, // on a fragment's end: the expression has trailing context
    NF_MARK = 0x04   // transient visit mark of the construction's traversals
};

struct NfaNode {
    int16_t type;    // 0..255 literal code, or NODE_CCL, NODE_EPSILON, NODE_FINAL
    uint16_t ccl;    // class index, NODE_CCL only
    uint8_t flags;   // NF_* bits
    int16_t rule;    // rules entered when the node was made
    uint16_t out[2]; // successors; 0 = none (slot 0 is never used)
};
constexpr int NFA_NODE_BYTES = 14; // nominal record size charged to %e

struct NfaFragment {
    int32_t start, end;
};

// The NFA: the nodes of every rule's expression, in the order they were
// made; slot 0 is never used.
struct nfa {
    NfaNode *nodes = nullptr; // limits.nfalimit slots
    uint16_t next = 1;        // next free position
};

// The Thompson construction over an NFA, with the small constructions of the
// grammar actions (+, ?, strings, classes, / and $). A new node carries the
// number of rules entered so far; the space grows, when %e was not given, as
// it fills.
class nfabuild : public nfabuilder {
  public:
    nfabuild(nfa &n, const spec &s, TableLimits &lim, diag &d, ledger &l)
        : n(n), s(s), lim(lim), d(d), l(l) {}

    void start() override; // the space of lim.nfalimit nodes
    NfaFragment *str(const unsigned char *text, int len) override;
    NfaFragment *ccl(int k) override;
    NfaFragment *empty() override;
    NfaFragment *eol() override;
    NfaFragment *alternate(NfaFragment *f1, NfaFragment *f2) override;
    NfaFragment *concat(NfaFragment *f1, NfaFragment *f2) override;
    NfaFragment *closure(NfaFragment *f) override;
    NfaFragment *plus(NfaFragment *f) override;
    NfaFragment *opt(NfaFragment *f) override;
    NfaFragment *repeat(NfaFragment *f, uint8_t min, uint8_t max) override;
    NfaFragment *trail(NfaFragment *f) override;
    void release(NfaFragment *f) override;
    uint16_t first(const NfaFragment *f) override { return uint16_t(f->start); }
    uint16_t last(const NfaFragment *f) override { return uint16_t(f->end); }
    bool trailing(uint16_t end) override { return n.nodes[end].flags & NF_TRAIL; }
    bool hasslash(int rule) override;
    void clearslash(int rule) override;

    uint16_t nodealloc(uint16_t count);
    uint16_t newnode(int type, uint16_t o0 = 0, uint16_t o1 = 0);
    NfaFragment *newfrag(int32_t start, int32_t end);
    void markrange(uint16_t node);
    NfaFragment *copyfrag(NfaFragment *f);
    void marktrail(uint16_t node);

  private:
    nfa &n;
    const spec &s;
    TableLimits &lim;
    diag &d;
    ledger &l;
    // Slot range found by the last markrange; copyfrag copies exactly this range.
    uint16_t rangelow = 0, rangehigh = 0;
    // Work stack and visit list of the traversals; they only ever grow to
    // the number of nodes in the space, and are no generator table.
    std::vector<uint16_t> walkstack, visited;
    NfaNode &node(uint16_t k) { return n.nodes[k]; }
    void visit(uint16_t k);
    void unvisit();
    std::vector<char> reachable(std::vector<uint16_t> work);
};

// --- DFA states and move space (dfa.cpp) ---------------------------------
struct DfaState {
    int32_t base;      // base index in the move space, -1 when it owns no slot
    int32_t firstmove; // lowest owned slot, -1 if none; chained through MoveEntry::link
    int32_t deflt;     // default state, -1 for none
    uint8_t lastch;    // character of the move appended last
    uint8_t mark;      // 0 created, 1 scheduled or being built, 2 complete
    uint16_t nfacount; // nodes in the set
    uint16_t *nfaset;  // the set, ascending node positions
};
constexpr int DFA_STATE_BYTES = 18; // nominal record size charged to %n

struct MoveEntry {
    int32_t target; // state, -1 = owner has no transition here
    int32_t owner;  // state, -1 = free slot
    int32_t link;   // owner's next higher slot, -1 for its highest
};
constexpr int MOVE_BLOCK = 1024;
constexpr int MOVE_BLOCKS = 64;      // as many as 16-bit indices address
constexpr int MOVE_ENTRY_BYTES = 10; // nominal; each block is charged 16384 bytes

// The move space: the packed rows of every state, in blocks of MOVE_BLOCK
// entries (as many blocks as the limit needs, more as it grows).
struct movespace {
    MoveEntry *blocks[MOVE_BLOCKS] = {};
    int32_t nxtmax = 0; // highest slot in use
    MoveEntry &at(uint32_t i) const { return blocks[i / MOVE_BLOCK][i % MOVE_BLOCK]; }
    // Makes the blocks that hold the first entries entries, all free.
    void reserve(uint16_t entries, ledger &l);
};

// A transition of a built state: on code ch to state target.
struct RowMove {
    uint16_t ch;
    int32_t target;
};

// Something the construction has to tell, kept until the compression reaches
// the point where it was found: after the first `at` states in completion
// order. A trace line (line < 0), or the look-ahead warning of a rule at
// file and line.
struct DfaNote {
    int at;
    int line;
    std::string text; // the trace text, or the rule's file
};

// The DFA: its states, the start state of every (start condition, variant)
// pair, and what the subset construction hands to the compression: the
// order in which the states were completed, their moves in order of first
// appearance, what it had to tell, and, when it ran out of states, the
// message it ends with. Each state is compressed as if it had been at its
// completion: a state's candidate defaults are the states completed before
// it. The compression fills in the states' bases, rows and defaults.
struct dfa {
    DfaState *states = nullptr;   // limits.dfalimit slots
    int count = 0;                // states made
    std::vector<uint16_t> starts; // 2 x nstart start states
    std::vector<int> order;
    std::vector<std::vector<RowMove>> moves; // per state
    std::vector<DfaNote> notes;              // in order of `at`
    std::string failure;                     // empty: the construction is complete
};

// The state space: allocated at limits.dfalimit slots unless it is already,
// and the next slot, the space grown first when it is full and may grow; -1
// when it may not, with the failure recorded in a.
void allocstates(dfa &a, const TableLimits &lim, ledger &l);
int newstate(dfa &a, TableLimits &lim, ledger &l);

// Builds the DFA of every (start condition, variant) pair, in pair order,
// into a, whose state space is allocated.
void makedfa(const spec &s, const nfa &n, dfa &a, TableLimits &lim, diag &d, ledger &l);

// --- compression (compress.cpp) --------------------------------------------
// Chooses each state's default and packs the rest of its moves into m, in
// completion order, telling the construction's notes as it reaches them;
// ends the run with the construction's failure after the last state it
// completed, or earlier with its own when the move space is full.
void compress(dfa &a, movespace &m, TableLimits &lim, diag &d, ledger &l);

// The compression's working state, for one move space: each state is placed
// once, and the states placed before it are its candidate defaults.
struct DfaMove {
    int32_t target; // state, -1 = explicit absence of a transition
    uint16_t ch;    // character code
    DfaMove *next;
};
struct packer {
    packer(dfa &a, movespace &m, TableLimits &lim, diag &d, ledger &l)
        : a(a), m(m), lim(lim), d(d), l(l) {}
    // Chooses state s's default and places its row; moves in order of
    // first appearance.
    void place(int s, const std::vector<RowMove> &moves);

    dfa &a;
    movespace &m;
    TableLimits &lim;
    diag &d;
    ledger &l;

    DfaMove list[256]; // the row being placed, in list order; move c is record c
    DfaMove head;      // its head; only next is used
    // pred[c]: the list element before the move on c (the head for the
    // first move), or none when the row has no move on c. Lets a move be
    // unlinked without a search.
    DfaMove *pred[256];
    // The row's target on each code while it is rated: -1 an explicit
    // absence, NOMOVE when it has no move on the code.
    int32_t curtarget[256];
    // Every slot below this one is owned: a row whose lowest code is c
    // cannot start below lowfree - c, so the first-fit search may begin there.
    int32_t lowfree = 0;
    std::vector<char> placed; // per state
    // The states placed without a default, ascending. A state that has a
    // default rates as unusable, so without tracing only these need rating;
    // the order, and so every rating and the choice, stays the same.
    std::vector<int> candidates;

    int32_t choosedefault(int cur);
    uint16_t ratedefault(int cur, int s, uint16_t best, int n);
    void consider(int cur, int s, int n, uint16_t &best, int32_t &chosen);
    void usedefault(int def);
    int32_t findbase();
    bool grow();
    void placerow(int state, int32_t base);
};

// --- accepting states and look-ahead tables (accept.cpp) -----------------
// What the scanner's yy_la_act, yy_look and yy_final say.
struct accept {
    int lasize = 0;    // bytes per look-ahead vector: a bit per state
    bool wide = false; // yy_la_act elements of 32 bits: too many rules or
                       // look-ahead rules for 9 and 7 bits
    // Per state in state order, per accepting node in set order: the rule
    // number, and the look-ahead number + 1 in the bits above it (9 or 16).
    std::vector<uint32_t> laact;
    std::vector<uint32_t> final; // per state: the laact elements before its own
    std::vector<uint8_t> look;   // per look-ahead number a vector of lasize bytes

    // Whether state is in look-ahead vector k.
    bool looks(int k, int state) const;
    // The look-ahead number of a rule that has a vector, else -1. Rules whose
    // trailing context was refused carry -1 and so never reach a vector.
    static int vectorof(const spec &s, int rule);
};
accept computeaccept(const spec &s, const nfa &n, const dfa &a, const TableLimits &lim, ledger &l);

// --- what the DFA tells about the rules (reach.cpp) -----------------------
// Warns of every rule that no state chooses, and with %option nodefault of
// the start conditions where the default action can be reached.
void checkrules(const spec &s, const RunOptions &o, const codesyntax &syn, const TableLimits &lim,
                const nfa &n, const dfa &a, const movespace &m, diag &d);
