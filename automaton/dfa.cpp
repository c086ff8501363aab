// The DFA records and the subset construction: every start pair's closure,
// then every reachable state. The construction records the order in which it
// completes the states and each state's moves; the compression packs them
// afterwards in that order (compress.cpp).
#include <algorithm>
#include <cassert>
#include <cstdarg>
#include <vector>

#include "automaton/automaton.h"
#include "reader/reader.h"

namespace {

// Work storage of one makedfa run, charged as "dfa construction", and what
// the run records into the dfa value.
struct work {
    const spec &s;
    const nfa &n;
    dfa &a;
    TableLimits &lim;
    diag &d;
    ledger &l;
    uint16_t *nodelist = nullptr;   // the closure being computed (%e entries)
    uint16_t *closestack = nullptr; // nodes still to expand (%e entries)
    int32_t *buildstack = nullptr;  // states scheduled for building (%n entries)
    uint16_t worklimit = 0;         // the DFA state limit the work storage is sized for
    int nodecount = 0;              // filled part of nodelist
    int buildtop = 0;               // filled part of buildstack

    // Membership of nodelist: a node is in the list when its stamp is the
    // current one, so emptying the list is one increment.
    std::vector<uint32_t> inlist;
    uint32_t liststamp = 0;

    // Exact index of the states by their sets: open addressing over state
    // numbers (-1 empty), with each state's hash kept beside it.
    std::vector<int32_t> setindex;
    std::vector<uint32_t> sethash;

    // Per character, the nodes of the state being built that move on it, in
    // set order. The vectors keep their capacity from state to state.
    std::vector<uint16_t> movers[256];

    // Per node, while a move's target is worked out: its rule's movers on
    // the code differ in whether they begin a trailing context, so the
    // look-ahead cannot be determined.
    std::vector<char> ambig;

    uint8_t hasmove[256] = {}; // addmove: the character has a move in the list
    int lastwarnline = -1;     // line of the last look-ahead warning, -1 none

