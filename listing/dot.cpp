// The DFA as a Graphviz graph (-G), written beside the scanner: one node per
// state with the rules it accepts and the rules whose trailing context starts
// there, a marker per start state naming its start conditions, one edge per
// pair of states with the characters that lead from one to the other, and
// the default links of the packed tables as dashed edges. Called by lexmain
// after the scanner has been written; it reads the finished DFA only.
#include <map>
#include <string>
#include <vector>

#include "listing/listing.h"
#include "reader/reader.h"

namespace {

// The transition of state s on code c as the generated scanner finds it in
// the packed tables: s's own slot, else its default's answer; -1 for none.
int lookup(const dfa &a, const movespace &m, int s, int c) {
    for (int hops = 0; s >= 0 && hops <= a.count; hops++) {
        const DfaState &st = a.states[s];
        if (st.base >= 0 && st.base + c <= m.nxtmax) {
            const MoveEntry &e = m.at(uint32_t(st.base + c));
            if (e.owner == s) return e.target;
        }
        s = st.deflt;
    }
    return -1;
}

// A character code as the specification language writes it: the usual
// escapes, printable characters as themselves, anything else in three octal
// digits (so that a following digit is not read as part of it).
std::string escaped(int c) {
    switch (c) {
    case '\b':
        return "\\b";
    case '\t':
        return "\\t";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    }
    if (c >= 32 && c <= 126) return std::string(1, char(c));
    char buf[8];
    snprintf(buf, sizeof buf, "\\%03o", unsigned(c));
    return buf;
}

// Inside brackets only these four need a backslash.
std::string bracketchar(int c) {
    if (c == '\\' || c == ']' || c == '^' || c == '-') return std::string("\\") + char(c);
    return escaped(c);
}

// The members of in (codes 0 to top) as bracket contents: runs of three or
// more as first-last.
std::string ranges(const std::vector<bool> &in) {
    std::string s;
    int top = int(in.size()) - 1;
    for (int c = 0; c <= top; c++) {
        if (!in[size_t(c)]) continue;
        int last = c;
        while (last < top && in[size_t(last) + 1])
            last++;
        s += bracketchar(c);
        if (last - c >= 2) s += "-";
        if (last > c) s += bracketchar(last);
        c = last;
    }
    return s;
}

// The label of an edge: one character alone, a set in brackets, or, when it
// holds more than half of the codes, the complement in [^...].
std::string edgelabel(const std::vector<bool> &in) {
    size_t n = 0;
    int only = -1;
    for (size_t c = 0; c < in.size(); c++)
        if (in[c]) {
            n++;
            only = int(c);
        }
    if (n == 1) {
        if (only == ' ') return "[ ]";
        std::string ops = "\"\\[]^?.*+|()$/{}<>";
        if (ops.find(char(only)) != std::string::npos) return std::string("\\") + char(only);
        return escaped(only);
    }
    if (2 * n > in.size() && n < in.size()) {
        std::vector<bool> out(in.size());
        for (size_t c = 0; c < in.size(); c++)
            out[c] = !in[c];
        return "[^" + ranges(out) + "]";
    }
    return "[" + ranges(in) + "]";
}

// A quoted dot string; "\n" in s is already dot's line break and is kept.
std::string quoted(const std::string &s) {
    std::string q = "\"";
    for (size_t i = 0; i < s.size(); i++) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            q += "\\n";
            i++;
        } else if (s[i] == '\\' || s[i] == '"') {
            q += '\\';
            q += s[i];
        } else {
            q += s[i];
        }
    }
    return q + "\"";
}

// Text for dot taken literally: every backslash doubled, quotes escaped.
std::string literal(const std::string &s) {
    std::string q = "\"";
    for (char ch : s) {
        if (ch == '\\' || ch == '"') q += '\\';
        q += ch;
    }
    return q + "\"";
}

