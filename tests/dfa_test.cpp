// The subset construction and the compression of its states: state numbering,
// sets, defaults, bases, slots and tm.nxtmax on small hand-worked fixtures, the
// look-ahead warning, the debug traces and the fatal limits.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "automaton/automaton.h"
#include "driver/driver.h"
#include "generator/generator.h"
#include "reader/reader.h"
#include "support/fixtures.h"

namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

std::unique_ptr<packer> pk; // the compression of the states placed by hand

// The construction and the compression of the run's automaton.
void build() {
    makedfa(readspecvalue, tn, td, limits, rundiag, runledger);
    compress(td, tm, limits, rundiag, runledger);
}

void setup(int nstart = 1, uint16_t movelimit = 2500, uint16_t dfalimit = 500) {
    releasespaces();
    opts.debug = rundiag.debug = 0;
    limits.nfalimit = 1000;
    limits.dfalimit = dfalimit;
    limits.movelimit = movelimit;
    limits.nfafixed = limits.dfafixed = limits.movefixed = false;
    limits.nstart = nstart;
    limits.maxchar = 127;
    identitytrans();
    ruletab.clear();
    tm.nxtmax = 0;
    makespaces();
    pk = std::make_unique<packer>(td, tm, limits, rundiag, runledger);
}

std::deque<std::vector<uint8_t>> startsets;

// Enters the rule whose expression is f and releases f's record.
void addrule(NfaFragment *f, std::vector<uint8_t> set, int line = 1, const char *file = "spec.l") {
    startsets.push_back(std::move(set));
    RuleEntry r;
    r.lookahead = -1;
    r.line = uint16_t(line);
    r.nfa = uint16_t(f->start);
    r.startset = startsets.back().data();
    r.file = file;
    ruletab.push_back(r);
    nb().release(f);
}

std::string chname(int c) {
    return c > 32 && c < 127 ? std::string(1, char(c)) : std::to_string(c);
}

// A state's own row: its base and its slots along the chain, as "c>target"
// ("-" for an explicit absence of a transition).
std::string row(int s) {
    const DfaState &d = td.states[s];
    std::string r = "b" + std::to_string(d.base);
    for (int32_t i = d.firstmove; i != -1; i = tm.at(uint32_t(i)).link) {
        const MoveEntry &e = tm.at(uint32_t(i));
        EXPECT_EQ(e.owner, s);
        r += " " + chname(i - d.base) + ">" + (e.target < 0 ? "-" : std::to_string(e.target));
    }
    return r;
}

// Every state: number, set, default and row.
std::string states() {
    std::string r;
    for (int i = 0; i < td.count; i++) {
        const DfaState &d = td.states[i];
        r += std::to_string(i) + " {";
        for (int k = 0; k < d.nfacount; k++)
            r += (k ? " " : "") + std::to_string(d.nfaset[k]);
        r += "} d" + std::to_string(d.deflt) + " " + row(i) + "\n";
        EXPECT_EQ(d.mark, 2);
    }
    return r;
}

std::string starts() {
    std::string r;
    for (int j = 0; j < 2 * limits.nstart; j++)
        r += (j ? " " : "") + std::to_string(td.starts[j]);
    return r;
}

TEST(Subset, SharedStartStatesAndTheEmptyStartState) {
    // INITIAL and an exclusive condition that no rule serves.
    setup(2);
    addrule(str("ab"), {1, 1, 0, 0}); // 1 a, 2 b, 3 final
    addrule(str("b"), {1, 1, 0, 0});  // 4 b, 5 final
    build();
    // State 0 moves to 1 and 2; 2 is built first (last pushed). State 1 rates
    // 0 at 2 and the empty 2 at 1, too dear for one move; its b goes to 99.
    EXPECT_EQ(states(), "0 {1 4} d-1 b0 a>1 b>2\n"
                        "1 {2} d-1 b1 b>3\n"
                        "2 {5} d-1 b-1\n"
                        "3 {3} d-1 b-1\n"
                        "4 {} d-1 b-1\n");
    EXPECT_EQ(starts(), "0 0 4 4");
    EXPECT_EQ(td.count, 5);
    EXPECT_EQ(tm.nxtmax, 99);
}

// Rule 0 `a`, rule 1 `[ab]c`: after a and after b the states differ only by
// rule 0's final node, so the later one takes the other as default.
void classfixture() {
    setup(1);
    classcount = 1;
    classtab[0] = CharClass{};
    classtab[0].bits['a' >> 3] |= 1 << ('a' & 7);
    classtab[0].bits['b' >> 3] |= 1 << ('b' & 7);
    addrule(str("a"), {1, 1});    // 1 a, 2 final
    NfaFragment *f = nb().ccl(0); // 3 class, 4 c (copied from 5), 6 final
    addrule(cat(f, str("c")), {1, 1});
}