    work(const spec &s, const nfa &n, dfa &a, TableLimits &lim, diag &d, ledger &l)
        : s(s), n(n), a(a), lim(lim), d(d), l(l) {}
};

uint32_t hashset(const uint16_t *set, int n) {
    uint32_t h = 2166136261u;
    for (int i = 0; i < n; i++)
        h = (h ^ set[i]) * 16777619u;
    return h ^ uint32_t(n);
}

// A trace line, told when the compression reaches this point.
void note(work &w, const char *fmt, ...) LEX_PRINTF(2, 3);
void note(work &w, const char *fmt, ...) {
    if (w.d.debug == 0) return;
    va_list ap, again;
    va_start(ap, fmt);
    va_copy(again, ap);
    int n = vsnprintf(nullptr, 0, fmt, ap);
    va_end(ap);
    std::string text(size_t(n) + 1, '\0');
    vsnprintf(&text[0], text.size(), fmt, again);
    va_end(again);
    text.pop_back();
    std::vector<DfaNote> &notes = w.a.notes;
    int at = int(w.a.order.size());
    if (!notes.empty() && notes.back().at == at && notes.back().line < 0)
        notes.back().text += text;
    else
        notes.push_back(DfaNote{at, -1, text});
}

// "{ n n ...}", as the listing shows a state's set.
std::string setnote(const DfaState &d) {
    std::string s = "{";
    for (int i = 0; i < d.nfacount; i++)
        s += " " + std::to_string(d.nfaset[i]);
    return s + "}";
}

void emptylist(work &w) {
    w.nodecount = 0;
    w.liststamp++;
}

// Appends node n to nodelist unless it is there already; true if appended.
// The list holds every node of the space, each at most once.
bool appendnode(work &w, uint16_t n) {
    if (w.inlist[n] == w.liststamp) return false;
    assert(w.nodecount < w.lim.nfalimit);
    w.inlist[n] = w.liststamp;
    w.nodelist[w.nodecount++] = n;
    return true;
}

void indexstate(work &w, int s, uint32_t h) {
    size_t mask = w.setindex.size() - 1;
    size_t i = h & mask;
    while (w.setindex[i] != -1)
        i = (i + 1) & mask;
    w.setindex[i] = s;
    w.sethash[size_t(s)] = h;
}

// An index of size slots (a power of two, at least twice the state limit)
// over the first count states.
void makeindex(work &w, size_t size, int count) {
    w.setindex.assign(size, -1);
    for (int s = 0; s < count; s++)
        indexstate(w, s, w.sethash[size_t(s)]);
}

// After the DFA space has grown: the storage sized by the state limit
// follows it, and the index is rebuilt over the states before s.
void followgrowth(work &w, int s) {
    w.buildstack = static_cast<int32_t *>(w.l.grow(w.buildstack, w.worklimit, w.lim.dfalimit, 4,
                                                   "dfa construction", sizeof(int32_t)));
    w.worklimit = w.lim.dfalimit;
    w.sethash.resize(w.worklimit, 0);
    size_t size = w.setindex.size();
    while (size < 2 * size_t(w.worklimit))
        size *= 2;
    if (size != w.setindex.size()) makeindex(w, size, s);
}

// The state whose set is nodelist (sorted here), existing or new; -1 when a
// new one has no slot, after recording the failure.
int findstate(work &w) {
    std::sort(w.nodelist, w.nodelist + w.nodecount);
    uint32_t h = hashset(w.nodelist, w.nodecount);
    size_t mask = w.setindex.size() - 1;
    for (size_t i = h & mask; w.setindex[i] != -1; i = (i + 1) & mask) {
        const DfaState &d = w.a.states[w.setindex[i]];
        if (w.sethash[size_t(w.setindex[i])] == h && d.nfacount == w.nodecount &&
            std::equal(w.nodelist, w.nodelist + w.nodecount, d.nfaset))
            return w.setindex[i];
    }
    int s = newstate(w.a, w.lim, w.l);
    if (s < 0) return -1;
    if (w.lim.dfalimit != w.worklimit) followgrowth(w, s);
    DfaState &d = w.a.states[s];
    d.nfacount = uint16_t(w.nodecount);
    d.nfaset =
        static_cast<uint16_t *>(w.l.alloc(uint16_t(w.nodecount), 4, "NFA set", sizeof(uint16_t)));
    std::copy(w.nodelist, w.nodelist + w.nodecount, d.nfaset);
    d.mark = 0;
    indexstate(w, s, h);
    return s;
}

// Extends nodelist to its epsilon closure and returns the closure's state
// (-1: out of states).
int eclosure(work &w) {
    int top = 0;
    w.liststamp++;
    for (int i = 0; i < w.nodecount; i++) {
        w.inlist[w.nodelist[i]] = w.liststamp;
        w.closestack[top++] = w.nodelist[i];
    }
    while (top > 0) {
        const NfaNode &n = w.n.nodes[w.closestack[--top]];
        if (n.type != NODE_EPSILON) continue;
        for (uint16_t o : n.out)
            if (o != 0 && appendnode(w, o)) w.closestack[top++] = o;
    }
    return findstate(w);
}

// Appends the move on c unless the row has one.
void addmove(work &w, int c, std::vector<RowMove> &row) {
    if (w.hasmove[c]) return;
    w.hasmove[c] = 1;
    row.push_back(RowMove{uint16_t(c), -1});
}

// Appends the moves of node p and records p as a mover on each of its codes.
void getmoves(work &w, uint16_t p, std::vector<RowMove> &row) {
    const NfaNode &n = w.n.nodes[p];
    if (n.type >= 0 && n.type < 256) {
        w.movers[n.type].push_back(p);
        addmove(w, n.type, row);
        return;
    }
    if (n.type == NODE_CCL)
        for (int c = 0; c <= w.lim.maxchar && c < 256; c++)
            if (w.s.inclass(n.ccl, c)) {
                w.movers[c].push_back(p);
                addmove(w, c, row);
            }
}

// Collects q's moves into row, in order of first appearance.
void collectmoves(work &w, DfaState &q, std::vector<RowMove> &row) {
    for (int c = 0; c <= w.lim.maxchar && c < 256; c++)
        w.hasmove[c] = 0;
    for (std::vector<uint16_t> &m : w.movers)
        m.clear();
    row.clear();
    for (int i = 0; i < q.nfacount; i++)
        getmoves(w, q.nfaset[i], row);
    q.lastch = row.empty() ? 0 : uint8_t(row.back().ch);
}

void lookwarning(work &w, const NfaNode &n) {
    if (n.rule < 0 || size_t(n.rule) >= w.s.rules.size()) return;
    const RuleEntry &r = w.s.rules[size_t(n.rule)];
    if (r.line == w.lastwarnline) return;
    w.a.notes.push_back(DfaNote{int(w.a.order.size()), r.line, r.file});
    w.lastwarnline = r.line;
}

// The target of q's move on code ch: the closure of the successors of the
// nodes that move on ch (-1: out of states). Marks, warns about and clears
// look-ahead ambiguities.
int movetarget(work &w, int q, uint16_t ch) {
    const std::vector<uint16_t> &from = w.movers[ch];
    emptylist(w);
    int prevrule = -1;
    uint8_t prevflags = 0;
    for (uint16_t p : from) {
        const NfaNode &n = w.n.nodes[p];
        appendnode(w, n.out[0]);
        if (n.rule == prevrule && ((n.flags ^ prevflags) & NF_SLASH)) w.ambig[p] = 1;
        prevrule = n.rule;
        prevflags = n.flags;
    }
    int t = eclosure(w);
    for (uint16_t p : from) {
        if (t == q && w.ambig[p]) lookwarning(w, w.n.nodes[p]);
        w.ambig[p] = 0;
    }
    return t;
}

// Schedules state t unless it is scheduled already; each state is scheduled
// once, so the stack of as many entries as states never overflows.
void schedule(work &w, int t) {
    DfaState &d = w.a.states[t];
    if (d.mark != 0) return;
    d.mark = 1;
    assert(w.buildtop < w.lim.dfalimit);
    w.buildstack[w.buildtop++] = t;
}

// Builds state q: its moves and their targets. False when a target has no
// slot.
bool buildone(work &w, int q) {
    if (w.a.moves.size() <= size_t(q)) w.a.moves.resize(size_t(q) + 1);
    std::vector<RowMove> &row = w.a.moves[size_t(q)];
    collectmoves(w, w.a.states[q], row);
    // The set texts are built only for the trace: they cost more than the
    // construction itself.
    bool tracing = w.d.debug != 0;
    if (tracing) note(w, "build state %d %s\n", q, setnote(w.a.states[q]).c_str());
    for (RowMove &m : row) {
        m.target = movetarget(w, q, m.ch);
        if (m.target < 0) return false;
        if (tracing)
            note(w, "\t%c %d\t%s\n", m.ch, int(w.movers[m.ch].size()),
                 setnote(w.a.states[m.target]).c_str());
        schedule(w, m.target);
    }
    w.a.states[q].mark = 2;
    w.a.order.push_back(q);
    return true;
}

// Builds every state reachable from start that is not built yet; the state
// pushed last is built next. False when the states ran out.
bool dfabuild(work &w, int start) {
    if (w.a.states[start].mark != 0) return true;
    w.a.states[start].mark = 1;
    w.buildstack[w.buildtop++] = start;
    while (w.buildtop > 0)
        if (!buildone(w, w.buildstack[--w.buildtop])) return false;
    return true;
}

void startwork(work &w) {
    w.nodelist =
        static_cast<uint16_t *>(w.l.alloc(w.lim.nfalimit, 4, "dfa construction", sizeof(uint16_t)));
    w.closestack =
        static_cast<uint16_t *>(w.l.alloc(w.lim.nfalimit, 4, "dfa construction", sizeof(uint16_t)));
    w.buildstack =
        static_cast<int32_t *>(w.l.alloc(w.lim.dfalimit, 4, "dfa construction", sizeof(int32_t)));
    w.worklimit = w.lim.dfalimit;
    w.inlist.assign(w.lim.nfalimit, 0);
    w.ambig.assign(w.lim.nfalimit, 0);
    size_t size = 16;
    while (size < 2 * size_t(w.lim.dfalimit))
        size *= 2;
    w.setindex.assign(size, -1);
    w.sethash.assign(w.lim.dfalimit, 0);
}

} // namespace