// The look-ahead number of a rule that has one, else -1.
int lookaheadof(const spec &sp, int rule) {
    if (rule < 0 || size_t(rule) >= sp.rules.size()) return -1;
    int k = sp.rules[size_t(rule)].lookahead;
    return k >= 0 && k < sp.lacount ? k : -1;
}

void startmarkers(FILE *f, const spec &sp, const TableLimits &lim, const dfa &a) {
    int pairs = 2 * lim.nstart;
    std::vector<bool> done(size_t(a.count), false);
    for (int j = 0; j < pairs; j++) {
        int s = a.starts[size_t(j)];
        if (s < 0 || s >= a.count || done[size_t(s)]) continue;
        done[size_t(s)] = true;
        std::string label;
        for (int i = j; i < pairs; i++) {
            if (a.starts[size_t(i)] != s) continue;
            const std::string &name = sp.conds[size_t(i / 2)].name;
            label += (label.empty() ? "" : "\\n") + ("<" + name + ">") + (i % 2 ? "^" : "");
        }
        fprintf(f, "\tstart%d [shape=plaintext, label=%s];\n", s, quoted(label).c_str());
        fprintf(f, "\tstart%d -> %d;\n", s, s);
    }
}

void statenode(FILE *f, const spec &sp, const nfa &nf, const dfa &a, int s) {
    const DfaState &st = a.states[s];
    std::string rules, looks;
    std::vector<bool> look(sp.rules.size(), false);
    for (int j = 0; j < st.nfacount; j++) {
        const NfaNode &n = nf.nodes[st.nfaset[j]];
        if (n.type == NODE_FINAL) rules += " " + std::to_string(n.rule);
        if ((n.flags & NF_SLASH) && lookaheadof(sp, n.rule) >= 0) look[size_t(n.rule)] = true;
    }
    for (size_t r = 0; r < look.size(); r++)
        if (look[r]) looks += " " + std::to_string(r);
    std::string label = std::to_string(s);
    if (!rules.empty()) label += "\\nrule" + rules;
    if (!looks.empty()) label += "\\nlook-ahead" + looks;
    fprintf(f, "\t%d [", s);
    if (!rules.empty()) fputs("peripheries=2, ", f);
    if (!looks.empty()) fputs("style=filled, fillcolor=lightgrey, ", f);
    fprintf(f, "label=%s];\n", quoted(label).c_str());
}

// The edges of state s, one per target in target order, then its default.
void stateedges(FILE *f, const dfa &a, const movespace &m, int s, int top) {
    std::map<int, std::vector<bool>> edges;
    for (int c = 0; c <= top; c++) {
        int t = lookup(a, m, s, c);
        if (t < 0) continue;
        std::vector<bool> &in = edges[t];
        if (in.empty()) in.resize(size_t(top) + 1, false);
        in[size_t(c)] = true;
    }
    for (const auto &e : edges)
        fprintf(f, "\t%d -> %d [label=%s];\n", s, e.first, literal(edgelabel(e.second)).c_str());
    if (a.states[s].deflt >= 0)
        fprintf(f, "\t%d -> %d [style=dashed, constraint=false];\n", s, int(a.states[s].deflt));
}

} // namespace

void dotprint(FILE *f, const spec &sp, const TableLimits &lim, const nfa &nf, const dfa &a,
              const movespace &m) {
    // The codes are those of the tables; a code above the highest one only
    // occurs for the end-of-line code of an empty %T table, and then every
    // code is shown.
    int top = lim.maxchar < 0 ? 255 : lim.maxchar;
    for (int s = 0; s < a.count && top < 255; s++)
        for (int c = top + 1; c <= 255; c++)
            if (lookup(a, m, s, c) >= 0) {
                top = 255;
                break;
            }
    fputs("digraph dfa {\n\trankdir=LR;\n\tnode [shape=ellipse];\n", f);
    startmarkers(f, sp, lim, a);
    for (int s = 0; s < a.count; s++)
        statenode(f, sp, nf, a, s);
    for (int s = 0; s < a.count; s++)
        stateedges(f, a, m, s, top);
    fputs("}\n", f);
}
