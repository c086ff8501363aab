// Differential check of the automata on random rule sets over a three-letter
// alphabet: the compressed rows, looked up as the scanner does, give the
// transitions recomputed naively from the states' sets, and the DFA of every
// start pair accepts exactly what a backtracking matcher over the rules'
// expressions accepts.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "automaton/automaton.h"
#include "driver/driver.h"
#include "reader/reader.h"
#include "support/fixtures.h"

namespace {

// A regular expression tree, kept in a pool and referred to by index.
struct Rx {
    enum Kind { CHR, STR, CCL, CAT, ALT, STAR, PLUS, OPT, REP, EMPTY } kind;
    std::string text; // CHR, STR: the characters
    unsigned mask;    // CCL: bit k for letter 'a' + k
    int a, b;         // children
    int min, max;     // REP
};
std::vector<Rx> pool;

const char LETTERS[] = "abc";

struct Gen {
    std::mt19937 rng;
    int pick(int n) { return int(rng() % unsigned(n)); }

    int add(Rx r) {
        pool.push_back(r);
        return int(pool.size()) - 1;
    }
    int leaf() {
        switch (pick(4)) {
        case 0:
            return add(
                {Rx::STR, std::string(1, LETTERS[pick(3)]) + LETTERS[pick(3)], 0, 0, 0, 0, 0});
        case 1:
            return add({Rx::CCL, "", unsigned(1 + pick(7)), 0, 0, 0, 0});
        case 2:
            return pick(4) ? add({Rx::CHR, std::string(1, LETTERS[pick(3)]), 0, 0, 0, 0, 0})
                           : add({Rx::EMPTY, "", 0, 0, 0, 0, 0});
        default:
            return add({Rx::CHR, std::string(1, LETTERS[pick(3)]), 0, 0, 0, 0, 0});
        }
    }
    int expr(int depth) {
        if (depth == 0 || pick(5) == 0) return leaf();
        int k = pick(7);
        int a = expr(depth - 1);
        switch (k) {
        case 0:
        case 1:
            return add({Rx::CAT, "", 0, a, expr(depth - 1), 0, 0});
        case 2:
            return add({Rx::ALT, "", 0, a, expr(depth - 1), 0, 0});
        case 3:
            return add({Rx::STAR, "", 0, a, 0, 0, 0});
        case 4:
            return add({Rx::PLUS, "", 0, a, 0, 0, 0});
        case 5:
            return add({Rx::OPT, "", 0, a, 0, 0, 0});
        default:
            return add({Rx::REP, "", 0, a, 0, pick(3), pick(4)});
        }
    }
};

// Upper bound of the NFA slots the construction of x takes.
int cost(int x) {
    const Rx &r = pool[size_t(x)];
    switch (r.kind) {
    case Rx::CHR:
    case Rx::STR:
        return int(r.text.size()) + 1;
    case Rx::CAT:
        return cost(r.a) + cost(r.b);
    case Rx::ALT:
        return cost(r.a) + cost(r.b) + 2;
    case Rx::STAR:
    case Rx::PLUS:
        return cost(r.a) + 2;
    case Rx::OPT:
        return cost(r.a) + 4;
    case Rx::REP:
        return cost(r.a) * (1 + r.max) + 2;
    default:
        return 2;
    }
}

// The construction the grammar actions perform for x.
NfaFragment *build(int x) {
    const Rx r = pool[size_t(x)];
    switch (r.kind) {
    case Rx::CHR:
    case Rx::STR:
        return nb().str(reinterpret_cast<const unsigned char *>(r.text.data()), int(r.text.size()));
    case Rx::CCL: {
        CharClass cc{};
        for (int k = 0; k < 3; k++)
            if (r.mask & (1u << k)) cc.bits[('a' + k) >> 3] |= uint8_t(1 << (('a' + k) & 7));
        classtab[classcount] = cc;
        return nb().ccl(classcount++);
    }
    case Rx::CAT:
    case Rx::ALT: {
        NfaFragment *f = build(r.a);
        NfaFragment *g = build(r.b);
        if (r.kind == Rx::CAT)
            nb().concat(f, g);
        else
            nb().alternate(f, g);
        nb().release(g);
        return f;
    }
    case Rx::STAR:
        return nb().closure(build(r.a));
    case Rx::PLUS:
        return nb().plus(build(r.a));
    case Rx::OPT:
        return nb().opt(build(r.a));
    case Rx::REP: {
        NfaFragment *f = build(r.a);
        NfaFragment *g = nb().repeat(f, uint8_t(r.min), uint8_t(r.max));
        nb().release(f);
        return g;
    }
    default:
        return nb().empty();
    }
}

// The naive matcher: the set of positions (bit j) where a match of x that
// starts at position i of s can end.
using Ends = uint32_t;
Ends ends(int x, const std::string &s, int i);

Ends step(int x, const std::string &s, Ends from) {
    Ends to = 0;
    for (int j = 0; j <= int(s.size()); j++)
        if (from & (1u << j)) to |= ends(x, s, j);
    return to;
}

Ends ends(int x, const std::string &s, int i) {
    const Rx &r = pool[size_t(x)];
    int n = int(s.size());
    switch (r.kind) {
    case Rx::CHR:
    case Rx::STR:
        return s.compare(size_t(i), r.text.size(), r.text) == 0 ? 1u << (i + int(r.text.size()))
                                                                : 0;
    case Rx::CCL:
        return i < n && (r.mask & (1u << (s[size_t(i)] - 'a'))) ? 1u << (i + 1) : 0;
    case Rx::CAT:
        return step(r.b, s, ends(r.a, s, i));
    case Rx::ALT:
        return ends(r.a, s, i) | ends(r.b, s, i);
    case Rx::OPT:
        return (1u << i) | ends(r.a, s, i);
    case Rx::STAR:
    case Rx::PLUS: {
        Ends reach = r.kind == Rx::STAR ? 1u << i : ends(r.a, s, i);
        for (Ends more = reach; more;) {
            Ends next = step(r.a, s, more) & ~reach;
            reach |= next;
            more = next;
        }
        return reach;
    }
    case Rx::REP: {
        // {n,m} with m < n means exactly m copies
        int lo = r.max < r.min ? r.max : r.min;
        Ends cur = 1u << i, res = lo == 0 ? cur : 0;
        for (int k = 1; k <= r.max; k++) {
            cur = step(r.a, s, cur);
            if (k >= lo) res |= cur;
        }
        return res;
    }
    default:
        return 1u << i;
    }
}

struct Rule {
    int expr, trail; // trail: -1 or the expression after the slash
    uint16_t end;    // accepting node
};
std::vector<Rule> rules;
std::deque<std::vector<uint8_t>> startsets;

bool matches(const Rule &r, const std::string &w) {
    Ends e = ends(r.expr, w, 0);
    if (r.trail >= 0) e = step(r.trail, w, e);
    return e & (1u << w.size());
}

// The transition of s on c through the compressed rows, as the scanner
// looks it up: own slot if the check matches, else the default's; -1 none.
int lookup(int s, int c) {
    for (int k = 0; k < 2; k++) {
        const DfaState &d = td.states[s];
        int32_t i = (d.base < 0 ? tm.nxtmax + 1 : d.base) + c;
        if (i <= tm.nxtmax && tm.at(uint32_t(i)).owner == s) return tm.at(uint32_t(i)).target;
        if (d.deflt < 0) return -1;
        EXPECT_EQ(k, 0) << "default chain longer than one step";
        s = d.deflt;
    }
    return -1;
}

// The transition of s on c recomputed from the sets alone.
int naivemove(int s, int c) {
    const DfaState &d = td.states[s];
    std::vector<uint16_t> set;
    auto addset = [&set](uint16_t n) {
        if (n && std::find(set.begin(), set.end(), n) == set.end()) set.push_back(n);
    };
    for (int k = 0; k < d.nfacount; k++) {
        const NfaNode &n = tn.nodes[d.nfaset[k]];
        if (n.type == c || (n.type == NODE_CCL && inclass(n.ccl, c))) addset(n.out[0]);
    }
    if (set.empty()) return -1;
    for (size_t k = 0; k < set.size(); k++) {
        const NfaNode &n = tn.nodes[set[k]];
        if (n.type == NODE_EPSILON) {
            addset(n.out[0]);
            addset(n.out[1]);
        }
    }
    std::sort(set.begin(), set.end());
    for (int t = 0; t < td.count; t++)
        if (std::equal(set.begin(), set.end(), td.states[t].nfaset,
                       td.states[t].nfaset + td.states[t].nfacount))
            return t;
    ADD_FAILURE() << "no state for the move of " << s << " on " << c;
    return -2;
}

// One random specification: conditions, rules with start sets, some anchored,
// some with trailing context.
void makespec(Gen &g) {
    limits.nfalimit = 4678;
    limits.dfalimit = 3638;
    limits.movelimit = 40960;
    limits.nstart = 1 + g.pick(3);
    limits.maxchar = 127;
    identitytrans();
    tm.nxtmax = 0;
    classcount = 0;
    ruletab.clear();
    rules.clear();
    pool.clear();
    releasespaces();
    makespaces();
    int nrules = 1 + g.pick(5), budget = 3000;
    for (int k = 0; k < nrules; k++) {
        Rule r{g.expr(3), g.pick(4) == 0 ? g.expr(1) : -1, 0};
        int need = cost(r.expr) + (r.trail >= 0 ? cost(r.trail) : 0);
        if (need > budget) continue;
        budget -= need;
        NfaFragment *f = build(r.expr);
        if (r.trail >= 0) {
            NfaFragment *t = nb().trail(build(r.trail));
            nb().concat(f, t);
            nb().release(t);
        }
        r.end = uint16_t(f->end);
        std::vector<uint8_t> set(size_t(2 * limits.nstart));
        bool anchored = g.pick(4) == 0;
        for (int sc = 0; sc < limits.nstart; sc++)
            if (sc == 0 || g.pick(2)) {
                set[size_t(2 * sc + 1)] = 1;
                set[size_t(2 * sc)] = !anchored;
            }
        startsets.push_back(set);
        RuleEntry e;
        e.lookahead = -1;
        e.line = uint16_t(k + 1);
        e.nfa = uint16_t(f->start);
        e.startset = startsets.back().data();
        e.file = "random.l";
        ruletab.push_back(e);
        rules.push_back(r);
        nb().release(f);
    }
}

void checkrows() {
    for (int s = 0; s < td.count; s++) {
        const DfaState &d = td.states[s];
        ASSERT_EQ(d.mark, 2);
        if (d.deflt >= 0) {
            ASSERT_EQ(td.states[d.deflt].deflt, -1);
        }
        for (int c = 0; c <= limits.maxchar; c++)
            ASSERT_EQ(lookup(s, c), naivemove(s, c)) << "state " << s << " code " << c;
    }
}

void checkwords() {
    std::vector<std::string> words{""};
    for (size_t k = 0; k < words.size() && words[k].size() < 6; k++)
        for (int c = 0; c < 3; c++)
            words.push_back(words[k] + LETTERS[c]);
    for (int j = 0; j < 2 * limits.nstart; j++)
        for (const std::string &w : words) {
            int s = td.starts[j];
            for (size_t i = 0; i < w.size() && s >= 0; i++)
                s = lookup(s, w[i]);
            for (size_t r = 0; r < rules.size(); r++) {
                bool want = ruletab[r].startset[j] && matches(rules[r], w);
                const DfaState *d = s >= 0 ? &td.states[s] : nullptr;
                bool have =
                    d && std::binary_search(d->nfaset, d->nfaset + d->nfacount, rules[r].end);
                ASSERT_EQ(have, want) << "pair " << j << " rule " << r << " word '" << w << "'";
            }
        }
}

TEST(Differential, CompressedRowsAndAcceptanceAgreeWithNaiveModels) {
    Gen g{std::mt19937(20240611)};
    testing::internal::CaptureStderr(); // look-ahead warnings
    for (int spec = 0; spec < 300; spec++) {
        SCOPED_TRACE("specification " + std::to_string(spec));
        makespec(g);
        if (rules.empty()) continue;
        makedfa(readspecvalue, tn, td, limits, rundiag, runledger);
        compress(td, tm, limits, rundiag, runledger);
        checkrows();
        checkwords();
        if (HasFatalFailure()) break;
    }
    testing::internal::GetCapturedStderr();
}

} // namespace