void allocstates(dfa &a, const TableLimits &lim, ledger &l) {
    if (!a.states)
        a.states = static_cast<DfaState *>(
            l.alloc(lim.dfalimit, DFA_STATE_BYTES, "dfa nodes (%n)", sizeof(DfaState)));
}

int newstate(dfa &a, TableLimits &lim, ledger &l) {
    int s = a.count;
    if (s >= lim.dfalimit) {
        uint16_t size = grownsize(lim.dfalimit, lim.dfafixed, uint32_t(s));
        if (size <= s) {
            a.failure = "Out of DFA state space: increase %n from " + std::to_string(lim.dfalimit);
            return -1;
        }
        a.states = static_cast<DfaState *>(
            l.grow(a.states, lim.dfalimit, size, DFA_STATE_BYTES, "dfa nodes (%n)", sizeof(DfaState)));
        lim.dfalimit = size;
    }
    a.count++;
    return s;
}

void makedfa(const spec &s, const nfa &n, dfa &a, TableLimits &lim, diag &d, ledger &l) {
    work w(s, n, a, lim, d, l);
    allocstates(a, lim, l);
    a.order.clear();
    a.moves.clear();
    a.notes.clear();
    a.failure.clear();
    startwork(w);
    int pairs = 2 * lim.nstart;
    a.starts.assign(size_t(pairs), 0);
    for (int j = 0; j < pairs; j++) {
        emptylist(w);
        for (const RuleEntry &r : s.rules)
            if (r.startset[j]) appendnode(w, r.nfa);
        int q = eclosure(w);
        if (q < 0 || !dfabuild(w, q)) break;
        a.starts[size_t(j)] = uint16_t(q);
    }
    l.free(w.nodelist);
    l.free(w.closestack);
    l.free(w.buildstack);
}
