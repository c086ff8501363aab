// What the built DFA tells about the rules: which rules the scanner can
// never choose, and, for %option nodefault, in which start conditions the
// default action can be reached. Called once by the scanner assembly, after
// makedfa; both only print warnings.
//
// The scanner takes the longest match and, in the state reached, the first
// rule the state accepts. The input may end after any character, so every
// state that some transition enters can end a token; start states that no
// transition enters stand only for the empty text, which is never a token.
#include <algorithm>
#include <string>
#include <vector>

#include "automaton/automaton.h"
#include "reader/reader.h"

namespace {

// The state that s moves to on internal code c, -1 for none: s's own slot,
// else the slot of its default, and so on down the chain.
int32_t moveof(const dfa &a, const movespace &m, int32_t s, int c) {
    while (s >= 0) {
        const DfaState &d = a.states[s];
        int64_t i = int64_t(d.base) + c;
        if (d.base >= 0 && i <= m.nxtmax && m.at(uint32_t(i)).owner == s)
            return m.at(uint32_t(i)).target;
        s = d.deflt;
    }
    return -1;
}

// States that a transition enters.
std::vector<bool> enteredstates(const dfa &a, const movespace &m) {
    std::vector<bool> entered(size_t(a.count), false);
    for (int32_t i = 0; i <= m.nxtmax; i++) {
        const MoveEntry &e = m.at(uint32_t(i));
        if (e.owner >= 0 && e.target >= 0 && e.target < a.count) entered[size_t(e.target)] = true;
    }
    return entered;
}

bool validrule(const spec &sp, int r) { return r >= 0 && size_t(r) < sp.rules.size(); }

bool accepting(const nfa &n, const dfa &a, int32_t s) {
    const DfaState &d = a.states[s];
    for (int j = 0; j < d.nfacount; j++)
        if (n.nodes[d.nfaset[j]].type == NODE_FINAL) return true;
    return false;
}

// A character as the listings show it, between quotes.
std::string charname(int c) {
    std::string s = "`";
    switch (c) {
    case 8:
        s += "\\b";
        break;
    case 9:
        s += "\\t";
        break;
    case 10:
        s += "\\n";
        break;
    case 13:
        s += "\\r";
        break;
    default:
        if (c >= 32 && c <= 126) {
            s += char(c);
        } else {
            char buf[8];
            snprintf(buf, sizeof buf, "\\%o", unsigned(c));
            s += buf;
        }
    }
    return s + "'";
}

// "line 7", or "b.l line 7" when the rule comes from another file than r.
std::string whereis(const RuleEntry &of, const RuleEntry &r) {
    std::string where = "line " + std::to_string(of.line);
    return of.file == r.file ? where : of.file + " " + where;
}

// Does the specification's code use REJECT (reject in a language where
// case does not count)? The code is searched as text, so a mention in a
// comment counts too: then no rule is reported that REJECT could reach.
bool usesreject(const spec &sp, const codesyntax &syn) {
    return sp.mentions("REJECT", syn.caseless);
}

} // namespace

void checkrules(const spec &sp, const RunOptions &o, const codesyntax &syn, const TableLimits &lim,
                const nfa &nf, const dfa &a, const movespace &m, diag &d) {
    // After an error the automaton is not the specification's: a rule that
    // was a syntax error stands there for no text.
    if (a.count <= 0 || sp.rules.empty() || d.errors > 0) return;
    std::vector<bool> entered = enteredstates(a, m);
    // Per rule: chosen in some state; accepted in some state; the first
    // rule of the states that accept it (-1 none yet, -2 more than one).
    size_t n = sp.rules.size();
    std::vector<bool> chosen(n, false), accepted(n, false);
    std::vector<int> shadow(n, -1);
    for (int32_t s = 0; s < a.count; s++) {
        if (!entered[size_t(s)]) continue;
        const DfaState &st = a.states[s];
        int first = -1;
        for (int j = 0; j < st.nfacount; j++) {
            const NfaNode &node = nf.nodes[st.nfaset[j]];
            if (node.type != NODE_FINAL || !validrule(sp, node.rule)) continue;
            size_t r = size_t(node.rule);
            accepted[r] = true;
            if (first < 0) {
                first = node.rule;
                chosen[r] = true;
            } else if (shadow[r] == -1 || shadow[r] == first) {
                shadow[r] = first;
            } else {
                shadow[r] = -2;
            }
        }
    }
    bool reject = usesreject(sp, syn);
    for (size_t r = 0; r < n; r++) {
        const RuleEntry &e = sp.rules[r];
        if (chosen[r] || e.nfa == 0) continue;
        if (accepted[r] && reject) continue; // the next rule of a state, after a REJECT
        if (shadow[r] >= 0)
            d.messageat(e.file, e.line,
                        "?rule can never be matched: the rule at %s takes all its text",
                        whereis(sp.rules[size_t(shadow[r])], e).c_str());
        else if (accepted[r])
            d.messageat(e.file, e.line,
                        "?rule can never be matched: earlier rules take all its text");
        else
            d.messageat(e.file, e.line, "?rule can never be matched");
    }
    if (!o.nodefault) return;
    // The default action runs when the first character has no transition
    // from a start state of the condition, or leads to a state that accepts
    // nothing, where the input may end. One such input byte is named: the
    // first printable one, if any. After a %T table the byte is looked up
    // through it; bytes it does not list have the code 0.
    std::vector<int> bytes;
    int top = sp.transgiven ? 255 : std::min(lim.maxchar, 255);
    for (int b = 32; b <= 126 && b <= top; b++)
        bytes.push_back(b);
    for (int b = 0; b <= top; b++)
        if (b < 32 || b > 126) bytes.push_back(b);
    for (size_t k = 0; k < sp.conds.size(); k++) {
        for (int b : bytes) {
            int c = sp.transgiven ? sp.trans[b] : b;
            if (c > lim.maxchar) continue;
            bool none = false, alone = false;
            for (int v = 0; v < 2; v++) {
                int32_t t = moveof(a, m, a.starts[2 * k + size_t(v)], c);
                none = none || t < 0;
                alone = alone || (t >= 0 && !accepting(nf, a, t));
            }
            if (!none && !alone) continue;
            d.messageat(o.nodefaultfile, o.nodefaultline,
                        none ? "?default action can be reached in start condition %s: no rule "
                               "matches a text "
                               "that begins with %s"
                             : "?default action can be reached in start condition %s: %s alone "
                               "matches no rule",
                        sp.conds[k].name.c_str(), charname(b).c_str());
            break;
        }
    }
}
