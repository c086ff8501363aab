// The generated tables and the scanner assembly. The table writers are fed a
// hand-made DFA; the whole output is checked end to end through the program
// with a small test prototype whose pieces are easy to tell apart.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "automaton/automaton.h"
#include "generator/generator.h"
#include "listing/listing.h"
#include "reader/reader.h"
#include "support/run.h"

namespace {

// An in-memory stream standing for the scanner output.
struct Capture {
    char *buf = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&buf, &size);
    ~Capture() { fclose(f); free(buf); }
    std::string text() { fflush(f); return std::string(buf, size); }
};

std::string times(const std::string &s, int n)
{
    std::string r;
    while (n-- > 0) r += s;
    return r;
}

// Spaces for a hand-made automaton of the given number of states, with one
// start condition; every slot free, no state owning any. The spaces are
// obtained once per process and cleared for each case.
void spaces(int states, TargetLanguage language, const char *prefix = "yy")
{
    opts.language = language;
    opts.prefix = prefix;
    if (!dfaspace) {
        limits.nfalimit = 50;
        limits.dfalimit = 300;
        limits.movelimit = 40960;
        alloctables();
        limits.nstart = 1;
        startstates = static_cast<uint16_t *>(tablealloc(2, 2, "start states"));
    }
    for (int32_t i = 0; i <= nxtmax; i++)
        moveat(uint32_t(i)) = MoveEntry{-1, -1, -1};
    endst = states;
    nxtmax = 0;
    for (int s = 0; s < states; s++)
        dfaspace[s] = DfaState{-1, -1, -1, 0, 2, 0, nullptr};
}

// Gives state s the row base with the moves (character, target) in
// ascending character order, chained as the compression chains them.
void row(int s, int32_t base, std::vector<std::pair<int, int>> moves)
{
    dfaspace[s].base = base;
    int32_t prev = -1;
    for (auto [c, t] : moves) {
        int32_t i = base + c;
        moveat(uint32_t(i)) = MoveEntry{t, s, -1};
        if (prev < 0) dfaspace[s].firstmove = i;
        else moveat(uint32_t(prev)).link = i;
        prev = i;
        if (i > nxtmax) nxtmax = i;
    }
}

// Three states: 0 owns slots 1 and 3, 1 owns nothing and defaults to 0,
// 2 cancels 0's move on code 0 (slot 2) and defaults to 0; slot 0 is free.
void smalldfa(TargetLanguage language, const char *prefix = "yy")
{
    spaces(3, language, prefix);
    row(0, 0, {{1, 1}, {3, 2}});
    row(2, 2, {{0, -1}});
    dfaspace[1].deflt = 0;
    dfaspace[2].deflt = 0;
}

std::string tables()
{
    Capture c;
    Outf = outf = c.f;
    writeconsts();
    writestatetype();
    writetables();
    return c.text();
}

TEST(Tables, SmallDfaInC)
{
    smalldfa(LANG_C);
    EXPECT_EQ(tables(),
              "#define yy_endst 3\n#define yy_nxtmax 3\n"
              "#ifndef yy_state_t\n#define yy_state_t unsigned char\n#endif\n"
              "\nstatic yy_state_t yy_begin[] = {\n 0, 0, 0\n};\n"
              "\nstatic yy_state_t yy_next[] = {\n 3, 1, 3, 2,\n};\n"
              "\nstatic yy_state_t yy_check[] = {\n ~0, 0, 2, 0,\n};\n"
              "\nstatic yy_state_t yy_default[] = {\n 3, 0, 0,\n};\n"
              "\nstatic short yy_base[] = {\n 0, 4, 2, 4\n};\n");
}

TEST(Tables, SmallDfaInCppWithPrefix)
{
    smalldfa(LANG_CPP, "lx");
    EXPECT_EQ(tables(),
              "const int lx_endst = 3;\nconst int lx_nxtmax = 3;\n"
              "#ifndef lx_state_t\n#define lx_state_t unsigned char\n#endif\n"
              "\nstatic lx_state_t lx_begin[] = {\n 0, 0, 0\n};\n"
              "\nstatic lx_state_t lx_next[] = {\n 3, 1, 3, 2,\n};\n"
              "\nstatic lx_state_t lx_check[] = {\n 255, 0, 2, 0,\n};\n"
              "\nstatic lx_state_t lx_default[] = {\n 3, 0, 0,\n};\n"
              "\nstatic short lx_base[] = {\n 0, 4, 2, 4\n};\n");
}

