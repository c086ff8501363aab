// What lex and its scanners tell about the rules: the warnings of rules
// that no text can reach, the warnings of %option nodefault where the
// default action can be reached, the message of a nodefault scanner that
// meets unmatched input, and the token traces of a scanner, in C, C++ and
// Turbo Pascal. Every expected text is worked out by hand from the rules.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/build.h"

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
    {"a keyword after the identifier rule",
     {{"t.l", "%%\n[a-z]+\t;\nif\t;\n.|\\n\t;\n"}},
     "t.l 3" + NEVER + ": the rule at line 2 takes all its text\n"},
    {"the keyword first: every rule is chosen", {{"t.l", "%%\nif\t;\n[a-z]+\t;\n.|\\n\t;\n"}}, ""},
    {"a dot before the rules it hides; the longer ab stays",
     {{"t.l", "%%\n.\t;\na\t;\nb\t;\nab\t;\n"}},
     "t.l 3" + NEVER +
         ": the rule at line 2 takes all its text\n"
         "t.l 4" +
         NEVER + ": the rule at line 2 takes all its text\n"},
    {"hidden by two rules, one for each text",
     {{"t.l", "%%\na\t;\nb\t;\n[ab]\t;\n"}},
     "t.l 4" + NEVER + ": earlier rules take all its text\n"},
    {"a code above the 7-bit tables matches nothing",
     {{"t.l", "%%\nx\t;\n[\\200]\t;\n"}},
     "t.l 3" + NEVER + "\n"},
    {"the empty string is never a token", {{"t.l", "%%\n\"\"\t;\na\t;\n"}}, "t.l 2" + NEVER + "\n"},
    {"a? takes the a of a later rule",
     {{"t.l", "%%\na?\t;\na\t;\n"}},
     "t.l 3" + NEVER + ": the rule at line 2 takes all its text\n"},
    // REJECT reaches the next rule of a state; a rule that no state accepts
    // stays unreachable.
    {"REJECT reaches the hidden keyword", {{"t.l", "%%\n[a-z]+\tREJECT;\nif\t;\n"}}, ""},
    {"REJECT does not reach what matches nothing",
     {{"t.l", "%%\nx\tREJECT;\n[\\200]\t;\n"}},
     "t.l 3" + NEVER + "\n"},
    // The longest match counts the trailing context: after abc, ab/c is
    // the first rule of the state.
    {"a trailing context that takes a plain rule",
     {{"t.l", "%%\nab/c\t;\nabc\t;\n"}},
     "t.l 3" + NEVER + ": the rule at line 2 takes all its text\n"},
    {"a trailing context and its leading part alone", {{"t.l", "%%\na/b\t;\na\t;\n"}}, ""},
    {"a plain rule that takes a trailing context",
     {{"t.l", "%%\nab\t;\na/b\t;\n"}},
     "t.l 3" + NEVER + ": the rule at line 2 takes all its text\n"},
    {"^a first: at a line start and elsewhere", {{"t.l", "%%\n^a\t;\na\t;\n"}}, ""},
    {"^a after a",
     {{"t.l", "%%\na\t;\n^a\t;\n"}},
     "t.l 3" + NEVER + ": the rule at line 2 takes all its text\n"},
    {"an exclusive condition has its own a", {{"t.l", "%x S\n%%\na\t;\n<S>a\t;\n"}}, ""},
    {"an inclusive condition also has the first a",
     {{"t.l", "%s S\n%%\na\t;\n<S>a\t;\n"}},
     "t.l 4" + NEVER + ": the rule at line 3 takes all its text\n"},
    {"the shadow in another file is named with it",
     {{"a.l", "%%\n[a-z]+\t;\n.\t;\n"}, {"b.l", "if\t;\n"}},
     "b.l 1" + NEVER + ": the rule at a.l line 2 takes all its text\n"},
    // The end of the last action of a.l has opened b.l already.
    {"the rule that ends a file is in that file",
     {{"a.l", "%%\n[a-z]+\t;\n"}, {"b.l", "if\t;\n"}},
     "b.l 1" + NEVER + ": the rule at a.l line 2 takes all its text\n"},
    {"so is its look-ahead warning",
     {{"a.l", "%%\na*/a\tx;\n"}, {"b.l", "b\t;\n"}},
     "a.l 2: (Warning) can't determine look ahead\n"},
    {"an end-of-input rule is no rule of the automaton",
     {{"t.l", "%%\na\t;\n<<EOF>>\treturn 0;\n"}},
     ""},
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

