// Specifications past the sizes of the 16-bit tables: thousands of keywords
// (one rule each, or one alternation of all of them) and hundreds of rules
// with trailing context, without any table-size declaration. The scanners
// are built in C (walking the packed tables and the expanded ones), in C
// compiled as C++, in C++ and in Turbo Pascal, and run on inputs whose
// outputs follow from the rules: a keyword wins over the identifier rule of
// the same length, any longer word is an identifier.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/build.h"

namespace {

// Keyword i: the base-26 letters of 37 i + 1000, at least three of them, so
// the keywords share prefixes the way real ones do.
std::string word(int i) {
    std::string w;
    for (int n = 37 * i + 1000; n > 0; n /= 26)
        w += char('a' + n % 26);
    return w;
}

enum Lang { C_PACKED, C_EXPANDED, C_AS_CPP, CPP, PASCAL };
const char *const LANGNAMES[] = {"C, packed tables", "C, expanded tables", "C compiled as C++",
                                 "C++", "Turbo Pascal"};

// A specification whose actions print with print(text, withtext): the text,
// followed by yytext when withtext is set, then a blank.
struct Rule {
    std::string pattern;
    std::string text;
    bool withtext;
};

std::string action(Lang l, const Rule &r) {
    if (l == PASCAL)
        return r.withtext ? "write('" + r.text + "', yytext, ' ');" : "write('" + r.text + " ');";
    return r.withtext ? "printf(\"" + r.text + "%s \", yytext);" : "printf(\"" + r.text + " \");";
}

std::string specfor(Lang l, const std::vector<Rule> &rules) {
    std::string s = l == PASCAL ? "%{\nprogram p;\n%}\n" : "%{\n#include <stdio.h>\n%}\n";
    s += "%%\n";
    for (const Rule &r : rules)
        s += r.pattern + "\t" + action(l, r) + "\n";
    s += ".|\\n\t;\n%%\n";
    if (l == PASCAL)
        s += "begin\n  while yylex <> 0 do\n    ;\nend.\n";
    else if (l == CPP)
        s += "int main() { yyLexer lexer; while (lexer.yylex() != 0) ; return 0; }\n";
    return s;
}

// lex (no options but the language), then the compiler; returns what went
// wrong, or "".
std::string build(const Scratch &d, Lang l, const std::string &spec) {
    d.write("spec.l", spec);
    std::vector<std::string> args;
    if (l == CPP) args.push_back("-LC");
    if (l == PASCAL) args.push_back("-LP");
    args.push_back("spec.l");
    RunResult r = runlex(args, d.dir);
    if (r.status != 0 || !r.err.empty())
        return "lex failed (" + std::to_string(r.status) + "):\n" + r.err;
    std::string cmd;
    switch (l) {
    case C_PACKED:
        cmd = "cc -std=c89" + WARN + "-o prog lex_yy.c" + libl();
        break;
    case C_EXPANDED:
        cmd = "cc -std=c11 -DYY_EXPAND_MAX=20000" + WARN + "-o prog lex_yy.c" + libl();
        break;
    case C_AS_CPP:
        cmd = "c++ -x c++ -std=c++11" + WARN + "-o prog lex_yy.c -x none" + libl();
        break;
    case CPP:
        cmd = "c++ -std=c++11" + WARN + "-o prog lex_yy.cpp";
        break;
    case PASCAL:
        cmd = "fpc -Mtp -oprog lex_yy.pas";
        break;
    }
    r = sh(cmd, d.dir);
    if (r.status != 0 || (l == PASCAL && (r.out.find("Warning") != std::string::npos ||
                                          r.out.find("Note") != std::string::npos)))
        return cmd + ":\n" + r.out.substr(0, 2000) + r.err.substr(0, 2000);
    return "";
}

void check(const std::vector<Rule> &rules, const std::string &input, const std::string &want,
           const std::vector<Lang> &langs = {C_PACKED, C_EXPANDED, C_AS_CPP, CPP, PASCAL}) {
    for (Lang l : langs) {
        SCOPED_TRACE(LANGNAMES[l]);
        Scratch d;
        ASSERT_EQ(build(d, l, specfor(l, rules)), "");
        RunResult r = run(d.path("prog"), {}, d.dir, input);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(r.out == want)
            << "first difference at byte "
            << std::mismatch(r.out.begin(), r.out.end(), want.begin(), want.end()).first -
                   r.out.begin();
    }
}

const int KEYWORDS = 2000;

// Every keyword, each one with a letter more, and each one without its last
// letter (a keyword too when that is a shorter keyword), in a scrambled order.
std::vector<std::string> tokens() {
    std::vector<std::string> t;
    for (int k = 0; k < KEYWORDS; k++) {
        int i = (k * 769) % KEYWORDS;
        std::string w = word(i);
        t.push_back(w);
        t.push_back(w + "q");
        t.push_back(w.substr(0, w.size() - 1));
    }
    return t;
}

std::string joined(const std::vector<std::string> &t) {
    std::string s;
    for (size_t i = 0; i < t.size(); i++)
        s += t[i] + (i % 12 == 11 ? "\n" : " ");
    return s;
}

TEST(ManyRules, TwoThousandKeywordRules) {
    std::vector<Rule> rules;
    std::map<std::string, int> number;
    for (int i = 0; i < KEYWORDS; i++) {
        rules.push_back({word(i), "K" + std::to_string(i), false});
        number[word(i)] = i;
    }
    rules.push_back({"[a-z]+", "I:", true});
    std::string want;
    for (const std::string &t : tokens())
        want += number.count(t) ? "K" + std::to_string(number[t]) + " " : "I:" + t + " ";
    check(rules, joined(tokens()), want);
}

TEST(ManyRules, AlternationOfTwoThousandKeywords) {
    std::string alt;
    std::map<std::string, int> number;
    for (int i = 0; i < KEYWORDS; i++) {
        alt += (i ? "|" : "") + word(i);
        number[word(i)] = i;
    }
    std::vector<Rule> rules = {{alt, "K:", true}, {"[a-z]+", "I:", true}};
    std::string want;
    for (const std::string &t : tokens())
        want += (number.count(t) ? "K:" : "I:") + t + " ";
    check(rules, joined(tokens()), want);
}

// 300 rules with trailing context, more than 7 bits hold, and rule numbers
// past 511: the look-ahead number and the rule number of each element of
// yy_la_act must both come back whole. Rule i takes x<word i> before "=",
// and then only the word; without the "=" the identifier rule takes it.
TEST(ManyRules, ThreeHundredTrailingContextRules) {
    std::vector<Rule> rules;
    for (int i = 0; i < 300; i++)
        rules.push_back({"k" + word(i), "K" + std::to_string(i), false});
    for (int i = 0; i < 300; i++)
        rules.push_back({"x" + word(i) + "/\"=\"", "L" + std::to_string(i), false});
    rules.push_back({"[a-z]+", "I:", true});
    rules.push_back({"\"=\"", "=", false});
    std::string input, want;
    for (int k = 0; k < 300; k++) {
        int i = (k * 7) % 300;
        std::string w = word(i);
        input += "x" + w + "= x" + w + " k" + w + "\n";
        want += "L" + std::to_string(i) + " = I:x" + w + " K" + std::to_string(i) + " ";
    }
    check(rules, input, want);
}

// More than 32767 states: every state number is still one unsigned 16-bit
// value. 33000 NUL bytes make a chain of 33001 states (NUL bytes are
// ordinary characters, and a chain on code 0 packs without gaps); shorter
// runs of them are taken one at a time.
TEST(ManyRules, ThirtyThreeThousandStates) {
    std::string pattern;
    for (int i = 0; i < 33000; i++)
        pattern += "\\0";
    std::vector<Rule> rules = {
        {"\"" + pattern + "\"", "[long]", false}, {"\\0", "z", false}, {"[a-z]", "", true}};
    std::string input = std::string(33000, '\0') + "x" + std::string(3, '\0') + "y";
    check(rules, input, "[long] x z z z y ", {C_PACKED, PASCAL});
}

// Without declarations each space grows to what it needs, and -v shows the
// sizes reached: a string of 3000 characters takes 3001 nodes and a final
// node (slot 0 counts, so 3002), 3001 DFA states, and a row of its own for
// each of the 3000 states that move, state k on 'a' (97) at base k, so the
// highest entry is 97 + 2999. The NFA space doubles from 1000, the DFA space
// from 500, the move space goes up by blocks of 1024. The byte total is
// that of the same specification declaring those sizes.
TEST(ManyRules, StatisticsShowTheSizesReached) {
    std::string chain = "\"" + std::string(3000, 'a') + "\"\n";
    Scratch d;
    d.write("grown.l", "%%\n" + chain);
    d.write("declared.l", "%e 4000\n%n 4000\n%p 4096\n%%\n" + chain);
    RunResult grown = runlex({"-v", "-t", "grown.l"}, d.dir);
    RunResult declared = runlex({"-t", "declared.l"}, d.dir);
    ASSERT_EQ(grown.status, 0) << grown.err;
    ASSERT_EQ(declared.status, 0) << declared.err;
    EXPECT_EQ(grown.err.substr(0, grown.err.find("(%p)\n") + 5),
              "3002/4000 NFA states (%e), 3001/4000 DFA states (%n)\n"
              "3096/4096 DFA move entries (%p)\n");
    EXPECT_EQ(grown.err, declared.err);
    EXPECT_EQ(grown.out, declared.out);
}

} // namespace