TEST(Tables, SmallDfaInPascal)
{
    smalldfa(LANG_PASCAL);
    EXPECT_EQ(tables(),
              "const\n\tyy_endst = 3;\n\tyy_nxtmax = 3;\n"
              "type\n\tyy_state_t = byte;\n"
              "\nyy_begin: array[0..2] of yy_state_t = (\n 0, 0, 0\n);\n"
              "\nyy_next: array[0..4] of yy_state_t = (\n 3, 1, 3, 2,0\n);\n"
              "\nyy_check: array[0..4] of yy_state_t = (\n $FF, 0, 2, 0,0\n);\n"
              "\nyy_default: array[0..3] of yy_state_t = (\n 3, 0, 0,0\n);\n"
              "\nyy_base: array[0..3] of integer = (\n 0, 4, 2, 4\n);\n");
}

// A line ends after every sixteenth element; a table of exactly 16 elements
// shows an empty line before its terminator.
TEST(Tables, SixteenthElementEndsTheLine)
{
    struct Case {
        TargetLanguage language;
        int states;
        std::string want;
    } cases[] = {
        {LANG_C, 16, "\nstatic yy_state_t yy_default[] = {\n" + times(" 16,", 16) + "\n\n};\n"},
        {LANG_C, 17, "\nstatic yy_state_t yy_default[] = {\n" + times(" 17,", 16) + "\n 17,\n};\n"},
        {LANG_PASCAL, 15,
         "\nyy_default: array[0..15] of yy_state_t = (\n" + times(" 15,", 15) + "0\n\n);\n"},
        {LANG_PASCAL, 16,
         "\nyy_default: array[0..16] of yy_state_t = (\n" + times(" 16,", 16) + "\n0\n);\n"},
    };
    for (const Case &c : cases) {
        spaces(c.states, c.language);
        std::string out = tables();
        size_t at = out.find(c.language == LANG_C ? "\nstatic yy_state_t yy_default" : "\nyy_default");
        size_t end = out.find(c.language == LANG_C ? "};\n" : ");\n", at);
        EXPECT_EQ(out.substr(at, end + 3 - at), c.want) << c.language << " " << c.states;
    }
}

// Below 254 states the state type is the byte type, from 254 on the word
// type, and the free check marker follows it.
TEST(Tables, StateTypeThreshold)
{
    struct Case {
        TargetLanguage language;
        int states;
        const char *type, *freemark;
    } cases[] = {
        {LANG_C, 253, "#define yy_state_t unsigned char\n", "{\n ~0,"},
        {LANG_C, 254, "#define yy_state_t unsigned short\n", "{\n ~0,"},
        {LANG_CPP, 253, "#define yy_state_t unsigned char\n", "{\n 255,"},
        {LANG_CPP, 254, "#define yy_state_t unsigned short\n", "{\n 65535,"},
        {LANG_PASCAL, 253, "\tyy_state_t = byte;\n", "(\n $FF,"},
        {LANG_PASCAL, 254, "\tyy_state_t = word;\n", "(\n $FFFF,"},
    };
    for (const Case &c : cases) {
        spaces(c.states, c.language);
        std::string out = tables();
        EXPECT_NE(out.find(c.type), std::string::npos) << c.language << " " << c.states;
        size_t check = out.find("check");
        EXPECT_EQ(out.find(c.freemark, check), out.find("= ", check) + 2) << c.language << " " << c.states;
    }
}

// A base above 32767 needs the unsigned type; 32767 itself still fits.
TEST(Tables, BaseTableWidensAbove32767)
{
    for (auto [base, type] : {std::pair<int, const char *>{32766, "short"}, {32767, "unsigned short"}}) {
        spaces(1, LANG_C);
        row(0, base, {{0, 0}});
        std::string out = tables();
        std::string want = std::string("\nstatic ") + type + " yy_base[] = {\n " +
                           std::to_string(base) + ", " + std::to_string(base + 1) + "\n};\n";
        EXPECT_NE(out.find(want), std::string::npos) << out.substr(out.find("yy_base"));
    }
}

// --- accepting and look-ahead tables ------------------------------------

