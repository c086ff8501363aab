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
#include "generator/writer.h"
#include "listing/listing.h"
#include "reader/reader.h"
#include "support/fixtures.h"
#include "support/run.h"

namespace {

// An in-memory stream standing for the scanner output.
struct Capture {
    char *buf = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&buf, &size);
    ~Capture() {
        fclose(f);
        free(buf);
    }
    std::string text() {
        fflush(f);
        return std::string(buf, size);
    }
};

std::string times(const std::string &s, int n) {
    std::string r;
    while (n-- > 0)
        r += s;
    return r;
}

// Spaces for a hand-made automaton of the given number of states, with one
// start condition; every slot free, no state owning any. The spaces are
// obtained once per process and cleared for each case.
void spaces(int states, TargetLanguage language, const char *prefix = "yy") {
    opts.language = language;
    opts.prefix = prefix;
    if (!dfaspace) {
        limits.nfalimit = 50;
        limits.dfalimit = 300;
        limits.movelimit = 40960;
        alloctables();
        limits.nstart = 1;
        startstates.assign(2, 0);
    }
    for (int32_t i = 0; i <= nxtmax; i++)
        moveat(uint32_t(i)) = MoveEntry{-1, -1, -1};
    endst = states;
    nxtmax = 0;
    for (int s = 0; s < states; s++)
        dfaspace[s] = DfaState{-1, -1, -1, 0, 2, 0, nullptr};
}

// Three states: 0 owns slots 1 and 3, 1 owns nothing and defaults to 0,
// 2 cancels 0's move on code 0 (slot 2) and defaults to 0; slot 0 is free.
void smalldfa(TargetLanguage language, const char *prefix = "yy") {
    spaces(3, language, prefix);
    row(rundfa, runmoves, 0, 0, {{1, 1}, {3, 2}});
    row(rundfa, runmoves, 2, 2, {{0, -1}});
    dfaspace[1].deflt = 0;
    dfaspace[2].deflt = 0;
}

std::string tables() {
    Capture c;
    writer w(backendfor(opts.language), opts, limits, readspecvalue, runnfa, rundfa, runmoves,
             rundiag, c.f);
    w.sizes();
    w.statetype();
    w.tables();
    return c.text();
}

TEST(Tables, SmallDfaInC) {
    smalldfa(LANG_C);
    EXPECT_EQ(tables(), "#define yy_endst 3\n#define yy_nxtmax 3\n"
                        "#ifndef yy_state_t\n#define yy_state_t unsigned char\n#endif\n"
                        "\nstatic yy_state_t yy_begin[] = {\n 0, 0, 0\n};\n"
                        "\nstatic yy_state_t yy_next[] = {\n 3, 1, 3, 2,\n};\n"
                        "\nstatic yy_state_t yy_check[] = {\n 255, 0, 2, 0,\n};\n"
                        "\nstatic yy_state_t yy_default[] = {\n 3, 0, 0,\n};\n"
                        "\nstatic short yy_base[] = {\n 0, 4, 2, 4\n};\n");
}

TEST(Tables, SmallDfaInCppWithPrefix) {
    smalldfa(LANG_CPP, "lx");
    EXPECT_EQ(tables(), "const int lx_endst = 3;\nconst int lx_nxtmax = 3;\n"
                        "#ifndef lx_state_t\n#define lx_state_t unsigned char\n#endif\n"
                        "\nstatic lx_state_t lx_begin[] = {\n 0, 0, 0\n};\n"
                        "\nstatic lx_state_t lx_next[] = {\n 3, 1, 3, 2,\n};\n"
                        "\nstatic lx_state_t lx_check[] = {\n 255, 0, 2, 0,\n};\n"
                        "\nstatic lx_state_t lx_default[] = {\n 3, 0, 0,\n};\n"
                        "\nstatic short lx_base[] = {\n 0, 4, 2, 4\n};\n");
}

TEST(Tables, SmallDfaInPascal) {
    smalldfa(LANG_PASCAL);
    EXPECT_EQ(tables(), "const\n\tyy_endst = 3;\n\tyy_nxtmax = 3;\n"
                        "type\n\tyy_state_t = byte;\n"
                        "\nyy_begin: array[0..2] of yy_state_t = (\n 0, 0, 0\n);\n"
                        "\nyy_next: array[0..4] of yy_state_t = (\n 3, 1, 3, 2,0\n);\n"
                        "\nyy_check: array[0..4] of yy_state_t = (\n $FF, 0, 2, 0,0\n);\n"
                        "\nyy_default: array[0..3] of yy_state_t = (\n 3, 0, 0,0\n);\n"
                        "\nyy_base: array[0..3] of integer = (\n 0, 4, 2, 4\n);\n");
}

