// The scanner written as code (-j, %option direct): whether a specification
// can be written so, and the code of the automaton, a block for each state
// with its transitions as jumps, which the assembly writes at the state-code
// marker of the direct prototype (etc/direct.c, etc/direct.cpp).
#include <algorithm>
#include <bitset>
#include <cerrno>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "generator/generator.h"
#include "generator/writer.h"
#include "listing/listing.h"
#include "reader/reader.h"

namespace {

constexpr char MARKER[] = "@state code follows@";

std::string readall(const char *path) {
    FILE *f = fopen(path, "r");
    if (!f) return std::string();
    std::string s = readfile(f);
    fclose(f);
    return s;
}

// Why the specification keeps the tables, or nullptr when it can be written
// as code; moreused tells whether its code calls yymore.
const char *refusal(const backend &b, const RunOptions &o, const spec &s, bool &moreused) {
    if (const char *why = b.nodirect()) return why;
    if (s.lacount > 0) return "trailing context needs the tables";
    if (s.transgiven) return "a %T table needs the tables";
    if (s.mentions("REJECT", false)) return "REJECT needs the tables";
    if (s.mentions("YY_MAP", false)) return "YY_MAP needs the tables";
    moreused = codenames(s, o, "more");
    return nullptr;
}

void warn(const RunOptions &o, const char *why) {
    if (!o.nowarn) fprintf(stderr, "(Warning) %s: the scanner is table-driven\n", why);
}

// The target of state s on internal code c, -1 for none: the lookup of the
// table-driven scanner, on the same packed rows.
int target(const dfa &a, const movespace &m, int s, int c) {
    for (;;) {
        const DfaState &d = a.states[s];
        int32_t i = d.base + c;
        if (d.base >= 0 && i <= m.nxtmax && m.at(uint32_t(i)).owner == s)
            return m.at(uint32_t(i)).target < 0 ? -1 : int(m.at(uint32_t(i)).target);
        if (d.deflt < 0) return -1;
        s = int(d.deflt);
    }
}

// The rule that state s takes, the first of its set, or -1.
int ruleof(const nfa &nf, const dfa &a, int s) {
    const DfaState &d = a.states[s];
    for (int j = 0; j < d.nfacount; j++) {
        const NfaNode &n = nf.nodes[d.nfaset[j]];
        if (n.type == NODE_FINAL && n.rule >= 0) return n.rule;
    }
    return -1;
}

using ByteSet = std::bitset<256>;

struct StateCode {
    int rule = -1;        // the rule the state takes, -1 for none
    bool start = false;   // a token begins in it
    bool entered = false; // a transition goes to it
    bool moves = false;   // it has a transition
    int next[256];        // target by input byte, -1 for none
    ByteSet run;          // bytes it stays in on, read by a loop (not NUL or newline)
    bool backs = false;   // a walk from it may end without a rule of its own (yy_back)
    bool note = false;    // it notes its rule: a walk on from it may back up to it
};

// A test of the byte at the cursor: a compare for one or two ranges of
// bytes (for one, with bit), else a bit of a 256-byte table.
struct Test {
    std::vector<std::pair<int, int>> ranges;
    int table = -1, bit = 0;
};

// The bytes of a set as ranges.
std::vector<std::pair<int, int>> rangesof(const ByteSet &b) {
    std::vector<std::pair<int, int>> r;
    for (int c = 0; c < 256; c++) {
        if (!b[size_t(c)]) continue;
        int e = c;
        while (e + 1 < 256 && b[size_t(e + 1)])
            e++;
        r.push_back({c, e});
        c = e;
    }
    return r;
}

std::string charname(int c) {
    char buf[16];
    if (c >= 32 && c < 127 && c != '\'' && c != '\\')
        snprintf(buf, sizeof buf, "'%c'", c);
    else if (c == '\n')
        return "'\\n'";
    else if (c == '\t')
        return "'\\t'";
    else
        snprintf(buf, sizeof buf, "%d", c);
    return buf;
}

class codewriter {
  public:
    codewriter(const writer &w, std::vector<int> quiet, std::vector<std::string> guards,
               const directplan &p)
        : s(w.s), nf(w.n), a(w.a), m(w.m), out(w.scan), yy(w.prefix), nstart(w.l.nstart),
          quiet(std::move(quiet)), guards(std::move(guards)), lengcheck(p.lengcheck),
          afterrun(p.afterrun) {}
    void prepare();      // the states' code plans and the bit tables
    bool anyquiet() const;
    void tables() const; // the bit tables, in front of piece 1
    void write() const;  // the dispatch and the blocks

  private:
    std::vector<StateCode> st;
    std::vector<ByteSet> sets; // the sets tested by a bit; set k is bit k % 8 of table k / 8
    const spec &s;
    const nfa &nf;
    const dfa &a;
    const movespace &m;
    FILE *out;             // the scanner text
    const char *yy;        // the prefix
    int nstart;            // start conditions
    std::vector<int> same; // the state whose block stands for each state
    // By rule, when its action cannot see the text: the rule whose action
    // it is (the next with one of its own, for "|"); else -1.
    std::vector<int> quiet;
    // By rule, where its quiet action is not quiet after all: when one of
    // its names is a macro ("" for an action without names).
    std::vector<std::string> guards;
    bool lengcheck; // the prototype checks a quiet token's length apart
    bool afterrun;  // ... and has YY_AFTERRUN

    bool written(int s) const { return same[size_t(s)] == s; }
    // The block of start state j (2k and 2k + 1 for condition k).
    int startof(int j) const { return same[size_t(a.starts[size_t(j)])]; }