// Nine states (two bytes per look-ahead vector) over four rules: rules 1
// and 3 have trailing context with look-ahead numbers 0 and 63.
void acceptdfa(TargetLanguage language)
{
    spaces(9, language);
    static uint8_t set[2] = {1, 1};
    ruletab.assign(4, RuleEntry{-1, 1, 0, set, "t.l"});
    ruletab[1].lookahead = 0;
    ruletab[3].lookahead = 63;
    lacount = 64;
    auto node = [](int pos, int type, int rule, uint8_t flags) {
        nfaspace[pos] = NfaNode{int16_t(type), 0, flags, int16_t(rule), {0, 0}};
    };
    node(1, NODE_FINAL, 0, 0);
    node(2, NODE_FINAL, 1, 0);
    node(3, NODE_FINAL, 3, 0);
    node(4, 'a', 1, NF_SLASH);
    node(5, 'b', 3, NF_SLASH);
    node(6, NODE_FINAL, 2, 0);
    static uint16_t sets[][2] = {{4}, {1, 6}, {2}, {3, 5}, {4}};
    auto give = [](int s, uint16_t *nodes, uint16_t n) {
        dfaspace[s].nfaset = nodes;
        dfaspace[s].nfacount = n;
    };
    give(0, sets[0], 1);
    give(1, sets[1], 2);
    give(2, sets[2], 1);
    give(4, sets[3], 2);
    give(8, sets[4], 1);
}

std::string accepttables()
{
    Capture c;
    Outf = outf = c.f;
    dfaprint();
    return c.text();
}

// Elements: rule | (look-ahead + 1) << 9; rule 3 with number 63 gives
// 32771, written unsigned. State 0 sets bit 0 of vector 0, state 8 bit 0 of
// its second byte; state 4 sets bit 4 of vector 63.
TEST(AcceptTables, ElementsBitsAndFinalIndexes)
{
    acceptdfa(LANG_C);
    EXPECT_EQ(accepttables(),
              "#define YY_LA_SIZE 2\n"
              "\nstatic unsigned short yy_la_act[] = {\n 0, 2, 513, 32771,\n};\n"
              "\nstatic unsigned char yy_look[] = {\n 0x01, 0x01, 0x10, 0x00, 0\n};\n"
              "\nstatic short yy_final[] = {\n 0, 0, 2, 3, 3, 4, 4, 4, 4, 4\n};\n");
}

TEST(AcceptTables, PascalStatesTheElementCounts)
{
    acceptdfa(LANG_PASCAL);
    EXPECT_EQ(accepttables(),
              "\tYY_LA_SIZE = 2;\n"
              "\nyy_la_act: array[0..4] of word = (\n 0, 2, 513, 32771, 0\n);\n"
              "\nyy_look: array[0..4] of byte = (\n $01, $01, $10, $00, 0\n);\n"
              "\nyy_final: array[0..9] of integer = (\n 0, 0, 2, 3, 3, 4, 4, 4, 4, 4\n);\n");
}

// Without trailing context yy_look holds only its closing 0; one state
// still takes one byte per vector.
TEST(AcceptTables, NoTrailingContext)
{
    spaces(1, LANG_C);
    static uint8_t set[2] = {1, 1};
    ruletab.assign(1, RuleEntry{-1, 1, 0, set, "t.l"});
    lacount = 0;
    nfaspace[1] = NfaNode{NODE_FINAL, 0, 0, 0, {0, 0}};
    static uint16_t nodes[] = {1};
    dfaspace[0].nfaset = nodes;
    dfaspace[0].nfacount = 1;
    EXPECT_EQ(accepttables(),
              "#define YY_LA_SIZE 1\n"
              "\nstatic unsigned short yy_la_act[] = {\n 0,\n};\n"
              "\nstatic unsigned char yy_look[] = {\n 0\n};\n"
              "\nstatic short yy_final[] = {\n 0, 1\n};\n");
}

// The element counter is reset only when a table is opened: in Pascal the
// closing 0 of yy_la_act, written after the declaration, is element 1 of a
// count that the deferred yy_look elements continue, so yy_look's first line
// break comes after 15 elements. C counts yy_look from its own start.
TEST(AcceptTables, DeferredTableContinuesTheCount)
{
    for (TargetLanguage language : {LANG_C, LANG_PASCAL}) {
        spaces(1, language);
        static uint8_t set[2] = {1, 1};
        ruletab.assign(16, RuleEntry{-1, 1, 0, set, "t.l"});
        for (int r = 0; r < 16; r++)
            ruletab[r].lookahead = int16_t(r);
        lacount = 16;
        std::string out = accepttables();
        std::string want = language == LANG_C
            ? "\nstatic unsigned char yy_look[] = {\n" + times(" 0x00,", 16) + "\n 0\n};\n"
            : "\nyy_look: array[0..16] of byte = (\n" + times(" $00,", 15) + "\n $00, 0\n);\n";
        size_t at = out.find(language == LANG_C ? "\nstatic unsigned char" : "\nyy_look");
        EXPECT_EQ(out.substr(at, want.size()), want) << language;
    }
}

} // namespace
