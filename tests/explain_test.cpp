// What lex and its scanners tell about the rules: the warnings of rules
// that no text can reach, the warnings of %option nodefault where the
// default action can be reached, the message of a nodefault scanner that
// meets unmatched input, and the token traces of a scanner, in C, C++ and
// Turbo Pascal. Every expected text is worked out by hand from the rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run.h"

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

struct Warned {
    const char *what;
    Files files;     // the first is t.l unless named
    std::string err; // standard error of lex
};

// Runs lex on the files (all named on the command line, in order).
RunResult lexfiles(const Scratch &d, const Files &files, std::vector<std::string> args = {}) {
    for (const auto &f : files) {
        d.write(f.first, f.second);
        args.push_back(f.first);
    }
    return runlex(args, d.dir);
}

const std::string NEVER = ": (Warning) rule can never be matched";
const std::string DEFAULT = ": (Warning) default action can be reached in start condition ";

// A rule without an action is not used here: it is recorded at the line
// after it. Each rule below has its action on its own line.
const Warned deadrules[] = {
    {"a keyword after the identifier rule", {{"t.l", "%%\n[a-z]+\t;\nif\t;\n.|\\n\t;\n"}},
     "t.l 3" + NEVER + ": the rule at line 2 takes all its text\n"},
    {"the keyword first: every rule is chosen", {{"t.l", "%%\nif\t;\n[a-z]+\t;\n.|\\n\t;\n"}}, ""},
    {"a dot before the rules it hides; the longer ab stays",
     {{"t.l", "%%\n.\t;\na\t;\nb\t;\nab\t;\n"}},
     "t.l 3" + NEVER + ": the rule at line 2 takes all its text\n"
     "t.l 4" + NEVER + ": the rule at line 2 takes all its text\n"},
    {"hidden by two rules, one for each text", {{"t.l", "%%\na\t;\nb\t;\n[ab]\t;\n"}},
     "t.l 4" + NEVER + ": earlier rules take all its text\n"},
    {"a code above the 7-bit tables matches nothing", {{"t.l", "%%\nx\t;\n[\\200]\t;\n"}},
     "t.l 3" + NEVER + "\n"},
    {"the empty string is never a token", {{"t.l", "%%\n\"\"\t;\na\t;\n"}}, "t.l 2" + NEVER + "\n"},
    {"a? takes the a of a later rule", {{"t.l", "%%\na?\t;\na\t;\n"}},
     "t.l 3" + NEVER + ": the rule at line 2 takes all its text\n"},
    // REJECT reaches the next rule of a state; a rule that no state accepts
    // stays unreachable.
    {"REJECT reaches the hidden keyword", {{"t.l", "%%\n[a-z]+\tREJECT;\nif\t;\n"}}, ""},
    {"REJECT does not reach what matches nothing", {{"t.l", "%%\nx\tREJECT;\n[\\200]\t;\n"}},
     "t.l 3" + NEVER + "\n"},
    // The longest match counts the trailing context: after abc, ab/c is
    // the first rule of the state.
    {"a trailing context that takes a plain rule", {{"t.l", "%%\nab/c\t;\nabc\t;\n"}},
     "t.l 3" + NEVER + ": the rule at line 2 takes all its text\n"},
    {"a trailing context and its leading part alone", {{"t.l", "%%\na/b\t;\na\t;\n"}}, ""},
    {"a plain rule that takes a trailing context", {{"t.l", "%%\nab\t;\na/b\t;\n"}},
     "t.l 3" + NEVER + ": the rule at line 2 takes all its text\n"},
    {"^a first: at a line start and elsewhere", {{"t.l", "%%\n^a\t;\na\t;\n"}}, ""},
    {"^a after a", {{"t.l", "%%\na\t;\n^a\t;\n"}},
     "t.l 3" + NEVER + ": the rule at line 2 takes all its text\n"},
    {"an exclusive condition has its own a", {{"t.l", "%x S\n%%\na\t;\n<S>a\t;\n"}}, ""},
    {"an inclusive condition also has the first a", {{"t.l", "%s S\n%%\na\t;\n<S>a\t;\n"}},
     "t.l 4" + NEVER + ": the rule at line 3 takes all its text\n"},
    {"the shadow in another file is named with it", {{"a.l", "%%\n[a-z]+\t;\n.\t;\n"}, {"b.l", "if\t;\n"}},
     "b.l 1" + NEVER + ": the rule at a.l line 2 takes all its text\n"},
    {"an end-of-input rule is no rule of the automaton", {{"t.l", "%%\na\t;\n<<EOF>>\treturn 0;\n"}}, ""},
    {"nowarn", {{"t.l", "%option nowarn\n%%\na\t;\na\t;\n"}}, ""},
};

TEST(DeadRules, WarnedAtTheirLines) {
    for (const Warned &w : deadrules) {
        SCOPED_TRACE(w.what);
        Scratch d;
        RunResult r = lexfiles(d, w.files);
        EXPECT_EQ(r.err, w.err);
        EXPECT_EQ(r.status, 0);
    }
}

