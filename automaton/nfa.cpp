// The NFA and the Thompson construction operations on it, including the
// small constructions of the grammar actions (+, ?, strings, classes, / and
// $). Called by the grammar actions while the rules section is parsed.
#include <algorithm>
#include <cassert>
#include <vector>

#include "automaton/automaton.h"

// Marks k as visited and schedules it, unless it is none or already visited.
void nfabuild::visit(uint16_t k) {
    if (k == 0 || (node(k).flags & NF_MARK)) return;
    node(k).flags |= NF_MARK;
    visited.push_back(k);
    walkstack.push_back(k);
}

// Clears the visit marks set since the traversal began.
void nfabuild::unvisit() {
    for (uint16_t k : visited)
        node(k).flags &= uint8_t(~NF_MARK);
    visited.clear();
    walkstack.clear();
}

void nfabuild::start() {
    n.nodes = static_cast<NfaNode *>(
        l.alloc(lim.nfalimit, NFA_NODE_BYTES, "nfa nodes (%e)", sizeof(NfaNode)));
    n.next = 1;
}

// Hands out count consecutive fresh slots. The test is made on the position
// after the allocation, so a limit of L holds at most L - 2 nodes (slot 0 is
// unused). The space may move when it grows: nodes are known by their
// positions.
uint16_t nfabuild::nodealloc(uint16_t count) {
    uint16_t p = n.next;
    uint32_t after = uint32_t(n.next) + count;
    if (after >= lim.nfalimit) {
        uint16_t size = grownsize(lim.nfalimit, lim.nfafixed, after);
        if (size <= after) d.fatal("Out of NFA state space: increase %%e from %d", lim.nfalimit);
        n.nodes = static_cast<NfaNode *>(
            l.grow(n.nodes, lim.nfalimit, size, NFA_NODE_BYTES, "nfa nodes (%e)", sizeof(NfaNode)));
        lim.nfalimit = size;
    }
    n.next = uint16_t(after);
    return p;
}
// A fresh node; its rule is the number of rules entered so far.
uint16_t nfabuild::newnode(int type, uint16_t o0, uint16_t o1) {
    uint16_t p = nodealloc(1);
    NfaNode &x = node(p);
    x.type = int16_t(type);
    x.out[0] = o0;
    x.out[1] = o1;
    x.rule = int16_t(s.rules.size());
    x.flags = 0;
    return p;
}

NfaFragment *nfabuild::newfrag(int32_t start, int32_t end) {
    auto *f = static_cast<NfaFragment *>(l.alloc(1, 8, "dfa input", sizeof(NfaFragment)));
    f->start = start;
    f->end = end;
    return f;
}

void nfabuild::release(NfaFragment *f) { l.free(f); }

// S -> E: matches the empty string.
NfaFragment *nfabuild::empty() {
    uint16_t s = newnode(NODE_EPSILON);
    uint16_t e = newnode(NODE_FINAL);
    node(s).out[0] = e;
    return newfrag(s, e);
}

// r|s: a new split node before both, a new end after both; the end carries
// the trailing-context flags of either operand.
NfaFragment *nfabuild::alternate(NfaFragment *f1, NfaFragment *f2) {
    uint16_t e1 = uint16_t(f1->end), e2 = uint16_t(f2->end);
    uint8_t x = node(e1).flags | node(e2).flags;
    f1->start = newnode(NODE_EPSILON, uint16_t(f1->start), uint16_t(f2->start));
    node(e1).type = NODE_EPSILON;
    uint16_t e = newnode(NODE_FINAL);
    node(e1).out[0] = e;
    f1->end = e;
    node(e2).type = NODE_EPSILON;
    node(e2).out[0] = e;
    node(e).flags = x;
    return f1;
}

// rs: r's end becomes a copy of s's start, which is left abandoned in its slot.
NfaFragment *nfabuild::concat(NfaFragment *f1, NfaFragment *f2) {
    uint16_t e1 = uint16_t(f1->end);
    f1->end = f2->end;
    node(e1) = node(uint16_t(f2->start));
    return f1;
}

// r*: a split node in front that may skip to a new end, and r's end looping
// back to r's start or leaving to the new end.
NfaFragment *nfabuild::closure(NfaFragment *f) {
    uint16_t a = uint16_t(f->start), e = uint16_t(f->end);
    uint16_t s = newnode(NODE_EPSILON, a);
    f->start = s;
    node(e).type = NODE_EPSILON;
    node(e).out[0] = a;
    uint16_t fin = newnode(NODE_FINAL);
    node(e).out[1] = fin;
    node(s).out[1] = fin;
    node(fin).flags = node(e).flags;
    f->end = fin;
    return f;
}