// A line ends after every sixteenth element; a table of exactly 16 elements
// shows an empty line before its terminator.
TEST(Tables, SixteenthElementEndsTheLine) {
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
        size_t at =
            out.find(c.language == LANG_C ? "\nstatic yy_state_t yy_default" : "\nyy_default");
        size_t end = out.find(c.language == LANG_C ? "};\n" : ");\n", at);
        EXPECT_EQ(out.substr(at, end + 3 - at), c.want) << c.language << " " << c.states;
    }
}

// Below 254 states the state type is the byte type, from 254 on the word
// type, and the free check marker follows it.
TEST(Tables, StateTypeThreshold) {
    struct Case {
        TargetLanguage language;
        int states;
        const char *type, *freemark;
    } cases[] = {
        {LANG_C, 253, "#define yy_state_t unsigned char\n", "{\n 255,"},
        {LANG_C, 254, "#define yy_state_t unsigned short\n", "{\n 65535,"},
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
        EXPECT_EQ(out.find(c.freemark, check), out.find("= ", check) + 2)
            << c.language << " " << c.states;
    }
}

// A base above 32767 needs the unsigned type; 32767 itself still fits.
TEST(Tables, BaseTableWidensAbove32767) {
    for (auto [base, type] :
         {std::pair<int, const char *>{32766, "short"}, {32767, "unsigned short"}}) {
        spaces(1, LANG_C);
        row(rundfa, runmoves, 0, base, {{0, 0}});
        std::string out = tables();
        std::string want = std::string("\nstatic ") + type + " yy_base[] = {\n " +
                           std::to_string(base) + ", " + std::to_string(base + 1) + "\n};\n";
        EXPECT_NE(out.find(want), std::string::npos) << out.substr(out.find("yy_base"));
    }
}

// The class of each code, as yy_class gives it: codes that every state's
// own slots treat alike share a class, numbered in the order of the lowest
// code of each.
std::vector<int> classes() {
    Capture c;
    writer w(backendfor(opts.language), opts, limits, readspecvalue, runnfa, rundfa, runmoves,
             rundiag, c.f);
    w.classes();
    std::string out = c.text();
    const std::string head = "\nstatic unsigned char yy_class[] = {\n";
    EXPECT_EQ(out.substr(0, head.size()), head);
    std::vector<int> cls;
    for (size_t at = head.size(); at < out.size(); at++)
        if (isdigit(static_cast<unsigned char>(out[at]))) {
            size_t end = out.find(',', at);
            cls.push_back(std::stoi(out.substr(at, end - at)));
            at = end;
        }
    return cls;
}

// The classes of every code, from runs of equal classes: {first code, class}.
std::vector<int> runs(const std::vector<std::pair<int, int>> &from) {
    std::vector<int> cls(256);
    for (size_t i = 0; i < from.size(); i++)
        for (int c = from[i].first; c < (i + 1 < from.size() ? from[i + 1].first : 256); c++)
            cls[size_t(c)] = from[i].second;
    return cls;
}

TEST(Tables, CodeClasses) {
    // Small DFA: 0 owns codes 1 (to 1) and 3 (to 2), 2 owns code 0 (none);
    // the codes no state owns share the class of code 2.
    smalldfa(LANG_C);
    EXPECT_EQ(classes(), runs({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 2}}));
    // State 0 owns every code, 0 to 127 to state 1 and the rest to state 0:
    // two classes, of which state 1's codes 5 and 7 (to 0) split the first.
    spaces(2, LANG_C);
    std::vector<std::pair<int, int>> all;
    for (int c = 0; c < 256; c++)
        all.push_back({c, c < 128 ? 1 : 0});
    row(rundfa, runmoves, 0, 0, all);
    row(rundfa, runmoves, 1, 256, {{5, 0}, {7, 0}});
    EXPECT_EQ(classes(), runs({{0, 0}, {5, 1}, {6, 0}, {7, 1}, {8, 0}, {128, 2}}));
    // The same codes to different targets are different classes: 5 to 0 and
    // 7 to 1.
    spaces(2, LANG_C);
    row(rundfa, runmoves, 0, 0, all);
    row(rundfa, runmoves, 1, 256, {{5, 0}, {7, 1}});
    EXPECT_EQ(classes(), runs({{0, 0}, {5, 1}, {6, 0}, {7, 2}, {8, 0}, {128, 3}}));
    // C++ writes the same table.
    smalldfa(LANG_CPP);
    EXPECT_EQ(classes(), runs({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 2}}));
}

