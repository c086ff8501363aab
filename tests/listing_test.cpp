// The -T listing printers, fed hand-made NFA nodes, classes and DFA states:
// characters, classes, the NFA walk and the DFA blocks of every state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <pthread.h>
#include <string>
#include <utility>
#include <vector>

#include "automaton/automaton.h"
#include "listing/listing.h"
#include "reader/reader.h"
#include "support/fixtures.h"

namespace {

// A listing stream captured in memory.
struct Listing {
    char *buf = nullptr;
    size_t size = 0;
    FILE *f;
    Listing() { f = open_memstream(&buf, &size); }
    ~Listing() {
        fclose(f);
        free(buf);
    }
    std::string text() {
        fflush(f);
        std::string t(buf, size);
        rewind(f);
        return t;
    }
};

void setclass(int k, std::vector<int> members) {
    classtab[k] = CharClass{};
    for (int c : members)
        classtab[k].bits[c >> 3] |= uint8_t(1 << (c & 7));
}

std::vector<int> range(int lo, int hi) {
    std::vector<int> v;
    for (int c = lo; c <= hi; c++)
        v.push_back(c);
    return v;
}

TEST(Printers, CharacterForms) {
    std::pair<int, const char *> cases[] = {
        {0, "\\0"},   {7, "\\7"},     {8, "\\b"},     {9, "\\t"},     {10, "\\n"}, {11, "\\13"},
        {12, "\\14"}, {13, "\\r"},    {31, "\\37"},   {32, " "},      {'a', "a"},  {'\\', "\\"},
        {126, "~"},   {127, "\\177"}, {200, "\\310"}, {255, "\\377"},
    };
    Listing l;
    for (auto [c, want] : cases) {
        charprint(l.f, c);
        EXPECT_EQ(l.text(), want) << c;
    }
}

// Runs of up to five members print one by one, longer runs as first-last;
// nothing above the highest code is shown.
TEST(Printers, ClassRuns) {
    struct Case {
        std::vector<int> members;
        int maxchar;
        const char *want;
    } cases[] = {
        {[] {
             auto v = range('0', '9'), w = range('a', 'f');
             v.insert(v.end(), w.begin(), w.end());
             return v;
         }(),
         127, "0-9a-f"},
        {range('a', 'e'), 127, "abcde"},
        {range('a', 'f'), 127, "a-f"},
        {{'\t', '\n'}, 127, "\\t\\n"},
        {{'x', 200}, 127, "x"},
        {{'x', 200}, 255, "x\\310"},
        {range(0, 127), 127, "\\0-\\177"},
        {range(125, 200), 127, "}~\\177"},
        {{}, 255, ""},
    };
    Listing l;
    for (const Case &c : cases) {
        setclass(1, c.members);
        classprint(l.f, readspecvalue, 1, c.maxchar);
        EXPECT_EQ(l.text(), c.want) << c.want;
    }
}

TEST(Printers, NodeSet) {
    uint16_t nodes[] = {2, 5, 17};
    DfaState s{-1, -1, -1, 0, 2, 3, nodes}, empty{-1, -1, -1, 0, 2, 0, nullptr};
    Listing l;
    setprint(l.f, &s);
    setprint(l.f, &empty);
    EXPECT_EQ(l.text(), "{ 2 5 17}{}");
}

void node(int pos, int type, uint16_t o0 = 0, uint16_t o1 = 0, uint8_t flags = 0, uint8_t ccl = 0) {
    tn.nodes[pos] = NfaNode{int16_t(type), ccl, flags, 0, {o0, o1}};
}

void nfaspaces() {
    limits.nfalimit = 50;
    limits.dfalimit = 10;
    limits.movelimit = 1024;
    makespaces();
    limits.nstart = 1;
    starttab.assign(1, StartCondition{"INITIAL", SC_INCLUSIVE});
}

// Rule 0 is x[a-z]/y on line 7; rule 1 (line 9, active nowhere) is an
// alternation whose shared end node is printed once, at its first visit.
TEST(NfaListing, RulesAndNodes) {
    nfaspaces();
    setclass(1, range('a', 'z'));
    node(1, 'x', 2);
    node(2, NODE_CCL, 4, 0, 0, 1);
    node(4, 'y', 6, 0, NF_SLASH);
    node(6, NODE_FINAL);
    node(7, NODE_EPSILON, 8, 10);
    node(8, 'a', 9);
    node(9, NODE_EPSILON, 12);
    node(10, '\t', 11);
    node(11, NODE_EPSILON, 12);
    node(12, NODE_FINAL);
    static uint8_t both[2] = {1, 1}, none[2] = {0, 0};
    ruletab = {RuleEntry{0, 7, 1, both, "t.l"}, RuleEntry{-1, 9, 7, none, "t.l"}};
    Listing l;
    std::vector<bool> seen;
    nfalisting(l.f, readspecvalue, limits, tn, seen);
    EXPECT_EQ(l.text(), "\nNFA for complete syntax\n\n"
                        "Line 7: rule 0, start set 0 1, look-ahead 0\n\n"
                        "state 1\n\tx  2\n\n"
                        "state 2\n\t[a-z]  4\n\n"
                        "state 4\n/\ty  6\n\n"
                        "state 6\n\tfinal state\n\n"
                        "Line 9: rule 1, start set\n\n"
                        "state 7\n\tepsilon 8 and 10\n\n"
                        "state 8\n\ta  9\n\n"
                        "state 9\n\tepsilon 12\n\n"
                        "state 12\n\tfinal state\n\n"
                        "state 10\n\t\\t  11\n\n"
                        "state 11\n\tepsilon 12\n\n"
                        "\n");
    for (int pos : {1, 2, 4, 6, 7, 8, 9, 10, 11, 12})
        EXPECT_TRUE(pos < int(seen.size()) && seen[size_t(pos)]) << pos;
}

// A long string is a chain of nodes as deep as it is long; the walk must not
// need a call stack of that depth.
TEST(NfaListing, LongChainOnSmallStack) {
    const int n = 65000;
    static std::vector<NfaNode> space(n + 2);
    tn.nodes = space.data();
    for (int i = 1; i < n; i++)
        node(i, 'a', uint16_t(i + 1));
    node(n, NODE_FINAL);
    static FILE *sink = fopen("/dev/null", "w");
    static std::vector<bool> seen;
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, 256 * 1024);
    pthread_t t;
    ASSERT_EQ(pthread_create(
                  &t, &attr,
                  [](void *) -> void * {
                      nodeprint(sink, readspecvalue, limits, tn, 1, seen);
                      return nullptr;
                  },
                  nullptr),
              0);
    pthread_join(t, nullptr);
    EXPECT_TRUE(n < int(seen.size()) && seen[size_t(n)]);
}

