// The DFA records and the subset construction: every start pair's closure,
// then every reachable state, each compressed into the move space as soon as
// its moves are known. makedfa is called once by the scanner assembly.
#include <algorithm>
#include <vector>

#include "automaton/automaton.h"
#include "driver/driver.h"
#include "generator/generator.h"
#include "listing/listing.h"
#include "reader/reader.h"

DfaState *dfaspace;
int dfanext;
MoveEntry *moveblocks[MOVE_BLOCKS];
DfaMove dfamoves[256];
uint16_t *startstates;
int32_t nxtmax;
int endst;

namespace {

// Work storage of one makedfa run, charged as "dfa construction".
uint16_t *nodelist;   // the closure being computed (%e entries)
uint16_t *closestack; // nodes still to expand (%e entries)
int32_t *buildstack;  // states scheduled for building (%n entries)
uint16_t worklimit;   // the DFA state limit the work storage is sized for
int nodecount;        // filled part of nodelist
int buildtop;         // filled part of buildstack

// Membership of nodelist: a node is in the list when its stamp is the
// current one, so emptying the list is one increment.
std::vector<uint32_t> inlist;
uint32_t liststamp;

// Exact index of the states by their sets: open addressing over state
// numbers (-1 empty), with each state's hash kept beside it.
std::vector<int32_t> setindex;
std::vector<uint32_t> sethash;

// Per character, the nodes of the state being built that move on it, in set
// order. The vectors keep their capacity from state to state.
std::vector<uint16_t> movers[256];

std::vector<uint16_t> startstore; // backs startstates

uint8_t hasmove[256];  // addmove: the character has a move in the list
DfaMove movehead;      // head of the move list; only next is used
int lastwarnline = -1; // line of the last look-ahead warning, -1 none

uint32_t hashset(const uint16_t *set, int n) {
    uint32_t h = 2166136261u;
    for (int i = 0; i < n; i++)
        h = (h ^ set[i]) * 16777619u;
    return h ^ uint32_t(n);
}

void emptylist() {
    nodecount = 0;
    liststamp++;
}

// Appends node n to nodelist unless it is there already; true if appended.
bool appendnode(uint16_t n) {
    if (inlist[n] == liststamp) return false;
    if (nodecount >= limits.nfalimit) fatal("eclosure: list overflow");
    inlist[n] = liststamp;
    nodelist[nodecount++] = n;
    return true;
}

void indexstate(int s, uint32_t h) {
    size_t mask = setindex.size() - 1;
    size_t i = h & mask;
    while (setindex[i] != -1)
        i = (i + 1) & mask;
    setindex[i] = s;
    sethash[s] = h;
}

// An index of size slots (a power of two, at least twice the state limit)
// over the first count states.
void makeindex(size_t size, int count) {
    setindex.assign(size, -1);
    for (int s = 0; s < count; s++)
        indexstate(s, sethash[size_t(s)]);
}

// After the DFA space has grown: the storage sized by the state limit
// follows it, and the index is rebuilt over the states before s.
void followgrowth(int s) {
    buildstack = static_cast<int32_t *>(
        tablegrow(buildstack, worklimit, limits.dfalimit, 4, "dfa construction", sizeof(int32_t)));
    worklimit = limits.dfalimit;
    sethash.resize(worklimit, 0);
    size_t size = setindex.size();
    while (size < 2 * size_t(worklimit))
        size *= 2;
    if (size != setindex.size()) makeindex(size, s);
}

// The state whose set is nodelist (sorted here), existing or new.
int findstate() {
    std::sort(nodelist, nodelist + nodecount);
    uint32_t h = hashset(nodelist, nodecount);
    size_t mask = setindex.size() - 1;
    for (size_t i = h & mask; setindex[i] != -1; i = (i + 1) & mask) {
        const DfaState &d = dfaspace[setindex[i]];
        if (sethash[setindex[i]] == h && d.nfacount == nodecount &&
            std::equal(nodelist, nodelist + nodecount, d.nfaset))
            return setindex[i];
    }
    int s = newstate();
    if (limits.dfalimit != worklimit) followgrowth(s);
    DfaState &d = dfaspace[s];
    d.nfacount = uint16_t(nodecount);
    d.nfaset =
        static_cast<uint16_t *>(tablealloc(uint16_t(nodecount), 4, "NFA set", sizeof(uint16_t)));
    std::copy(nodelist, nodelist + nodecount, d.nfaset);
    d.mark = 0;
    indexstate(s, h);
    return s;
}

// Extends nodelist to its epsilon closure and returns the closure's state.
int eclosure() {
    int top = 0;
    liststamp++;
    for (int i = 0; i < nodecount; i++) {
        inlist[nodelist[i]] = liststamp;
        closestack[top++] = nodelist[i];
    }
    while (top > 0) {
        const NfaNode &n = nfaspace[closestack[--top]];
        if (n.type != NODE_EPSILON) continue;
        for (uint16_t o : n.out)
            if (o != 0 && appendnode(o)) closestack[top++] = o;
    }
    return findstate();
}

// Appends the move on c unless the list has one.
DfaMove *addmove(int c, DfaMove *tail) {
    if (hasmove[c]) return tail;
    hasmove[c] = 1;
    DfaMove &m = dfamoves[c];
    m.target = -1;
    m.ch = uint16_t(c);
    m.next = nullptr;
    tail->next = &m;
    return &m;
}

// Appends the moves of node p and records p as a mover on each of its codes.
DfaMove *getmoves(uint16_t p, DfaMove *tail) {
    const NfaNode &n = nfaspace[p];
    if (n.type >= 0 && n.type < 256) {
        movers[n.type].push_back(p);
        return addmove(n.type, tail);
    }
    if (n.type == NODE_CCL)
        for (int c = 0; c <= limits.maxchar && c < 256; c++)
            if (inclass(n.ccl, c)) {
                movers[c].push_back(p);
                tail = addmove(c, tail);
            }
    return tail;
}

// Collects q's moves into the list at movehead, in order of first appearance.
void collectmoves(DfaState &q) {
    for (int c = 0; c <= limits.maxchar && c < 256; c++)
        hasmove[c] = 0;
    for (std::vector<uint16_t> &m : movers)
        m.clear();
    movehead.next = nullptr;
    DfaMove *tail = &movehead;
    for (int i = 0; i < q.nfacount; i++)
        tail = getmoves(q.nfaset[i], tail);
    q.lastch = tail == &movehead ? 0 : uint8_t(tail->ch);
}

void lookwarning(const NfaNode &n) {
    if (n.rule < 0 || size_t(n.rule) >= ruletab.size()) return;
    const RuleEntry &r = ruletab[size_t(n.rule)];
    if (r.line == lastwarnline) return;
    messageat(r.file.c_str(), r.line, "?can't determine look ahead");
    lastwarnline = r.line;
}

// The target of q's move m: the closure of the successors of the nodes that
// move on m's code. Marks, warns about and clears look-ahead ambiguities.
int movetarget(int q, const DfaMove &m) {
    const std::vector<uint16_t> &from = movers[m.ch];
    emptylist();
    int prevrule = -1;
    uint8_t prevflags = 0;
    for (uint16_t p : from) {
        NfaNode &n = nfaspace[p];
        appendnode(n.out[0]);
        if (n.rule == prevrule && ((n.flags ^ prevflags) & NF_SLASH)) n.flags |= NF_AMBIG;
        prevrule = n.rule;
        prevflags = n.flags;
    }
    int t = eclosure();
    for (uint16_t p : from) {
        NfaNode &n = nfaspace[p];
        if (t == q && (n.flags & NF_AMBIG)) lookwarning(n);
        n.flags &= uint8_t(~NF_AMBIG);
    }
    return t;
}

void schedule(int t) {
    DfaState &d = dfaspace[t];
    if (d.mark != 0) return;
    d.mark = 1;
    if (buildtop >= limits.dfalimit) fatal("dfabuild: stack overflow");
    buildstack[buildtop++] = t;
}

// Builds state q: its moves, their targets, then its compressed row.
void buildone(int q) {
    collectmoves(dfaspace[q]);
    if (opts.debug) {
        trace("build state %d ", q);
        setprint(stderr, &dfaspace[q]);
        trace("\n");
    }
    for (DfaMove *m = movehead.next; m; m = m->next) {
        m->target = movetarget(q, *m);
        if (opts.debug) {
            trace("\t%c %d\t", m->ch, int(movers[m->ch].size()));
            setprint(stderr, &dfaspace[m->target]);
            trace("\n");
        }
        schedule(m->target);
    }
    DfaState &d = dfaspace[q];
    d.deflt = choosedefault(q, &movehead);
    placerow(q, findbase(&movehead), &movehead);
    d.mark = 2;
}

// Builds every state reachable from start that is not built yet; the state
// pushed last is built next.
void dfabuild(int start) {
    if (dfaspace[start].mark != 0) return;
    dfaspace[start].mark = 1;
    buildstack[buildtop++] = start;
    while (buildtop > 0)
        buildone(buildstack[--buildtop]);
}

void startwork() {
    nodelist = static_cast<uint16_t *>(
        tablealloc(limits.nfalimit, 4, "dfa construction", sizeof(uint16_t)));
    closestack = static_cast<uint16_t *>(
        tablealloc(limits.nfalimit, 4, "dfa construction", sizeof(uint16_t)));
    buildstack =
        static_cast<int32_t *>(tablealloc(limits.dfalimit, 4, "dfa construction", sizeof(int32_t)));
    buildtop = 0;
    worklimit = limits.dfalimit;
    inlist.assign(limits.nfalimit, 0);
    liststamp = 0;
    size_t size = 16;
    while (size < 2 * size_t(limits.dfalimit))
        size *= 2;
    setindex.assign(size, -1);
    sethash.assign(limits.dfalimit, 0);
}

} // namespace

// Builds the DFA of every (start condition, variant) pair in pair order.
void makedfa() {
    startwork();
    int pairs = 2 * limits.nstart;
    startstore.assign(size_t(pairs), 0);
    startstates = startstore.data();
    for (int j = 0; j < pairs; j++) {
        emptylist();
        for (const RuleEntry &r : ruletab)
            if (r.startset[j]) appendnode(r.nfa);
        int s = eclosure();
        dfabuild(s);
        startstates[j] = uint16_t(s);
    }
    endst = dfanext;
    tablefree(nodelist);
    tablefree(closestack);
    tablefree(buildstack);
    nodelist = closestack = nullptr;
    buildstack = nullptr;
}