TEST(Subset, DefaultTakenAtRatingZero) {
    classfixture();
    build();
    EXPECT_EQ(states(), "0 {1 3} d-1 b0 a>1 b>2\n"
                        "1 {2 4} d2 b-1\n"
                        "2 {4} d-1 b0 c>3\n"
                        "3 {6} d-1 b-1\n");
    EXPECT_EQ(starts(), "0 0");
    EXPECT_EQ(tm.nxtmax, 99);
}

TEST(Subset, DebugTraceOfConstructionAndCompression) {
    classfixture();
    opts.debug = rundiag.debug = 1;
    CaptureStderr();
    build();
    EXPECT_EQ(GetCapturedStderr(), "build state 0 { 1 3}\n"
                                   "\ta 2\t{ 2 4}\n"
                                   "\tb 1\t{ 4}\n"
                                   "State 0, default:\n"
                                   "Setbase: state 0\n"
                                   "\ta nets 97\n"
                                   "\tb nets 98\n"
                                   "build state 2 { 4}\n"
                                   "\tc 1\t{ 6}\n"
                                   "State 2, default:\n"
                                   "\t0 rates 3\n"
                                   "Setbase: state 2\n"
                                   "\tc nets 99\n"
                                   "build state 3 { 6}\n"
                                   "Setbase: state 3\n"
                                   "\tno base\n"
                                   "build state 1 { 2 4}\n"
                                   "\tc 1\t{ 6}\n"
                                   "State 1, default:\n"
                                   "\t0 rates 3\n"
                                   "\t2 rates 0\n"
                                   "\t3 rates 1\n"
                                   "\t2 chosen\n"
                                   "Setbase: state 1\n"
                                   "\tno base\n");
}

// x*/x for x = a, b, c, d: 6 nodes each, the start state moves to 1..4 and
// each of those loops to itself with one mover in x* and one at the start
// of the trailing x.
NfaFragment *loopslash(const char *x) {
    NfaFragment *f = nb().closure(str(x));
    return cat(f, nb().trail(str(x)));
}

TEST(Subset, LookAheadWarningOncePerLineRun) {
    setup(1);
    const char *files[] = {"one.l", "one.l", "two.l", "three.l"};
    const int lines[] = {3, 3, 5, 3};
    const char *letters[] = {"a", "b", "c", "d"};
    for (int k = 0; k < 4; k++)
        addrule(loopslash(letters[k]), {1, 1}, lines[k], files[k]);
    curline = 42;
    std::vector<uint8_t> flags;
    for (int i = 1; i < tn.next; i++)
        flags.push_back(tn.nodes[i].flags);
    CaptureStderr();
    build();
    // Built in the order d, c, b, a; a's warning repeats the last line.
    EXPECT_EQ(GetCapturedStderr(), "three.l 3: (Warning) can't determine look ahead\n"
                                   "two.l 5: (Warning) can't determine look ahead\n"
                                   "one.l 3: (Warning) can't determine look ahead\n");
    EXPECT_EQ(curline, 42);
    EXPECT_EQ(errcount, 0);
    EXPECT_EQ(td.count, 5);
    // The construction leaves the NFA as it was.
    for (int i = 1; i < tn.next; i++)
        ASSERT_EQ(tn.nodes[i].flags, flags[size_t(i - 1)]) << i;
    // a: nodes 1 a, 2 loop, 3 split, 4 trailing a, 6 final
    EXPECT_EQ(td.states[1].nfacount, 4);
    EXPECT_EQ(td.states[1].nfaset[3], 6);
}

TEST(Subset, OutOfStateSpace) {
    setup(1, 2500, 3);
    limits.dfafixed = true;      // %n 3
    addrule(str("abc"), {1, 1}); // needs 4 states
    EXPECT_EXIT(stopped([&] { build(); }), ::testing::ExitedWithCode(1),
                "^Out of DFA state space: increase %n from 3\n$");
}

// The compression follows the construction in completion order, so a run
// that runs out of room stops where it stops when each state is compressed
// as soon as it is complete. A chain of a's: state k moves on a (97) to
// k + 1, rates every earlier state at 1 and takes no default, and with %p
// 266 only the bases 0 to 9 are left for its slot.
TEST(Subset, OutOfRoomWhereTheFirstSpaceFills) {
    struct Case {
        uint16_t states;
        const char *want;
    };
    const Case cases[] = {
        // States 0..10 are built; state 10 finds no base.
        {20, "^Out of dfa move space: increase %p from 266\n$"},
        // State 4's move needs a sixth state; 0..3 were placed at 0..3.
        {5, "^Out of DFA state space: increase %n from 5\n$"},
    };
    for (const Case &c : cases) {
        setup(1, 266, c.states);
        limits.dfafixed = limits.movefixed = true;
        addrule(str(std::string(30, 'a').c_str()), {1, 1});
        EXPECT_EXIT(stopped([&] { build(); }), ::testing::ExitedWithCode(1), c.want) << c.states;
    }
}