// The warnings are placed at the line of the %option; the character named
// is the first printable one (the blank comes first), else the first code.
const Warned defaults[] = {
    {"only a", {{"t.l", "%option nodefault\n%%\na\t;\n"}},
     "t.l 1" + DEFAULT + "INITIAL: no rule matches a text that begins with ` '\n"},
    {"every character", {{"t.l", "%option nodefault\n%%\n.|\\n\t;\n"}}, ""},
    {"without nodefault", {{"t.l", "%%\na\t;\n"}}, ""},
    {"a prefix of a rule alone", {{"t.l", "%option nodefault\n%%\nab\t;\n[^a]|\\n\t;\n"}},
     "t.l 1" + DEFAULT + "INITIAL: `a' alone matches no rule\n"},
    {"an exclusive condition with one rule", {{"t.l", "%{\n%}\n%option nodefault\n%x S\n%%\n.|\\n\t;\n<S>a\t;\n"}},
     "t.l 3" + DEFAULT + "S: no rule matches a text that begins with ` '\n"},
    {"inside a line only the newline", {{"t.l", "%option nodefault\n%%\n^.\t;\n\\n\t;\n"}},
     "t.l 1" + DEFAULT + "INITIAL: no rule matches a text that begins with ` '\n"},
    {"all but the newline", {{"t.l", "%option nodefault\n%%\n[^\\n]\t;\n"}},
     "t.l 1" + DEFAULT + "INITIAL: no rule matches a text that begins with `\\n'\n"},
};

TEST(Nodefault, WarnsWhereTheDefaultActionIsReached) {
    for (const Warned &w : defaults) {
        SCOPED_TRACE(w.what);
        Scratch d;
        RunResult r = lexfiles(d, w.files);
        EXPECT_EQ(r.err, w.err);
        EXPECT_EQ(r.status, 0);
    }
}

// --- scanners --------------------------------------------------------------------

enum Lang { C, CPP, PAS };
const char *langname(Lang l) { return l == C ? "C" : l == CPP ? "C++" : "Pascal"; }

const std::string WARN = " -Wall -Wextra -pedantic -Werror ";

// Makes prog from t.l; returns what went wrong, or "". lex may only say
// what is in lexerr.
std::string build(const Scratch &d, Lang l, const std::string &spec, const std::string &lexerr = "",
                  const std::string &defines = "") {
    d.write("t.l", spec);
    std::vector<std::string> args;
    if (l == CPP)
        args.push_back("-LC");
    if (l == PAS)
        args.push_back("-LP");
    args.push_back("t.l");
    RunResult r = runlex(args, d.dir);
    if (r.status != 0 || r.err != lexerr)
        return "lex (" + std::to_string(r.status) + "):\n" + r.err;
    std::string cmd = l == C     ? "cc -std=c89" + WARN + defines + " -o prog lex_yy.c"
                      : l == CPP ? "c++ -std=c++11" + WARN + defines + " -o prog lex_yy.cpp"
                                 : "fpc -Mtp " + defines + " -oprog lex_yy.pas";
    r = sh(cmd, d.dir);
    if (r.status != 0 || (l == PAS && (r.out.find("Warning") != std::string::npos ||
                                        r.out.find("Note") != std::string::npos)))
        return cmd + ":\n" + r.out + r.err;
    return "";
}

RunResult runprog(const Scratch &d, const std::string &input) { return run(d.path("prog"), {}, d.dir, input); }

std::string headof(Lang l) { return l == PAS ? "%{\nprogram p;\n%}\n" : "%{\n#include <stdio.h>\n%}\n"; }

std::string mainof(Lang l) {
    switch (l) {
    case C: return "%%\nint main(void)\n{\n    while (yylex() != 0)\n        ;\n    return 0;\n}\n"
                   "int yywrap(void) { return 1; }\n";
    case CPP: return "%%\nint main() { yyLexer lexer; while (lexer.yylex() != 0) ; return 0; }\n";
    case PAS: return "%%\nbegin\n  while yylex <> 0 do\n    ;\nend.\n";
    }
    return "";
}

std::string echo(Lang l) { return l == PAS ? "echo;" : "ECHO;"; }

// A nodefault scanner stops at the first character that no rule matches,
// with status 2, and names its line and the character.
TEST(Nodefault, ScannerNamesTheLine) {
    struct Case {
        std::string input, out, err;
    };
    const Case cases[] = {
        {"aa\na\n\tb", "aa\na\n", "scanner: no rule matches the input at line 3: \"\\t\"\n"},
        {"a\x01", "a", "scanner: no rule matches the input at line 1: \"\\x01\"\n"},
        {"\n\n\"", "\n\n", "scanner: no rule matches the input at line 3: \"\\\"\"\n"},
    };
    for (Lang l : {C, CPP, PAS}) {
        SCOPED_TRACE(langname(l));
        Scratch d;
        std::string spec = headof(l) + "%option nodefault\n%%\na\t" + echo(l) + "\n\\n\t" + echo(l) + "\n" + mainof(l);
        ASSERT_EQ(build(d, l, spec, "t.l 4" + DEFAULT + "INITIAL: no rule matches a text that begins with ` '\n"),
                  "");
        for (const Case &c : cases) {
            SCOPED_TRACE(c.input);
            RunResult r = runprog(d, c.input);
            EXPECT_EQ(r.status, 2);
            EXPECT_EQ(r.out, c.out);
            EXPECT_EQ(r.err, c.err);
        }
    }
}

} // namespace