// --- accepting and look-ahead tables ------------------------------------

// Nine states (two bytes per look-ahead vector) over four rules: rules 1
// and 3 have trailing context with look-ahead numbers 0 and 63.
void acceptdfa(TargetLanguage language) {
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

std::string accepttables() {
    Capture c;
    writer w(backendfor(opts.language), opts, limits, readspecvalue, runnfa, rundfa, runmoves,
             rundiag, c.f);
    accept t = computeaccept(readspecvalue, runnfa, rundfa, limits, runledger);
    w.acc = &t;
    w.accepting();
    return c.text();
}

// Elements: rule | (look-ahead + 1) << 9; rule 3 with number 63 gives
// 32771, written unsigned. State 0 sets bit 0 of vector 0, state 8 bit 0 of
// its second byte; state 4 sets bit 4 of vector 63.
TEST(AcceptTables, ElementsBitsAndFinalIndexes) {
    acceptdfa(LANG_C);
    EXPECT_EQ(accepttables(),
              "#define YY_LA_SIZE 2\n"
              "\nstatic unsigned short yy_la_act[] = {\n 0, 2, 513, 32771,\n};\n"
              "\nstatic unsigned char yy_look[] = {\n 0x01, 0x01, 0x10, 0x00, 0\n};\n"
              "\nstatic short yy_final[] = {\n 0, 0, 2, 3, 3, 4, 4, 4, 4, 4\n};\n");
}

TEST(AcceptTables, PascalStatesTheElementCounts) {
    acceptdfa(LANG_PASCAL);
    EXPECT_EQ(accepttables(),
              "\tYY_LA_SIZE = 2;\n"
              "\nyy_la_act: array[0..4] of word = (\n 0, 2, 513, 32771, 0\n);\n"
              "\nyy_look: array[0..4] of byte = (\n $01, $01, $10, $00, 0\n);\n"
              "\nyy_final: array[0..9] of integer = (\n 0, 0, 2, 3, 3, 4, 4, 4, 4, 4\n);\n");
}

// Without trailing context yy_look holds only its closing 0; one state
// still takes one byte per vector.
TEST(AcceptTables, NoTrailingContext) {
    spaces(1, LANG_C);
    static uint8_t set[2] = {1, 1};
    ruletab.assign(1, RuleEntry{-1, 1, 0, set, "t.l"});
    lacount = 0;
    nfaspace[1] = NfaNode{NODE_FINAL, 0, 0, 0, {0, 0}};
    static uint16_t nodes[] = {1};
    dfaspace[0].nfaset = nodes;
    dfaspace[0].nfacount = 1;
    int32_t before = bytetotal;
    EXPECT_EQ(accepttables(), "#define YY_LA_SIZE 1\n"
                              "\nstatic unsigned short yy_la_act[] = {\n 0,\n};\n"
                              "\nstatic unsigned char yy_look[] = {\n 0\n};\n"
                              "\nstatic short yy_final[] = {\n 0, 1\n};\n");
    // Both work arrays are charged one element more than they hold, the
    // empty set of look-ahead vectors too: (300 + 1) x 2 + (0 + 1) x 1.
    EXPECT_EQ(bytetotal - before, 603);
}

// A rule that can never match (an empty class) leaves every state without an
// accepted rule; C cannot write an empty initialiser, so yy_la_act gets one
// unused element and yy_final still counts none.
TEST(AcceptTables, NoStateAcceptsAnything) {
    spaces(1, LANG_C);
    static uint8_t set[2] = {1, 1};
    ruletab.assign(1, RuleEntry{-1, 1, 0, set, "t.l"});
    lacount = 0;
    nfaspace[1] = NfaNode{NODE_CCL, 1, 0, 0, {2, 0}};
    static uint16_t nodes[] = {1};
    dfaspace[0].nfaset = nodes;
    dfaspace[0].nfacount = 1;
    EXPECT_EQ(accepttables(), "#define YY_LA_SIZE 1\n"
                              "\nstatic unsigned short yy_la_act[] = {\n 0\n};\n"
                              "\nstatic unsigned char yy_look[] = {\n 0\n};\n"
                              "\nstatic short yy_final[] = {\n 0, 0\n};\n");
}

// yy_final takes the unsigned type once its last entry passes 32767.
TEST(AcceptTables, FinalTableWidensAbove32767) {
    for (auto [count, type] :
         {std::pair<int, const char *>{32767, "short"}, {32768, "unsigned short"}}) {
        spaces(1, LANG_C);
        static uint8_t set[2] = {1, 1};
        ruletab.assign(1, RuleEntry{-1, 1, 0, set, "t.l"});
        lacount = 0;
        nfaspace[1] = NfaNode{NODE_FINAL, 0, 0, 0, {0, 0}};
        std::vector<uint16_t> nodes(size_t(count), 1);
        dfaspace[0].nfaset = nodes.data();
        dfaspace[0].nfacount = uint16_t(count);
        std::string want = std::string("\nstatic ") + type + " yy_final[] = {\n 0, " +
                           std::to_string(count) + "\n};\n";
        std::string out = accepttables();
        EXPECT_EQ(out.substr(out.size() - want.size()), want);
    }
}

// The element counter is reset only when a table is opened: in Pascal the
// closing 0 of yy_la_act, written after the declaration, is element 1 of a
// count that the deferred yy_look elements continue, so yy_look's first line
// break comes after 15 elements. C counts yy_look from its own start.
TEST(AcceptTables, DeferredTableContinuesTheCount) {
    for (TargetLanguage language : {LANG_C, LANG_PASCAL}) {
        spaces(1, language);
        static uint8_t set[2] = {1, 1};
        ruletab.assign(16, RuleEntry{-1, 1, 0, set, "t.l"});
        for (int r = 0; r < 16; r++)
            ruletab[r].lookahead = int16_t(r);
        lacount = 16;
        std::string out = accepttables();
        std::string want =
            language == LANG_C
                ? "\nstatic unsigned char yy_look[] = {\n" + times(" 0x00,", 16) + "\n 0\n};\n"
                : "\nyy_look: array[0..16] of byte = (\n" + times(" $00,", 15) + "\n $00, 0\n);\n";
        size_t at = out.find(language == LANG_C ? "\nstatic unsigned char" : "\nyy_look");
        EXPECT_EQ(out.substr(at, want.size()), want) << language;
    }
}

// --- the whole output, through the program -------------------------------

std::string datafile(const std::string &name) {
    return readfile(sourcedir() + "/tests/data/output/" + name);
}

// A scratch directory holding the named files of tests/data/output.
struct Workdir : Scratch {
    explicit Workdir(std::initializer_list<const char *> names) {
        for (const char *n : names)
            write(n, datafile(n));
    }
};

// walk.l is a definition D = [0-9] with the rules {D}+ and ".", both with
// actions, and user code; proto.txt has five markers, each ending a line.
TEST(Scanner, WalkThroughInEveryLanguage) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::pair<const char *, const char *>> files; // written, expected
        const char *absent;
    } cases[] = {
        {{"-P", "proto.txt", "walk.l"}, {{"lex_yy.c", "walk.c.out"}}, "lex_yy.hpp"},
        {{"-LC", "-P", "proto.txt", "walk.l"},
         {{"lex_yy.cpp", "walk.cpp.out"}, {"lex_yy.hpp", "walk.hpp.out"}},
         "lex_yy.c"},
        {{"-LC", "-D", "walk.h", "-P", "proto.txt", "walk.l"},
         {{"lex_yy.cpp", "walk.cpp.out"}, {"walk.h", "walk.hpp.out"}},
         "lex_yy.hpp"},
        {{"-LP", "-P", "proto.txt", "walk.l"}, {{"lex_yy.pas", "walk.pas.out"}}, "lex_yy.c"},
    };
    for (const Case &c : cases) {
        Workdir w{"proto.txt", "walk.l"};
        RunResult r = runlex(c.args, w.dir);
        std::string label = c.args[0];
        EXPECT_EQ(r.status, 0) << label;
        EXPECT_EQ(r.err, "") << label;
        for (auto [name, golden] : c.files)
            EXPECT_EQ(w.read(name), datafile(golden)) << label << " " << name;
        EXPECT_FALSE(w.exists(c.absent)) << label;
    }
}

