// The LALR(1) table builder: turns a grammar written as text (loadgrammar)
// into shift, reduce and goto tables with yacc's precedence rules and default
// reductions (buildtables). The specification grammar calls it at start-up.
#include <algorithm>
#include <cassert>
#include <cstring>
#include <map>

#include "reader/lalr.h"

namespace {

// --- loading the grammar text ------------------------------------------

int findterm(const Grammar &g, const std::string &name) {
    for (int i = 0; i < g.nterms(); i++)
        if (g.terms[i].name == name) return i;
    return -1;
}

// The terminal for a quoted character 'c', created on first mention.
int charterm(Grammar &g, const std::string &word) {
    int t = findterm(g, word);
    if (t < 0) {
        g.terms.push_back({word, static_cast<unsigned char>(word[1]), 0, ASSOC_NONE});
        t = g.nterms() - 1;
    }
    return t;
}

bool isquoted(const std::string &w) { return w.size() == 3 && w[0] == '\'' && w[2] == '\''; }

std::vector<std::string> words(const char *text) {
    std::vector<std::string> out;
    std::string w;
    for (const char *p = text;; p++) {
        if (*p == ' ' || *p == '\0') {
            if (!w.empty()) out.push_back(w);
            w.clear();
            if (*p == '\0') return out;
        } else {
            w += *p;
        }
    }
}

// Symbol number of a right-hand-side word; -1 if it is unknown.
int symbolof(Grammar &g, const std::string &w) {
    if (isquoted(w)) return charterm(g, w);
    int t = findterm(g, w);
    if (t >= 0) return t;
    for (size_t i = 0; i < g.nonterms.size(); i++)
        if (g.nonterms[i] == w) return g.nterms() + int(i);
    return -1;
}

bool setprec(Grammar &g, const std::vector<PrecDecl> &precs, std::string &err) {
    for (size_t level = 0; level < precs.size(); level++)
        for (const std::string &w : words(precs[level].names)) {
            int t = isquoted(w) ? charterm(g, w) : findterm(g, w);
            if (t < 0) {
                err = "precedence of unknown token " + w;
                return false;
            }
            g.terms[t].level = int(level) + 1;
            g.terms[t].assoc = precs[level].assoc;
        }
    return true;
}

// One production "lhs: rhs... [%prec NAME]"; a rule takes the precedence of
// its last terminal unless %prec names another.
bool addrule(Grammar &g, const RuleText &r, std::string &err) {
    std::vector<std::string> w = words(r.text);
    Production p{symbolof(g, w[0].substr(0, w[0].size() - 1)), {}, 0, ASSOC_NONE, r.action};
    for (size_t i = 1; i < w.size(); i++) {
        bool prec = w[i] == "%prec";
        if (prec && ++i == w.size()) {
            err = std::string("%prec without a name in ") + r.text;
            return false;
        }
        int s = symbolof(g, w[i]);
        if (s < 0 || (prec && s >= g.nterms())) {
            err = "unknown symbol " + w[i] + " in " + r.text;
            return false;
        }
        if (!prec) p.rhs.push_back(s);
        if (s < g.nterms()) {
            p.level = g.terms[s].level;
            p.assoc = g.terms[s].assoc;
        }
    }
    g.prods.push_back(p);
    return true;
}

} // namespace

bool loadgrammar(Grammar &g, const char *start, const std::vector<TokenDecl> &tokens,
                 const std::vector<PrecDecl> &precs, const std::vector<RuleText> &rules,
                 std::string &err) {
    g = Grammar();
    g.terms = {{"$end", 0, 0, ASSOC_NONE},
               {"error", 256, 0, ASSOC_NONE},
               {"$undefined", -1, 0, ASSOC_NONE}};
    for (const TokenDecl &t : tokens)
        g.terms.push_back({t.name, t.code, 0, ASSOC_NONE});
    if (!setprec(g, precs, err)) return false;
    // Every terminal first, so that the nonterminals' numbers stay put.
    for (const RuleText &r : rules)
        for (const std::string &w : words(r.text))
            if (isquoted(w)) charterm(g, w);
    g.nonterms.push_back("$accept");
    for (const RuleText &r : rules) {
        std::vector<std::string> w = words(r.text);
        if (w.empty() || w[0].size() < 2 || w[0].back() != ':') {
            err = std::string("no left-hand side in ") + r.text;
            return false;
        }
        std::string lhs = w[0].substr(0, w[0].size() - 1);
        if (symbolof(g, lhs) < 0)
            g.nonterms.push_back(lhs);
        else if (symbolof(g, lhs) < g.nterms()) {
            err = "token " + lhs + " on a left-hand side";
            return false;
        }
    }
    int s = symbolof(g, start);
    if (s < g.nterms()) {
        err = std::string("no productions for the start symbol ") + start;
        return false;
    }
    g.prods.push_back({g.nterms(), {s, SYM_END}, 0, ASSOC_NONE, 0});
    for (const RuleText &r : rules)
        if (!addrule(g, r, err)) return false;
    return true;
}

// --- the LR(0) automaton and its look-ahead sets --------------------------

