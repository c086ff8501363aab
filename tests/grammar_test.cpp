// The specification grammar: whole specifications read in-process (the
// stores, the action-file sections, the rules' automata) and through the
// program (the exact messages and the recovery after syntax errors); and the
// LALR(1) builder and driver on small textbook grammars.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "automaton/automaton.h"
#include "driver/driver.h"
#include "generator/backend.h"
#include "reader/lalr.h"
#include "reader/reader.h"
#include "support/fixtures.h"
#include "support/run.h"

namespace {

// --- the builder and the driver on textbook grammars -----------------------

// A token stream for lrparse: one character per token, digits as NUM
// tokens with their value, other letters as ID.
constexpr int NUM = 300, ID = 301;
const char *tokensleft;
std::string result; // what the start production built

int nextchar_token(Value &v) {
    char c = *tokensleft;
    if (c == '\0') return -1;
    tokensleft++;
    if (c >= '0' && c <= '9') {
        v.num = c - '0';
        return NUM;
    }
    return c >= 'a' && c <= 'z' ? ID : c;
}

void nodiscard(Value &) {}

ParseTables build(const std::vector<TokenDecl> &tokens, const std::vector<PrecDecl> &precs,
                  const std::vector<RuleText> &rules) {
    Grammar g;
    std::string err;
    EXPECT_TRUE(loadgrammar(g, "top", tokens, precs, rules, err)) << err;
    ParseTables t;
    buildtables(g, t);
    return t;
}

int parse(const ParseTables &t, bool (*reduce)(int, Value *, Value &), const char *text) {
    tokensleft = text;
    result.clear();
    ParserHooks h{nextchar_token, reduce, nodiscard, nullptr, nullptr};
    testing::internal::CaptureStderr();
    int r = lrparse(t, h);
    testing::internal::GetCapturedStderr();
    return r;
}

// Arithmetic with yacc precedence: the value of every expression.
enum { E_TOP = 1, E_ADD, E_SUB, E_MUL, E_GROUP, E_NUM };

bool arith(int a, Value *v, Value &lhs) {
    switch (a) {
    case E_TOP:
        result = std::to_string(v[0].num);
        break;
    case E_ADD:
        lhs.num = v[0].num + v[2].num;
        break;
    case E_SUB:
        lhs.num = v[0].num - v[2].num;
        break;
    case E_MUL:
        lhs.num = v[0].num * v[2].num;
        break;
    case E_GROUP:
        lhs.num = v[1].num;
        break;
    }
    return true;
}

TEST(Lalr, PrecedenceSettlesAnAmbiguousGrammar) {
    ParseTables t = build({{"NUM", NUM}}, {{ASSOC_LEFT, "'+' '-'"}, {ASSOC_LEFT, "'*'"}},
                          {{"top: e", E_TOP},
                           {"e: e '+' e", E_ADD},
                           {"e: e '-' e", E_SUB},
                           {"e: e '*' e", E_MUL},
                           {"e: '(' e ')'", E_GROUP},
                           {"e: NUM", E_NUM}});
    EXPECT_TRUE(t.conflicts.empty());
    struct {
        const char *in, *value;
    } cases[] = {
        {"1+2*3", "7"}, {"2*3+4", "10"}, {"8-3-2", "3"}, {"(1+2)*3", "9"}, {"9-(3-2)", "8"},
    };
    for (auto &c : cases) {
        EXPECT_EQ(parse(t, arith, c.in), 0) << c.in;
        EXPECT_EQ(result, c.value) << c.in;
    }
    EXPECT_EQ(parse(t, arith, "1+"), 1);
    EXPECT_EQ(parse(t, arith, "(1"), 1);
}

// S -> L = R | R, L -> * R | id, R -> L: LALR(1) but not SLR(1); an SLR
// look-ahead would put '=' on R -> L in the state after L.
TEST(Lalr, LookaheadsAreLalrNotSlr) {
    ParseTables t = build({{"ID", ID}}, {},
                          {{"top: s", 0},
                           {"s: l '=' r", 0},
                           {"s: r", 0},
                           {"l: '*' r", 0},
                           {"l: ID", 0},
                           {"r: l", 0}});
    EXPECT_TRUE(t.conflicts.empty());
    for (const char *ok : {"x=*y", "**x", "x", "*x=**y"})
        EXPECT_EQ(parse(t, arith, ok), 0) << ok;
    for (const char *bad : {"=x", "x=", "x=y=z"})
        EXPECT_EQ(parse(t, arith, bad), 1) << bad;
}

// The dangling else: the one conflict is reported and settled for the shift,
// so an else belongs to the nearest if.
bool ifs(int a, Value *v, Value &lhs) {
    switch (a) {
    case 1:
        result = v[0].text;
        break;
    case 2:
        lhs.text = "(if " + v[1].text + ")";
        break;
    case 3:
        lhs.text = "(if " + v[1].text + " else " + v[3].text + ")";
        break;
    case 4:
        lhs.text = "x";
        break;
    }
    return true;
}

TEST(Lalr, UnsettledConflictShifts) {
    ParseTables t = build({{"IF", 'I'}, {"ELSE", 'E'}, {"ID", ID}}, {},
                          {{"top: s", 1}, {"s: IF s", 2}, {"s: IF s ELSE s", 3}, {"s: ID", 4}});
    ASSERT_EQ(t.conflicts.size(), 1u);
    EXPECT_FALSE(t.conflicts[0].reducereduce);
    EXPECT_EQ(parse(t, ifs, "IIxEx"), 0);
    EXPECT_EQ(result, "(if (if x else x))");
}

TEST(Lalr, MalformedGrammarTextIsRefused) {
    Grammar g;
    std::string err;
    EXPECT_FALSE(loadgrammar(g, "top", {}, {}, {{"top: undefinedthing", 0}}, err));
    EXPECT_NE(err.find("undefinedthing"), std::string::npos);
    EXPECT_FALSE(loadgrammar(g, "top", {}, {}, {{"no colon here", 0}}, err));
}

// --- specifications read in-process ------------------------------------------

// One specification read from the file s.l in a scratch directory.
class Reading : public ::testing::Test {
  public:
    Scratch dir;
    bool ok = false;
    int result = -1;
    std::string err;
    std::string section[5];
    void SetUp() override { ASSERT_EQ(chdir(dir.dir.c_str()), 0); }
    void read(const std::string &text) {
        dir.write("s.l", text);
        testing::internal::CaptureStderr();
        ok = readspec({"s.l"}, rundiag, runledger, opts, limits, spacenfa(),
                      backendfor(opts.language).syntax, readspecvalue, nullptr);
        err = testing::internal::GetCapturedStderr();
        const std::string &all = readspecvalue.code;
        for (int k = SECT_DEFS; k <= SECT_USER; k++)
            if (sectionpos[k + 1] > sectionpos[k])
                section[k] = all.substr(sectionpos[k], sectionpos[k + 1] - sectionpos[k]);
    }
};

// The nodes reachable from node n through epsilon edges.
void eclose(std::vector<uint16_t> &set, std::vector<char> &in) {
    std::vector<uint16_t> work = set;
    while (!work.empty()) {
        uint16_t n = work.back();
        work.pop_back();
        if (nfaspace[n].type != NODE_EPSILON) continue;
        for (uint16_t o : nfaspace[n].out)
            if (o && !in[o]) {
                in[o] = 1;
                set.push_back(o);
                work.push_back(o);
            }
    }
}

// Whether rule r's automaton matches the whole text.
bool matches(int r, const std::string &text) {
    std::vector<uint16_t> cur{ruletab[r].nfa};
    std::vector<char> in(nfanext, 0);
    in[cur[0]] = 1;
    eclose(cur, in);
    for (unsigned char c : text) {
        std::vector<uint16_t> next;
        std::vector<char> seen(nfanext, 0);
        for (uint16_t n : cur) {
            const NfaNode &x = nfaspace[n];
            bool moves = x.type == c || (x.type == NODE_CCL && inclass(x.ccl, c));
            if (moves && !seen[x.out[0]]) {
                seen[x.out[0]] = 1;
                next.push_back(x.out[0]);
            }
        }
        cur = next;
        in = seen;
        eclose(cur, in);
    }
    for (uint16_t n : cur)
        if (nfaspace[n].type == NODE_FINAL) return true;
    return false;
}

// The characters of the reachable nodes that begin trailing context, in
// node order ('#' for the mark of an empty trailing part: the accepting
// node, or the epsilon node in front of it).
std::string slashes(int r) {
    std::vector<char> in(nfanext, 0);
    std::vector<uint16_t> work{ruletab[r].nfa};
    in[work[0]] = 1;
    while (!work.empty()) {
        uint16_t n = work.back();
        work.pop_back();
        for (uint16_t o : nfaspace[n].out)
            if (o && !in[o]) {
                in[o] = 1;
                work.push_back(o);
            }
    }
    std::string s;
    for (int n = 1; n < nfanext; n++)
        if (in[n] && (nfaspace[n].flags & NF_SLASH))
            s += nfaspace[n].type == NODE_FINAL || nfaspace[n].type == NODE_EPSILON
                     ? '#'
                     : char(nfaspace[n].type);
    return s;
}

// Nodes made while rule r was read.
int nodesof(int r) {
    int count = 0;
    for (int n = 1; n < nfanext; n++)
        count += nfaspace[n].rule == r;
    return count;
}

TEST_F(Reading, SectionsRulesAndLines) {
    read("%{\n"
         "int a;\n"
         "%}\n"
         " int b;\n"
         "D [0-9]\n"
         "%%\n"
         " int c;\n"
         "{D}+ { return 1; }\n"
         "x |\n"
         ". ;\n"
         "%%\n"
         "user\n");
    EXPECT_TRUE(ok);
    EXPECT_EQ(err, "");
    EXPECT_EQ(sectionpos[SECT_DEFS], 0);
    EXPECT_EQ(section[1], "#line 1 \"s.l\"\n\nint a;\n\tint b;\n");
    EXPECT_EQ(section[2], "\tint c;\n");
    EXPECT_EQ(section[3], "\tcase 0:\n#line 8 \"s.l\"\n\t{ return 1; }\n\tbreak;\n"
                          "\tcase 1:\n"
                          "\tcase 2:\n#line 10 \"s.l\"\n\t;\n\tbreak;\n");
    EXPECT_EQ(section[4], "#line 12 \"s.l\"\nuser\n");
    ASSERT_EQ(ruletab.size(), 3u);
    int lines[] = {8, 9, 10};
    for (int r = 0; r < 3; r++) {
        EXPECT_EQ(ruletab[r].line, lines[r]);
        EXPECT_EQ(ruletab[r].file, "s.l");
        EXPECT_EQ(ruletab[r].lookahead, -1);
    }
    EXPECT_TRUE(matches(0, "2024"));
    EXPECT_FALSE(matches(0, ""));
    EXPECT_TRUE(matches(2, "?"));
    EXPECT_FALSE(matches(2, "\n"));
    EXPECT_EQ(classcount, 2); // the class of '.' and [0-9]
}

TEST_F(Reading, NoUserCodeAndNoRules) {
    read("%%\n");
    EXPECT_TRUE(ok);
    EXPECT_TRUE(ruletab.empty());
    EXPECT_EQ(section[4], "");
    EXPECT_EQ(sectionpos[SECT_USER], sectionpos[SECT_END]);
}

TEST_F(Reading, PascalActionFraming) {
    opts.language = LANG_PASCAL;
    opts.nolines = true;
    read("%%\na |\nb  {x;}\nc\n");
    EXPECT_EQ(section[3], "0,\n1:\nbegin\n\tx;\n\nend;\n");
}

// An expression per rule: the strings its automaton takes and refuses, its
// look-ahead number and the characters that begin its trailing context.
struct Expr {
    const char *regex;
    std::vector<const char *> yes, no;
    int lookahead;
    const char *slash;
};

TEST_F(Reading, OperatorsAndPrecedence) {
    std::vector<Expr> table = {
        {"ab|cd", {"ab", "cd"}, {"abd", "acd", "a"}, -1, ""},
        {"ab*", {"a", "abbb"}, {"abab", ""}, -1, ""},
        {"(ab)*", {"", "abab"}, {"aba"}, -1, ""},
        {"ab+", {"ab", "abbb"}, {"a", "abab"}, -1, ""},
        {"a*+", {"", "aaa"}, {"b"}, -1, ""},
        {"ab?c", {"ac", "abc"}, {"abbc"}, -1, ""},
        {"ab{2}", {"abb"}, {"abab", "ab"}, -1, ""},
        {"a{2,3}", {"aa", "aaa"}, {"a", "aaaa"}, -1, ""},
        {"a{0}", {""}, {"a"}, -1, ""},
        {"a{5,2}", {"aa"}, {"aaaaa", "aaa"}, -1, ""},
        {"a|b|c", {"a", "b", "c"}, {"ab"}, -1, ""},
        {"\"a|b\"*", {"", "a|ba|b"}, {"a"}, -1, ""},
        {"\\(x.", {"(xy"}, {"(x\n"}, -1, ""},
        {"ab/cd|e", {"abcd", "e"}, {"ab", "abe"}, 0, "c"},
        {"ab/c$", {"abc\n"}, {"abc"}, 1, "c\n"},
        {"x$", {"x\n"}, {"x"}, 2, "\n"},
        {"a|b/c", {"a", "bc"}, {"ac"}, 3, "c"},
        {"a/b*", {"a", "abb"}, {"b"}, 4, "b#"},
        {"(a/b)c", {"abc"}, {"ab"}, -1, ""},
        {"x/y", {"xy"}, {"x"}, 5, "y"},
        {"x/y+", {"xy", "xyyy"}, {"x", "xyx"}, 6, "y"},
        {"a/b?", {"a", "ab"}, {"abb"}, 7, "b#"},
    };
    std::string text = "%%\n";
    for (const Expr &e : table)
        text += std::string(e.regex) + "  ;\n";
    read(text);
    EXPECT_EQ(err, "s.l 20: trailing context not at end of rule\n");
    ASSERT_EQ(ruletab.size(), table.size());
    EXPECT_EQ(lacount, 8);
    for (size_t r = 0; r < table.size(); r++) {
        const Expr &e = table[r];
        for (const char *s : e.yes)
            EXPECT_TRUE(matches(int(r), s)) << e.regex << " should match \"" << s << "\"";
        for (const char *s : e.no)
            EXPECT_FALSE(matches(int(r), s)) << e.regex << " should not match \"" << s << "\"";
        EXPECT_EQ(ruletab[r].lookahead, e.lookahead) << e.regex;
        EXPECT_EQ(slashes(int(r)), e.slash) << e.regex;
    }
}

// r{n,}: n or more.
TEST_F(Reading, CountsWithoutUpperBound) {
    std::vector<Expr> table = {
        {"a{2,}", {"aa", "aaa", "aaaaaaa"}, {"", "a", "aab"}, -1, ""},
        {"a{0,}", {"", "a", "aaaa"}, {"b"}, -1, ""},
        {"a{1,}b", {"ab", "aaab"}, {"b", "aba"}, -1, ""},
        {"(ab){2,}c", {"ababc", "abababc"}, {"abc", "ababac"}, -1, ""},
        {"x(y|zz){1,}", {"xy", "xzzyzz"}, {"x", "xz", "xzzz"}, -1, ""},
        {"[0-9]{3,}/x", {"123x", "12345x"}, {"12x"}, 0, "x"},
        {"a{2,}{2}", {"aaaa", "aaaaa"}, {"aaa"}, -1, ""},
    };
    std::string text = "%%\n";
    for (const Expr &e : table)
        text += std::string(e.regex) + "  ;\n";
    read(text);
    EXPECT_TRUE(ok);
    EXPECT_EQ(err, "");
    ASSERT_EQ(ruletab.size(), table.size());
    for (size_t r = 0; r < table.size(); r++) {
        const Expr &e = table[r];
        for (const char *s : e.yes)
            EXPECT_TRUE(matches(int(r), s)) << e.regex << " should match \"" << s << "\"";
        for (const char *s : e.no)
            EXPECT_FALSE(matches(int(r), s)) << e.regex << " should not match \"" << s << "\"";
        EXPECT_EQ(ruletab[r].lookahead, e.lookahead) << e.regex;
        EXPECT_EQ(slashes(int(r)), e.slash) << e.regex;
    }
}

// Definitions used in one set of rules, read as text (the default) and as
// groups (%option posix): the strings each rule takes and refuses.
struct DefUse {
    const char *rule;
    std::vector<const char *> textyes, textno;   // read as text
    std::vector<const char *> groupyes, groupno; // read as groups
};

const char *const defs =
    "upper\t[A-Z]\nlower\t[a-z]\nident\t{upper}|{lower}\npair\tab\nnum\t[0-9]+  \n"
    "bol\t^#\nthree\t3\n";

const std::vector<DefUse> defuses = {
    {"{upper}{ident}*", {"AB", "abc", ""}, {"Alpha"}, {"Alpha", "A"}, {"abc", ""}},
    {"{pair}+", {"abbb"}, {"abab"}, {"abab", "ab"}, {"abbb"}},
    {"x{pair}?", {"xa", "xab"}, {"x"}, {"x", "xab"}, {"xa"}},
    {"{ident}", {"A", "a"}, {"Aa"}, {"A", "a"}, {"Aa"}},
    {"{num}x", {"12"}, {"12x"}, {"12x"}, {"12"}}, // as text the value's blanks end the expression
    {"{bol}[a-z]+", {"#ab"}, {"ab"}, {"#ab"}, {"ab"}},
    {"a{{three}}", {"aaa"}, {"aa"}, {"aaa"}, {"aa"}},
};

void checkuses(bool grouped) {
    ASSERT_EQ(ruletab.size(), defuses.size());
    for (size_t r = 0; r < defuses.size(); r++) {
        const DefUse &u = defuses[r];
        for (const char *s : grouped ? u.groupyes : u.textyes)
            EXPECT_TRUE(matches(int(r), s)) << u.rule << " should match \"" << s << "\"";
        for (const char *s : grouped ? u.groupno : u.textno)
            EXPECT_FALSE(matches(int(r), s)) << u.rule << " should not match \"" << s << "\"";
    }
    // ^ at the start of a value stays an anchor in both readings.
    EXPECT_EQ(ruletab[5].startset[0], 0);
    EXPECT_EQ(ruletab[5].startset[1], 1);
}

std::string usetext() {
    std::string text = std::string(defs) + "%%\n";
    for (const DefUse &u : defuses)
        text += std::string(u.rule) + "\n";
    return text;
}

TEST_F(Reading, DefinitionsAreTextByDefault) {
    read(usetext());
    EXPECT_TRUE(ok);
    EXPECT_EQ(
        err, "s.l 9: (Warning) {ident} is substituted as text, so its '|' does not enclose the "
             "expression around it: write ({ident}) or put its value in parentheses\n"
             "s.l 10: (Warning) {pair} is substituted as text, so the '+' after it applies only to "
             "the last part of its value: write ({pair}) or put its value in parentheses\n"
             "s.l 11: (Warning) {pair} is substituted as text, so the '?' after it applies only to "
             "the last part of its value: write ({pair}) or put its value in parentheses\n");
    checkuses(false);
}

TEST_F(Reading, PosixDefinitionsAreGroups) {
    opts.posix = true;
    read(usetext());
    EXPECT_TRUE(ok);
    EXPECT_EQ(err, "");
    checkuses(true);
}

// The warning is given exactly where the parenthesised reading would differ:
// a '|' of the value next to more expression, or several operands under a
// postfix operator or a count.
TEST(GrammarRun, DefinitionsThatAGroupWouldReadOtherwise) {
    const std::string defs =
        "D\tab\nB\ta|b\nG\t(a|b)\nS\t[ab]\nQ\t\"ab\"\nP\ta+\nC\ta{2}\nO\t\\101\n"
        "E\t\\101b\nN\t{D}\nM\t{B}\nK\t[[:alpha:]]x\nW\ta|b  junk\nX\t\\x41\nH\t\\x4g\n%%\n";
    const std::string bar = "its '|' does not enclose the expression around it";
    const auto op = [](const char *o) {
        return std::string("the '") + o + "' after it applies only to the last part of its value";
    };
    struct Use {
        const char *rule;
        std::string name, what; // the warning; name empty: none
    };
    const std::vector<Use> table = {
        {"{D}", "", ""},
        {"x{D}y", "", ""},
        {"({D})*", "", ""},
        {"{D}*", "D", op("*")},
        {"{D}+", "D", op("+")},
        {"{D}?", "D", op("?")},
        {"{D}{2}", "D", "the count after it applies only to the last part of its value"},
        {"{D}{2,}", "D", "the count after it applies only to the last part of its value"},
        {"{B}", "", ""},
        {"{B}|c", "", ""},
        {"c|{B}", "", ""},
        {"({B})x", "", ""},
        {"^{B}", "", ""},
        {"x{B}", "B", bar},
        {"{B}x", "B", bar},
        {"{B}*", "B", bar},
        {"{B}/x", "B", bar},
        {"x/{B}", "B", bar},
        {"{B}$", "B", bar},
        {"{G}x", "", ""},
        {"{G}*", "", ""},
        {"{S}*", "", ""},
        {"{Q}*", "", ""},
        {"{P}*", "", ""},
        {"{C}*", "", ""},
        {"{O}*", "", ""},
        {"{E}*", "E", op("*")},
        {"{X}*", "", ""},
        {"{H}*", "H", op("*")}, // \x4 and g
        {"{K}+", "K", op("+")},
        {"{N}*", "D", op("*")}, // the inner value is the one read as text
        {"{N}", "", ""},
        {"x{M}", "B", bar},
        {"{W}  ;", "", ""}, // the value's blank ends the expression
        {"x{W}  ;", "W", bar},
    };
    for (const Use &u : table) {
        Scratch s;
        RunResult r = runlex({"-t"}, s.dir, defs + u.rule + "\n");
        std::string want;
        if (!u.name.empty())
            want = "stdin 17: (Warning) {" + u.name + "} is substituted as text, so " + u.what +
                   ": write ({" + u.name + "}) or put its value in parentheses\n";
        EXPECT_EQ(r.err, want) << u.rule;
        EXPECT_EQ(r.status, 0) << u.rule;
    }
}

// A flag group reads as a plain group; a start-condition scope is left out
// up to its closing line, and the prefix goes to the rule after it.
TEST_F(Reading, ConstructsOfOtherDialectsAreSkipped) {
    read("%s S\n%%\n(?i:ab)c\t;\n(?-s:x)\t;\n<S>{\na\t;\n}\nd\t;\n(e)\t;\n");
    EXPECT_FALSE(ok);
    EXPECT_EQ(
        err,
        "s.l 3: groups with flags, such as (?i:...), are not accepted\n"
        "s.l 4: groups with flags, such as (?i:...), are not accepted\n"
        "s.l 5: start-condition scopes <...>{ ... } are not accepted: write the prefix before each "
        "rule; the rules of the scope are left out\n");
    ASSERT_EQ(ruletab.size(), 4u);
    EXPECT_TRUE(matches(0, "abc"));
    EXPECT_FALSE(matches(0, "ABc"));
    EXPECT_TRUE(matches(1, "x"));
    EXPECT_TRUE(matches(2, "d"));
    EXPECT_EQ(ruletab[2].startset[0], 0); // INITIAL
    EXPECT_EQ(ruletab[2].startset[2], 1); // S
    EXPECT_TRUE(matches(3, "e"));
}

TEST_F(Reading, StartConditionPrefixes) {
    read("%s A B\n%x C\n%%\nx\n<A,B>^x\n^x\n<C>x\n<0>x\n<B>x\n^^x\n");
    EXPECT_TRUE(ok);
    ASSERT_EQ(starttab.size(), 4u);
    const char *names[] = {"INITIAL", "A", "B", "C"};
    int kinds[] = {SC_INCLUSIVE, SC_INCLUSIVE, SC_INCLUSIVE, SC_EXCLUSIVE};
    for (int k = 0; k < 4; k++) {
        EXPECT_EQ(starttab[k].name, names[k]);
        EXPECT_EQ(starttab[k].kind, kinds[k]);
    }
    // Bytes 2k and 2k + 1: condition k, then condition k at a line start.
    const char *sets[] = {"11111100", "00010100", "01010100", "00000011",
                          "11000000", "00001100", "01010100"};
    ASSERT_EQ(ruletab.size(), 7u);
    for (int r = 0; r < 7; r++) {
        std::string got;
        for (int i = 0; i < 8; i++)
            got += char('0' + ruletab[r].startset[i]);
        EXPECT_EQ(got, sets[r]) << "rule " << r;
    }
}

TEST_F(Reading, TableSizesAndDeclarations) {
    read("%a 2000\n%e 1200\n%array\n%pointer\n%k 10\n\n%%\nx\n");
    EXPECT_TRUE(ok);
    EXPECT_EQ(err, "");
    EXPECT_EQ(limits.nfalimit, 1200);
    EXPECT_TRUE(opts.verbose);
}

TEST_F(Reading, ArrayAloneLeavesStatisticsOff) {
    read("%array\n%%\nx\n");
    EXPECT_TRUE(ok);
    EXPECT_FALSE(opts.verbose);
}

// A count of 16 bits is reported like one of 9 and made the widest, 255.
TEST_F(Reading, RepetitionCountsAboveTheWidest) {
    read("%e 3000\n%%\na{40000}\nb{1,65535}\n");
    EXPECT_EQ(err, "s.l 3: repetition count too large: 40000 near `}'\n"
                   "s.l 4: repetition count too large: 65535\n");
    ASSERT_EQ(ruletab.size(), 2u);
    EXPECT_TRUE(matches(0, std::string(255, 'a')));
    EXPECT_FALSE(matches(0, std::string(254, 'a')));
    EXPECT_FALSE(matches(0, std::string(256, 'a')));
    EXPECT_TRUE(matches(1, "b"));
    EXPECT_TRUE(matches(1, std::string(255, 'b')));
    EXPECT_FALSE(matches(1, std::string(256, 'b')));
}

TEST_F(Reading, TranslationTable) {
    read("%T\n1 abc\n2 \\n\n%T\n%%\n.\n");
    EXPECT_TRUE(ok);
    EXPECT_TRUE(transgiven);
    EXPECT_EQ(transtab['a'], 1);
    EXPECT_EQ(transtab['c'], 1);
    EXPECT_EQ(transtab['\n'], 2);
    EXPECT_EQ(transtab['d'], 0);
    EXPECT_EQ(limits.maxchar, 2);
    EXPECT_TRUE(matches(0, std::string(1, '\0')));
    EXPECT_TRUE(matches(0, "\x01"));
    EXPECT_FALSE(matches(0, "\x02"));
}

// Text after "|" is dropped without a message: the token after it is lost,
// an empty expression joins the rule, and what follows is its action.
TEST_F(Reading, SilentRecoveryAfterBar) {
    opts.nolines = true;
    read("%%\na | x y\nb | x\nc\n");
    EXPECT_TRUE(ok);
    EXPECT_EQ(err, "");
    EXPECT_EQ(section[3], "\tcase 0:\n\ty\n\tbreak;\n");
    ASSERT_EQ(ruletab.size(), 3u);
    int lines[] = {2, 4, 5};
    for (int r = 0; r < 3; r++)
        EXPECT_EQ(ruletab[r].line, lines[r]);
    EXPECT_TRUE(matches(0, "a"));
    EXPECT_FALSE(matches(0, "ax"));
    EXPECT_TRUE(matches(1, "b"));
    EXPECT_TRUE(matches(2, "c"));
}

// After a syntax error the error alternative (an empty expression) goes in
// where the expression can continue, and tokens that still do not fit are
// dropped in the same state, one by one.
TEST_F(Reading, RecoveryInsideExpressions) {
    read("%%\n*d  ;\na}}b\na/b}c\n");
    EXPECT_FALSE(ok);
    EXPECT_EQ(err, "s.l 2: Syntax error near `*'\n"
                   "s.l 3: Syntax error near `}'\n"
                   "s.l 4: Syntax error near `}'\n");
    ASSERT_EQ(ruletab.size(), 3u);
    // A rule cannot begin with '*': the empty prefix is reduced, then the
    // empty expression takes the star.
    EXPECT_TRUE(matches(0, "d"));
    EXPECT_TRUE(ruletab[0].startset[0]);
    EXPECT_TRUE(matches(1, "ab"));
    EXPECT_EQ(nodesof(1), 6); // a, b and one empty expression, two nodes each
    // The error was met inside the trailing context, which goes on after it.
    EXPECT_TRUE(matches(2, "abc"));
    EXPECT_EQ(ruletab[2].lookahead, 0);
    EXPECT_EQ(slashes(2), "b");
}

// An indented line between rules is an expression error at its blank; the
// empty expression then takes the line as its action.
TEST_F(Reading, IndentedLineBetweenRules) {
    opts.nolines = true;
    read("%%\na\n foo\nb  y;\n");
    EXPECT_EQ(err, "s.l 3: Syntax error near ` '\n");
    ASSERT_EQ(ruletab.size(), 3u);
    EXPECT_TRUE(matches(1, ""));
    EXPECT_EQ(section[3], "\tcase 1:\n\tfoo\n\tbreak;\n"
                          "\tcase 2:\n\ty;\n\tbreak;\n");
}

// The parse gives up at the overflow; the rules before it stay, and no token
// is left pending for the messages of later phases.
TEST_F(Reading, StackOverflowEndsTheParse) {
    read("%%\nx\n" + std::string(138, '(') + "a" + std::string(138, ')') + "\ny\n");
    EXPECT_FALSE(ok);
    EXPECT_EQ(err, "s.l 3: Parser stack overflow near `)'\n");
    EXPECT_EQ(ruletab.size(), 1u);
    EXPECT_EQ(parsechar, -1);
}

// Past the 500 rules and 127 trailing-context rules that the 16-bit table
// encoding holds, and without %e: every rule is entered, with its own
// look-ahead number.
TEST_F(Reading, TwoThousandRules) {
    std::string text = "%%\n";
    for (int i = 0; i < 2000; i++)
        text += i % 10 == 0 ? "a/b  ;\n" : "a\n";
    read(text);
    EXPECT_TRUE(ok);
    EXPECT_EQ(err, "");
    ASSERT_EQ(ruletab.size(), 2000u);
    EXPECT_EQ(lacount, 200);
    EXPECT_EQ(ruletab[1990].lookahead, 199);
    EXPECT_EQ(slashes(1990), "b");
    EXPECT_EQ(ruletab[1999].lookahead, -1);
}

// The rule number is a signed 16-bit field of every node.
TEST_F(Reading, TooManyTranslations) {
    ruletab.assign(MAXRULES, RuleEntry{});
    EXPECT_EXIT(stopped([&] { rd().newrule(1, 2, nullptr, 1); }), ::testing::ExitedWithCode(1),
                "^Too many translations \\(more than 32767\\)\n$");
}

// --- messages through the program ---------------------------------------------

struct Outcome {
    std::string in;
    std::string err;
    int status;
};

std::string nested(int depth) {
    return "%%\n" + std::string(depth, '(') + "a" + std::string(depth, ')') + "\n";
}

TEST(GrammarRun, Messages) {
    const std::string nodefsend =
        "No lex rules: the reading stopped at a syntax error in the definitions "
        "section; the rules were not reached\n";
    std::vector<Outcome> table = {
        {"", "stdin 1: Syntax error\n" + nodefsend, 1},
        {"%%\n", "No lex rules\n", 1},
        // The name ending the line has read its newline.
        {"%xfoo\n%%\nx\n", "stdin 2: Syntax error\n" + nodefsend, 1},
        {"D [0-9]\nfoo=bar\n%%\nx\n", "stdin 2: Syntax error near `='\n" + nodefsend, 1},
        {"%s A\n%%\n<A,>x\n", "stdin 3: Syntax error near `>'\nNo lex rules\n", 1},
        {"%%\n<UNDEF>x\n", "stdin 2: undefined start condition `UNDEF'\n", 1},
        {"%%\n<7>x\n", "stdin 2: undefined start condition `7'\n", 1},
        {"%%\n<1>x\n", "stdin 2: undefined start condition `1'\n", 1},
        {"%%\na{300}\n", "stdin 2: repetition count too large: 300 near `}'\n", 1},
        {"%%\na{1,300}\n", "stdin 2: repetition count too large: 300\n", 1},
        {"%%\na{99999}\n", "stdin 2: number too large: 99999\n", 1},
        {"%%\na|\n", "stdin 3: Syntax error\n", 1},
        {"%%\n(a/b)c  ;\n", "stdin 2: trailing context not at end of rule\n", 1},
        {"%%\na |\nb  ;\n", "", 0},
        {"%a 2000\n%%\nx\n", "", 0},
        {"%q 5\n%%\nx\n", "stdin 2: (Warning) ignoring %q\n", 0},
        {nested(137), "", 0},
        {nested(138), "stdin 2: Parser stack overflow near `)'\nNo lex rules\n", 1},
    };
    for (const Outcome &c : table) {
        Scratch s;
        RunResult r = runlex({"-n", "-t"}, s.dir, c.in);
        EXPECT_EQ(r.err, c.err) << c.in;
        EXPECT_EQ(r.status, c.status) << c.in;
    }
}

} // namespace