// A rule that is a syntax error matches nothing in the automaton, and a
// specification with errors gets only its error messages.
TEST(DeadRules, NoneAfterAnError) {
    Scratch d;
    RunResult r = lexfiles(d, {{"t.l", "%option nodefault\n%%\nx\t;\n%x S\ny\t;\n"}});
    EXPECT_EQ(r.err, "t.l 4: Syntax error\n");
    EXPECT_EQ(r.status, 1);
}

// Turbo Pascal's reject is a procedure, and its case does not count; in C
// the macro is REJECT, and reject is some other name.
TEST(DeadRules, RejectInEachLanguage) {
    const std::string hidden = "t.l 3" + NEVER + ": the rule at line 2 takes all its text\n";
    struct Case {
        std::vector<std::string> args;
        std::string call, err;
    };
    const Case cases[] = {
        {{"-LP"}, "Reject;", ""},
        {{"-LP"}, "rejected := true;", hidden},
        {{}, "reject();", hidden},
        {{"-LC"}, "REJECT;", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.call);
        Scratch d;
        RunResult r = lexfiles(d, {{"t.l", "%%\n[a-z]+\t" + c.call + "\nif\t;\n"}}, c.args);
        EXPECT_EQ(r.err, c.err);
    }
}

// The warnings are placed at the line of the %option; the character named
// is the first printable one (the blank comes first), else the first code.
const Warned defaults[] = {
    {"only a",
     {{"t.l", "%option nodefault\n%%\na\t;\n"}},
     "t.l 1" + DEFAULT + "INITIAL: no rule matches a text that begins with ` '\n"},
    {"every character", {{"t.l", "%option nodefault\n%%\n.|\\n\t;\n"}}, ""},
    {"without nodefault", {{"t.l", "%%\na\t;\n"}}, ""},
    {"a prefix of a rule alone",
     {{"t.l", "%option nodefault\n%%\nab\t;\n[^a]|\\n\t;\n"}},
     "t.l 1" + DEFAULT + "INITIAL: `a' alone matches no rule\n"},
    {"an exclusive condition with one rule",
     {{"t.l", "%{\n%}\n%option nodefault\n%x S\n%%\n.|\\n\t;\n<S>a\t;\n"}},
     "t.l 3" + DEFAULT + "S: no rule matches a text that begins with ` '\n"},
    {"inside a line only the newline",
     {{"t.l", "%option nodefault\n%%\n^.\t;\n\\n\t;\n"}},
     "t.l 1" + DEFAULT + "INITIAL: no rule matches a text that begins with ` '\n"},
    // After a %T table: c is not listed, so it has the code 0, as the blank
    // has; b has the code 2.
    {"a translation table",
     {{"t.l", "%option nodefault\n%T\n1 a\n2 b\n3 \\n\n%T\n%%\na\t;\n\\n\t;\n"}},
     "t.l 1" + DEFAULT + "INITIAL: no rule matches a text that begins with ` '\n"},
    {"a translation table that lists the blank",
     {{"t.l", "%option nodefault\n%T\n1 a \n2 b\n3 \\n\n%T\n%%\na\t;\n"}},
     "t.l 1" + DEFAULT + "INITIAL: no rule matches a text that begins with `!'\n"},
    {"all but the newline",
     {{"t.l", "%option nodefault\n%%\n[^\\n]\t;\n"}},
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

// Makes prog from t.l; returns what went wrong, or "". lex may only say
// what is in lexerr.
std::string build(const Scratch &d, Lang l, const std::string &spec, const std::string &lexerr = "",
                  const std::string &defines = "", std::vector<std::string> args = {}) {
    d.write("t.l", spec);
    if (l == CPP) args.push_back("-LC");
    if (l == PAS) args.push_back("-LP");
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

RunResult runprog(const Scratch &d, const std::string &input) {
    return run(d.path("prog"), {}, d.dir, input);
}

std::string headof(Lang l) {
    return l == PAS ? "%{\nprogram p;\n%}\n" : "%{\n#include <stdio.h>\n%}\n";
}

std::string mainof(Lang l) {
    switch (l) {
    case C:
        return "%%\nint main(void)\n{\n    while (yylex() != 0)\n        ;\n    return 0;\n}\n"
               "int yywrap(void) { return 1; }\n";
    case CPP:
        return "%%\nint main() { yyLexer lexer; while (lexer.yylex() != 0) ; return 0; }\n";
    case PAS:
        return "%%\nbegin\n  while yylex <> 0 do\n    ;\nend.\n";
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
    // The last two runs are the C and C++ scanners written as code (lex -j).
    const Lang langs[] = {C, CPP, PAS, C, CPP};
    for (size_t i = 0; i < 5; i++) {
        Lang l = langs[i];
        SCOPED_TRACE(langname(l) + std::string(i >= 3 ? " as code" : ""));
        Scratch d;
        std::string spec = headof(l) + "%option nodefault\n%%\na\t" + echo(l) + "\n\\n\t" +
                           echo(l) + "\n" + mainof(l);
        ASSERT_EQ(
            build(d, l, spec,
                  "t.l 4" + DEFAULT + "INITIAL: no rule matches a text that begins with ` '\n", "",
                  i >= 3 ? std::vector<std::string>{"-j"} : std::vector<std::string>{}),
            "");
        for (const Case &c : cases) {
            SCOPED_TRACE(c.input);
            RunResult r = runprog(d, c.input);
            EXPECT_EQ(r.status, 2);
            EXPECT_EQ(r.out, c.out);
            EXPECT_EQ(r.err, c.err);
        }
        // The walk over "a\nc" reads the newline before it fails: the a
        // that is left unmatched is still on line 2.
        spec = headof(l) + "%option nodefault nowarn\n%%\na\\nb\t;\n" + mainof(l);
        ASSERT_EQ(build(d, l, spec, "", "",
                        i >= 3 ? std::vector<std::string>{"-j"} : std::vector<std::string>{}),
                  "");
        RunResult r = runprog(d, "a\nba\nc");
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "scanner: no rule matches the input at line 2: \"a\"\n");
    }
}

} // namespace

namespace {

// --- token traces ------------------------------------------------------------

// The same three-line head for every language keeps the rules at lines 7
// to 13 (each action writes yytext between two marks): if, [a-z]+ (REJECT when longer than 3),
// [a-z]{4} (yyless(2)), a quote (BEGIN Q, yymore), <Q> the rest of a quoted text, digits, newline.
std::string tracedspec(Lang l, const std::string &option) {
    std::string h = l == PAS   ? "%{\nprogram p;\n%}\n"
                    : l == CPP ? "%{\n#include <iostream>\n%}\n"
                               : headof(l);
    auto say = [&](const std::string &text) {
        return l == PAS   ? "write('" + text + "', yytext, '" + text + "');"
               : l == CPP ? "*yyout << \"" + text + "\" << yytext << \"" + text + "\";"
                          : "printf(\"" + text + "%s" + text + "\", yytext);";
    };
    std::string rej = l == PAS ? "begin if yyleng > 3 then reject else " + say("<") + " end;"
                               : "{ if (yyleng > 3) REJECT; " + say("<") + " }";
    std::string less =
        l == PAS ? "begin yyless(2); " + say("{") + " end;" : "{ yyless(2); " + say("{") + " }";
    std::string quote = l == PAS ? "begin yybegin(Q); yymore; end;" : "{ BEGIN Q; yymore(); }";
    std::string close = l == PAS ? "begin yybegin(INITIAL); " + say("(") + " end;"
                                 : "{ BEGIN INITIAL; " + say("(") + " }";
    return h + option + "%x Q\n%%\n" + "if\t" + say("|") + "\n" + "[a-z]+\t" + rej + "\n" +
           "[a-z]{4}\t" + less + "\n" + "\\\"\t" + quote + "\n" + "<Q>[^\"]*\\\"\t" + close + "\n" +
           "[0-9]+\t;\n" + "\\n\t" + echo(l) + "\n" + mainof(l);
}

// One line of input: the whole of it is read at once by every driver.
const std::string TRACEIN = "if abcd \"x\ty\" 0123456789012345678901234567890123456789012\n";

// Worked from the rules: if is rule 0; abcd is taken by [a-z]+, which
// rejects it, then by [a-z]{4}, which keeps ab, so cd goes to [a-z]+; the
// quote begins Q and keeps its text for the rest of the quoted text; the
// 43 digits are cut at 40; the newline is read after the end of the data
// was seen.
const char *const TRACED =
    "lex: refill: 58 bytes read\n"
    "lex: rule 0 (t.l:7) <INITIAL> \"if\"\n"
    "lex: no rule <INITIAL> \" \" copied to yyout\n"
    "lex: rule 1 (t.l:8) <INITIAL> \"abcd\"\n"
    "lex: REJECT: rule 1 gives the text up\n"
    "lex: rule 2 (t.l:9) <INITIAL> \"abcd\"\n"
    "lex: yyless: keeps \"ab\"\n"
    "lex: rule 1 (t.l:8) <INITIAL> \"cd\"\n"
    "lex: no rule <INITIAL> \" \" copied to yyout\n"
    "lex: rule 3 (t.l:10) <INITIAL> \"\\\"\"\n"
    "lex: yymore: the next token follows this one in yytext\n"
    "lex: rule 4 (t.l:11) <Q> \"\\\"x\\ty\\\"\"\n"
    "lex: no rule <INITIAL> \" \" copied to yyout\n"
    "lex: rule 5 (t.l:12) <INITIAL> \"0123456789012345678901234567890123456789\"... (43 bytes)\n"
    "lex: refill: the end of the data\n"
    "lex: rule 6 (t.l:13) <INITIAL> \"\\n\"\n"
    "lex: end of input <INITIAL>\n";

std::vector<std::string> lines(const std::string &text) {
    std::vector<std::string> r;
    size_t at = 0;
    while (at < text.size()) {
        size_t nl = text.find('\n', at);
        nl = nl == std::string::npos ? text.size() : nl + 1;
        r.push_back(text.substr(at, nl - at));
        at = nl;
    }
    return r;
}

TEST(Traces, OptionDebugTracesEveryToken) {
    for (Lang l : {C, CPP, PAS}) {
        SCOPED_TRACE(langname(l));
        Scratch d;
        ASSERT_EQ(build(d, l, tracedspec(l, "%option debug\n")), "");
        RunResult r = runprog(d, TRACEIN);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, "|if| {ab{<cd< (\"x\ty\"( \n");
        std::vector<std::string> got = lines(r.err), want = lines(TRACED);
        for (size_t i = 0; i < got.size() || i < want.size(); i++)
            EXPECT_EQ(i < got.size() ? got[i] : "(none)", i < want.size() ? want[i] : "(none)")
                << "line " << i + 1;
    }
}

// Compiled with YY_TRACE alone, the scanner has no table of the rules'
// places and the conditions' names: they are numbers.
TEST(Traces, CompiledWithTheMacroAlone) {
    const char *const want = "lex: refill: 3 bytes read\n"
                             "lex: rule 0 <0> \"if\"\n"
                             "lex: refill: the end of the data\n"
                             "lex: rule 6 <0> \"\\n\"\n"
                             "lex: end of input <0>\n";
    for (Lang l : {C, CPP, PAS}) {
        SCOPED_TRACE(langname(l));
        Scratch d;
        ASSERT_EQ(build(d, l, tracedspec(l, ""), "", l == PAS ? "-dYY_TRACE" : "-DYY_TRACE"), "");
        RunResult r = runprog(d, "if\n");
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, want);
        // Without the macro nothing is traced.
        ASSERT_EQ(build(d, l, tracedspec(l, "")), "");
        EXPECT_EQ(runprog(d, "if\n").err, "");
    }
}

// %option debug adds the tables of the trace and changes nothing else:
// the scanner of the same specification with another option of the same
// line is that text without them.
TEST(Traces, OptionDebugAddsOnlyItsTables) {
    struct Case {
        Lang lang;
        const char *out, *tables;
    };
    const Case cases[] = {
        {C, "lex_yy.c",
         "#define YY_TRACE 1\n#define YY_TRACE_NAMES 1\n"
         "static const char *const yy_rule_at[2] = {\n\t\"t.l:4\",\n\t\"t.l:5\"\n};\n"
         "static const char *const yy_cond_name[2] = {\n\t\"INITIAL\",\n\t\"S\"\n};\n"},
        {CPP, "lex_yy.cpp",
         "#define YY_TRACE 1\n#define YY_TRACE_NAMES 1\n"
         "static const char *const yy_rule_at[2] = {\n\t\"t.l:4\",\n\t\"t.l:5\"\n};\n"
         "static const char *const yy_cond_name[2] = {\n\t\"INITIAL\",\n\t\"S\"\n};\n"},
        {PAS, "lex_yy.pas",
         "{$DEFINE YY_TRACE}\n{$DEFINE YY_TRACE_NAMES}\n"
         "\tyy_rule_at: array[0..1] of string[5] = (\n\t't.l:4',\n\t't.l:5');\n"
         "\tyy_cond_name: array[0..1] of string[7] = (\n\t'INITIAL',\n\t'S');\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(langname(c.lang));
        Scratch d;
        std::vector<std::string> args;
        if (c.lang != C) args.push_back(c.lang == PAS ? "-LP" : "-LC");
        args.push_back("t.l");
        const std::string rules = "%s S\n%%\na\t;\n<S>b\t;\n";
        d.write("t.l", "%option pointer\n" + rules);
        ASSERT_EQ(runlex(args, d.dir).err, "");
        std::string plain = d.read(c.out);
        d.write("t.l", "%option debug\n" + rules);
        ASSERT_EQ(runlex(args, d.dir).err, "");
        std::string traced = d.read(c.out);
        size_t at = traced.find(c.tables);
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(traced.erase(at, strlen(c.tables)), plain);
    }
}

// The scanner written as code traces as the one with tables (without
// REJECT, which it does not have). Both look for more input at the end of
// the data after the newline before they take its rule.
TEST(Traces, ScannerWrittenAsCode) {
    const std::string rules =
        "%option debug\n%%\nif\t;\n[a-z]+\t{ if (yyleng > 3) yyless(3); }\n\\n\tECHO;\n";
    const std::string head = "lex: refill: 9 bytes read\n"
                             "lex: rule 0 (t.l:6) <INITIAL> \"if\"\n"
                             "lex: no rule <INITIAL> \" \" copied to yyout\n"
                             "lex: rule 1 (t.l:7) <INITIAL> \"abcde\"\n"
                             "lex: yyless: keeps \"abc\"\n"
                             "lex: rule 1 (t.l:7) <INITIAL> \"de\"\n";
    const std::string newline = "lex: rule 2 (t.l:8) <INITIAL> \"\\n\"\n";
    const std::string end = "lex: refill: the end of the data\n";
    const std::string last = "lex: end of input <INITIAL>\n";
    for (Lang l : {C, CPP}) {
        SCOPED_TRACE(langname(l));
        const std::string spec = headof(l) + rules + mainof(l);
        Scratch d;
        ASSERT_EQ(build(d, l, spec), "");
        EXPECT_EQ(runprog(d, "if abcde\n").err, head + end + newline + last);
        ASSERT_EQ(build(d, l, spec, "", "", {"-j"}), "");
        EXPECT_EQ(runprog(d, "if abcde\n").err, head + end + newline + last);
    }
}

// Without tracing the trace code is gone after the preprocessor: no trace
// routine, no trace text, none of the trace tables.
TEST(Traces, NothingLeftWithoutTracing) {
    struct Case {
        std::vector<std::string> args;
        const char *out, *cc;
    };
    const Case cases[] = {
        {{}, "lex_yy.c", "cc -E -P"},
        {{"-LC"}, "lex_yy.cpp", "c++ -E -P"},
        {{"-j"}, "lex_yy.c", "cc -E -P"},
        {{"-j", "-LC"}, "lex_yy.cpp", "c++ -E -P"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.out + std::string(c.args.empty() ? "" : " " + c.args[0]));
        Scratch d;
        RunResult r =
            lexfiles(d, {{"t.l", "%%\nif\t{ yyless(1); yymore(); }\n[a-z]+\t;\n"}}, c.args);
        ASSERT_EQ(r.err, "");
        for (const char *defines : {"", "-DYY_TRACE"}) {
            RunResult e = sh(std::string(c.cc) + " " + defines + " " + c.out, d.dir);
            ASSERT_EQ(e.status, 0) << e.err;
            bool traced = *defines != '\0';
            for (const char *word :
                 {"yy_trrule", "yy_trcond", "yy_showtext", "lex: refill", "lex: end of input"})
                EXPECT_EQ(e.out.find(word) != std::string::npos, traced) << defines << " " << word;
            EXPECT_EQ(e.out.find("yy_rule_at"), std::string::npos);
        }
    }
}

// File names are string constants of the language.
TEST(Traces, PlacesWithQuotesInTheFileName) {
    Scratch d;
    d.write("a\"b?\?=.l", "%option debug\n%%\na\t;\n");
    ASSERT_EQ(runlex({"a\"b?\?=.l"}, d.dir).err, "");
    EXPECT_NE(d.read("lex_yy.c").find("\t\"a\\\"b\\?\\?=.l:3\"\n"), std::string::npos);
    // The rule that ends the first file is placed there, not in the next one.
    d.write("b.l", "if\t;\n");
    ASSERT_EQ(runlex({"a\"b?\?=.l", "b.l"}, d.dir).err, "");
    EXPECT_NE(d.read("lex_yy.c").find("\t\"a\\\"b\\?\\?=.l:3\",\n\t\"b.l:1\"\n"),
              std::string::npos);
    d.write("it's.l", "%option debug\n%%\na\t;\n");
    ASSERT_EQ(runlex({"-LP", "it's.l"}, d.dir).err, "");
    EXPECT_NE(d.read("lex_yy.pas").find("\t'it''s.l:3');\n"), std::string::npos);
}

} // namespace