namespace {

using TermSet = uint64_t; // one bit per terminal

struct Builder {
    const Grammar &g;
    int nt;                                 // terminals
    std::vector<int> itembase;              // first item of each production
    std::vector<std::vector<int>> byLhs;    // productions of each nonterminal
    std::vector<char> nullable;             // per symbol
    std::vector<TermSet> first;             // per symbol
    std::vector<std::vector<int>> kernels;  // per state, sorted items
    std::vector<std::vector<int>> closures; // per state, kernel items first
    std::vector<std::map<int, int>> trans;  // per state: symbol -> state
    std::vector<std::vector<TermSet>> la;   // per state, per closure item
    explicit Builder(const Grammar &gr) : g(gr), nt(gr.nterms()) {}
    int prodof(int item) const {
        return int(std::upper_bound(itembase.begin(), itembase.end(), item) - itembase.begin()) - 1;
    }
    // The symbol after the dot of an item, or -1 at the end.
    int after(int item) const {
        int p = prodof(item), dot = item - itembase[p];
        return dot < int(g.prods[p].rhs.size()) ? g.prods[p].rhs[dot] : -1;
    }
};

void numberitems(Builder &b) {
    int n = 0;
    b.byLhs.assign(b.g.nonterms.size(), {});
    for (size_t p = 0; p < b.g.prods.size(); p++) {
        b.itembase.push_back(n);
        n += int(b.g.prods[p].rhs.size()) + 1;
        b.byLhs[b.g.prods[p].lhs - b.nt].push_back(int(p));
    }
}

// Nullable symbols and FIRST sets, by iteration to a fixed point.
void firstsets(Builder &b) {
    int ns = b.g.nsyms();
    b.nullable.assign(ns, 0);
    b.first.assign(ns, 0);
    for (int t = 0; t < b.nt; t++)
        b.first[t] = TermSet(1) << t;
    for (bool changed = true; changed;) {
        changed = false;
        for (const Production &p : b.g.prods) {
            TermSet f = b.first[p.lhs];
            bool all = true;
            for (int s : p.rhs) {
                f |= b.first[s];
                if (!b.nullable[s]) {
                    all = false;
                    break;
                }
            }
            if (f != b.first[p.lhs] || (all && !b.nullable[p.lhs])) {
                b.first[p.lhs] = f;
                b.nullable[p.lhs] = b.nullable[p.lhs] || all;
                changed = true;
            }
        }
    }
}

// The items of a state: its kernel, then every initial item the closure adds.
std::vector<int> closeitems(const Builder &b, const std::vector<int> &kernel) {
    std::vector<int> items = kernel;
    std::vector<char> added(b.g.nonterms.size(), 0);
    for (size_t i = 0; i < items.size(); i++) {
        int s = b.after(items[i]);
        if (s < b.nt || added[s - b.nt]) continue;
        added[s - b.nt] = 1;
        for (int p : b.byLhs[s - b.nt])
            items.push_back(b.itembase[p]);
    }
    return items;
}

// The LR(0) states, numbered in the order they are found.
void lr0states(Builder &b) {
    std::map<std::vector<int>, int> known;
    b.kernels.push_back({0});
    known[{0}] = 0;
    for (size_t s = 0; s < b.kernels.size(); s++) {
        b.closures.push_back(closeitems(b, b.kernels[s]));
        b.trans.emplace_back();
        std::map<int, std::vector<int>> next; // by symbol, so numbering is stable
        for (int item : b.closures[s])
            if (b.after(item) >= 0) next[b.after(item)].push_back(item + 1);
        for (auto &[sym, kernel] : next) {
            std::sort(kernel.begin(), kernel.end());
            auto it = known.find(kernel);
            if (it == known.end()) {
                it = known.emplace(kernel, int(b.kernels.size())).first;
                b.kernels.push_back(kernel);
            }
            b.trans[s][sym] = it->second;
        }
    }
}

// FIRST of the rest of an item after the symbol behind its dot, with follow
// added when that rest can be empty.
TermSet firstrest(const Builder &b, int item, TermSet follow) {
    int p = b.prodof(item);
    const std::vector<int> &rhs = b.g.prods[p].rhs;
    TermSet f = 0;
    for (size_t i = size_t(item - b.itembase[p]) + 1; i < rhs.size(); i++) {
        f |= b.first[rhs[i]];
        if (!b.nullable[rhs[i]]) return f;
    }
    return f | follow;
}

// Spreads the look-aheads of a state's kernel items over its closure items.
void closelookaheads(const Builder &b, int s, std::vector<TermSet> &la) {
    const std::vector<int> &items = b.closures[s];
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t i = 0; i < items.size(); i++) {
            int sym = b.after(items[i]);
            if (sym < b.nt) continue;
            TermSet f = firstrest(b, items[i], la[i]);
            for (size_t j = b.kernels[s].size(); j < items.size(); j++)
                if (b.g.prods[b.prodof(items[j])].lhs == sym && (la[j] | f) != la[j]) {
                    la[j] |= f;
                    changed = true;
                }
        }
    }
}

