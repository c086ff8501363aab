// The table spaces: the counted allocator and its size limit, the %e/%n/%p
// declarations, the one-time allocation of the NFA, DFA and move spaces, the
// DFA slot allocator and the statistics report.
#include <gtest/gtest.h>

#include "automaton/automaton.h"
#include "driver/driver.h"
#include "support/fixtures.h"

namespace {

testing::Matcher<const std::string &> exactly(const std::string &text) { return testing::Eq(text); }

std::string stats(int nodes, int nfa, int states, int dfa, int moves, int mlimit, long bytes) {
    char buf[256];
    snprintf(buf, sizeof buf,
             "%d/%d NFA states (%%e), %d/%d DFA states (%%n)\n"
             "%d/%d DFA move entries (%%p)\n"
             "%ld bytes obtained for sets, namelists, and NFA storage\n",
             nodes, nfa, states, dfa, moves, mlimit, bytes);
    return buf;
}

// Gives back what alloctables took, so one test can allocate several times.
void release() {
    tablefree(nfaspace);
    tablefree(dfaspace);
    nfaspace = nullptr;
    dfaspace = nullptr;
    for (MoveEntry *&b : moveblocks) {
        tablefree(b);
        b = nullptr;
    }
}

// Charges of the default spaces: (1000 + 1) x 14, (500 + 1) x 18, and three
// move blocks of (16384 + 1) x 1.
const long DEFAULT_BYTES = 14014 + 9018 + 3 * 16385;

} // namespace

// 16-bit indices address 65535 elements; a larger table is refused whatever
// its bytes, and a table of a megabyte is no reason to refuse it.
TEST(TableAlloc, RefusesTablesOfMoreThan65535Elements) {
    struct Case {
        uint32_t count;
        uint16_t size;
        const char *name;
        const char *bytes;
    };
    const Case cases[] = {
        {65536, 1, "start condition", "65537"},
        {65536, 4, "NFA set", "262148"},
        {70000, 18, "dfa nodes (%n)", "1260018"},
        {4294967295u, 65535, "look-ahead vector", "281470681743360"}, // 2^32 x 65535
    };
    for (const Case &c : cases) {
        std::string want =
            std::string("Table for ") + c.name + " too large for machine (" + c.bytes + " bytes)\n";
        EXPECT_EXIT(stopped([&] { tablealloc(c.count, c.size, c.name); }),
                    testing::ExitedWithCode(1), exactly(want))
            << c.count << " x " << c.size;
    }
}

TEST(TableAlloc, ChargesOneSpareElement) {
    struct Case {
        uint16_t count, size;
        long charged;
    };
    const Case cases[] = {
        {1, 20, 40},                            // a definition
        {0, 8, 8},                              // even an empty table is charged its spare element
        {4678, 14, 65506},                      // the largest NFA space
        {3638, 18, 65502},   {4679, 14, 65520}, // once the largest table there could be, plus one
        {65535, 14, 917504},                    // the largest NFA space
        {65535, 1, 65536},
    };
    for (const Case &c : cases) {
        int32_t before = bytetotal;
        auto *p = static_cast<unsigned char *>(tablealloc(c.count, c.size, "t"));
        EXPECT_EQ(bytetotal - before, c.charged) << c.count << " x " << c.size;
        long zero = 0;
        for (long i = 0; i < long(c.count) * c.size; i++)
            zero += p[i] == 0;
        EXPECT_EQ(zero, long(c.count) * c.size);
        tablefree(p);
    }
    int32_t before = bytetotal;
    tablecharge(4, 1, "start condition");
    EXPECT_EQ(bytetotal - before, 5);
    // A larger record than its nominal size is charged nominally and fully usable.
    before = bytetotal;
    auto *nodes = static_cast<NfaNode *>(tablealloc(3, NFA_NODE_BYTES, "t", sizeof(NfaNode)));
    EXPECT_EQ(bytetotal - before, 4 * NFA_NODE_BYTES);
    nodes[2].out[1] = 7;
    tablefree(nodes);
}

TEST(TableAlloc, OutOfMemoryReportsStatisticsThenStops) {
    tablecharge(1, 20, "definition");
    EXPECT_EXIT(stopped([&] { nomemory("dfa input"); }), testing::ExitedWithCode(1),
                exactly("No more memory for dfa input\n" + stats(0, 1000, 0, 500, 0, 2500, 40) +
                        "cannot continue\n"));
}

TEST(TableDecl, LettersSetLimitsAndTurnOnStatistics) {
    struct Case {
        int letter;
        int16_t n;
        bool noverbose;
        uint16_t nfa, dfa, moves;
        std::string err;
    };
    const Case cases[] = {
        {'e', 2000, false, 2000, 500, 2500, ""},
        {'n', 30, false, 1000, 30, 2500, ""},
        {'p', 100, false, 1000, 500, 266, ""}, // never below 266
        {'p', 266, false, 1000, 500, 266, ""},
        {'p', 267, false, 1000, 500, 267, ""},
        {'p', 0, false, 1000, 500, 266, ""},
        {'p', int16_t(-24576), false, 1000, 500, 40960, ""}, // 40960 taken unsigned
        {'k', 500, false, 1000, 500, 2500, ""},
        {'o', 500, false, 1000, 500, 2500, ""},
        {'a', 2000, false, 1000, 500, 2500, ""},
        {'e', 2000, true, 2000, 500, 2500, ""},
        {'x', 5, false, 1000, 500, 2500, "t.l 4: (Warning) ignoring %x\n"},
        {'q', 5, true, 1000, 500, 2500, "t.l 4: (Warning) ignoring %q\n"},
    };
    curname = "t.l";
    curline = 4;
    for (const Case &c : cases) {
        opts = RunOptions();
        opts.noverbose = c.noverbose;
        limits = TableLimits();
        testing::internal::CaptureStderr();
        rd().tabledecl(c.letter, c.n);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.err) << char(c.letter) << c.n;
        EXPECT_EQ(opts.verbose, !c.noverbose) << char(c.letter) << c.n;
        EXPECT_EQ(limits.nfalimit, c.nfa) << char(c.letter) << c.n;
        EXPECT_EQ(limits.dfalimit, c.dfa) << char(c.letter) << c.n;
        EXPECT_EQ(limits.movelimit, c.moves) << char(c.letter) << c.n;
    }
    EXPECT_EQ(errcount, 0);
}