// The traces of a run that runs out of states: each state's construction,
// then its compression, and last the part of the state that found no slot.
TEST(Subset, TraceOfARunOutOfStates) {
    setup(1, 2500, 3);
    limits.dfafixed = true;
    addrule(str("aaa"), {1, 1}); // 1 a, 2 a, 3 a, 4 final
    opts.debug = rundiag.debug = 1;
    EXPECT_EXIT(stopped([&] { build(); }), ::testing::ExitedWithCode(1),
                "^build state 0 \\{ 1\\}\n"
                "\ta 1\t\\{ 2\\}\n"
                "State 0, default:\n"
                "Setbase: state 0\n"
                "\ta nets 97\n"
                "build state 1 \\{ 2\\}\n"
                "\ta 1\t\\{ 3\\}\n"
                "State 1, default:\n"
                "\t0 rates 1\n"
                "Setbase: state 1\n"
                "\ta nets 98\n"
                "build state 2 \\{ 3\\}\n"
                "Out of DFA state space: increase %n from 3\n$");
}

// Without %n the space grows as states are made, with the construction's
// storage: the states, sets and rows are those of a space large enough from
// the start. A 40-character string makes a chain of 41 states.
TEST(Subset, UndeclaredStateSpaceGrows) {
    std::string chain(40, 'q');
    std::vector<std::string> rows;
    for (uint16_t start : {uint16_t(3), uint16_t(64)}) {
        setup(1, 2500, start);
        addrule(str(chain.c_str()), {1, 1});
        build();
        EXPECT_EQ(td.count, 41);
        EXPECT_EQ(limits.dfalimit, start == 3 ? 48 : 64); // 3 doubled until it holds 41
        std::string all;
        for (int s = 0; s < td.count; s++)
            all += std::to_string(td.states[s].nfacount) + ":" + row(s) + " ";
        rows.push_back(all);
    }
    EXPECT_EQ(rows[0], rows[1]);
}

// --- compression on hand-made rows ---------------------------------------

using Moves = std::vector<std::pair<int, int>>; // (code, target) in list order

// Completes state s with the given move list as the subset construction
// does, and compresses it.
void place(int s, const Moves &moves) {
    std::vector<RowMove> row;
    for (auto [c, t] : moves)
        row.push_back(RowMove{uint16_t(c), t});
    if (td.count <= s) td.count = s + 1;
    DfaState &d = td.states[s];
    d.mark = 2;
    d.lastch = moves.empty() ? 0 : uint8_t(moves.back().first);
    pk->place(s, row);
}

Moves span(int from, int to, int target) {
    Moves m;
    for (int c = from; c <= to; c++)
        m.push_back({c, target});
    return m;
}