// Look-aheads by propagation to a fixed point: the set of each item flows to
// the kernel item it becomes in the goto state.
void lookaheads(Builder &b) {
    b.la.resize(b.kernels.size());
    for (size_t s = 0; s < b.kernels.size(); s++)
        b.la[s].assign(b.closures[s].size(), 0);
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t s = 0; s < b.kernels.size(); s++) {
            closelookaheads(b, int(s), b.la[s]);
            const std::vector<int> &items = b.closures[s];
            for (size_t i = 0; i < items.size(); i++) {
                int sym = b.after(items[i]);
                if (sym < 0) continue;
                int t = b.trans[s].at(sym);
                const std::vector<int> &k = b.kernels[t];
                size_t at = size_t(std::find(k.begin(), k.end(), items[i] + 1) - k.begin());
                if ((b.la[t][at] | b.la[s][i]) != b.la[t][at]) {
                    b.la[t][at] |= b.la[s][i];
                    changed = true;
                }
            }
        }
    }
}

// --- the action table ------------------------------------------------------

int shiftof(int state) { return state + 1; }
int reduceof(int prod) { return -(prod + 1); }
bool isreduce(int a) { return a < 0 && a != ACT_ERROR; }

// Settles a reduction of prod on terminal term against what the entry holds:
// precedence decides against a shift (none on either side: the shift stays);
// between two reductions the earlier production wins.
void settle(const Grammar &g, ParseTables &t, int state, int term, int prod) {
    int &a = t.action[size_t(state) * t.nterms + term];
    if (a == ACT_NONE) {
        a = reduceof(prod);
    } else if (isreduce(a)) {
        int other = -a - 1;
        t.conflicts.push_back({state, term, std::max(prod, other), true});
        a = reduceof(std::min(prod, other));
    } else if (a > 0) {
        const Production &p = g.prods[prod];
        int tl = g.terms[term].level;
        if (tl == 0 || p.level == 0)
            t.conflicts.push_back({state, term, prod, false});
        else if (tl < p.level || (tl == p.level && p.assoc == ASSOC_LEFT))
            a = reduceof(prod);
        else if (tl == p.level && p.assoc == ASSOC_NONASSOC)
            a = ACT_ERROR;
    }
}

// yacc's default reduction: none where the error token can be shifted;
// otherwise the reduction with the most look-ahead tokens (the earlier
// production on a tie). A state whose whole row is that reduction is
// consistent: the driver reduces there without reading a token.
void defaults(ParseTables &t, int s) {
    t.defred[s] = -1;
    t.consistent[s] = 0;
    if (t.act(s, SYM_ERROR) > 0) return;
    std::map<int, int> count;
    bool other = false;
    for (int term = 0; term < t.nterms; term++) {
        int a = t.act(s, term);
        if (isreduce(a))
            count[-a - 1]++;
        else if (a != ACT_NONE)
            other = true;
    }
    int best = 0;
    for (auto [prod, n] : count)
        if (n > best) {
            best = n;
            t.defred[s] = prod;
        }
    t.consistent[s] = t.defred[s] >= 0 && count.size() == 1 && !other;
}

void filltables(const Builder &b, ParseTables &t) {
    const Grammar &g = b.g;
    for (int s = 0; s < t.nstates; s++) {
        for (auto [sym, to] : b.trans[s]) {
            if (sym < t.nterms)
                t.action[size_t(s) * t.nterms + sym] = shiftof(to);
            else
                t.gotos[size_t(s) * t.nnonterms + sym - t.nterms] = to;
        }
        const std::vector<int> &items = b.closures[s];
        for (size_t i = 0; i < items.size(); i++)
            if (b.after(items[i]) < 0)
                for (int term = 0; term < t.nterms; term++)
                    if (b.la[s][i] >> term & 1) settle(g, t, s, term, b.prodof(items[i]));
        defaults(t, s);
    }
}

} // namespace

void buildtables(const Grammar &g, ParseTables &t) {
    assert(g.nterms() <= 64);
    Builder b(g);
    numberitems(b);
    firstsets(b);
    lr0states(b);
    lookaheads(b);
    t = ParseTables();
    t.nstates = int(b.kernels.size());
    t.nterms = g.nterms();
    t.nnonterms = int(g.nonterms.size());
    t.action.assign(size_t(t.nstates) * t.nterms, ACT_NONE);
    t.gotos.assign(size_t(t.nstates) * t.nnonterms, -1);
    t.defred.assign(t.nstates, -1);
    t.consistent.assign(t.nstates, 0);
    for (const Production &p : g.prods) {
        t.rhslen.push_back(int(p.rhs.size()));
        t.lhs.push_back(p.lhs - t.nterms);
        t.action_of.push_back(p.action);
    }
    int maxcode = 0;
    for (const Terminal &term : g.terms)
        maxcode = std::max(maxcode, term.code);
    t.translate.assign(size_t(maxcode) + 1, SYM_UNDEF);
    for (int i = 0; i < g.nterms(); i++)
        if (g.terms[i].code >= 0 && i != SYM_UNDEF) t.translate[g.terms[i].code] = i;
    filltables(b, t);
}
