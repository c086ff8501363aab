// The NFA half of the -T listing ("l.out") and the printers that the DFA
// listing and the debug traces share with it: characters, classes and the
// node set of a DFA state.
#include <vector>

#include "listing/listing.h"
#include "reader/reader.h"

void charprint(FILE *f, int c) {
    switch (c) {
    case 8:
        fputs("\\b", f);
        return;
    case 9:
        fputs("\\t", f);
        return;
    case 10:
        fputs("\\n", f);
        return;
    case 13:
        fputs("\\r", f);
        return;
    }
    if (c >= 32 && c <= 126)
        fputc(c, f);
    else
        fprintf(f, "\\%o", unsigned(c));
}

// Prints the run of members that starts at the first member from c on and
// returns the code after it (top + 1 when no member is left). Runs of six or
// more members print as first-last.
static int printrun(FILE *f, const spec &s, int cls, int c, int top) {
    while (c <= top && !s.inclass(cls, c))
        c++;
    if (c > top) return top + 1;
    int last = c;
    while (last < top && s.inclass(cls, last + 1))
        last++;
    if (last - c > 4) {
        charprint(f, c);
        fputc('-', f);
        charprint(f, last);
    } else {
        for (int k = c; k <= last; k++)
            charprint(f, k);
    }
    return last + 1;
}

void classprint(FILE *f, const spec &s, int cls, int maxchar) {
    int c = 0;
    while (c <= maxchar)
        c = printrun(f, s, cls, c, maxchar);
}

void setprint(FILE *f, const DfaState *s) {
    fputc('{', f);
    for (int i = 0; i < s->nfacount; i++)
        fprintf(f, " %d", s->nfaset[i]);
    fputc('}', f);
}

// One node's entry: its number, the "/" of a trailing-context start and the
// move or edges it has.
static void nodeline(FILE *f, const spec &s, const TableLimits &lim, const NfaNode &n, int pos) {
    fprintf(f, "state %d\n", pos);
    if (n.flags & NF_SLASH) fputc('/', f);
    switch (n.type) {
    case NODE_EPSILON:
        fprintf(f, "\tepsilon %d", n.out[0]);
        if (n.out[1]) fprintf(f, " and %d", n.out[1]);
        fputc('\n', f);
        break;
    case NODE_FINAL:
        fputs("\tfinal state\n", f);
        break;
    case NODE_CCL:
        fputs("\t[", f);
        classprint(f, s, n.ccl, lim.maxchar);
        fprintf(f, "]  %d\n", n.out[0]);
        break;
    default:
        fputc('\t', f);
        charprint(f, n.type);
        fprintf(f, "  %d\n", n.out[0]);
        break;
    }
    fputc('\n', f);
}

// Depth first, out[0] before out[1], each node once. A string is a chain as
// long as itself, so the walk keeps its own stack.
void nodeprint(FILE *f, const spec &s, const TableLimits &lim, const nfa &nf, int node,
               std::vector<bool> &seen) {
    std::vector<uint16_t> stack{uint16_t(node)};
    while (!stack.empty()) {
        uint16_t pos = stack.back();
        stack.pop_back();
        if (seen.size() <= pos) seen.resize(size_t(pos) + 1, false);
        if (seen[pos]) continue;
        seen[pos] = true;
        const NfaNode &n = nf.nodes[pos];
        nodeline(f, s, lim, n, pos);
        if (n.out[1]) stack.push_back(n.out[1]);
        if (n.out[0]) stack.push_back(n.out[0]);
    }
}

void nfalisting(FILE *f, const spec &s, const TableLimits &lim, const nfa &n,
                std::vector<bool> &seen) {
    fputs("\nNFA for complete syntax\n\n", f);
    for (size_t r = 0; r < s.rules.size(); r++) {
        const RuleEntry &rule = s.rules[r];
        fprintf(f, "Line %d: rule %d", rule.line, int(r));
        fputs(", start set", f);
        for (int i = 0; i < 2 * lim.nstart; i++)
            if (rule.startset[i]) fprintf(f, " %d", i);
        if (rule.lookahead >= 0) fprintf(f, ", look-ahead %d", rule.lookahead);
        fputs("\n\n", f);
        nodeprint(f, s, lim, n, rule.nfa, seen);
    }
    fputc('\n', f);
}

void writelisting(FILE *f, const spec &s, const TableLimits &lim, const nfa &n, const dfa &a,
                  const movespace &m, const accept &t) {
    std::vector<bool> seen;
    nfalisting(f, s, lim, n, seen);
    dfalisting(f, s, lim, n, a, m, t);
}