    // A state that takes a rule notes it when it is entered, after the
    // bytes it stays in on, unless nothing can follow it.  A start state
    // has a second entry for the start of a token, past the note.
    bool notes(int s) const { return st[size_t(s)].note; }
    bool twoentries(int s) const {
        return notes(s) && st[size_t(s)].start && st[size_t(s)].entered;
    }
    void jump(int t) const { fprintf(out, "goto %s_%s%d;\n", yy, twoentries(t) ? "S" : "B", t); }
    Test testof(const ByteSet &b, bool bit = false);
    std::string cond(const Test &t) const;
    void dead(int s, const char *indent) const;
    void accept(int r, const char *indent) const;
    void quietblocks() const;
    int quick(int s) const;
    // By state, quick(s) for the written ones (-1 for the others).
    std::vector<int> quicks;
    void quickexit(int s) const;
    void transition(bool newline, int t, const char *indent) const;
    void endcheck(int s, const char *indent) const;
    void block(int s) const;
    void body(int s, bool gnu) const;
    void dispatch() const;
    int deadrule(int s) const;
    void endblocks() const;
    void writestarts(int pairs) const;

    // What the block of each state tests, in order, when it is a chain of
    // tests; an empty plan is a switch.
    struct Plan {
        std::vector<std::pair<Test, int>> tests; // test, target
        Test run;
        bool chain = false;
        int rest = -2; // the target of the other bytes (-1: none), after the NUL check
        // The state whose block the other bytes go to unread, as it does
        // with them what this one does (-1: none); the newline has a test
        // of its own unless it does the same with it too.
        int defer = -1;
        bool newline = false;
    };
    std::vector<bool> anchor; // a state that others defer to, which defers to none
    bool agrees(int s, int t, int b) const;
    std::vector<Plan> plans;
    Plan plan(int s);
    void cases(const std::vector<int> &bytes, const char *indent) const;
    void switchbody(int s) const;
    bool tabled(int s) const;
    // A start state whose first byte the way into the blocks reads (GNU C,
    // more than one start condition): its table is there, beside those of
    // the other start states.
    bool rowed(int s) const { return nstart > 1 && st[size_t(s)].start; }
    // ... and is entered by no transition: under YY_GOTO the table is all
    // there is of it, and the other compilers get its switch.
    bool rowonly(int s) const { return rowed(s) && !st[size_t(s)].entered; }
    std::string rowlabel(int s, int b) const;
    void row(int s, const char *indent) const;
    void rowblocks(int s) const;
    void gotobody(int s) const;
};

Test codewriter::testof(const ByteSet &b, bool bit) {
    Test t;
    t.ranges = rangesof(b);
    if (t.ranges.size() <= (bit ? 1 : 2)) return t;
    t.ranges.clear();
    size_t k = 0;
    while (k < sets.size() && sets[k] != b)
        k++;
    if (k == sets.size()) sets.push_back(b);
    t.table = int(k / 8);
    t.bit = 1 << (k % 8);
    return t;
}

std::string codewriter::cond(const Test &t) const {
    std::string p = std::string("*") + yy + "_p", r;
    if (t.table >= 0)
        return std::string(yy) + "_bits[" + std::to_string(t.table) + "][" + p + "] & " +
               std::to_string(t.bit);
    for (const auto &g : t.ranges) {
        if (!r.empty()) r += " || ";
        if (g.first == g.second)
            r += p + " == " + charname(g.first);
        else if (t.ranges.size() == 1 && g.first > 0 && g.second < 255)
            r += p + " >= " + charname(g.first) + " && " + p + " <= " + charname(g.second);
        else if (g.first == 0)
            r += p + " <= " + charname(g.second);
        else if (g.second == 255)
            r += p + " >= " + charname(g.first);
        else
            r += "(" + p + " >= " + charname(g.first) + " && " + p + " <= " + charname(g.second) +
                 ")";
    }
    return r;
}

// Whether state t does with byte b what state s does: the same target, or
// no transition and the same rule; the NUL also the same at the end mark.
bool codewriter::agrees(int s, int t, int b) const {
    const StateCode &x = st[size_t(s)], &y = st[size_t(t)];
    if (x.next[b] != y.next[b]) return false;
    return (x.next[b] >= 0 && b != 0) || deadrule(s) == deadrule(t);
}

// A chain of tests when the state has few targets besides the one of most
// bytes; the bytes of a run are read by its loop, so they may go to any
// target, which keeps the ranges few.
codewriter::Plan codewriter::plan(int s) {
    const StateCode &c = st[size_t(s)];
    // The bytes by target + 1 (0: no transition), in the order of the
    // targets.
    std::map<int, ByteSet> by;
    for (int b = 1; b < 256; b++)
        if (b != '\n' && !c.run[size_t(b)]) by[c.next[b] + 1].set(size_t(b));
    int most = 0;
    for (const auto &t : by)
        if (t.first > 0 && t.second.count() > (by.count(most) ? by[most].count() : 0))
            most = t.first;
    // The tests of a chain: the set of each (the bytes of its target, and
    // those of the run where that makes fewer ranges) and its target.
    std::vector<std::pair<ByteSet, int>> chain;
    for (const auto &t : by)
        if (t.first != most) {
            ByteSet b = t.second | c.run, tight = t.second;
            chain.push_back({rangesof(b).size() < rangesof(tight).size() ? b : tight, t.first - 1});
        }
    // What a chain costs on the way through it: a compare for each test,
    // two for a bit, and the newline's and the NUL's tests.
    auto cost = [](const std::vector<std::pair<ByteSet, int>> &tests) {
        size_t n = 0;
        for (const auto &t : tests)
            n += rangesof(t.first).size() <= 2 ? 1 : 2;
        return n;
    };
    size_t plain = chain.size() > 4 ? 8 : cost(chain) + (c.next['\n'] != most - 1) + 1;
    // A state that does on most bytes what one of its targets does, and
    // has no way out of its own, tests the bytes of its other targets and
    // leaves the rest to the target's block, unread: the target must not
    // note a rule (it would be noted a byte too early) nor leave bytes to
    // another block.
    int defer = -1;
    std::vector<std::pair<ByteSet, int>> deferred;
    bool newline = false;
    std::vector<int> targets;
    for (int b = 0; b < 256 && !anchor[size_t(s)] && !c.run.any(); b++)
        if (c.next[b] >= 0 && std::find(targets.begin(), targets.end(), c.next[b]) == targets.end())
            targets.push_back(c.next[b]);
    for (int t : targets) {
        if (t == s || st[size_t(t)].start || notes(t) || (t < s && plans[size_t(t)].defer >= 0) ||
            !agrees(s, t, 0))
            continue;
        std::map<int, ByteSet> others;
        for (int d = 1; d < 256; d++)
            if (d != '\n' && !agrees(s, t, d)) others[c.next[d] + 1].set(size_t(d));
        bool nl = !agrees(s, t, '\n');
        if (others.count(0) || others.size() > 4 || (nl && c.next['\n'] < 0)) continue;
        std::vector<std::pair<ByteSet, int>> tests;
        for (const auto &g : others)
            tests.push_back({g.second, g.first - 1});
        // The jump to the target's block counts as a compare.
        if (cost(tests) + nl + 1 < (defer >= 0 ? cost(deferred) + newline + 1 : plain)) {
            defer = t;
            deferred = tests;
            newline = nl;
        }
    }
    Plan pl;
    if (c.run.any()) pl.run = testof(c.run);
    if (defer >= 0) {
        anchor[size_t(defer)] = true;
        pl.chain = true;
        pl.defer = defer;
        pl.newline = newline;
        for (const auto &t : deferred)
            pl.tests.push_back({testof(t.first), t.second});
        return pl;
    }
    if (chain.size() > 4) return pl;
    pl.chain = true;
    for (const auto &t : chain)
        pl.tests.push_back({testof(t.first), t.second});
    pl.rest = most - 1;
    return pl;
}

// What happens when state s has no transition: its rule, unless the state
// is where tokens begin (there it may be empty: the note decides).
void codewriter::dead(int s, const char *indent) const {
    const StateCode &c = st[size_t(s)];
    if (c.rule >= 0 && !c.start)
        accept(c.rule, indent);
    else
        fprintf(out, "%sgoto %s_back;\n", indent, yy);
}

void codewriter::transition(bool newline, int t, const char *indent) const {
    if (newline) fprintf(out, "%s++%slineno;\n", indent, yy);
    fprintf(out, "%s++%s_p;\n%s", indent, yy, indent);
    jump(t);
}

// The rule that state s takes when it has no transition, -1 for none (the
// longest match found on the way decides).
int codewriter::deadrule(int s) const {
    const StateCode &c = st[size_t(s)];
    return c.rule >= 0 && !c.start ? c.rule : -1;
}

// At the end mark: more input, or no transition, in a block shared by the
// states with the same rule (E, or Eb for none).
void codewriter::endcheck(int s, const char *indent) const {
    int r = deadrule(s);
    fprintf(out, "%sif (%s_p == %s_ep)\n%s    goto %s_E%s;\n", indent, yy, yy, indent, yy,
            r >= 0 ? std::to_string(r).c_str() : "b");
}

// The states that take rule r come to E<r>, which notes the rule for the
// one refill block of them all (Er): a refill in each, a call and the way
// back to the walk, made the scanner's function twice as long to compile.
// With no more input the rule is taken as yy_back takes the longest match.
void codewriter::endblocks() const {
    std::vector<bool> used(s.rules.size() + 1);
    for (int s = 0; s < a.count; s++)
        if (written(s)) used[size_t(deadrule(s) + 1)] = true;
    if (used[0]) fprintf(out, "    %s_Eb:\n        YY_REFILL()\n        goto %s_back;\n", yy, yy);
    if (std::find(used.begin() + 1, used.end(), true) == used.end()) return;
    for (size_t r = 1; r < used.size(); r++)
        if (used[r]) fprintf(out, "    %s_E%zu:\n        %s_rule = %zu;\n        goto %s_Er;\n",
                             yy, r - 1, yy, r - 1, yy);
    // A state that tests the byte after a quiet token against yy_lim
    // comes here with any byte up to yy_lim (see quietblocks): only the
    // end mark refills.
    if (std::any_of(quicks.begin(), quicks.end(), [](int r) { return r >= 0; }))
        fprintf(out, "    %s_Er:\n        if (%s_p == %s_ep) {\n            YY_REFILL()\n        }\n", yy,
                yy, yy);
    else
        fprintf(out, "    %s_Er:\n        YY_REFILL()\n", yy);
    fprintf(out, "        goto %s_%s;\n", yy, anyquiet() ? "found" : "accept");
}

void codewriter::cases(const std::vector<int> &bytes, const char *indent) const {
    for (size_t i = 0; i < bytes.size(); i++) {
        fputs(i % 8 == 0 ? indent : " ", out);
        fprintf(out, "case %s:", charname(bytes[i]).c_str());
        if (i % 8 == 7 || i + 1 == bytes.size()) fputc('\n', out);
    }
}

// A switch on the byte; the target of most bytes (or no transition) is
// the default.
void codewriter::switchbody(int s) const {
    const StateCode &c = st[size_t(s)];
    std::map<int, std::vector<int>> by; // as in plan
    for (int b = 1; b < 256; b++)
        if (b != '\n' && !c.run[size_t(b)]) by[c.next[b] + 1].push_back(b);
    int most = 0;
    for (const auto &t : by)
        if (t.first > 0 && t.second.size() > (by.count(most) ? by[most].size() : 0)) most = t.first;
    fprintf(out, "        switch (*%s_p) {\n        case 0:\n", yy);
    endcheck(s, "            ");
    if (c.next[0] >= 0)
        transition(false, c.next[0], "            ");
    else
        dead(s, "            ");
    if (c.next['\n'] >= 0) {
        fputs("        case '\\n':\n", out);
        transition(true, c.next['\n'], "            ");
    } else if (most != 0) {
        fputs("        case '\\n':\n", out);
        dead(s, "            ");
    }
    for (const auto &t : by) {
        if (t.first == most) continue;
        cases(t.second, "        ");
        if (t.first == 0)
            dead(s, "            ");
        else
            transition(false, t.first - 1, "            ");
    }
    fputs("        default:\n", out);
    if (most == 0)
        dead(s, "            ");
    else
        transition(false, int(most) - 1, "            ");
    fputs("        }\n", out);
}

// A state whose switch would have many arms jumps through a table of
// label addresses where the compiler has them (GNU C): one indirect jump by
// the byte, which also moves past it, against a tree of compares.  Many
// states with few targets of their own leave the other bytes to a target
// (see plan); most of those left with a switch have many.
bool codewriter::tabled(int s) const {
    const StateCode &c = st[size_t(s)];
    std::vector<bool> seen(size_t(a.count) + 1);
    int targets = 0;
    for (int b = 0; b < 256; b++)
        if (!c.run[size_t(b)] && !seen[size_t(c.next[b] + 1)]) {
            seen[size_t(c.next[b] + 1)] = true;
            targets++;
        }
    return targets > (c.start ? 4 : 7);
}

// The label of the target of state s on byte b in its table, or of a
// block beside it: the NUL (the end of the data, or a byte), the newline
// (counted) and no transition (the byte is not read after all).
std::string codewriter::rowlabel(int s, int b) const {
    const StateCode &c = st[size_t(s)];
    if (b == 0) return std::string(yy) + "_Z" + std::to_string(s);
    if (b == '\n') return std::string(yy) + "_N" + std::to_string(s);
    if (c.next[b] < 0) return std::string(yy) + "_D" + std::to_string(s);
    return std::string(yy) + (twoentries(c.next[b]) ? "_S" : "_B") + std::to_string(c.next[b]);
}

// The entries of the table of state s.
void codewriter::row(int s, const char *indent) const {
    for (int b = 0; b < 256; b++)
        fprintf(out, "%s&&%s%s", b % 8 == 0 ? indent : " ", rowlabel(s, b).c_str(),
                b == 255     ? "\n"
                : b % 8 == 7 ? ",\n"
                             : ",");
}

// The blocks that the table of state s needs beside the targets' own; the
// jump through the table has moved past the byte.
void codewriter::rowblocks(int s) const {
    const StateCode &c = st[size_t(s)];
    fprintf(out, "    %s_Z%d:\n        if (%s_p == %s_ep + 1) {\n            --%s_p;\n", yy, s, yy,
            yy, yy);
    int r = deadrule(s);
    fprintf(out, "            goto %s_E%s;\n        }\n", yy,
            r >= 0 ? std::to_string(r).c_str() : "b");
    if (c.next[0] >= 0) {
        fputs("        ", out);
        jump(c.next[0]);
    } else {
        fprintf(out, "        --%s_p;\n", yy);
        dead(s, "        ");
    }
    fprintf(out, "    %s_N%d:\n", yy, s);
    if (c.next['\n'] >= 0) {
        fprintf(out, "        ++%slineno;\n        ", yy);
        jump(c.next['\n']);
    } else {
        fprintf(out, "        --%s_p;\n", yy);
        dead(s, "        ");
    }
    bool deadbytes = false;
    for (int b = 1; b < 256; b++)
        deadbytes = deadbytes || (b != '\n' && c.next[b] < 0);
    if (deadbytes) {
        fprintf(out, "    %s_D%d:\n        --%s_p;\n", yy, s, yy);
        dead(s, "        ");
    }
}

// The table of state s, for each byte the label of its target, and the
// blocks beside it (a start state's are with its block, see there).
void codewriter::gotobody(int s) const {
    fprintf(out, "        __extension__ ({\n            static const void *const %s_go[256] = {\n",
            yy);
    row(s, "                ");
    fprintf(out, "            };\n            goto *%s_go[*%s_p++];\n        });\n", yy, yy);
    if (!rowed(s)) rowblocks(s);
}

void codewriter::block(int s) const {
    const StateCode &c = st[size_t(s)];
    fprintf(out, "\n    /* state %d ", s);
    setprint(out, &a.states[s]);
    if (c.rule >= 0) fprintf(out, ", rule %d", c.rule);
    fputs(" */\n", out);
    // The blocks beside the table of a start state, which is in the way
    // into the blocks.
    bool only = rowonly(s);
    if (rowed(s)) {
        fputs("#ifdef YY_GOTO\n", out);
        rowblocks(s);
        fputs(only ? "#else\n" : "#endif\n", out);
    }
    body(s, !only);
    if (only) fputs("#endif\n", out);
}

// The code of state s; without gnu, switches only (no table of labels).
void codewriter::body(int s, bool gnu) const {
    const StateCode &c = st[size_t(s)];
    const Plan &pl = plans[size_t(s)];
    if (twoentries(s)) {
        fprintf(out, "%s_S%d:\n", yy, s);
        fprintf(out, "        %s_lr = %d;\n        %s_lp = %s_p;\n", yy, c.rule, yy, yy);
    }
    // Transitions enter such a start state by its note, and the way into
    // the blocks under YY_GOTO by its table.
    bool nob = twoentries(s) && rowed(s);
    fprintf(out, "%s%s_B%d:\n%s", nob ? "#ifndef YY_GOTO\n" : "", yy, s, nob ? "#endif\n" : "");
    if (!c.moves) {
        int r = deadrule(s);
        if (quicks[size_t(s)] >= 0) {
            quickexit(s);
            return;
        }
        fprintf(out, "        if (*%s_p == 0 && %s_p == %s_ep)\n            goto %s_E%s;\n", yy, yy,
                yy, yy, r >= 0 ? std::to_string(r).c_str() : "b");
        dead(s, "        ");
        return;
    }
    // The run: a byte a turn, which leaves the compiler a loop of a load,
    // a test and the step.
    if (c.run.any()) {
        fprintf(out, "        while (%s)\n            ++%s_p;\n", cond(pl.run).c_str(), yy);
        bool moves = false;
        for (int b = 0; b < 256; b++)
            moves = moves || (!c.run[size_t(b)] && c.next[b] >= 0);
        if (moves && afterrun) fprintf(out, "        YY_AFTERRUN();\n");
    }
    if (notes(s) && !c.start)
        fprintf(out, "        %s_lr = %d;\n        %s_lp = %s_p;\n", yy, c.rule, yy, yy);
    if (!pl.chain) {
        if (gnu && tabled(s)) {
            fputs("#ifdef YY_GOTO\n", out);
            gotobody(s);
            fputs("#else\n", out);
            switchbody(s);
            fputs("#endif\n", out);
        } else {
            switchbody(s);
        }
        return;
    }
    for (const auto &t : pl.tests) {
        fprintf(out, "        if (%s) {\n", cond(t.first).c_str());
        if (t.second >= 0)
            transition(false, t.second, "            ");
        else
            dead(s, "            ");
        fputs("        }\n", out);
    }
    if (pl.defer >= 0) {
        if (pl.newline) {
            fprintf(out, "        if (*%s_p == '\\n') {\n", yy);
            transition(true, c.next['\n'], "            ");
            fputs("        }\n", out);
        }
        fprintf(out, "        goto %s_B%d; /* the other bytes as there */\n", yy, pl.defer);
        return;
    }
    if (c.next['\n'] != pl.rest) {
        fprintf(out, "        if (*%s_p == '\\n') {\n", yy);
        if (c.next['\n'] >= 0)
            transition(true, c.next['\n'], "            ");
        else
            dead(s, "            ");
        fputs("        }\n", out);
    }
    if (quicks[size_t(s)] >= 0) {
        quickexit(s);
        return;
    }
    fprintf(out, "        if (*%s_p == 0) {\n", yy);
    endcheck(s, "            ");
    if (c.next[0] != pl.rest) {
        if (c.next[0] >= 0)
            transition(false, c.next[0], "            ");
        else
            dead(s, "            ");
    }
    fputs("        }\n", out);
    if (pl.rest >= 0) {
        if (c.next['\n'] == pl.rest)
            fprintf(out, "        if (*%s_p == '\\n')\n            ++%slineno;\n", yy, yy);
        transition(false, pl.rest, "        ");
    } else {
        dead(s, "        ");
    }
}

// The start state by start condition and, when a rule begins with ^, the
// character before the token.  Where the compiler has tables of label
// addresses, the table of each start state is here and one jump by the
// start state and the first byte goes to the block after it: the jump by
// the start condition alone, followed by the one by the byte, was two
// jumps a token hard to foretell.  Else a switch to the start state.
void codewriter::writestarts(int pairs) const {
    bool bol = false;
    for (int j = 0; j < pairs; j += 2)
        bol = bol || startof(j) != startof(j + 1);
    std::string key = std::string(yy) + "_start";
    if (bol) key += " + (" + std::string(yy) + "_p[-1] == '\\n')";
    fputs("#ifdef YY_GOTO\n        __extension__ ({\n", out);
    std::vector<bool> seen(size_t(a.count));
    for (int j = 0; j < pairs; j++) {
        int t = startof(j);
        if (seen[size_t(t)]) continue;
        seen[size_t(t)] = true;
        fprintf(out, "            static const void *const %s_go%d[256] = {\n", yy, t);
        row(t, "                ");
        fputs("            };\n", out);
    }
    fprintf(out, "            static const void *const *const %s_go[%d] = {\n", yy, pairs);
    for (int j = 0; j < pairs; j++)
        fprintf(out, "%s%s_go%d%s", j % 8 == 0 ? "                " : " ", yy, startof(j),
                j == pairs - 1 ? "\n"
                : j % 8 == 7   ? ",\n"
                               : ",");
    fprintf(out, "            };\n            goto *%s_go[%s][*%s_p++];\n        });\n#else\n", yy,
            key.c_str(), yy);
    fprintf(out, "        switch (%s) {\n", key.c_str());
    std::vector<bool> done(static_cast<size_t>(pairs));
    for (int j = 0; j < pairs; j++) {
        if (done[size_t(j)]) continue;
        fputs(j == 0 ? "        default:\n" : "", out);
        for (int k = j; k < pairs; k++)
            if (!done[size_t(k)] && startof(k) == startof(j)) {
                fprintf(out, "        case %d:\n", k);
                done[size_t(k)] = true;
            }
        fprintf(out, "            goto %s_B%d;\n", yy, int(startof(j)));
    }
    fputs("        }\n#endif\n", out);
}

// The way into the blocks: by start condition at the start of a token.
void codewriter::dispatch() const {
    int pairs = 2 * nstart;
    fprintf(out, "    %s_begin:\n", yy);
    // One start condition: the character before the token is all there
    // is to look at (BEGIN can only choose INITIAL).
    if (pairs == 2) {
        fprintf(out, "        (void)%s_start;\n", yy);
        if (startof(1) != startof(0))
            fprintf(out, "        if (%s_p[-1] == '\\n')\n            goto %s_B%d;\n", yy, yy,
                    int(startof(1)));
        fprintf(out, "        goto %s_B%d;\n", yy, int(startof(0)));
    } else {
        writestarts(pairs);
    }
}

// The states that no input tells apart: two states are the same when they
// take the same rule and every byte leads them to the same states again.
// Without REJECT and trailing context that is all a walk looks at, so
// the code needs a block for one state of each such class.  same[s] is
// the lowest state of the class of s.  The classes are refined from the
// rules until no byte splits one (Moore), on the byte classes of the
// automaton: the bytes that every state treats alike count once.
std::vector<int> sameas(const std::vector<StateCode> &st) {
    size_t n = st.size();
    // A byte of each class of bytes: the columns of the targets, grouped
    // by a hash and then compared.
    std::vector<int> cols;
    {
        std::vector<uint64_t> hash(256, 1469598103934665603ull);
        for (size_t s = 0; s < n; s++)
            for (int b = 0; b < 256; b++)
                hash[size_t(b)] =
                    (hash[size_t(b)] ^ uint64_t(st[s].next[b] + 1)) * 1099511628211ull;
        auto same = [&](int x, int y) {
            for (size_t s = 0; s < n; s++)
                if (st[s].next[x] != st[s].next[y]) return false;
            return true;
        };
        for (int b = 0; b < 256; b++) {
            bool seen = false;
            for (int c : cols)
                if (hash[size_t(c)] == hash[size_t(b)] && same(c, b)) seen = true;
            if (!seen) cols.push_back(b);
        }
    }
    // Each round gives every state a row: its class, then the class of its
    // target on each class of bytes (-1 for none); the states with the same
    // row make a class of the next round.
    size_t w = cols.size() + 1;
    std::vector<int> cls(n), order(n), row(n * w);
    for (size_t s = 0; s < n; s++) {
        cls[s] = st[s].rule;
        order[s] = int(s);
    }
    auto at = [&](int s) { return row.begin() + std::ptrdiff_t(size_t(s) * w); };
    auto less = [&](int x, int y) {
        auto rx = at(x), ry = at(y);
        for (size_t i = 0; i < w; i++)
            if (rx[std::ptrdiff_t(i)] != ry[std::ptrdiff_t(i)])
                return rx[std::ptrdiff_t(i)] < ry[std::ptrdiff_t(i)];
        return x < y;
    };
    auto equal = [&](int x, int y) { return std::equal(at(x), at(x) + std::ptrdiff_t(w), at(y)); };
    for (size_t classes = 0;;) {
        for (size_t s = 0; s < n; s++) {
            auto r = at(int(s));
            r[0] = cls[s];
            for (size_t i = 0; i + 1 < w; i++) {
                int t = st[s].next[cols[i]];
                r[std::ptrdiff_t(i + 1)] = t < 0 ? -1 : cls[size_t(t)];
            }
        }
        std::sort(order.begin(), order.end(), less);
        size_t count = 0;
        for (size_t i = 0; i < n; i++) {
            if (i == 0 || !equal(order[i - 1], order[i])) count++;
            cls[size_t(order[i])] = int(count - 1);
        }
        if (count == classes) break;
        classes = count;
    }
    std::vector<int> low(n, -1), same(n);
    for (size_t s = 0; s < n; s++) {
        if (low[size_t(cls[s])] < 0) low[size_t(cls[s])] = int(s);
        same[s] = low[size_t(cls[s])];
    }
    return same;
}

void codewriter::prepare() {
    st.assign(size_t(a.count), StateCode());
    for (int s = 0; s < a.count; s++) {
        StateCode &c = st[size_t(s)];
        c.rule = ruleof(nf, a, s);
        for (int b = 0; b < 256; b++)
            c.next[b] = target(a, m, s, b);
    }
    same = sameas(st);
    for (int j = 0; j < 2 * nstart; j++)
        st[size_t(startof(j))].start = true;
    for (int s = 0; s < a.count; s++) {
        if (!written(s)) continue;
        StateCode &c = st[size_t(s)];
        for (int b = 0; b < 256; b++) {
            if (c.next[b] < 0) continue;
            c.next[b] = same[size_t(c.next[b])];
            c.moves = true;
            st[size_t(c.next[b])].entered = true;
            // A start state reads its bytes one at a time: its note must
            // not be taken for the empty token.
            if (c.next[b] == s && b != 0 && b != '\n' && !c.start) c.run.set(size_t(b));
        }
    }
    // The states from which a walk may back up: those that take no rule
    // at once, and those with a transition to one of them.
    for (int s = 0; s < a.count; s++)
        st[size_t(s)].backs = written(s) && (st[size_t(s)].rule < 0 || st[size_t(s)].start);
    for (bool more = true; more;) {
        more = false;
        for (int s = 0; s < a.count; s++) {
            StateCode &c = st[size_t(s)];
            for (int b = 0; b < 256 && written(s) && !c.backs; b++)
                if (c.next[b] >= 0 && st[size_t(c.next[b])].backs) {
                    c.backs = more = true;
                }
        }
    }
    for (int s = 0; s < a.count; s++) {
        StateCode &c = st[size_t(s)];
        for (int b = 0; b < 256 && written(s) && c.rule >= 0 && !c.note; b++)
            c.note = c.next[b] >= 0 && st[size_t(c.next[b])].backs;
    }
    plans.clear();
    anchor.assign(size_t(a.count), false);
    for (int s = 0; s < a.count; s++)
        plans.push_back(written(s) && !rowonly(s) ? plan(s) : Plan());
    // A run of two bytes (the blanks) is two compares and two branches a
    // byte; where the code has a bit table anyway, whose address the
    // scanner keeps in a register, it tests a bit of it instead.  A table
    // for such a run alone would cost that address at every token's head.
    for (int s = 0; s < a.count && !sets.empty(); s++) {
        Plan &pl = plans[size_t(s)];
        if (pl.run.table < 0 && st[size_t(s)].run.count() == 2 && pl.run.ranges.size() == 2)
            pl.run = testof(st[size_t(s)].run, true);
    }
    quicks.assign(size_t(a.count), -1);
    for (int s = 0; s < a.count; s++)
        if (written(s)) quicks[size_t(s)] = quick(s);
}

bool codewriter::anyquiet() const {
    return std::any_of(quiet.begin(), quiet.end(), [](int r) { return r >= 0; });
}

// The way to the action of rule r from a state that takes it: a quiet
// rule's goes through its own block.
void codewriter::accept(int r, const char *indent) const {
    if (quiet[size_t(r)] >= 0)
        fprintf(out, "%sgoto %s_Q%d;\n", indent, yy, r);
    else
        fprintf(out, "%s%s_rule = %d;\n%sgoto %s_accept;\n", indent, yy, r, indent, yy);
}

// The quiet rule that state s takes on the bytes without a transition,
// when the state tests the byte after the token against yy_lim on the way
// there (see quietblocks); else -1.  Such a state has no transition on
// the NUL, and after its tests of the others only that way out.
int codewriter::quick(int s) const {
    const StateCode &c = st[size_t(s)];
    int r = deadrule(s);
    if (!lengcheck || r < 0 || quiet[size_t(r)] < 0 || c.next[0] >= 0) return -1;
    if (!c.moves) return r;
    const Plan &pl = plans[size_t(s)];
    return pl.chain && pl.defer < 0 && pl.rest < 0 ? r : -1;
}

// The way out of such a state: the slow way only for the bytes up to
// yy_lim.
void codewriter::quickexit(int s) const {
    int r = quicks[size_t(s)];
    fprintf(out, "        if (*%s_p <= %s_lim)\n            goto %s_E%d;\n        goto %s_K%d;\n", yy,
            yy, yy, r, yy, r);
}

// The block of each quiet rule: to its action, with the text not made
// (YY_QUIETLY); and the way from yy_back, with the longest match found on
// the way, to the block of its rule when it is quiet.  A state that has
// read the byte after the token goes past the end check and the length
// check (K) unless the byte is at most yy_lim: 0, so that only a NUL
// goes through both (by yy_E<r>, yy_Er and yy_found), or 255 once the
// buffer can hold a token longer than YY_LENG_MAX, so that every byte
// does.
void codewriter::quietblocks() const {
    if (!anyquiet()) return;
    std::vector<bool> fast(quiet.size());
    for (int r : quicks)
        if (r >= 0) fast[size_t(r)] = true;
    bool unguarded = false;
    for (size_t r = 0; r < quiet.size(); r++) {
        if (quiet[r] < 0) continue;
        const std::string &g = guards[size_t(quiet[r])];
        unguarded = unguarded || g.empty();
        fprintf(out, "    %s_Q%zu:\n", yy, r);
        if (lengcheck) fputs("        YY_CHECKLENG()\n", out);
        if (fast[r]) fprintf(out, "    %s_K%zu:\n", yy, r);
        fprintf(out, "        %s_rule = %zu;\n", yy, r);
        if (!g.empty()) fprintf(out, "#if %s\n        goto %s_accept;\n#else\n", g.c_str(), yy);
        fprintf(out, "        YY_QUIETLY(%s_A%d)\n", yy, quiet[r]);
        if (!g.empty()) fputs("#endif\n", out);
    }
    fprintf(out, "    %s_found:\n        switch (%s_rule) {\n", yy, yy);
    for (size_t r = 0; r < quiet.size(); r++)
        if (quiet[r] >= 0) fprintf(out, "        case %zu:\n            goto %s_Q%zu;\n", r, yy, r);
    fprintf(out, "        }\n        goto %s_accept;\n", yy);
    // Where every quiet action may have a macro among its names, none may
    // go on to the next token by yy_resume, which is kept in use here.
    if (!unguarded) fprintf(out, "        goto %s_resume; /* (not reached) */\n", yy);
}

void codewriter::tables() const {
    if (sets.empty()) return;
    fprintf(out, "\n/* Bit k of entry c of row t: byte c is in set 8t + k of the state code. */\n");
    fprintf(out, "static const unsigned char %s_bits[%zu][256] = {\n", yy, (sets.size() + 7) / 8);
    for (size_t t = 0; t * 8 < sets.size(); t++) {
        fputs("    {\n", out);
        for (int c = 0; c < 256; c++) {
            int v = 0;
            for (size_t k = t * 8; k < sets.size() && k < t * 8 + 8; k++)
                if (sets[k][size_t(c)]) v |= 1 << (k % 8);
            fprintf(out, "%s%3d%s", c % 16 == 0 ? "        " : "", v,
                    c == 255       ? "\n"
                    : c % 16 == 15 ? ",\n"
                                   : ", ");
        }
        fputs((t + 1) * 8 < sets.size() ? "    },\n" : "    }\n", out);
    }
    fputs("};\n", out);
}

void codewriter::write() const {
    dispatch();
    endblocks();
    quietblocks();
    for (int s = 0; s < a.count; s++)
        if (written(s)) block(s);
}

// By rule, where the case label of its action ends in the code (at the
// label's newline, which the reader recorded); npos for a rule without an
// action of its own.
std::vector<size_t> caseends(const spec &s) {
    std::vector<size_t> end(s.rules.size(), std::string::npos);
    for (const spec::actionplace &a : s.actions)
        if (a.label >= 0 && size_t(a.label) < end.size() && a.at > 0)
            end[size_t(a.label)] = size_t(a.at) - 1;
    return end;
}

// By rule, the rule whose action it runs when that action is quiet and its
// case label can take a label of its own; -1 for the others.
std::vector<int> quietactions(const spec &s, const std::vector<quietrule> &q,
                              const std::vector<size_t> &caseend) {
    std::vector<int> own(s.rules.size(), -1);
    int next = -1;
    for (size_t r = s.rules.size(); r-- > 0;) {
        if (s.rules[r].actfrom >= 0)
            next = caseend[r] != std::string::npos ? int(r) : -1;
        else if (!s.rules[r].shares)
            next = -1;
        own[r] = r < q.size() && q[r].quiet ? next : -1;
    }
    return own;
}

} // namespace