// The part of a C scanner after its last table: the newline that ends the
// tables, then the pieces and sections.
std::string aftertables(const std::string &out) {
    size_t at = out.find("_class[] = {");
    if (at == std::string::npos) return "(no class table)";
    return out.substr(out.find("\n};\n", at) + 4);
}

// sections.l fills all four sections, with a "yy" in each that is never
// substituted: a %{ block on line 1, one at the head of the rules on line 5,
// the rule on line 8 and the user code on line 10.
const char *const sec1 = "#line 1 \"sections.l\"\n\nint yydefs;\n";
const char *const sec2 = "#line 5 \"sections.l\"\n\nint yylead;\n";
const char *const sec3 = "\tcase 0:\n#line 8 \"sections.l\"\n\t{ yyact(); }\n\tbreak;\n";
const char *const sec4 = "#line 10 \"sections.l\"\nyyuser\n";

std::string directive(int line) { return "\n#line " + std::to_string(line) + " \"p\"\n"; }

TEST(Scanner, PrototypePieces) {
    struct Case {
        const char *what;
        std::vector<std::string> options;
        std::string proto, want;
    } cases[] = {
        {"no marker: one piece, no section",
         {},
         "only text\nline two\n",
         "\n" + directive(1) + "only text\nline two\n" + directive(3) + directive(3) +
             directive(3)},
        {"three markers: the user code is left out",
         {},
         "A\n@1@\nB\n@2@\nC\n@3@\nD\n",
         "\n" + directive(1) + "A\n" + sec1 + directive(2) + "\nB\n" + sec2 + directive(4) +
             "\nC\n" + sec3 + directive(6) + "\nD\n"},
        {"a marker over two lines is not counted",
         {},
         "A\n@one\ntwo@\nB\n@2@\nC\n@3@\nD\n@4@\nnot read",
         "\n" + directive(1) + "A\n" + sec1 + directive(2) + "\nB\n" + sec2 + directive(4) +
             "\nC\n" + sec3 + directive(6) + "\nD\n" + sec4},
        {"prefix Q: pairs, three and four y's, @ after y",
         {"-p", "Q"},
         "yy|yyy|yyyy|y@|yy@|yx\n@1@@2@@3@@4@",
         "\n" + directive(1) + "Q|Qy|Qyy|y@|Q@|yx\n" + sec1 + directive(2) + sec2 + directive(2) +
             sec3 + directive(2) + sec4},
        {"-l: no line directive anywhere",
         {"-l"},
         "A\n@1@\nB\n@2@\nC\n@3@\nD\n@4@",
         "\n\nA\n\nint yydefs;\n\n\nB\n\nint yylead;\n\n\nC\n\tcase 0:\n\t{ yyact(); }\n\tbreak;\n"
         "\n\nD\nyyuser\n"},
    };
    for (const Case &c : cases) {
        Workdir w{"sections.l"};
        w.write("p", c.proto);
        std::vector<std::string> args = c.options;
        args.insert(args.end(), {"-P", "p", "sections.l"});
        RunResult r = runlex(args, w.dir);
        EXPECT_EQ(r.status, 0) << c.what << "\n" << r.err;
        EXPECT_EQ(aftertables(w.read("lex_yy.c")), c.want) << c.what;
    }
}

