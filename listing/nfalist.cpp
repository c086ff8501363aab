// The NFA half of the -T listing ("l.out") and the printers that the DFA
// listing and the debug traces share with it: characters, classes and the
// node set of a DFA state. nfaprint is called by the scanner assembly.
#include <vector>

#include "driver/driver.h"
#include "listing/listing.h"
#include "reader/reader.h"

FILE *lexout;

void charprintto(FILE *f, int c) {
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

void charprint(int c) { charprintto(lexout, c); }

// Prints the run of members that starts at the first member from c on and
// returns the code after it (maxchar + 1 when no member is left). Runs of
// six or more members print as first-last.
static int printrun(int cls, int c) {
    int top = limits.maxchar;
    while (c <= top && !inclass(cls, c))
        c++;
    if (c > top) return top + 1;
    int last = c;
    while (last < top && inclass(cls, last + 1))
        last++;
    if (last - c > 4) {
        charprint(c);
        fputc('-', lexout);
        charprint(last);
    } else {
        for (int k = c; k <= last; k++)
            charprint(k);
    }
    return last + 1;
}

void classprint(int cls) {
    int c = 0;
    while (c <= limits.maxchar)
        c = printrun(cls, c);
}

void setprint(FILE *f, const DfaState *s) {
    fputc('{', f);
    for (int i = 0; i < s->nfacount; i++)
        fprintf(f, " %d", s->nfaset[i]);
    fputc('}', f);
}

// One node's entry: its number, the "/" of a trailing-context start and the
// move or edges it has.
static void nodeline(int pos) {
    const NfaNode &n = nfaspace[pos];
    fprintf(lexout, "state %d\n", pos);
    if (n.flags & NF_SLASH) fputc('/', lexout);
    switch (n.type) {
    case NODE_EPSILON:
        fprintf(lexout, "\tepsilon %d", n.out[0]);
        if (n.out[1]) fprintf(lexout, " and %d", n.out[1]);
        fputc('\n', lexout);
        break;
    case NODE_FINAL:
        fputs("\tfinal state\n", lexout);
        break;
    case NODE_CCL:
        fputs("\t[", lexout);
        classprint(n.ccl);
        fprintf(lexout, "]  %d\n", n.out[0]);
        break;
    default:
        fputc('\t', lexout);
        charprint(n.type);
        fprintf(lexout, "  %d\n", n.out[0]);
        break;
    }
    fputc('\n', lexout);
}

// Depth first, out[0] before out[1], each node once (NF_MARK stays set). A
// string is a chain as long as itself, so the walk keeps its own stack.
void nodeprint(int node) {
    std::vector<uint16_t> stack{uint16_t(node)};
    while (!stack.empty()) {
        uint16_t pos = stack.back();
        stack.pop_back();
        NfaNode &n = nfaspace[pos];
        if (n.flags & NF_MARK) continue;
        n.flags |= NF_MARK;
        nodeline(pos);
        if (n.out[1]) stack.push_back(n.out[1]);
        if (n.out[0]) stack.push_back(n.out[0]);
    }
}

void nfaprint() {
    fputs("\nNFA for complete syntax\n\n", lexout);
    for (size_t r = 0; r < ruletab.size(); r++) {
        const RuleEntry &rule = ruletab[r];
        fprintf(lexout, "Line %d: rule %d", rule.line, int(r));
        fputs(", start set", lexout);
        for (int i = 0; i < 2 * limits.nstart; i++)
            if (rule.startset[i]) fprintf(lexout, " %d", i);
        if (rule.lookahead >= 0) fprintf(lexout, ", look-ahead %d", rule.lookahead);
        fputs("\n\n", lexout);
        nodeprint(rule.nfa);
    }
    fputc('\n', lexout);
}