directplan usedirect(const backend &b, const RunOptions &o, const spec &s,
                     std::string (*map)(const char *)) {
    directplan p;
    if (!o.direct) return p;
    if (const char *why = refusal(b, o, s, p.moreused)) {
        warn(o, why);
        return p;
    }
    // The direct prototype replaces the built-in one; a prototype of the
    // user's own is kept, and it must have the marker.
    p.proto = o.given & GIVEN_PROTO ? o.protoname : map(b.directproto());
    std::string text = readall(p.proto.c_str());
    if (text.find(MARKER) == std::string::npos) {
        warn(o, "the prototype has no place for the state code");
        return p;
    }
    // A prototype of its own may have no way to an action that skips the
    // text: every rule then goes through yy_accept.
    p.quiet = text.find("YY_QUIETLY(") != std::string::npos;
    p.lengcheck = p.quiet && text.find("YY_CHECKLENG(") != std::string::npos;
    p.afterrun = text.find("YY_AFTERRUN(") != std::string::npos;
    p.on = true;
    return p;
}

// What the language has first (YYNEWLINE; for C++ the header), the
// constants, the plan of every state's code and its bit tables, then five
// prototype pieces, the state code after the third.
void writedirect(writer &w, const directplan &p) {
    w.b.directhead(w);
    w.startconsts();
    w.optionconsts();
    if (!p.moreused) fputs("#define YY_NOMORE 1\n", w.scan);
    std::vector<quietrule> rules = quietrules(w.s, w.o);
    std::vector<size_t> caseend = caseends(w.s);
    std::vector<int> quiet = p.quiet ? quietactions(w.s, rules, caseend)
                                     : std::vector<int>(w.s.rules.size(), -1);
    std::vector<std::string> guards;
    for (const quietrule &r : rules)
        guards.push_back(r.guard);
    codewriter code(w, quiet, guards, p);
    code.prepare();
    // A quiet action has a label after its case label, where the block of
    // its rule goes, and at its end it goes on to the next token, past the
    // putting back of the character under a text's NUL.
    std::vector<std::pair<size_t, std::string>> marks;
    std::vector<bool> labelled(w.s.rules.size());
    std::string yy = w.prefix;
    for (int r : quiet)
        if (r >= 0 && !labelled[size_t(r)]) {
            labelled[size_t(r)] = true;
            size_t end = size_t(w.s.rules[size_t(r)].actto);
            std::string label = " " + yy + "_A" + std::to_string(r) + ":";
            std::string resume = "\tgoto " + yy + "_resume;\n";
            // Where one of the action's names is a macro, the action is
            // reached through the text and ends as any other.
            const std::string &g = guards[size_t(r)];
            if (!g.empty()) {
                label = "\n#if !(" + g + ")\n" + label + "\n#endif";
                resume = "#if !(" + g + ")\n" + resume + "#endif\n";
            }
            marks.push_back({caseend[size_t(r)], label});
            marks.push_back({end, std::string(w.s.code[end - 1] == '\n' ? "" : "\n") + resume});
        }
    std::sort(marks.begin(), marks.end());
    if (!marks.empty()) fputs("#define YY_QUIET 1\n", w.scan);
    code.tables();
    for (int section = SECT_DEFS; section <= SECT_RULESHEAD; section++) {
        w.piece();
        w.section(section);
    }
    w.piece();
    if (!w.protoended()) code.write();
    w.piece();
    w.section(SECT_ACTIONS, marks);
    w.rest(SECT_USER);
}