// Section 1 comes before piece 1 in Turbo Pascal, so a prototype without a
// marker still gets it; the later sections are left out.
TEST(Scanner, PascalWithoutMarker) {
    Workdir w{"sections.l"};
    w.write("p", "text\n");
    RunResult r = runlex({"-LP", "-P", "p", "sections.l"}, w.dir);
    EXPECT_EQ(r.status, 0) << r.err;
    std::string out = w.read("lex_yy.pas");
    std::string head = "{LINE 1 sections.l}\n\nint yydefs;\ntype\n";
    EXPECT_EQ(out.substr(0, head.size()), head);
    size_t at = out.find("yy_base:");
    EXPECT_EQ(out.substr(out.find("\n);\n", at) + 4),
              "\n\n{LINE 2 p}\n\n{LINE 2 p}\n\n{LINE 2 p}\n");
}

// The heads and tails of the actions in C: each action gets its head when
// the prototype names YY_NOTEXT, and a quiet one (";", which cannot see its
// text) also ends with YY_QUIETEND when the prototype names that too; an
// action that looks (ECHO) never does. Cut from the first case label to the
// break of the last action.
TEST(Scanner, ActionHeadsAndTails) {
    const std::string spec = "%%\na\t;\nb\tECHO;\n%%\n";
    const std::string heads = "\tcase 0:\n\tYY_ACT(yy_act0) YY_NOTEXT\n\t;\n";
    const std::string rest = "\tbreak;\n\tcase 1:\n\tYY_ACT(yy_act1) YY_TEXT\n\tECHO;\n\tbreak;\n";
    struct Case {
        const char *what;
        std::string proto, want;
    } cases[] = {
        {"neither name: the actions as they are",
         "@1@\n@2@\n@3@\n@4@\n",
         "\tcase 0:\n\t;\n\tbreak;\n\tcase 1:\n\tECHO;\n\tbreak;\n"},
        {"YY_NOTEXT only: heads, no tail", "YY_NOTEXT\n@1@\n@2@\n@3@\n@4@\n", heads + rest},
        {"both: the quiet action has its tail", "YY_NOTEXT YY_QUIETEND\n@1@\n@2@\n@3@\n@4@\n",
         heads + "\tYY_QUIETEND\n" + rest},
    };
    for (const Case &c : cases) {
        Scratch w;
        w.write("t.l", spec);
        w.write("p", c.proto);
        RunResult r = runlex({"-l", "-P", "p", "t.l"}, w.dir);
        EXPECT_EQ(r.status, 0) << c.what << "\n" << r.err;
        std::string out = w.read("lex_yy.c");
        size_t from = out.find("\tcase 0:"), to = out.rfind("\tbreak;\n");
        ASSERT_NE(from, std::string::npos) << c.what;
        EXPECT_EQ(out.substr(from, to + 8 - from), c.want) << c.what;
    }
}