// r+ as r followed by r*, where the closure is built on r's own nodes: the
// closure's split node is abandoned and r's end becomes the loop node.
NfaFragment *nfabuild::plus(NfaFragment *f) {
    NfaFragment *g = newfrag(f->start, f->end);
    closure(g);
    concat(f, g);
    release(g);
    return f;
}

// r? as r|empty.
NfaFragment *nfabuild::opt(NfaFragment *f) {
    NfaFragment *e = empty();
    alternate(f, e);
    release(e);
    return f;
}

// r{min,max}: a chain of max relocated copies of r's slot range between a new
// start S and end E, with an exit to E after every copy i >= min (and from S
// when min is 0). r's own nodes are left unreachable. f is not released.
NfaFragment *nfabuild::repeat(NfaFragment *f, uint8_t min, uint8_t max) {
    rangelow = rangehigh = uint16_t(f->start);
    markrange(uint16_t(f->start));
    NfaFragment *r = empty();
    uint16_t s = uint16_t(r->start), e = uint16_t(r->end);
    uint16_t cur = e;
    for (int i = max; i >= 1; i--) {
        NfaFragment *c = copyfrag(f);
        NfaNode &end = node(uint16_t(c->end));
        end.type = NODE_EPSILON;
        end.out[0] = cur;
        if (i >= min) end.out[1] = e;
        cur = uint16_t(c->start);
        release(c);
    }
    node(s).out[0] = cur;
    if (min == 0) node(s).out[1] = e;
    return r;
}

// Widens [rangelow, rangehigh] to every node reachable from k. Each node is
// visited once (cycles included) and every visit mark is cleared on return.
void nfabuild::markrange(uint16_t k) {
    visit(k);
    while (!walkstack.empty()) {
        uint16_t q = walkstack.back();
        walkstack.pop_back();
        if (q < rangelow) rangelow = q;
        if (q > rangehigh) rangehigh = q;
        visit(node(q).out[0]);
        visit(node(q).out[1]);
    }
    unvisit();
}

// A copy of the slot range of the last markrange in fresh slots, every
// reference in it moved by the same distance.
NfaFragment *nfabuild::copyfrag(NfaFragment *f) {
    uint16_t count = uint16_t(rangehigh - rangelow + 1);
    uint16_t p = nodealloc(count);
    uint16_t d = uint16_t(p - rangelow);
    assert(p > rangehigh);
    for (uint32_t q = rangelow; q <= rangehigh; q++) {
        NfaNode &c = node(uint16_t(q + d));
        c = node(uint16_t(q));
        for (uint16_t &o : c.out)
            if (o != 0) o = uint16_t(o + d);
    }
    return newfrag(f->start + d, f->end + d);
}

// Sets NF_SLASH on every non-epsilon node reachable from k through epsilon
// nodes alone: the first consuming nodes of a trailing context (or its end,
// when it can be empty). Each epsilon node is followed once.
void nfabuild::marktrail(uint16_t k) {
    visit(k);
    while (!walkstack.empty()) {
        uint16_t q = walkstack.back();
        walkstack.pop_back();
        NfaNode &x = node(q);
        if (x.type != NODE_EPSILON) {
            x.flags |= NF_SLASH;
            continue;
        }
        visit(x.out[0]);
        visit(x.out[1]);
    }
    unvisit();
}

// A chain of one node per character and a final node; raises maxchar to the
// highest code seen.
NfaFragment *nfabuild::str(const unsigned char *text, int len) {
    if (len == 0) return empty();
    uint16_t first = 0, prev = 0;
    for (int i = 0; i < len; i++) {
        uint16_t k = newnode(text[i]);
        if (text[i] > lim.maxchar) lim.maxchar = text[i];
        if (prev)
            node(prev).out[0] = k;
        else
            first = k;
        prev = k;
    }
    uint16_t e = newnode(NODE_FINAL);
    node(prev).out[0] = e;
    return newfrag(first, e);
}

NfaFragment *nfabuild::ccl(int k) {
    uint16_t c = newnode(NODE_CCL);
    node(c).ccl = uint16_t(k);
    uint16_t e = newnode(NODE_FINAL);
    node(c).out[0] = e;
    return newfrag(c, e);
}

static bool consuming(const NfaNode &x) { return x.type != NODE_EPSILON && x.type != NODE_FINAL; }