Moves join(Moves a, const Moves &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string spanrow(int from, int to, int target) {
    std::string r;
    for (int c = from; c <= to; c++)
        r += " " + std::to_string(c) + ">" + std::to_string(target);
    return r;
}

TEST(Compress, DefaultChoiceAndPlacement) {
    struct Case {
        const char *name;
        std::vector<Moves> earlier; // states 0, 1, ... completed first
        Moves cur;
        const char *ratings; // the rating lines of cur's trace
        int deflt;
        std::string row;
    };
    const Moves ten = span(1, 10, 20);
    const Case cases[] = {
        {"same moves: rating 0, no slot",
         {{{1, 5}, {4, 6}}},
         {{1, 5}, {4, 6}},
         "\t0 rates 0\n\t0 chosen\n",
         0,
         "b-1"},
        // lastch 4 >= 2 x 2; the row interleaves with state 0's and is
        // chained in ascending order whatever the list order
        {"candidate's lastch at least twice cur's",
         {{{1, 5}, {4, 6}}},
         {{4, 6}, {2, 7}},
         "\t0 rates 65535\n",
         -1,
         "b1 2>7 4>6"},
        {"cur's lastch 0", {{{0, 5}}}, {{0, 5}}, "\t0 rates 65535\n", -1, "b1 0>5"},
        {"same base, disjoint slots", {{{1, 5}}}, {{2, 6}}, "\t0 rates 2\n", -1, "b0 2>6"},
        {"a code only the default has: explicit no-transition slot",
         {ten},
         span(1, 9, 20),
         "\t0 rates 1\n\t0 chosen\n",
         0,
         "b1 10>-"},
        {"tie goes to the lower state",
         {ten, span(1, 10, 21)},
         join(span(1, 5, 20), span(6, 10, 21)),
         "\t0 rates 5\n\t1 rates 5\n\t0 chosen\n",
         0,
         "b15" + spanrow(6, 10, 21)},
        {"abandoned once above the best rating",
         {ten, span(1, 10, 21)},
         ten,
         "\t0 rates 0\n\t1 rates 65535\n\t0 chosen\n",
         0,
         "b-1"},
        {"a state with a default is no candidate",
         {ten, join(span(1, 9, 20), {{10, 21}})},
         join(span(1, 9, 20), {{10, 21}}),
         "\t0 rates 1\n\t1 rates 65535\n\t0 chosen\n",
         0,
         "b2 10>21"},
        {"n 10, rating 9: taken",
         {ten},
         join({{1, 20}}, span(2, 10, 22)),
         "\t0 rates 9\n\t0 chosen\n",
         0,
         "b9" + spanrow(2, 10, 22)},
        {"n 11, rating 10: refused",
         {ten},
         join({{1, 20}}, span(2, 11, 22)),
         "\t0 rates 10\n",
         -1,
         "b10 1>20" + spanrow(2, 11, 22)},
        {"n 11, rating 9: taken",
         {ten},
         join(span(1, 2, 20), span(3, 11, 22)),
         "\t0 rates 9\n\t0 chosen\n",
         0,
         "b8" + spanrow(3, 11, 22)},
        {"n 1, rating 1: refused", {{{1, 20}}}, {{1, 21}}, "\t0 rates 1\n", -1, "b1 1>21"},
        {"no moves: no default, no base", {ten}, {}, "", -1, "b-1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setup(1);
        td.count = 0;
        int s = 0;
        for (const Moves &m : c.earlier)
            place(s++, m);
        opts.debug = rundiag.debug = 1;
        CaptureStderr();
        place(s, c.cur);
        std::string trace = GetCapturedStderr();
        opts.debug = rundiag.debug = 0;
        std::string head = c.cur.empty() ? "" : "State " + std::to_string(s) + ", default:\n";
        EXPECT_EQ(trace.substr(0, trace.find("Setbase: ")), head + c.ratings);
        EXPECT_EQ(td.states[s].deflt, c.deflt);
        EXPECT_EQ(row(s), c.row);
    }
}

TEST(Compress, SmallestMoveSpaceAllowsBasesZeroToNine) {
    setup(1, 266);
    limits.movefixed = true; // %p 266
    for (int s = 0; s < 10; s++) {
        place(s, {{255, s}});
        ASSERT_EQ(td.states[s].base, s);
    }
    EXPECT_EQ(tm.nxtmax, 264);
    EXPECT_EQ(tm.at(265).owner, -1);
    EXPECT_EXIT(stopped([&] {
                    place(10, {{255, 10}});
                }),
                ::testing::ExitedWithCode(1), "^Out of dfa move space: increase %p from 266\n$");
}

// Without %p the space grows by a block at a time, to the next multiple of
// 1024 entries, up to 65535; a row goes where it would go in the larger space.
TEST(Compress, UndeclaredMoveSpaceGrows) {
    setup(1, 266);
    for (int s = 0; s < 10; s++)
        place(s, {{255, s}});
    place(10, {{255, 10}});
    EXPECT_EQ(td.states[10].base, 10);
    EXPECT_EQ(limits.movelimit, 1024);
    // state s owns slot s; from s = 2244 a base must lie below 2500 - 256
    setup(1, 2500, 3000);
    int32_t before = bytetotal;
    for (int s = 0; s < 2300; s++)
        place(s, {{0, s}});
    EXPECT_EQ(td.states[2299].base, 2299);
    EXPECT_EQ(limits.movelimit, 3072); // the third block was there already
    EXPECT_EQ(bytetotal, before);
    for (int s = 2300; s < 2900; s++)
        place(s, {{0, s}});
    EXPECT_EQ(td.states[2899].base, 2899);
    EXPECT_EQ(limits.movelimit, 4096);
    EXPECT_EQ(bytetotal - before, 16385);
    EXPECT_EQ(tm.at(4095).owner, -1);
}

TEST(Compress, RowsAcrossBlockBoundary) {
    // Rows of 200 codes fill the space upward; the sixth lands across slot
    // 1023/1024 and is found through the second block.
    setup(1, 2500);
    for (int s = 0; s < 6; s++)
        place(s, span(0, 199, s));
    EXPECT_EQ(td.states[5].base, 1000);
    EXPECT_EQ(tm.nxtmax, 1199);
    EXPECT_EQ(tm.at(1023).owner, 5);
    EXPECT_EQ(tm.at(1024).owner, 5);
    EXPECT_EQ(tm.at(1024).target, 5);
    EXPECT_EQ(tm.at(1023).link, 1024);
}

} // namespace