TEST(AllocTables, DefaultSpaces) {
    nfanext = 9;
    dfanext = 9;
    alloctables();
    EXPECT_EQ(bytetotal, DEFAULT_BYTES);
    EXPECT_EQ(nfanext, 1);
    EXPECT_EQ(dfanext, 0);
    // Every slot is usable (the sanitizer build checks the bounds).
    nfaspace[999].out[1] = 1;
    dfaspace[499].deflt = 1;
    for (int i = 0; i < 3; i++)
        ASSERT_NE(moveblocks[i], nullptr) << i;
    EXPECT_EQ(moveblocks[3], nullptr);
    int notfree = 0;
    for (uint32_t i = 0; i < 3 * MOVE_BLOCK; i++) {
        const MoveEntry &m = moveat(i);
        notfree += m.target != -1 || m.owner != -1 || m.link != -1;
    }
    EXPECT_EQ(notfree, 0);
}

TEST(AllocTables, MoveBlocksFollowTheMoveLimit) {
    struct Case {
        int16_t decl;
        int blocks;
    };
    const Case cases[] = {
        {100, 1},
        {1024, 1},
        {1025, 2},
        {2048, 2},
        {32767, 32},
        {int16_t(-24576), 40},
        {int16_t(-24575), 41}, // 40961
        {int16_t(-1), 64},     // 65535 entries: the most there can be
    };
    for (const Case &c : cases) {
        limits = TableLimits();
        rd().tabledecl('p', c.decl);
        int32_t before = bytetotal;
        alloctables();
        EXPECT_EQ(bytetotal - before, 14014 + 9018 + c.blocks * 16385) << c.decl;
        EXPECT_NE(moveblocks[c.blocks - 1], nullptr) << c.decl;
        if (c.blocks < MOVE_BLOCKS) {
            EXPECT_EQ(moveblocks[c.blocks], nullptr) << c.decl;
        }
        release();
    }
}

// Declared sizes up to 65535 are taken as they are.
TEST(AllocTables, DeclaredSizesUpTo65535) {
    rd().tabledecl('e', 4679);
    rd().tabledecl('n', 3639);
    alloctables();
    EXPECT_EQ(bytetotal, 65520 + 65520 + 3 * 16385);
    nfaspace[4678].out[1] = 1;
    dfaspace[3638].deflt = 1;
    release();
    limits = TableLimits();
    bytetotal = 0;
    rd().tabledecl('e', int16_t(-1));
    rd().tabledecl('n', int16_t(-1));
    alloctables();
    EXPECT_EQ(bytetotal, 65536 * 14 + 65536 * 18 + 3 * 16385);
    nfaspace[65534].out[1] = 1;
    dfaspace[65534].deflt = 1;
    EXPECT_TRUE(limits.nfafixed && limits.dfafixed && !limits.movefixed);
}

TEST(NewState, HandsOutExactlyTheLimit) {
    rd().tabledecl('n', 3);
    alloctables();
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(newstate(), i);
    EXPECT_EXIT(stopped([&] { newstate(); }), testing::ExitedWithCode(1),
                exactly("Out of DFA state space: increase %n from 3\n"));
}

// Without %n the space doubles when a state finds it full: the states made
// keep their contents, the new slots are zero, the report shows the size
// reached, and the total is charged as if that size had been declared.
TEST(NewState, UndeclaredSpaceDoubles) {
    alloctables();
    for (int i = 0; i < 500; i++)
        EXPECT_EQ(newstate(), i);
    dfaspace[499].deflt = 7;
    EXPECT_EQ(limits.dfalimit, 500);
    EXPECT_EQ(newstate(), 500);
    EXPECT_EQ(limits.dfalimit, 1000);
    EXPECT_EQ(dfaspace[499].deflt, 7);
    EXPECT_EQ(dfaspace[999].deflt, 0);
    EXPECT_EQ(bytetotal, DEFAULT_BYTES + 500 * 18);
    testing::internal::CaptureStderr();
    printstats();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              stats(1, 1000, 501, 1000, 0, 2500, DEFAULT_BYTES + 500 * 18));
    dfanext = 65535;
    limits.dfalimit = 65535;
    EXPECT_EXIT(stopped([&] { newstate(); }), testing::ExitedWithCode(1),
                exactly("Out of DFA state space: increase %n from 65535\n"));
}

TEST(PrintStats, BeforeAndAfterTheSpacesExist) {
    testing::internal::CaptureStderr();
    printstats();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), stats(0, 1000, 0, 500, 0, 2500, 0));

    alloctables();
    nfanext = 58; // 57 nodes created; slot 0 counts
    for (int i = 0; i < 12; i++)
        newstate();
    nxtmax = 300;
    testing::internal::CaptureStderr();
    printstats();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              stats(58, 1000, 12, 500, 300, 2500, DEFAULT_BYTES));
}