// Every node reachable from the nodes in work, as a flag per position.
std::vector<char> nfabuild::reachable(std::vector<uint16_t> work) {
    std::vector<char> in(n.next, 0);
    for (uint16_t k : work)
        in[k] = 1;
    while (!work.empty()) {
        uint16_t q = work.back();
        work.pop_back();
        for (uint16_t o : node(q).out)
            if (o != 0 && !in[o]) {
                in[o] = 1;
                work.push_back(o);
            }
    }
    return in;
}

// /s: marks where the trailing context begins and flags its end.
//
// A mark must mean "the leading part has just been matched", so no path
// inside s may lead back to a marked node. The nodes that s enters before
// its first character (its start and the epsilon nodes behind it, down to
// the first consuming nodes and, when s can be empty, its end) are the
// entry region. When no consuming node of s leads back into that region,
// marking its first nodes in place is exact. Otherwise every entry node
// that s comes back to gets a fresh copy that only the entry leads to: an
// epsilon node's copy leads to the copies, a consuming node's copy has the
// original's successors and carries the mark, and the end's copy is a
// marked epsilon node in front of the end (a second accepting node would
// accept the rule twice). The originals stay in place for the paths that
// come back, unmarked.
NfaFragment *nfabuild::trail(NfaFragment *f) {
    uint16_t start = uint16_t(f->start);
    node(uint16_t(f->end)).flags |= NF_TRAIL;
    // The entry region, in ascending position.
    std::vector<uint16_t> entry;
    std::vector<char> inentry(n.next, 0);
    std::vector<uint16_t> work{start};
    inentry[start] = 1;
    while (!work.empty()) {
        uint16_t q = work.back();
        work.pop_back();
        entry.push_back(q);
        if (node(q).type == NODE_EPSILON)
            for (uint16_t o : node(q).out)
                if (o != 0 && !inentry[o]) {
                    inentry[o] = 1;
                    work.push_back(o);
                }
    }
    std::sort(entry.begin(), entry.end());
    // What s reaches after one of its characters.
    std::vector<char> all = reachable({start});
    std::vector<uint16_t> after;
    for (uint16_t q = 1; q < n.next; q++)
        if (all[q] && consuming(node(q))) after.push_back(node(q).out[0]);
    std::vector<char> again = reachable(after);
    std::vector<uint16_t> copy(n.next, 0);
    bool returns = false;
    for (uint16_t q : entry)
        returns = returns || again[q];
    if (!returns) {
        marktrail(start);
        return f;
    }
    for (uint16_t q : entry)
        if (again[q]) copy[q] = nodealloc(1);
    auto redirect = [&](NfaNode &x) {
        for (uint16_t &o : x.out)
            if (o != 0 && o < copy.size() && copy[o] != 0) o = copy[o];
    };
    for (uint16_t q : entry) {
        NfaNode &x = node(q);
        if (!again[q]) {
            if (x.type == NODE_EPSILON)
                redirect(x);
            else
                x.flags |= NF_SLASH;
            continue;
        }
        NfaNode &c = node(copy[q]);
        c = x;
        if (x.type == NODE_EPSILON) {
            redirect(c);
        } else if (x.type == NODE_FINAL) {
            c.type = NODE_EPSILON;
            c.out[0] = q;
            c.out[1] = 0;
            c.flags = NF_SLASH;
        } else {
            c.flags |= NF_SLASH;
        }
    }
    if (copy[start] != 0) f->start = copy[start];
    return f;
}

// $: a trailing context made of the (translated) newline.
NfaFragment *nfabuild::eol() {
    uint16_t k = newnode(s.trans[static_cast<unsigned char>('\n')]);
    uint16_t e = newnode(NODE_FINAL);
    node(k).out[0] = e;
    NfaFragment *f = newfrag(k, e);
    marktrail(k);
    node(e).flags |= NF_TRAIL;
    return f;
}

// The nodes made while rule r was read sit at the top of the space, since
// nodes are handed out in order and carry the number of rules entered
// before them.
bool nfabuild::hasslash(int rule) {
    bool found = false;
    for (int i = n.next - 1; i >= 1 && n.nodes[i].rule == rule; i--)
        found = found || (n.nodes[i].flags & NF_SLASH);
    return found;
}

// A rule whose trailing context cannot be used is entered as a plain rule:
// without its marks no look-ahead bit is ever looked for.
void nfabuild::clearslash(int rule) {
    for (int i = n.next - 1; i >= 1 && n.nodes[i].rule == rule; i--)
        n.nodes[i].flags &= uint8_t(~NF_SLASH);
}