// The listing of x[a-z]/y, the first rule, on line 7, with trailing context;
// its tables: state 3 accepts rule 0 with look-ahead number 0, and state 2
// (after x and a letter) is where the trailing context begins.
TEST(Scanner, TrailingContextListing) {
    Workdir w{"proto.txt", "trail.l"};
    RunResult r = runlex({"-T", "-P", "proto.txt", "trail.l"}, w.dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(w.read("l.out"), datafile("trail.lout"));
    std::string out = w.read("lex_yy.c");
    for (const char *table :
         {"yy_la_act[] = {\n 512,\n};", "yy_look[] = {\n 0x04, 0\n};",
          "yy_final[] = {\n 0, 0, 0, 0, 1\n};", "yy_base[] = {\n 0, 24, 26, 148, 148\n};"})
        EXPECT_NE(out.find(table), std::string::npos) << table;
}

// The debug traces of the assembly and the table writers, in run order.
TEST(Scanner, DebugTraces) {
    Workdir w{"proto.txt", "walk.l"};
    RunResult r = runlex({"-d", "-LP", "-P", "proto.txt", "walk.l"}, w.dir);
    EXPECT_EQ(r.status, 0);
    size_t at = 0;
    for (const char *line :
         {"dfabuild max=137\n", "copyaction(1) at-EOF=0\n", "copyproto at-EOF=0\n",
          "P: copydone max=137\n", "writeaccept: elements deferred to lex element file\n",
          "writeaccept: elements to lex element file, listing off\n",
          "vstart(word,%s_la_act,4) yy=yy scanner text to a file, elements to lex element file\n",
          "vstart(byte,%s_look,0) yy=yy", "vstart(integer,%s_final,4) yy=yy",
          "vstart(%s_state_t,%s_begin,2) yy=yy", "copyaction(4) at-EOF=0\n"}) {
        size_t next = r.err.find(line, at);
        ASSERT_NE(next, std::string::npos) << line << " after " << r.err.substr(at, 200);
        at = next;
    }
}

TEST(Scanner, FatalOutputErrors) {
    struct Case {
        std::string command, err;
    } cases[] = {
        {"-t -P proto.txt walk.l >/dev/full", "Write error on <stdout>: No space left on device\n"},
        {"-o /dev/full -P proto.txt walk.l", "Write error on /dev/full: No space left on device\n"},
        // The C++ header's part is checked as soon as it is complete.
        {"-LC -D /dev/full -P proto.txt walk.l",
         "Write error on /dev/full: No space left on device\n"},
        {"-P nowhere walk.l", "Cannot open file 'nowhere': No such file or directory\n"},
    };
    for (const Case &c : cases) {
        Workdir w{"proto.txt", "walk.l"};
        RunResult r = sh("'" + lexbinary() + "' " + c.command, w.dir);
        EXPECT_EQ(r.status, 1) << c.command;
        EXPECT_EQ(r.err, c.err) << c.command;
    }
}

// --- the generated code compiles -------------------------------------------

// Small: several start conditions, trailing context, a byte state type.
// Wide: a{255} needs 256 states, so the state type is the word type.
struct CompileCase {
    const char *spec;
    const char *language; // option, or "" for C
    const char *command;  // compiler command line, run on the output
    const char *output;
};

void compiles(const CompileCase &c, bool wide) {
    Workdir w{"compile.c", "compile.cpp", "compile.pas", "compile.l", "compilepas.l"};
    std::string language = c.language;
    bool pascal = language == "-LP";
    std::string spec = c.spec;
    if (wide) {
        spec = "wide.l";
        w.write(spec, pascal ? "%%\na{255}\tyylex := 1;\n%%\nbegin\nend.\n"
                             : "%%\na{255}\t{ return 1; }\n");
    }
    std::string proto = pascal ? "compile.pas" : language == "-LC" ? "compile.cpp" : "compile.c";
    std::vector<std::string> args = {"-P", proto, spec};
    if (!language.empty()) args.insert(args.begin(), language);
    RunResult r = runlex(args, w.dir);
    ASSERT_EQ(r.status, 0) << r.err;
    const char *type = pascal
                           ? (wide ? "yy_state_t = word;" : "yy_state_t = byte;")
                           : (wide ? "yy_state_t unsigned short\n" : "yy_state_t unsigned char\n");
    EXPECT_NE(w.read(c.output).find(type), std::string::npos) << type;
    RunResult cc = sh(std::string(c.command) + " " + c.output + " 2>&1", w.dir);
    EXPECT_EQ(cc.status, 0) << c.command << (wide ? " (wide)" : "") << "\n" << cc.out;
}

TEST(Compile, GeneratedCodeCompilesCleanly) {
    const char *cflags = " -Wall -Wextra -pedantic -Werror -fsyntax-only";
    std::string c89 = std::string("cc -std=c89") + cflags,
                c11 = std::string("cc -std=c11") + cflags;
    std::string cxx[] = {"c++ -std=c++11", "c++ -std=c++14", "c++ -std=c++17", "c++ -std=c++20"};
    std::vector<CompileCase> cases = {
        {"compile.l", "", c89.c_str(), "lex_yy.c"},
        {"compile.l", "", c11.c_str(), "lex_yy.c"},
    };
    std::vector<std::string> keep;
    for (const std::string &x : cxx)
        keep.push_back(x + cflags);
    for (const std::string &x : keep)
        cases.push_back({"compile.l", "-LC", x.c_str(), "lex_yy.cpp"});
    cases.push_back({"compilepas.l", "-LP", "fpc -Mtp -Sew", "lex_yy.pas"});
    for (const CompileCase &c : cases)
        for (bool wide : {false, true})
            compiles(c, wide);
}

// clang warns where gcc does not (a private field that only a constructor
// names, for one), so the scanners written both ways go through it too
// where it is installed.
TEST(Compile, GeneratedCodeCompilesCleanlyUnderClang) {
    if (sh("command -v clang >/dev/null && command -v clang++ >/dev/null").status != 0)
        GTEST_SKIP() << "clang is not installed";
    Workdir w{"compile.l"};
    const char *cflags = " -Wall -Wextra -pedantic -Werror -fsyntax-only ";
    struct Case {
        std::vector<std::string> args;
        const char *compiler;
        std::vector<const char *> standards;
        const char *output;
    };
    const Case cases[] = {
        {{}, "clang", {"c89", "c11"}, "lex_yy.c"},
        {{"-j"}, "clang", {"c89", "c11"}, "lex_yy.c"},
        {{"-LC"}, "clang++", {"c++11", "c++20"}, "lex_yy.cpp"},
        {{"-LC", "-j"}, "clang++", {"c++11", "c++20"}, "lex_yy.cpp"},
    };
    for (const Case &c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back("compile.l");
        RunResult r = runlex(args, w.dir);
        ASSERT_EQ(r.status, 0) << r.err;
        for (const char *std : c.standards) {
            std::string cmd = std::string(c.compiler) + " -std=" + std + cflags + c.output;
            RunResult cc = sh(cmd + " 2>&1", w.dir);
            EXPECT_EQ(cc.status, 0) << cmd << "\n" << cc.out;
        }
    }
}

} // namespace