// Runs of one, five and six characters, neighbours with different targets,
// a gap, a state with nothing of its own, and a slot that cancels the
// default's transition (shown with td.count as its target).
TEST(DfaListing, StatesRunsAndDefaults) {
    nfaspaces();
    static uint8_t both[2] = {1, 1};
    ruletab = {RuleEntry{-1, 1, 0, both, "t.l"}, RuleEntry{0, 2, 0, both, "t.l"}};
    lacount = 1;
    tn.nodes[1] = NfaNode{NODE_FINAL, 0, 0, 0, {0, 0}};
    tn.nodes[2] = NfaNode{'c', 0, NF_SLASH, 1, {3, 0}};
    tn.nodes[3] = NfaNode{NODE_FINAL, 0, 0, 1, {0, 0}};
    static uint16_t set0[] = {1, 2}, set2[] = {2, 3};
    td.count = 3;
    td.states[0] = DfaState{-1, -1, -1, 0, 2, 2, set0};
    td.states[1] = DfaState{-1, -1, -1, 0, 2, 0, nullptr};
    td.states[2] = DfaState{-1, -1, 0, 0, 2, 2, set2};
    std::vector<std::pair<int, int>> moves = {{'\t', 2}, {'n', 1}, {'o', 2}, {'q', 1}, {'s', 1}};
    for (int c = 'a'; c <= 'e'; c++)
        moves.push_back({c, 1});
    for (int c = 'g'; c <= 'l'; c++)
        moves.push_back({c, 2});
    std::sort(moves.begin(), moves.end());
    row(td, tm, 0, 0, moves);
    row(td, tm, 2, 200, {{'a', -1}});
    td.starts.assign(2, 0);
    Listing l;
    dfalisting(l.f, readspecvalue, limits, tn, td, tm,
               computeaccept(readspecvalue, tn, td, limits, runledger));
    EXPECT_EQ(l.text(), "\nMinimised DFA for complete syntax\n"
                        "start condition 0: state 0\n"
                        "start condition 1: state 0\n"
                        "\nstate 0 { 1 2}, rule 0, look-ahead 1 \n"
                        "\t\\t\t2\n"
                        "\t[abcde]\t1\n"
                        "\t[g-l]\t2\n"
                        "\tn\t1\n"
                        "\to\t2\n"
                        "\tq\t1\n"
                        "\ts\t1\n"
                        "\nstate 1 {}, look-ahead\n"
                        "\nstate 2 { 2 3}, rule 1, look-ahead 1 \n"
                        "\ta\t3\n"
                        "\t.\tsame as 0\n");
}

} // namespace
