// The NFA construction: exact node numbering and contents of the Thompson
// operations, repetition by slot-range copying, trailing-context marks and
// the NFA space limit. Fragments are built by calling the operations directly.
#include <gtest/gtest.h>

#include <string>

#include "automaton/automaton.h"
#include "driver/driver.h"
#include "reader/reader.h"
#include "support/fixtures.h"

namespace {

class Nfa : public ::testing::Test {
  protected:
    void SetUp() override {
        limits.nfalimit = 1000;
        limits.maxchar = 127;
        for (int i = 0; i < 256; i++)
            transtab[i] = uint8_t(i);
        makespaces();
    }
    void TearDown() override { release(); }

  public:
    // The spaces of this test, freed so that another makespaces starts anew.
    static void release() {
        tablefree(tn.nodes);
        tablefree(td.states);
        for (MoveEntry *&b : tm.blocks) {
            tablefree(b);
            b = nullptr;
        }
        tn.nodes = nullptr;
        td.states = nullptr;
    }
};

NfaFragment *alt(NfaFragment *a, NfaFragment *b) {
    nb().alternate(a, b);
    nb().release(b);
    return a;
}

// repeat leaves r's record to its caller.
NfaFragment *rep(NfaFragment *r, int min, int max) {
    NfaFragment *f = nb().repeat(r, uint8_t(min), uint8_t(max));
    nb().release(r);
    return f;
}

// Builds the operands strictly left to right (argument order is unspecified).
NfaFragment *seq(const char *a, const char *b) {
    NfaFragment *f = str(a);
    return cat(f, str(b));
}
NfaFragment *slash(const char *a, NfaFragment *(*trail)()) {
    NfaFragment *f = str(a);
    return cat(f, nb().trail(trail()));
}

// Every slot handed out, as "pos what out0 out1 flags": a literal prints as
// its character, C<k> is a class node, E epsilon, F final; flags are
// / (NF_SLASH), T (NF_TRAIL), M (NF_MARK), A (0x08, which no node may carry).
std::string dump() {
    std::string r;
    for (int i = 1; i < tn.next; i++) {
        const NfaNode &n = tn.nodes[i];
        r += std::to_string(i) + " ";
        if (n.type == NODE_EPSILON)
            r += "E";
        else if (n.type == NODE_FINAL)
            r += "F";
        else if (n.type == NODE_CCL)
            r += "C" + std::to_string(n.ccl);
        else if (n.type > 32 && n.type < 127)
            r += char(n.type);
        else
            r += "#" + std::to_string(n.type);
        for (uint16_t o : n.out)
            if (o) r += " " + std::to_string(o);
        const char *names = "/TMA";
        std::string f;
        for (int b = 0; b < 4; b++)
            if (n.flags & (1 << b)) f += names[b];
        if (!f.empty()) r += " " + f;
        r += "; ";
    }
    return r;
}

std::string frag(const NfaFragment *f) {
    return std::to_string(f->start) + "-" + std::to_string(f->end);
}

TEST_F(Nfa, StringsClassesAndConcatenation) {
    struct Case {
        const char *name;
        NfaFragment *(*build)();
        const char *nodes;
        const char *result;
    };
    const Case cases[] = {
        {"abc", [] { return str("abc"); }, "1 a 2; 2 b 3; 3 c 4; 4 F; ", "1-4"},
        {"empty string", [] { return str(""); }, "1 E 2; 2 F; ", "1-2"},
        {"a(b): slot 3 abandoned", [] { return seq("a", "b"); }, "1 a 2; 2 b 4; 3 b 4; 4 F; ",
         "1-4"},
        {"x[a-z]/y",
         [] {
             NfaFragment *f = str("x");
             f = cat(f, nb().ccl(7));
             return cat(f, nb().trail(str("y")));
         },
         "1 x 2; 2 C7 4; 3 C7 4; 4 y 6 /; 5 y 6 /; 6 F T; ", "1-6"},
        {"a|bc",
         [] {
             NfaFragment *f = str("a");
             return alt(f, str("bc"));
         },
         "1 a 2; 2 E 7; 3 b 4; 4 c 5; 5 E 7; 6 E 1 3; 7 F; ", "6-7"},
        // the closure's split node 3 is abandoned; 2 becomes the loop node
        {"a+b",
         [] {
             NfaFragment *f = nb().plus(str("a"));
             return cat(f, str("b"));
         },
         "1 a 2; 2 E 1 4; 3 E 1 4; 4 b 6; 5 b 6; 6 F; ", "1-6"},
        // c's end receives a copy of a's start; the loop still returns to 3
        {"ca+",
         [] {
             NfaFragment *f = str("c");
             return cat(f, nb().plus(str("a")));
         },
         "1 c 2; 2 a 4; 3 a 4; 4 E 3 6; 5 E 3 6; 6 F; ", "1-6"},
        {"a?", [] { return nb().opt(str("a")); }, "1 a 2; 2 E 6; 3 E 4; 4 E 6; 5 E 1 3; 6 F; ",
         "5-6"},
        {"a*", [] { return nb().closure(str("a")); }, "1 a 2; 2 E 1 4; 3 E 1 4; 4 F; ", "3-4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        tn.next = 1;
        NfaFragment *f = c.build();
        EXPECT_EQ(dump(), c.nodes);
        EXPECT_EQ(frag(f), c.result);
        nb().release(f);
    }
}

TEST_F(Nfa, RepeatCopiesTheSlotRange) {
    struct Case {
        const char *name;
        int min, max;
        const char *nodes;
    };
    // r = a: slots 1-2; S = 3, E = 4, then copies of slots 1-2 from 5 up,
    // built from the last copy backwards.
    const Case cases[] = {
        {"a{0}", 0, 0, "1 a 2; 2 F; 3 E 4 4; 4 F; "},
        {"a{3}", 3, 3, "1 a 2; 2 F; 3 E 9; 4 F; 5 a 6; 6 E 4 4; 7 a 8; 8 E 5; 9 a 10; 10 E 7; "},
        {"a{5,2}", 5, 2, "1 a 2; 2 F; 3 E 7; 4 F; 5 a 6; 6 E 4; 7 a 8; 8 E 5; "},
        {"a{0,2}", 0, 2, "1 a 2; 2 F; 3 E 7 4; 4 F; 5 a 6; 6 E 4 4; 7 a 8; 8 E 5 4; "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        tn.next = 1;
        NfaFragment *f = rep(str("a"), c.min, c.max);
        EXPECT_EQ(dump(), c.nodes);
        EXPECT_EQ(frag(f), "3-4");
        nb().release(f);
    }
}

TEST_F(Nfa, RepeatRelocatesAbandonedAndLowerSlots) {
    // a(b): the range 1-4 includes the abandoned slot 3, copied to 9 with its
    // reference moved by the same distance 6.
    NfaFragment *f = rep(seq("a", "b"), 1, 1);
    EXPECT_EQ(dump(), "1 a 2; 2 b 4; 3 b 4; 4 F; 5 E 7; 6 F; "
                      "7 a 8; 8 b 10; 9 b 10; 10 E 6 6; ");
    EXPECT_EQ(frag(f), "5-6");

    // (a|b){2}: the start 5 lies above the slots 1-4, the range is 1-6.
    nb().release(f);
    tn.next = 1;
    f = str("a");
    f = rep(alt(f, str("b")), 2, 2);
    EXPECT_EQ(dump(), "1 a 2; 2 E 6; 3 b 4; 4 E 6; 5 E 1 3; 6 F; 7 E 19; 8 F; "
                      "9 a 10; 10 E 14; 11 b 12; 12 E 14; 13 E 9 11; 14 E 8 8; "
                      "15 a 16; 16 E 20; 17 b 18; 18 E 20; 19 E 15 17; 20 E 13; ");
    EXPECT_EQ(frag(f), "7-8");
    nb().release(f);
}

TEST_F(Nfa, LongChainIsCopiedWhole) {
    limits.nfalimit = 4678;
    release();
    makespaces();
    std::string s(2000, 'q');
    s.back() = 'z';
    NfaFragment *f = rep(str(s.c_str()), 1, 1);
    // r: 1-2001; S 2002, E 2003; copy at 2004-4004.
    EXPECT_EQ(frag(f), "2002-2003");
    EXPECT_EQ(tn.next, 4005);
    EXPECT_EQ(tn.nodes[2002].out[0], 2004);
    EXPECT_EQ(tn.nodes[4003].type, 'z');
    EXPECT_EQ(tn.nodes[4003].out[0], 4004);
    EXPECT_EQ(tn.nodes[4004].type, NODE_EPSILON);
    EXPECT_EQ(tn.nodes[4004].out[0], 2003);
    for (int i = 1; i < tn.next; i++)
        ASSERT_EQ(tn.nodes[i].flags & NF_MARK, 0) << i;
    nb().release(f);
}

TEST_F(Nfa, TrailingContextMarks) {
    struct Case {
        const char *name;
        NfaFragment *(*build)();
        const char *nodes;
    };
    const Case cases[] = {
        // The loop of y+ returns to its first node 3: the entry gets a marked
        // copy 7 (which the concatenation copies into 2), 3 stays unmarked.
        {"x/y+", [] { return slash("x", [] { return nb().plus(str("y")); }); },
         "1 x 2; 2 y 4 /; 3 y 4; 4 E 3 6; 5 E 3 6; 6 F T; 7 y 4 /; "},
        // b* returns to b and to its end: the split 5 leads to a marked copy
        // 7 of b and to a marked epsilon 8 in front of the end
        {"a/b*", [] { return slash("a", [] { return nb().closure(str("b")); }); },
         "1 a 2; 2 E 7 8; 3 b 4; 4 E 3 6; 5 E 7 8; 6 F T; 7 b 4 /; 8 E 6 /; "},
        // an epsilon-only cycle 5 -> 6 -> 5 inside the trailing part; the
        // copies 10 -> 11 -> 10 keep it
        {"a/(b*)*", [] { return slash("a", [] { return nb().closure(nb().closure(str("b"))); }); },
         "1 a 2; 2 E 10 12; 3 b 4; 4 E 3 6; 5 E 3 6; 6 E 5 8; 7 E 10 12; 8 F T; "
         "9 b 4 /; 10 E 9 11; 11 E 10 12; 12 E 8 /; "},
        {"a/(b?)*", [] { return slash("a", [] { return nb().closure(nb().opt(str("b"))); }); },
         "1 a 2; 2 E 14 16; 3 b 4; 4 E 8; 5 E 6; 6 E 8; 7 E 3 5; 8 E 7 10; 9 E 14 16; 10 F T; "
         "11 b 4 /; 12 E 13; 13 E 15; 14 E 11 12; 15 E 14 16; 16 E 10 /; "},
        // a trailing part that does not come back is marked in place
        {"a/bc*",
         [] {
             return slash("a", [] {
                 NfaFragment *f = str("b");
                 return cat(f, nb().closure(str("c")));
             });
         },
         "1 a 2; 2 b 4 /; 3 b 4 /; 4 E 5 8; 5 c 6; 6 E 5 8; 7 E 5 8; 8 F T; "},
        {"a$",
         [] {
             NfaFragment *f = str("a");
             return cat(f, nb().eol());
         },
         "1 a 2; 2 #10 4 /; 3 #10 4 /; 4 F T; "},
        // the end of an alternation carries either side's trailing flag
        {"(a/b)|c",
         [] {
             NfaFragment *f = slash("a", [] { return str("b"); });
             return alt(f, str("c"));
         },
         "1 a 2; 2 b 4 /; 3 b 4 /; 4 E 8 T; 5 c 6; 6 E 8; 7 E 1 5; 8 F T; "},
        {"(a/b)*", [] { return nb().closure(slash("a", [] { return str("b"); })); },
         "1 a 2; 2 b 4 /; 3 b 4 /; 4 E 1 6 T; 5 E 1 6; 6 F T; "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        tn.next = 1;
        nb().release(c.build());
        EXPECT_EQ(dump(), c.nodes);
    }
}

TEST_F(Nfa, NodesRecordTheRuleAndLiteralsRaiseMaxchar) {
    ruletab.resize(2);
    const unsigned char s[] = {'a', 200, 150};
    int32_t before = bytetotal;
    nb().release(nb().str(s, 3));
    EXPECT_EQ(tn.nodes[1].rule, 2);
    EXPECT_EQ(tn.nodes[4].rule, 2);
    EXPECT_EQ(limits.maxchar, 200);
    EXPECT_EQ(bytetotal - before, 16); // one fragment record: (1 + 1) x 8

    // $ uses the translated newline and leaves maxchar alone
    transtab[int('\n')] = 230;
    nb().release(nb().eol());
    EXPECT_EQ(tn.nodes[5].type, 230);
    EXPECT_EQ(limits.maxchar, 200);
}

TEST_F(Nfa, SpaceHoldsTwoNodesFewerThanItsLimit) {
    limits.nfafixed = true; // %e 1000
    for (int i = 0; i < 998; i++)
        nb().newnode(NODE_FINAL);
    EXPECT_EQ(tn.next, 999);
    EXPECT_EXIT(stopped([&] { nb().newnode(NODE_FINAL); }), ::testing::ExitedWithCode(1),
                "^Out of NFA state space: increase %e from 1000\n$");
    // a copy that does not fit fails as a whole
    tn.next = 990;
    NfaFragment *f = str("abc"); // 990-993
    EXPECT_EXIT(stopped([&] { nb().repeat(f, 1, 1); }), ::testing::ExitedWithCode(1),
                "increase %e from 1000");
    nb().release(f);
}

// Without %e the space doubles when it is full, keeping every node, and the
// byte total is what a declared space of the size reached is charged.
TEST_F(Nfa, UndeclaredSpaceGrows) {
    NfaFragment *f = str("abc"); // 1-4
    int32_t before = bytetotal;
    tn.next = 998;
    nb().newnode('x'); // 998: the last slot of 1000
    EXPECT_EQ(limits.nfalimit, 1000);
    nb().newnode('y'); // 999
    EXPECT_EQ(limits.nfalimit, 2000);
    EXPECT_EQ(bytetotal - before, 1000 * NFA_NODE_BYTES);
    EXPECT_EQ(tn.nodes[1].type, 'a');
    EXPECT_EQ(tn.nodes[3].out[0], 4);
    EXPECT_EQ(tn.nodes[998].type, 'x');
    EXPECT_EQ(tn.nodes[1500].type, 0); // new slots are zero-filled
    // a copy larger than the doubled space doubles it again
    tn.next = 1990;
    nb().markrange(uint16_t(f->start));
    nb().release(nb().repeat(f, 2, 2)); // 1990-1991 and two copies of 1-4
    EXPECT_EQ(limits.nfalimit, 4000);
    nb().release(f);
    // at the largest space a node more is too many
    tn.next = 65533;
    nb().newnode('z');
    EXPECT_EQ(limits.nfalimit, 65535);
    EXPECT_EXIT(stopped([&] { nb().newnode(NODE_FINAL); }), ::testing::ExitedWithCode(1),
                "^Out of NFA state space: increase %e from 65535\n$");
}

} // namespace
