// End-to-end tests of the generated scanners: lex writes a scanner from a
// specification, the real compilers build it (cc, c++, fpc) and it runs on
// inputs whose outputs were worked out by hand from the rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/build.h"

using namespace std::string_literals;

namespace {

// lex, then cc into d/prog.
std::string buildc(const Scratch &d, const std::string &spec, const std::string &flags = "-std=c89",
                   const std::vector<std::string> &lexargs = {}) {
    std::string e = lexspec(d, spec, lexargs);
    return e.empty() ? compile(d, "cc " + flags + WARN + "-o prog lex_yy.c" + libl()) : e;
}

// lex -LC, then c++ into d/prog.
std::string buildcpp(const Scratch &d, const std::string &spec,
                     const std::string &flags = "-std=c++11",
                     std::vector<std::string> lexargs = {}) {
    lexargs.insert(lexargs.begin(), "-LC");
    std::string e = lexspec(d, spec, lexargs);
    return e.empty() ? compile(d, "c++ " + flags + WARN + "-o prog lex_yy.cpp") : e;
}

// lex -LP, then fpc -Mtp into d/prog; fpc's warnings and notes count as failures.
std::string buildpas(const Scratch &d, const std::string &spec) {
    std::string e = lexspec(d, spec, {"-LP"});
    if (!e.empty()) return e;
    RunResult r = sh("fpc -Mtp -oprog lex_yy.pas", d.dir);
    if (r.status != 0 || r.out.find("Warning") != std::string::npos ||
        r.out.find("Note") != std::string::npos)
        return "fpc:\n" + r.out + r.err;
    return "";
}

std::string runprog(const Scratch &d, const std::string &input) {
    RunResult r = run(d.path("prog"), {}, d.dir, input);
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
}

// One behaviour of the scanner: a specification without user code, an
// input, and the output its rules give (the default action echoes).
struct Case {
    const char *name;
    std::string spec;
    std::string input;
    std::string want;
    std::vector<std::string> lexargs;
};

const std::vector<Case> &cases() {
    static const std::vector<Case> table = {
        {"longest match, earliest rule on a tie",
         "%%\nif\tprintf(\"[IF]\");\n[a-z]+\tprintf(\"[ID %s]\", yytext);\n[ \\n]\t;\n",
         "if iff i\n",
         "[IF][ID iff][ID i]",
         {}},
        {"unmatched characters are copied",
         "%%\na+\tprintf(\"<%d>\", yyleng);\n",
         "xaay\n",
         "x<2>y\n",
         {}},
        {"REJECT: next rule, then shorter matches",
         "%%\nshe\t{ printf(\"[she]\"); REJECT; }\nhe\t{ printf(\"[he]\"); REJECT; }\n"
         "[a-z]\tprintf(\"(%s)\", yytext);\n\\n\tECHO;\n",
         "she\n",
         "[she](s)[he](h)(e)\n",
         {}},
        // REJECT goes on from the text as it was matched: "ab" has no other
        // rule, so "a" takes the first character; the z put back follows
        // (not "az", which has another rule and was matched before).
        {"REJECT after unput changed the matched text",
         "%%\nab\t{ printf(\"[ab]\"); unput('z'); REJECT; }\naz\tprintf(\"<az>\");\n"
         "a[yz]\tprintf(\"<ayz %s>\", yytext);\na\tprintf(\"(a)\");\nz\tprintf(\"{z}\");\n"
         "\\n\tECHO;\n",
         "az\nab\n",
         "<az>\n[ab](a){z}\n",
         {}},
        {"yymore appends the next token",
         "%%\n\"<\"[a-z]+\t{ yymore(); }\n\">\"\tprintf(\"[%s|%d]\", yytext, "
         "yyleng);\n\\n\tECHO;\n",
         "<abc>\n",
         "[<abc>|5]\n",
         {}},
        {"yyless gives characters back",
         "%%\n\"ab\"[a-z]*\t{ printf(\"[%s]\", yytext); yyless(2); printf(\"<%s %d>\", yytext, "
         "yyleng); }\n"
         "[a-z]\tprintf(\"(%s)\", yytext);\n\\n\tECHO;\n",
         "abcd\n",
         "[abcd]<ab 2>(c)(d)\n",
         {}},
        {"input reads past the token and returns 0 at the end",
         "%%\n\"/*\"\t{ int c, prev = 0; while ((c = input()) != 0) { if (prev == '*' && c == '/') "
         "break; "
         "prev = c; } printf(\"[comment]\"); }\n[a-z]+\tprintf(\"(%s)\", yytext);\n\\n\tECHO;\n",
         "a/* x*/b\nc/* y",
         "(a)[comment](b)\n(c)[comment]",
         {}},
        {"unput pushes characters back",
         "%%\nx\t{ unput('b'); unput('a'); }\nab\tprintf(\"[ab]\");\n[a-z]\tprintf(\"(%s)\", "
         "yytext);\n\\n\tECHO;\n",
         "zx\n",
         "(z)[ab]\n",
         {}},
        {"unput in front of the first character",
         "%%\nx\t{ int i; for (i = 0; i < 100; ++i) unput('a'); }\na+\tprintf(\"[%d]\", "
         "yyleng);\n\\n\tECHO;\n",
         "x\n",
         "[100]\n",
         {}},
        {"inclusive and exclusive start conditions",
         "%s IN\n%x EX\n%%\n\"(in\"\t{ BEGIN IN; printf(\"[>in]\"); }\n\"(ex\"\t{ BEGIN EX; "
         "printf(\"[>ex]\"); }\n"
         "<IN,EX>\")\"\t{ BEGIN INITIAL; printf(\"[<]\"); }\n<IN>[0-9]+\tprintf(\"[in %s]\", "
         "yytext);\n"
         "<EX>.\tprintf(\"{%s}\", yytext);\n[a-z0-9]+\tprintf(\"(%s)\", yytext);\n\\n\tECHO;\n",
         "a1(in b2 3)(ex c4)d\n",
         "(a1)[>in] (b2) [in 3][<][>ex]{ }{c}{4}[<](d)\n",
         {}},
        {"^ at a line start, $ before a newline",
         "%%\n^\"#\"[a-z]+\tprintf(\"[dir %s]\", yytext);\n[a-z]+$\tprintf(\"[end %s]\", yytext);\n"
         "[a-z#]+\tprintf(\"(%s)\", yytext);\n[ \\n]\tECHO;\n",
         "#x ab #y cd\n#z\n",
         "[dir #x] (ab) (#y) [end cd]\n[dir #z]\n",
         {}},
        {"fixed and variable trailing context",
         "%%\n[a-z]+/\"=\"\tprintf(\"[lhs %s]\", yytext);\n[0-9]+/[a-z]\";\"\tprintf(\"[num %s]\", "
         "yytext);\n"
         "[a-z]+/[0-9]x*\tprintf(\"[var %s]\", yytext);\n[a-z0-9]+\tprintf(\"(%s)\", yytext);\n[=; "
         "\\n]\tECHO;\n",
         "x=12a; ab1xx;\n",
         "[lhs x]=[num 12](a); [var ab](1xx);\n",
         {}},
        {"yylineno counts the newlines of tokens",
         "%%\n[a-z]+\tprintf(\"%d:%s \", yylineno, yytext);\n\"/*\"[^*]*\"*/\"\t;\n\\n\t;\n.\t;\n",
         "a\nb /* x\ny\n */ c\nd",
         "1:a 2:b 4:c 5:d ",
         {}},
        {"yylineno after yyless gives a newline back",
         "%%\n\"a\\n\"\t{ yyless(1); printf(\"[a%d]\", yylineno); }\n\\n\tprintf(\"[nl%d]\", "
         "yylineno);\n.\t;\n",
         "a\nb\n",
         "[a1][nl2][nl3]",
         {}},
        {"NUL bytes are ordinary characters",
         "%%\n[^a\\n]+\tprintf(\"[%d]\", yyleng);\na\tprintf(\"a\");\n",
         "x\0y\0\0a\n"s,
         "[5]a\n",
         {}},
        {"NUL and newline lead to states not reached before, also after a shorter match",
         "%%\na\\0b\tprintf(\"[a0b]\");\na\\nc\tprintf(\"[anc]\");\n.|\\n\tprintf(\"(%d)\", "
         "yytext[0]);\n",
         "a\0ba\nca\0a\nx"s,
         "[a0b][anc](97)(0)(97)(10)(120)",
         {}},
        {"an unmatched NUL byte is copied",
         "%%\n[a-z]+\tprintf(\"[%s]\", yytext);\n",
         "ab\0cd"s,
         "[ab]\0[cd]"s,
         {}},
        {"bytes above 127 take no transition in 7-bit tables",
         "%%\n[^a]\tprintf(\"<%d>\", (unsigned char)yytext[0]);\na\tprintf(\"a\");\n",
         "\x80"
         "a\xff\n",
         "\x80"
         "a\xff<10>",
         {}},
        {"bytes above 127 with -a",
         "%%\n[^a]\tprintf(\"<%d>\", (unsigned char)yytext[0]);\na\tprintf(\"a\");\n",
         "\x80"
         "a\xff\n",
         "<128>a<255><10>",
         {"-a"}},
        {"a %T table with YY_MAP",
         "%{\nstatic int xl(int c) { return c >= 'a' && c <= 'z' ? 1 : c >= '0' && c <= '9' ? 2 : "
         "c == '\\n' ? 3 : 0; }\n"
         "#define YY_MAP(c) "
         "xl(c)\n%}\n%T\n1\tabcdefghijklmnopqrstuvwxyz\n2\t0123456789\n3\t\\n\n%T\n%%\n"
         "a+\tprintf(\"[w %s]\", yytext);\n0+\tprintf(\"[n %s]\", "
         "yytext);\n\\n\tprintf(\"[nl]\");\n",
         "hello 42\n",
         "[w hello] [n 42][nl]",
         {}},
        {"POSIX bracket expressions and counts without an upper bound",
         "D\t[[:digit:]]\n%%\n[[:upper:]][[:lower:]]*\tprintf(\"[W %s]\", yytext);\n"
         "{D}{3,}\tprintf(\"[N %s]\", yytext);\n[^[:alnum:][:space:]]+\tprintf(\"[P %s]\", "
         "yytext);\n"
         "[[:space:]]\t;\n",
         "Hello 12 12345 ab?! Xy\n",
         "[W Hello]12[N 12345]ab[P ?!][W Xy]",
         {}},
        {"%option posix: definitions are groups",
         "%option posix\nupper\t[A-Z]\nlower\t[a-z]\nident\t{upper}|{lower}\npair\tab\n%%\n"
         "{upper}{ident}*\tprintf(\"[W %s]\", yytext);\n{pair}+\tprintf(\"[P %s]\", "
         "yytext);\n.|\\n\t;\n",
         "Alpha beta ababb\n",
         "[W Alpha][P abab]",
         {}},
        {"a shared action, an empty action and no action",
         "%%\na\t|\nb\tprintf(\"[%s]\", yytext);\nc\t;\nd\n",
         "abcd\n",
         "[a][b]\n",
         {}},
        // a's label comes right before the end-of-input action's, whose code it runs.
        {"a rule sharing the action of an end-of-input rule",
         "%%\na\t|\n<<EOF>>\t{ printf(\"[%d]\", yyleng); yyterminate(); }\nb\tprintf(\"(b)\");\n",
         "ba",
         "(b)[1]",
         {}},
        {"actions that never look at the text between actions that do",
         "%{\nstatic int n;\n%}\n%%\n[a-z]+\t{ ++n; }\n[0-9]+\tprintf(\"[%s %d]\", yytext, n);\n"
         "\" \"\t;\n",
         "ab 12 c 3 de\n",
         "[12 1][3 2]\n",
         {}},
    };
    return table;
}

// Every case in C89 with the expanded tables, in C11 walking the packed
// tables, in C99 going to the actions by the switch, the same C scanner
// compiled as C++ (main and yywrap still from -ll), and in C++11 (the same
// actions, with a main of its own).
TEST(GeneratedScanner, FeaturesInCAndCpp) {
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.name);
        {
            Scratch d;
            std::string e = buildc(d, c.spec, "-std=c89", c.lexargs);
            ASSERT_EQ(e, "");
            EXPECT_EQ(runprog(d, c.input), c.want) << "C, expanded tables";
        }
        {
            Scratch d;
            std::string e = buildc(d, c.spec, "-std=c11 -DYY_EXPAND_MAX=0", c.lexargs);
            ASSERT_EQ(e, "");
            EXPECT_EQ(runprog(d, c.input), c.want) << "C, packed tables";
        }
        {
            Scratch d;
            std::string e = buildc(d, c.spec, "-std=c99 -DYY_NOGOTO", c.lexargs);
            ASSERT_EQ(e, "");
            EXPECT_EQ(runprog(d, c.input), c.want) << "C, the actions by the switch";
        }
        {
            Scratch d;
            std::string e = lexspec(d, c.spec, c.lexargs);
            ASSERT_EQ(e, "");
            ASSERT_EQ(
                compile(d, "c++ -x c++ -std=c++11" + WARN + "-o prog lex_yy.c -x none" + libl()),
                "");
            EXPECT_EQ(runprog(d, c.input), c.want) << "C compiled as C++";
        }
        {
            Scratch d;
            std::string spec =
                "%{\n#include <stdio.h>\n%}\n" + c.spec +
                "%%\nint main() { yyLexer lexer; while (lexer.yylex() != 0) ; return 0; }\n";
            std::string e = buildcpp(d, spec, "-std=c++11", c.lexargs);
            ASSERT_EQ(e, "");
            EXPECT_EQ(runprog(d, c.input), c.want) << "C++";
        }
    }
}

// What code outside the actions sees of the tokens before it: the text of
// the last token (yytext and yyleng) at every refill, in yywrap and after
// yylex has returned, also when the actions of the tokens before cannot see
// the text and the scanner need not make it. Input comes one byte a refill;
// the refill shows {text|length} ({-} before the first token), yywrap
// (wrap text|length) and main <token> for each token, then [text|length]
// and n at the end.
struct Seen {
    const char *name;
    std::string rules;
    std::string input;
    std::string want;
    std::string flags = ""; // for the compiler, as a header of the program's would
};

const char *const SHOW =
    "%{\n#include <stdio.h>\nint n;\n"
    "static void show(const char *f, const char *t, int k)\n"
    "{\n    if (t)\n        printf(f, k, t, k);\n    else\n        fputs(\"{-}\", stdout);\n}\n"
    "#define SHOWN(f) show(f, yytext, yyleng)\n";

// The C harness: YY_INPUT, yywrap and main.
std::string seenc(const Seen &s) {
    return std::string(SHOW) +
           "#define YY_INPUT(b, r, m) { int c_ = getchar(); SHOWN(\"{%.*s|%d}\"); "
           "r = c_ == EOF ? 0 : (b[0] = (char)c_, 1); }\n%}\n%%\n" +
           s.rules +
           "%%\nint yywrap(void) { SHOWN(\"(wrap %.*s|%d)\"); return 1; }\n"
           "int main(void)\n{\n    int t;\n    while ((t = yylex()) != 0)\n"
           "        printf(\"<%d>\", t);\n    SHOWN(\"[%.*s|%d]\");\n"
           "    printf(\"%d\\n\", n);\n    return 0;\n}\n";
}

// The C++ harness: a scanner class whose yyread and yywrap show the text.
std::string seencpp(const Seen &s) {
    return std::string(SHOW) + "%}\n%%\n" +
           s.rules +
           "%%\nclass shown : public yyLexer {\n  protected:\n"
           "    std::size_t yyread(char *b, std::size_t) override\n    {\n"
           "        int c = getchar();\n        SHOWN(\"{%.*s|%d}\");\n"
           "        return c == EOF ? 0 : (b[0] = (char)c, 1);\n    }\n"
           "    int yywrap() override\n    {\n        SHOWN(\"(wrap %.*s|%d)\");\n"
           "        return 1;\n    }\n  public:\n    void end() { SHOWN(\"[%.*s|%d]\"); }\n};\n"
           "int main()\n{\n    shown l;\n    int t;\n    while ((t = l.yylex()) != 0)\n"
           "        printf(\"<%d>\", t);\n    l.end();\n    printf(\"%d\\n\", n);\n"
           "    return 0;\n}\n";
}

TEST(GeneratedScanner, TextSeenOutsideTheActions) {
    const Seen cases[] = {
        // ab and the blanks are not made into text by their actions; 1 is.
        {"refills, yywrap and the end after tokens whose actions do not look",
         "[a-z]+\t++n;\n\" \"\t;\n[0-9]+\treturn 1;\n",
         "ab 1 cd",
         "{-}{-}{-}{ab|2}{ |1}<1>{1|1}{ |1}{ |1}(wrap cd|2)[cd|2]2\n"},
        // The unmatched + is copied and leaves ab the text.
        {"an unmatched character after such a token",
         "[a-z]+\t;\n[0-9]\tprintf(\"(%s|%d)\", yytext, yyleng);\n",
         "ab+1",
         "{-}{-}{-}+{ab|2}{ab|2}(1|1)(wrap 1|1)[1|1]0\n"},
        // The > follows <ab in yytext, and the trailing context stays unread.
        {"after yymore, and a token with trailing context",
         "\"<\"[a-z]+\tyymore();\n\">\"\t;\n[a-z]+/\"=\"\t++n;\n\"=\"\t;\n[0-9]\treturn 1;\n",
         "<ab>ab=1",
         "{-}{-}{-}{-}{<ab|3}{<ab>|4}{<ab>|4}{<ab>|4}{=|1}<1>{1|1}(wrap 1|1)[1|1]1\n"},
        // REJECT gives ab up: a, then b, whose action does not look.
        {"REJECT, then the end-of-input action",
         "ab\t{ printf(\"[ab]\"); REJECT; }\n[a-z]\t++n;\n"
         "<<EOF>>\t{ printf(\"(eof %d)\", yyleng); yyterminate(); }\n",
         "ab",
         "{-}{-}{-}[ab](wrap b|1)(eof 0)[|0]2\n"},
        // LEN is a macro that the generator cannot see: the action reads yyleng.
        {"a name of the action that is a macro",
         "[a-z]+\t{ n += LEN; }\n[0-9]\treturn 1;\n",
         "ab1",
         "{-}{-}{-}{ab|2}<1>{1|1}(wrap 1|1)[1|1]2\n",
         " -DLEN=yyleng"},
    };
    for (const Seen &c : cases) {
        SCOPED_TRACE(c.name);
        {
            Scratch d;
            ASSERT_EQ(buildc(d, seenc(c), "-std=c89" + c.flags), "");
            EXPECT_EQ(runprog(d, c.input), c.want) << "C, expanded tables";
        }
        {
            Scratch d;
            ASSERT_EQ(buildc(d, seenc(c), "-std=c11 -DYY_EXPAND_MAX=0" + c.flags), "");
            EXPECT_EQ(runprog(d, c.input), c.want) << "C, packed tables";
        }
        {
            Scratch d;
            ASSERT_EQ(lexspec(d, seenc(c)), "");
            ASSERT_EQ(compile(d, "c++ -x c++ -std=c++11" + c.flags + WARN + "-o prog lex_yy.c"),
                      "");
            EXPECT_EQ(runprog(d, c.input), c.want) << "C compiled as C++";
        }
        {
            Scratch d;
            ASSERT_EQ(buildcpp(d, seencpp(c), "-std=c++11" + c.flags), "");
            EXPECT_EQ(runprog(d, c.input), c.want) << "C++";
        }
    }
}

// Every case written as code (lex -j): in C89 and C11, in C99 without the
// jumps through label tables, and compiled as C++11 and C++20.  A case that needs the tables gets
// them, with the one warning line that says so, and the same output.
TEST(GeneratedScanner, FeaturesWrittenAsCode) {
    const std::string tables = ": the scanner is table-driven\n";
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.name);
        Scratch d;
        d.write("spec.l", c.spec);
        std::vector<std::string> args = c.lexargs;
        args.insert(args.end(), {"-j", "spec.l"});
        RunResult r = runlex(args, d.dir);
        ASSERT_EQ(r.status, 0) << r.err;
        if (!r.err.empty()) {
            EXPECT_EQ(r.err.find("(Warning) "), 0u) << r.err;
            EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
            EXPECT_NE(r.err.find(tables), std::string::npos) << r.err;
        }
        const char *compilers[] = {"cc -std=c89", "cc -std=c11", "cc -std=c99 -DYY_NOGOTO",
                                   "c++ -x c++ -std=c++11", "c++ -x c++ -std=c++20"};
        for (const char *cc : compilers) {
            ASSERT_EQ(compile(d, std::string(cc) + WARN + "-o prog lex_yy.c -x none" + libl()), "");
            EXPECT_EQ(runprog(d, c.input), c.want) << cc;
        }
    }
}

// Every case written as code in C++ (lex -LC -j): the scanner class in
// C++11 and C++20, and in C++17 without the jumps through label tables.
// A case that needs the tables gets them with the one warning line, and
// the same output.
TEST(GeneratedScanner, FeaturesWrittenAsCodeInCpp) {
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.name);
        Scratch d;
        d.write("spec.l", "%{\n#include <stdio.h>\n%}\n" + c.spec +
                              "%%\nint main() { yyLexer lexer; while (lexer.yylex() != 0) ; "
                              "return 0; }\n");
        std::vector<std::string> args = c.lexargs;
        args.insert(args.end(), {"-LC", "-j", "spec.l"});
        RunResult r = runlex(args, d.dir);
        ASSERT_EQ(r.status, 0) << r.err;
        if (!r.err.empty()) {
            EXPECT_EQ(r.err.find("(Warning) "), 0u) << r.err;
            EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
            EXPECT_NE(r.err.find(": the scanner is table-driven\n"), std::string::npos) << r.err;
        } else {
            EXPECT_NE(readfile(d.path("lex_yy.cpp")).find("yy_begin:"), std::string::npos);
        }
        const char *compilers[] = {"c++ -std=c++11", "c++ -std=c++20",
                                   "c++ -std=c++17 -DYY_NOGOTO"};
        for (const char *cc : compilers) {
            ASSERT_EQ(compile(d, std::string(cc) + WARN + "-o prog lex_yy.cpp"), "");
            EXPECT_EQ(runprog(d, c.input), c.want) << cc;
        }
    }
}

// Built with ONEBYTE, a scanner reads one byte a read, so that every token
// meets the end of the data (in a buffer of 64 bytes with the flags of
// onebyte): the YY_INPUT of a C specification's definitions, the yyread of
// a class derived from yyLexer.
const std::string onebytec = "#ifdef ONEBYTE\n#define YY_INPUT(b, r, m) { int c = getchar(); "
                             "r = c == EOF ? 0 : (b[0] = (char)c, 1); }\n#endif\n";
const std::string onebytecxx = "#ifdef ONEBYTE\n    std::size_t yyread(char *b, std::size_t m) "
                               "override { return yyLexer::yyread(b, m < 1 ? m : 1); }\n#endif\n";
const std::string onebyte = " -DONEBYTE -DYY_BUFSIZE=64";

// Actions that cannot see the text of their tokens (no call, no name of
// the scanner's) between the code that can: the text of the last token as
// yywrap and the code after yylex see it, the character copied when no
// rule matches (also after a walk over a refill), a match found on the way
// back, a shared action, BEGIN, a NUL byte inside a token.
// Written as code in C and C++, the whole input in one read and one byte a
// read (every token crosses a refill, in a buffer of 64 bytes), and with
// the tables.
TEST(GeneratedScanner, QuietActionsLeaveTheTextAsItWas) {
    struct Quiet {
        const char *name;
        std::string rules;
        std::string input;
        std::string want;
        std::string header = ""; // names.h, which the specification includes
    } quiets[] = {
        {"quiet tokens up to the end of the input",
         "[a-z]+\t{ ++n; }\n[0-9]+\tprintf(\"[%s]\", yytext);\n\" \"\t;\n",
         "ab 12 cde",
         "[12]{cde 3}<cde 3>2\n"},
        {"an action after quiet tokens reads on with input()",
         "[a-z]+\t{ ++n; }\n\"#\"\t{ int c = input(); printf(\"[%s%c]\", yytext, c); }\n",
         "ab#cd",
         "[#c]{d 1}<d 1>2\n"},
        {"a character copied after a quiet token, and a shared quiet action",
         "x\t|\n[a-z]+\t{ ++n; }\n",
         "x+ab+",
         "++{ab 2}<ab 2>2\n"},
        {"a quiet token, then a walk over a refill that matches nothing",
         "x\t{ ++n; }\nabc\tprintf(\"[%s]\", yytext);\n",
         "xab",
         "ab{x 1}<x 1>1\n"},
        {"a quiet match found on the way back",
         "a\t{ ++n; }\nabc\tprintf(\"[%s]\", yytext);\n",
         "abx abc",
         "bx [abc]{abc 3}<abc 3>1\n"},
        {"a quiet token that goes on over a NUL byte",
         "[^a\n]+\t{ ++n; }\na\tprintf(\"[%s]\", yytext);\n",
         std::string("b\0c abb", 7),
         "[a]{bb 2}<bb 2>2\n"},
        {"BEGIN in quiet actions",
         "\"<\"\t{ BEGIN Q; }\n<Q>[a-z]+\tprintf(\"(%s)\", yytext);\n<Q>\">\"\t{ BEGIN 0; }\n",
         "<ab>cd",
         "(ab)cd{> 1}<> 1>0\n"},
        {"a name of the action that a header makes a macro which reads the text",
         "[a-z]+\t{ KEEP; }\n\" \"\t;\n",
         "ab cd",
         "{cd 2}<cd 2>1\n",
         "#define KEEP (n += yytext[0] == 'c')\n"},
    };
    const std::string head =
        "%{\n#include <stdio.h>\nstatic int n;\n#include \"names.h\"\n" + onebytec + "%}\n%x Q\n%%\n";
    const std::string show = "printf(\"{%.*s %d}\", yyleng, yytext ? yytext : \"\", yyleng)";
    const std::string last = "printf(\"<%.*s %d>%d\\n\", yyleng, yytext ? yytext : \"\", yyleng, n)";
    const std::string cuser = "%%\nint yywrap(void) { " + show + "; return 1; }\n"
                              "int main(void) { while (yylex() != 0) ; " + last + "; return 0; }\n";
    std::string cxxlast = last;
    for (const char *m : {"yytext", "yyleng"})
        for (size_t at = 0; (at = cxxlast.find(m, at)) != std::string::npos; at += 3)
            cxxlast.insert(at, "s.");
    const std::string cxxuser =
        "%%\nstruct scanner : yyLexer {\n    int yywrap() override { " + show +
        "; return 1; }\n" + onebytecxx + "};\n"
        "int main() { scanner s; while (s.yylex() != 0) ; " + cxxlast + "; return 0; }\n";
    for (const Quiet &q : quiets) {
        SCOPED_TRACE(q.name);
        Scratch d;
        d.write("c.l", head + q.rules + cuser);
        d.write("cxx.l", head + q.rules + cxxuser);
        d.write("names.h", q.header);
        ASSERT_EQ(runlex({"-j", "-o", "direct.c", "c.l"}, d.dir).err, "");
        ASSERT_EQ(runlex({"-o", "tables.c", "c.l"}, d.dir).err, "");
        ASSERT_EQ(runlex({"-LC", "-j", "-o", "direct.cpp", "cxx.l"}, d.dir).err, "");
        const char *builds[] = {"cc -std=c89 direct.c",       "cc -std=c99 -DYY_NOGOTO direct.c",
                                "cc -std=c89 tables.c",       "c++ -std=c++11 direct.cpp",
                                "c++ -std=c++17 -DYY_NOGOTO direct.cpp"};
        for (const char *b : builds)
            for (const std::string &flags : {std::string(), onebyte}) {
                ASSERT_EQ(compile(d, std::string(b) + flags + WARN + "-o prog"), "") << b;
                EXPECT_EQ(runprog(d, q.input), q.want) << b << flags;
            }
    }
}

// What keeps the tables under -j, each with its reason in one warning
// line; a specification without any of them gets the state code, and
// %option direct does what -j does.
TEST(GeneratedScanner, WrittenAsCodeOrWhyNot) {
    const std::string plain = "%%\n[a-z]+\tprintf(\"[%s]\", yytext);\n";
    struct Why {
        const char *name;
        std::string spec;
        std::vector<std::string> args;
        std::string warning; // "": the state code is written
    } whys[] = {
        {"plain", plain, {"-j"}, ""},
        {"%option direct", "%option direct\n" + plain, {}, ""},
        {"REJECT", "%%\nab\t{ ECHO; REJECT; }\n", {"-j"}, "REJECT needs the tables"},
        {"trailing context", "%%\na/b\tECHO;\n", {"-j"}, "trailing context needs the tables"},
        {"$", "%%\na$\tECHO;\n", {"-j"}, "trailing context needs the tables"},
        {"%T", "%T\n1\ta\n%T\n%%\na\tECHO;\n", {"-j"}, "a %T table needs the tables"},
        {"YY_MAP", "%{\n#define YY_MAP(c) (c)\n%}\n" + plain, {"-j"}, "YY_MAP needs the tables"},
        {"C++", plain, {"-j", "-LC"}, ""},
        {"C++ and REJECT", "%%\nab\t{ ECHO; REJECT; }\n", {"-j", "-LC"}, "REJECT needs the tables"},
        {"Turbo Pascal", plain, {"-j", "-LP"}, "the state code is written for C and C++ only"},
        {"a C++ prototype without the marker",
         plain,
         {"-j", "-LC", "-P", builddir() + "/etc/yylex.cpp"},
         "the prototype has no place for the state code"},
        {"a prototype without the marker",
         plain,
         {"-j", "-P", builddir() + "/etc/yylex.c"},
         "the prototype has no place for the state code"},
    };
    for (const Why &w : whys) {
        SCOPED_TRACE(w.name);
        Scratch d;
        d.write("spec.l", w.spec);
        std::vector<std::string> args = w.args;
        args.push_back("spec.l");
        RunResult r = runlex(args, d.dir);
        ASSERT_EQ(r.status, 0) << r.err;
        std::string lang = w.args.size() > 1 ? w.args[1] : "";
        std::string out = readfile(d.path(lang == "-LC"   ? "lex_yy.cpp"
                                          : lang == "-LP" ? "lex_yy.pas"
                                                          : "lex_yy.c"));
        ASSERT_NE(out, "");
        // The label the state code begins at (Turbo Pascal's yy_begin is
        // a table).
        if (w.warning.empty()) {
            EXPECT_EQ(r.err, "");
            EXPECT_NE(out.find("yy_begin:\n"), std::string::npos);
            EXPECT_EQ(out.find("yy_next"), std::string::npos);
        } else {
            EXPECT_EQ(r.err, "(Warning) " + w.warning + ": the scanner is table-driven\n");
            EXPECT_EQ(out.find("yy_begin:\n"), std::string::npos);
            EXPECT_NE(out.find("yy_next"), std::string::npos);
        }
    }
}

// Writing the scanner as code changes the scanner only: the -T listing,
// the -v statistics and the -G graph are those of the table-driven run.
TEST(GeneratedScanner, WrittenAsCodeKeepsTheListings) {
    const std::string spec =
        "%s S\n%%\n^\"#\"[a-z]*\tBEGIN S;\n<S>[0-9]+\tBEGIN INITIAL;\n[a-z]+|.|\\n\t;\n";
    std::string out[2], err[2], dot[2];
    for (int j = 0; j < 2; ++j) {
        Scratch d;
        d.write("spec.l", spec);
        std::vector<std::string> args = {"-T", "-v", "-G", "spec.l"};
        if (j) args.insert(args.begin(), "-j");
        RunResult r = runlex(args, d.dir);
        ASSERT_EQ(r.status, 0) << r.err;
        out[j] = readfile(d.path("l.out"));
        dot[j] = readfile(d.path("lex_yy.dot"));
        err[j] = r.err;
        if (j) {
            EXPECT_NE(readfile(d.path("lex_yy.c")).find("yy_begin:"), std::string::npos);
        }
    }
    EXPECT_NE(out[0].find("state 0"), std::string::npos);
    EXPECT_EQ(out[1], out[0]);
    EXPECT_EQ(err[1], err[0]);
    EXPECT_EQ(dot[1], dot[0]);
}

// States that no input tells apart share one block.  In the listing the
// word of the first rule has three states (after its first letter, after
// a later letter, after a digit) and the second rule two (a newline or any
// other character); as code that is one block each, beside the start.
TEST(GeneratedScanner, WrittenAsCodeSharesEqualStates) {
    Scratch d;
    d.write("spec.l", "%%\n[a-z]([a-z]|[0-9])*\tprintf(\"<%s>\", yytext);\n.|\\n\tECHO;\n");
    RunResult r = runlex({"-j", "spec.l"}, d.dir);
    ASSERT_EQ(r.status, 0) << r.err;
    std::string out = readfile(d.path("lex_yy.c"));
    size_t blocks = 0;
    for (size_t i = out.find("/* state "); i != std::string::npos; i = out.find("/* state ", i + 1))
        blocks++;
    EXPECT_EQ(blocks, 3u);
    ASSERT_EQ(compile(d, "cc -std=c89" + WARN + "-o prog lex_yy.c -x none" + libl()), "");
    EXPECT_EQ(runprog(d, "ab1c 9x\nq\n"), "<ab1c> 9<x>\n<q>\n");
}

// With more than one start condition, the scanner written as code goes to
// the block after the first byte of a token by one jump through the table
// of the start state.  The first byte of a token in each condition: a
// transition, a newline (counted), a byte without a transition (copied), a
// NUL; a start state that a transition enters again; ^ in a condition.  In
// C and C++, with and without the tables of labels, the whole input in one
// read and one byte a read (every token begins at the end of the data, in
// a buffer of 64 bytes).
TEST(GeneratedScanner, WrittenAsCodeBeginsTokensByConditionAndByte) {
    struct Start {
        const char *name;
        std::string rules;
        std::string input;
        std::string want;
    } starts[] = {
        {"the first byte in each condition",
         "%x A B\n%%\n\"<a\"\t{ BEGIN A; printf(\"[a\"); }\n\"<b\"\t{ BEGIN B; printf(\"[b\"); }\n"
         "<A,B>\">\"\t{ BEGIN 0; printf(\"]\"); }\n<A>[a-z]+\tprintf(\"(A %s)\", yytext);\n"
         "<B>[a-z]+\tprintf(\"(B %s)\", yytext);\n<A>\\n\tprintf(\"(A nl %d)\", yylineno);\n"
         "<B>[0-9]\tprintf(\"(B %s)\", yytext);\n",
         "x<ab\n9\0c>\n<b1\nq>z"s,
         "x[a(A b)(A nl 2)9\0(A c)]\n[b(B 1)\n(B q)]z"s},
        {"a start state entered again after xy",
         "%x A\n%%\n\"<\"\tBEGIN A;\n<A>(xy)*\tprintf(\"(%s)\", yytext);\n",
         "ab<xyxyxq",
         "ab(xyxy)xq"},
        {"^ in a start condition",
         "%s S\n%%\n\"<\"\tBEGIN S;\n<S>^a\tprintf(\"(^a)\");\n<S>a\tprintf(\"(a)\");\n\\n\tECHO;\n",
         "a<a\na<aa",
         "a(a)\n(^a)(a)(a)"},
    };
    const std::string head = "%{\n#include <stdio.h>\n" + onebytec + "%}\n";
    const std::string cuser =
        "%%\nint yywrap(void) { return 1; }\nint main(void) { while (yylex() != 0) ; return 0; }\n";
    const std::string cxxuser =
        "%%\nstruct scanner : yyLexer {\n" + onebytecxx + "};\n"
        "int main() { scanner s; while (s.yylex() != 0) ; return 0; }\n";
    for (const Start &c : starts) {
        SCOPED_TRACE(c.name);
        Scratch d;
        d.write("c.l", head + c.rules + cuser);
        d.write("cxx.l", head + c.rules + cxxuser);
        ASSERT_EQ(runlex({"-j", "-o", "direct.c", "c.l"}, d.dir).err, "");
        ASSERT_EQ(runlex({"-LC", "-j", "-o", "direct.cpp", "cxx.l"}, d.dir).err, "");
        const char *builds[] = {"cc -std=c89 direct.c", "cc -std=c99 -DYY_NOGOTO direct.c",
                                "c++ -std=c++11 direct.cpp", "c++ -std=c++17 -DYY_NOGOTO direct.cpp"};
        for (const char *b : builds)
            for (const std::string &flags : {std::string(), onebyte}) {
                ASSERT_EQ(compile(d, std::string(b) + flags + WARN + "-o prog"), "") << b;
                EXPECT_EQ(runprog(d, c.input), c.want) << b << flags;
            }
    }
}

// The run of the blanks, two bytes, tests a bit of the table that the
// identifiers' loop has anyway: blanks between letters, a tab, a run cut
// by a refill (one byte a read), with the label tables and without, in C
// and as C++.
TEST(GeneratedScanner, WrittenAsCodeTestsARunOfTwoBytesByTheBitTable) {
    Scratch d;
    d.write("spec.l", "%{\n#include <stdio.h>\n" + onebytec +
                          "%}\n%%\n[a-z_][a-z0-9_]*\tprintf(\"<%s>\", yytext);\n"
                          "[ \\t]+\tprintf(\"[%d]\", yyleng);\n\\n\tECHO;\n"
                          "%%\nint yywrap(void) { return 1; }\n"
                          "int main(void) { while (yylex() != 0) ; return 0; }\n");
    RunResult r = runlex({"-j", "spec.l"}, d.dir);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readfile(d.path("lex_yy.c")).find("while (*yy_p == '\\t'"), std::string::npos);
    const char *compilers[] = {"cc -std=c89", "cc -std=c99 -DYY_NOGOTO", "c++ -x c++ -std=c++11"};
    for (const char *cc : compilers)
        for (const std::string &flags : {std::string(), onebyte}) {
            ASSERT_EQ(compile(d, std::string(cc) + flags + WARN + "-o prog lex_yy.c"), "");
            EXPECT_EQ(runprog(d, "ab \t x_1\t\ty\n z\n"), "<ab>[3]<x_1>[2]<y>\n[1]<z>\n")
                << cc << flags;
        }
}

// A state that does on most bytes what one of its targets does tests only
// its other bytes and leaves the rest to the target's block: a keyword's
// prefix to the identifier's loop, a newline to the block that counts it
// (or to a target of its own), a byte without a transition to a walk that
// backs up and copies it.  The whole input in one read and one byte a
// read (a refill in every token), with the label tables and without, in C
// and as C++.
TEST(GeneratedScanner, WrittenAsCodeLeavesBytesToTheStateThatDoesTheSame) {
    struct Defer {
        const char *name;
        std::string rules;
        std::string input;
        std::string want;
    } defers[] = {
        {"keywords among identifiers",
         "if|int\tprintf(\"K(%s)\", yytext);\n[a-z]+\tprintf(\"I(%s)\", yytext);\n.|\\n\tECHO;\n",
         "i if in int intx ifz x\n", "I(i) K(if) I(in) K(int) I(intx) I(ifz) I(x)\n2\n"},
        {"a newline left to the state that counts it",
         "ab\tprintf(\"<ab>\");\na[x\\n]*\tprintf(\"<a%d>\", yyleng);\n.|\\n\tECHO;\n",
         "a\n\nxb ab ax\nq\n", "<a4>b <ab> <a3>q\n5\n"},
        {"a newline to a target of its own, taken back when the walk backs up",
         "ab\tprintf(\"<ab>\");\na\\nz\tprintf(\"<a-z>\");\nax*\tprintf(\"<a%d>\", yyleng);\n"
         ".|\\n\tECHO;\n",
         "a\nz a\nb axx\n", "<a-z> <a1>\nb <a3>\n4\n"},
        {"no transition and no rule: back up and copy the character",
         "x[0-9]*z\tprintf(\"<%s>\", yytext);\nxay\tprintf(\"(%s)\", yytext);\n",
         "x12z xz xay xa x1a\n", "<x12z> <xz> (xay) xa x1a\n2\n"},
    };
    const std::string head = "%{\n#include <stdio.h>\n" + onebytec + "%}\n%%\n";
    const std::string user = "%%\nint yywrap(void) { return 1; }\n"
                             "int main(void) { while (yylex() != 0) ; printf(\"%d\\n\", yylineno); "
                             "return 0; }\n";
    for (const Defer &t : defers) {
        SCOPED_TRACE(t.name);
        Scratch d;
        d.write("spec.l", head + t.rules + user);
        RunResult r = runlex({"-j", "spec.l"}, d.dir);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(readfile(d.path("lex_yy.c")).find("/* the other bytes as there */"),
                  std::string::npos);
        const char *compilers[] = {"cc -std=c89", "cc -std=c99 -DYY_NOGOTO",
                                   "c++ -x c++ -std=c++11"};
        for (const char *cc : compilers)
            for (const std::string &flags : {std::string(), onebyte}) {
                ASSERT_EQ(compile(d, std::string(cc) + flags + WARN + "-o prog lex_yy.c"), "");
                EXPECT_EQ(runprog(d, t.input), t.want) << cc << flags;
            }
    }
}

// A scanner whose code never reads yylineno may leave the lines uncounted;
// %option yylineno, or YY_LINENO defined when it is compiled, keeps them
// counted for another file of the program, which reads them here: four
// newlines, one of them inside a token and one at the start of a token,
// on the expanded rows and on the packed tables, in C and in C++.
TEST(GeneratedScanner, LinesCountedForAnotherFile) {
    const std::string rules = "%%\nx[a-z\\n]*y\t;\n.|\\n\t;\n";
    const std::string cmain = "#include <stdio.h>\nextern int yylex(void);\nextern int yylineno;\n"
                              "int main(void) { while (yylex()) ; printf(\"%d\\n\", yylineno); "
                              "return 0; }\n";
    const std::string cppmain = "#include <stdio.h>\n#include \"lex_yy.hpp\"\n"
                                "int main() { yyLexer lexer; while (lexer.yylex()) ; "
                                "printf(\"%d\\n\", lexer.yylineno); return 0; }\n";
    struct Way {
        const char *name, *option, *flag;
    } ways[] = {{"%option yylineno", "%option yylineno noyywrap\n", ""},
                {"YY_LINENO", "%option noyywrap\n", " -DYY_LINENO"}};
    for (const Way &w : ways) {
        SCOPED_TRACE(w.name);
        for (const char *packed : {"", " -DYY_EXPAND_MAX=0"}) {
            Scratch d;
            d.write("m.c", cmain);
            ASSERT_EQ(lexspec(d, w.option + rules), "");
            ASSERT_EQ(compile(d, std::string("cc -std=c89") + w.flag + packed + WARN +
                                     "-o prog lex_yy.c m.c"),
                      "");
            EXPECT_EQ(runprog(d, "ab\nxc\nd\ny\n"), "5\n") << "C" << packed;
        }
        Scratch d;
        d.write("m.cpp", cppmain);
        ASSERT_EQ(lexspec(d, w.option + rules, {"-LC"}), "");
        ASSERT_EQ(compile(d, std::string("c++ -std=c++11") + w.flag + WARN +
                                 "-o prog lex_yy.cpp m.cpp"),
                  "");
        EXPECT_EQ(runprog(d, "ab\nxc\nd\ny\n"), "5\n") << "C++";
    }
}

TEST(GeneratedScanner, WordCounterExample) {
    Scratch d;
    std::string e = buildc(d, readfile(sourcedir() + "/examples/wc.l"));
    ASSERT_EQ(e, "");
    EXPECT_EQ(runprog(d, readfile(sourcedir() + "/examples/sample.txt")),
              "       3      16     107\n");
}

TEST(GeneratedScanner, CTokenizer) {
    const std::string spec =
        "%{\n#include <stdio.h>\n%}\n%x COMMENT\nID\t[A-Za-z_][A-Za-z0-9_]*\n%%\n"
        "\"/*\"\tBEGIN COMMENT;\n<COMMENT>\"*/\"\tBEGIN INITIAL;\n<COMMENT>.|\\n\t;\n"
        "int|char|return|if|else|while\tprintf(\"K:%s \", yytext);\n"
        "{ID}\tprintf(\"I:%s \", yytext);\n[0-9]+\tprintf(\"N:%s \", yytext);\n"
        "\\\"([^\"\\\\\\n]|\\\\.)*\\\"\tprintf(\"S:%s \", yytext);\n"
        "\"==\"|\"!=\"|\"<=\"|\">=\"|\"&&\"|\"||\"|\"++\"\tprintf(\"O:%s \", yytext);\n"
        "[-+*/%=<>!&|;,(){}]\tprintf(\"P:%s \", yytext);\n[ \\t\\n]+\t;\n.\tprintf(\"?:%s \", "
        "yytext);\n";
    const std::string input = "int main() { /* a \"comment\" */\n  if (x1 <= 10) return "
                              "\"a\\\"b\";\n  i++; while(y!=0){}\n}\n";
    const std::string want =
        "K:int I:main P:( P:) P:{ K:if P:( I:x1 O:<= N:10 P:) K:return S:\"a\\\"b\" P:; "
        "I:i O:++ P:; K:while P:( I:y O:!= N:0 P:) P:{ P:} P:} ";
    Scratch d;
    ASSERT_EQ(buildc(d, spec), "");
    EXPECT_EQ(runprog(d, input), want);
}

TEST(GeneratedScanner, CalculatorTokens) {
    const std::string spec =
        "%{\n#include <stdio.h>\n#include <stdlib.h>\nenum { NUM = 256, ID };\nstatic double "
        "value;\n%}\n"
        "digit\t[0-9]\n%%\n"
        "{digit}+(\".\"{digit}*)?([eE][-+]?{digit}+)?\t{ value = atof(yytext); return NUM; }\n"
        "[a-z][a-z0-9]*\treturn ID;\n[-+*/()=^]\treturn yytext[0];\n[ \\t]+\t;\n\\n\treturn "
        "'\\n';\n"
        "%%\nint main(void)\n{\n    int t;\n    while ((t = yylex()) != 0) {\n"
        "        if (t == NUM) printf(\"NUM(%g) \", value);\n"
        "        else if (t == ID) printf(\"ID(%s) \", yytext);\n"
        "        else if (t == '\\n') printf(\"NL\\n\");\n"
        "        else printf(\"'%c' \", t);\n    }\n    return 0;\n}\n";
    Scratch d;
    ASSERT_EQ(buildc(d, spec, "-std=c11"), "");
    EXPECT_EQ(runprog(d, "x1 = 3.5e1*(y+2)\n2^10\n"),
              "ID(x1) '=' NUM(35) '*' '(' ID(y) '+' NUM(2) ')' NL\nNUM(2) '^' NUM(10) NL\n");
}

// yywrap returning 0 goes on with the new yyin; a token never spans files.
TEST(GeneratedScanner, YywrapSwitchesFiles) {
    const std::string spec =
        "%{\n#include <stdio.h>\nstatic int switched;\n%}\n%%\n[a-z]+\tprintf(\"[%s]\", yytext);\n"
        "\\n\tprintf(\"|\");\n%%\nint yywrap(void)\n{\n    if (switched++)\n        return 1;\n"
        "    fclose(yyin);\n    yyin = fopen(\"b.txt\", \"r\");\n    return yyin == NULL;\n}\n"
        "int main(void)\n{\n    yyin = fopen(\"a.txt\", \"r\");\n    while (yylex() != 0)\n        "
        ";\n"
        "    printf(\"end\\n\");\n    return 0;\n}\n";
    Scratch d;
    d.write("a.txt", "ab\ncd");
    d.write("b.txt", "ef\n");
    ASSERT_EQ(buildc(d, spec), "");
    EXPECT_EQ(runprog(d, ""), "[ab]|[cd][ef]|end\n");
}

// The YY_INPUT hook as specifications commonly write it: a character at a
// time through (b)[0] and buf[0] of the macro's own parameter names, with
// YY_NULL at the end.
TEST(GeneratedScanner, InputHookInTheUsualForms) {
    const std::string rules = "%%\n[a-z]+\tprintf(\"[%s]\", yytext);\n";
    const std::vector<std::string> hooks = {
        "static const char *src = \"ab cd\\n\";\n"
        "#define YY_INPUT(b, r, m) (r = *src ? ((b)[0] = *src++, 1) : YY_NULL)\n",
        "#define YY_INPUT(buf, result, max_size) \\\n"
        "    { int c = getc(yyin); result = (c == EOF) ? YY_NULL : (buf[0] = (char)c, 1); }\n",
    };
    for (const std::string &hook : hooks) {
        SCOPED_TRACE(hook);
        for (const char *flags : {"-std=c89", "-std=c11 -DYY_EXPAND_MAX=0"}) {
            Scratch d;
            ASSERT_EQ(buildc(d, "%{\n#include <stdio.h>\n" + hook + "%}\n" + rules, flags), "");
            EXPECT_EQ(runprog(d, "ab cd\n"), "[ab] [cd]\n");
        }
    }
}

// CRLF line ends read as LF everywhere (code blocks, definitions, rules,
// actions, user code): the scanner is the one of the LF specification. A
// CR that no LF follows is a character of the pattern.
TEST(GeneratedScanner, CrlfLineEnds) {
    const std::string spec =
        "%{\n#include <stdio.h>\n%}\nD\t[0-9]\n%%\n /* head */\n{D}+\tprintf(\"[%s]\", yytext);\n"
        "a\rb\t{ printf(\"<cr>\");\n}\n%%\n/* user code */\n";
    std::string crlf;
    for (char c : spec)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    Scratch lf, d;
    ASSERT_EQ(lexspec(lf, spec), "");
    ASSERT_EQ(buildc(d, crlf), "");
    EXPECT_EQ(d.read("lex_yy.c"), lf.read("lex_yy.c"));
    EXPECT_EQ(runprog(d, "12a\rb\n"), "[12]<cr>\n");
}

// Line directives of a specification longer than 32,767 lines: the action
// on line 40,005 compiles with its true line (C99 on: C89 knows lines up to
// 32,767 only).
TEST(GeneratedScanner, LinesAbove32767) {
    Scratch d;
    std::string spec = "%{\n#include <stdio.h>\n" + std::string(40000, '\n') +
                       "%}\n%%\n"
                       "[a-z]+\tprintf(\"[%s]\", yytext);\n";
    ASSERT_EQ(buildc(d, spec, "-std=c99"), "");
    EXPECT_NE(d.read("lex_yy.c").find("#line 40005 \"spec.l\"\n\tprintf"), std::string::npos);
    EXPECT_EQ(runprog(d, "ab\n"), "[ab]\n");
}

// A token of a megabyte, 40,000 characters pushed back in front of the
// buffer, and yyless on a long token, under the address and undefined
// behaviour sanitizers: no access outside a buffer.
TEST(GeneratedScanner, LongTokensStayInsideTheBuffer) {
    const std::string spec =
        "%%\nx\t{ int i; for (i = 0; i < 40000; ++i) unput('a'); }\na+\tprintf(\"[a%d]\", "
        "yyleng);\n"
        "\"y\"b+\t{ printf(\"[yb%d]\", yyleng); yyless(1); }\nb+\tprintf(\"[b%d]\", yyleng);\n"
        ".|\\n\tprintf(\"(%d)\", yytext[0]);\n";
    Scratch d;
    ASSERT_EQ(buildc(d, spec, "-std=c11 -g -fsanitize=address,undefined -fno-sanitize-recover=all"),
              "");
    std::string input = "x" + std::string(1 << 20, 'a') + "y" + std::string(300000, 'b') + "\n";
    EXPECT_EQ(runprog(d, input), "[a1088576][yb300001][b300000](10)");
}

// Two scanners made with different prefixes, linked into one program and
// called alternately, each on its own input.
TEST(GeneratedScanner, TwoPrefixedScannersInOneProgram) {
    Scratch d;
    ASSERT_EQ(lexspec(d,
                      "%%\n[a-z]+\t{ printf(\"one:%s\\n\", onetext); return 1; }\n.|\\n\t;\n"
                      "%%\nint onewrap(void) { return 1; }\n",
                      {"-p", "one", "-o", "one.c"}),
              "");
    ASSERT_EQ(lexspec(d,
                      "%%\n[0-9]+\t{ printf(\"two:%s\\n\", twotext); return 1; }\n.|\\n\t;\n"
                      "%%\nint twowrap(void) { return 1; }\n",
                      {"-p", "two", "-o", "two.c"}),
              "");
    d.write(
        "main.c",
        "#include <stdio.h>\nextern FILE *onein, *twoin;\nint onelex(void);\nint twolex(void);\n"
        "int main(void)\n{\n    int a = 1, b = 1;\n    onein = fopen(\"one.txt\", \"r\");\n"
        "    twoin = fopen(\"two.txt\", \"r\");\n    while (a || b) {\n        if (a)\n            "
        "a = onelex();\n"
        "        if (b)\n            b = twolex();\n    }\n    return 0;\n}\n");
    d.write("one.txt", "ab cd");
    d.write("two.txt", "12 34 56");
    ASSERT_EQ(compile(d, "cc -std=c89" + WARN + "-o prog main.c one.c two.c"), "");
    EXPECT_EQ(runprog(d, ""), "one:ab\ntwo:12\none:cd\ntwo:34\ntwo:56\n");
}

// Two C++ scanner objects over string streams, called alternately; the
// scanner file compiles with any header name, and the header on its own.
TEST(GeneratedScanner, CppObjectsInterleave) {
    const std::string spec =
        "%%\n[a-z]+\t{ *yyout << \"<\" << yytext << \">\"; return 1; }\n[0-9]+\treturn "
        "2;\n.|\\n\t;\n"
        "%%\n#include <sstream>\nint main()\n{\n    std::istringstream in1(\"ab 12 cd\"), in2(\"xy "
        "zw\");\n"
        "    std::ostringstream o1, o2;\n    yyLexer l1(in1, o1), l2(in2, o2);\n    int t1 = 1, t2 "
        "= 1;\n"
        "    std::string trace;\n    while (t1 || t2) {\n"
        "        if (t1) { t1 = l1.yylex(); trace += char('0' + t1); }\n"
        "        if (t2) { t2 = l2.yylex(); trace += char('0' + t2); }\n    }\n"
        "    std::cout << trace << ' ' << o1.str() << ' ' << o2.str() << '\\n';\n    return "
        "0;\n}\n";
    for (const char *std : {"-std=c++11", "-std=c++14", "-std=c++17", "-std=c++20"}) {
        SCOPED_TRACE(std);
        Scratch d;
        ASSERT_EQ(buildcpp(d, spec, std), "");
        EXPECT_EQ(runprog(d, ""), "1121100 <ab><cd> <xy><zw>\n");
    }
    Scratch d;
    ASSERT_EQ(lexspec(d, spec, {"-LC", "-D", "other.hpp"}), "");
    EXPECT_FALSE(d.exists("lex_yy.hpp"));
    d.write("use.cpp", "#include \"other.hpp\"\n#include \"other.hpp\"\nint f() { yyLexer l; "
                       "return l.yylex(); }\n");
    EXPECT_EQ(compile(d, "c++ -std=c++11" + WARN + "-c lex_yy.cpp use.cpp"), "");
}

// Each C++ object has its own start condition, with the tables and written
// as code: the BEGIN of one leaves the other where it was.  The second
// reader enters its quotes first, so a start condition shared by both
// would read the first one's "b" as a word.
TEST(GeneratedScanner, CppObjectsKeepTheirOwnStartConditions) {
    const std::string spec =
        "%x Q\n%%\n\\\"\t{ BEGIN Q; return 1; }\n<Q>\\\"\t{ BEGIN INITIAL; return 1; }\n"
        "<Q>[a-z]+\t{ *yyout << \"q:\" << yytext << ' '; return 1; }\n"
        "[a-z]+\t{ *yyout << \"w:\" << yytext << ' '; return 1; }\n<INITIAL,Q>.|\\n\t;\n"
        "%%\n#include <sstream>\nint main()\n{\n"
        "    std::istringstream ia(\"a \\\"b c\\\" d\"), ib(\"\\\"e\\\" f g\");\n"
        "    yyLexer la(ia, std::cout), lb(ib, std::cout);\n    int ra = 1, rb = 1;\n"
        "    while (ra || rb) {\n        if (ra) ra = la.yylex();\n"
        "        if (rb) rb = lb.yylex();\n    }\n    return 0;\n}\n";
    for (const std::vector<std::string> &args : {std::vector<std::string>{},
                                                 std::vector<std::string>{"-j"}}) {
        SCOPED_TRACE(args.empty() ? "tables" : "as code");
        Scratch d;
        ASSERT_EQ(buildcpp(d, spec, "-std=c++11", args), "");
        EXPECT_EQ(runprog(d, ""), "w:a q:e q:b q:c w:f w:g w:d ");
    }
}

// -p renames the C++ class and its names.
TEST(GeneratedScanner, CppPrefixRenamesTheClass) {
    const std::string spec =
        "%%\n[a-z]+\t{ *calcout << calctext << calcleng; return 1; }\n.|\\n\t;\n"
        "%%\nint main()\n{\n    calcLexer l(std::cin, std::cout);\n    while (l.calclex() != 0)\n  "
        "      ;\n"
        "    return 0;\n}\n";
    Scratch d;
    ASSERT_EQ(buildcpp(d, spec, "-std=c++11", {"-p", "calc"}), "");
    EXPECT_EQ(runprog(d, "ab, cde\n"), "ab2cde3");
}

// The same behaviours in Turbo Pascal, with its own names (yybegin, reject,
// echo) and its limit: yytext holds the first 255 characters of a token.
struct PasCase {
    const char *name;
    std::string code, decls, rules, user; // code goes between %{ and %}
    std::string input, want;
};

TEST(GeneratedScanner, PascalFeatures) {
    const std::string main = "begin\n  while yylex <> 0 do\n    ;\nend.\n";
    const std::vector<PasCase> table = {
        {"longest match, earliest rule", "", "",
         "if\twrite('[IF]');\n[a-z]+\twrite('[ID ', yytext, ']');\n[ \\n]\t;\n", main, "if iff i\n",
         "[IF][ID iff][ID i]"},
        {"reject", "", "",
         "she\tbegin write('[she]'); reject end\nhe\tbegin write('[he]'); reject end\n"
         "[a-z]\twrite('(', yytext, ')');\n\\n\techo;\n",
         main, "she\n", "[she](s)[he](h)(e)\n"},
        {"yymore and yyless", "", "",
         "\"<\"[a-z]+\tyymore;\n\">\"\twrite('[', yytext, '|', yyleng, ']');\n"
         "\"ab\"[a-z]*\tbegin write('[', yytext, ']'); yyless(2); write('<', yytext, ' ', yyleng, "
         "'>') end\n"
         "[a-z]\twrite('(', yytext, ')');\n\\n\techo;\n",
         main, "<abc>\nabcd\n", "[<abc>|5]\n[abcd]<ab 2>(c)(d)\n"},
        {"input and unput", "", "",
         "\tvar c, prev: char;\n"
         "\"/*\"\tbegin prev := #0; repeat c := input; if (prev = '*') and (c = '/') then break; "
         "prev := c "
         "until c = #0; write('[comment]') end\nx\tbegin unput('b'); unput('a') "
         "end\nab\twrite('[ab]');\n"
         "[a-z]\twrite('(', yytext, ')');\n\\n\techo;\n",
         main, "a/* x*/zx\n", "(a)[comment](z)[ab]\n"},
        {"start conditions, ^ and $", "", "%s SA\n%x SX\n",
         "\"(in\"\tbegin yybegin(SA); write('[>in]') end\n\"(ex\"\tbegin yybegin(SX); "
         "write('[>ex]') end\n"
         "<SA,SX>\")\"\tbegin yybegin(INITIAL); write('[<]') end\n<SA>[0-9]+\twrite('[in ', "
         "yytext, ']');\n"
         "<SX>.\twrite('{', yytext, '}');\n^\"#\"[a-z]+\twrite('[dir ', yytext, ']');\n"
         "[a-z]+$\twrite('[end ', yytext, ']');\n[a-z0-9#]+\twrite('(', yytext, "
         "')');\n\\n\techo;\n",
         main, "a1(in b2 3)(ex c4)d #x\n#y cd\n",
         "(a1)[>in] (b2) [in 3][<][>ex]{ }{c}{4}[<](d) (#x)\n[dir #y] [end cd]\n"},
        {"trailing context", "", "",
         "[a-z]+/\"=\"\twrite('[lhs ', yytext, ']');\n[0-9]+/[a-z]\";\"\twrite('[num ', yytext, "
         "']');\n"
         "[a-z0-9]+\twrite('(', yytext, ')');\n[=;\\n]\techo;\n",
         main, "x=12a;\n", "[lhs x]=[num 12](a);\n"},
        {"yylineno and tokens longer than a string", "", "",
         "[a-x]+\twrite(yylineno, ':', yyleng, ':', length(yytext), ' ');\ny+\techo;\n\\n\t;\n",
         main, "ab\n" + std::string(300, 'x') + "\n" + std::string(400, 'y') + "\ncd",
         "1:2:2 2:300:255 " + std::string(400, 'y') + "4:2:2 "},
        {"POSIX bracket expressions and counts without an upper bound", "", "D\t[[:digit:]]\n",
         "[[:upper:]][[:lower:]]*\twrite('[W ', yytext, ']');\n{D}{3,}\twrite('[N ', yytext, "
         "']');\n"
         "[^[:alnum:][:space:]]+\twrite('[P ', yytext, ']');\n[[:space:]]\t;\n",
         main, "Hello 12 12345 ab?! Xy\n", "[W Hello]12[N 12345]ab[P ?!][W Xy]"},
        {"%option posix: definitions are groups", "",
         "%option posix\nupper\t[A-Z]\nlower\t[a-z]\nident\t{upper}|{lower}\npair\tab\n",
         "{upper}{ident}*\twrite('[W ', yytext, ']');\n{pair}+\twrite('[P ', yytext, "
         "']');\n.|\\n\t;\n",
         main, "Alpha beta ababb\n", "[W Alpha][P abab]"},
        {"yywrap and yymap of the program",
         "{$DEFINE yywrap}\n{$DEFINE yymap}\nvar second: text;\n  done: boolean;\n",
         "%T\n1\tabcdefghijklmnopqrstuvwxyz\n2\t0123456789\n3\t\\n\n%T\n",
         "a+\twrite('[w ', yytext, ']');\n0+\twrite('[n ', yytext, ']');\n\\n\twrite('[nl]');\n",
         "function yymap(c: integer): integer;\nbegin\n  if (c >= ord('a')) and (c <= ord('z')) "
         "then yymap := 1\n"
         "  else if (c >= ord('0')) and (c <= ord('9')) then yymap := 2\n  else if c = 10 then "
         "yymap := 3\n"
         "  else yymap := 0\nend;\n\nfunction yywrap: boolean;\nbegin\n  if done then\n    yywrap "
         ":= true\n"
         "  else\n  begin\n    done := true;\n    assign(second, 'b.txt');\n    reset(second);\n"
         "    yyin := addr(second);\n    yywrap := false\n  end\nend;\n\n"
         "begin\n  while yylex <> 0 do\n    ;\n  writeln('|end')\nend.\n",
         "hello 42\nab", "[w hello] [n 42][nl][w ab][w cd] [n 7][nl]|end\n"},
        {"an input of many buffers, with a token across their ends", "var w, n, x: longint;\n", "",
         "[a-z]+\tbegin inc(w); if yyleng > x then x := yyleng end;\n[0-9]+\tinc(n);\n[ \\n]\t;\n",
         "begin\n  while yylex <> 0 do\n    ;\n  writeln(w, ' ', n, ' ', x, ' ', yylineno)\nend.\n",
         [] {
             std::string s;
             for (int i = 0; i < 20000; ++i)
                 s += i == 9000 ? std::string(5000, 'x') + "\n" : "abc 12\n";
             return s;
         }(),
         "20000 19999 5000 20001\n"},
        // reject goes on from the text as it was matched: "ab" has no other
        // rule, so "a" takes the first character; the z put back follows
        // (not "az", which has another rule and was matched before).
        {"reject after unput changed the matched text", "", "",
         "ab\tbegin write('[ab]'); unput('z'); reject end\naz\twrite('<az>');\n"
         "a[yz]\twrite('<ayz ', yytext, '>');\na\twrite('(a)');\nz\twrite('{z}');\n\\n\techo;\n",
         main, "az\nab\n", "<az>\n[ab](a){z}\n"},
        {"NUL and newline lead to states not reached before, also after a shorter match", "", "",
         "a\\0b\twrite('[a0b]');\na\\nc\twrite('[anc]');\n.|\\n\twrite('(', ord(yytext[1]), "
         "')');\n",
         main, "a\0ba\nca\0a\nx"s, "[a0b][anc](97)(0)(97)(10)(120)"},
    };
    // Each case also on the packed tables, which a scanner walks when its
    // automaton has more states than yy_expandmax.
    const std::string loop = "begin\n  while yylex <> 0 do";
    for (const PasCase &c : table) {
        for (bool packed : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (packed ? ", packed tables" : ""));
            Scratch d;
            d.write("b.txt", "cd 7\n");
            std::string user = c.user;
            size_t at = user.rfind(loop);
            ASSERT_NE(at, std::string::npos);
            if (packed) user.insert(at + 6, "  yy_expandmax := 0;\n");
            std::string spec =
                "%{\nprogram p;\n" + c.code + "%}\n" + c.decls + "%%\n" + c.rules + "%%\n" + user;
            ASSERT_EQ(buildpas(d, spec), "");
            EXPECT_EQ(runprog(d, c.input), c.want);
        }
    }
}

// unput, yyless and yymore together, at the very start of the buffer (where
// unput must move the text to make room) and inside it, the same in every
// language. The token that yymore keeps is appended to unless unput gave it
// all back: then the next token starts afresh.
TEST(GeneratedScanner, PushBackCombinationsAgreeAcrossLanguages) {
    struct Rule {
        std::string pattern, c, pas;
    };
    const Rule rules[] = {
        {"a", "{ yymore(); unput('x'); unput('y'); }", "begin yymore; unput('x'); unput('y') end"},
        {"bc", "{ yymore(); unput('q'); }", "begin yymore; unput('q') end"},
        {"de", "{ yyless(1); yymore(); }", "begin yyless(1); yymore end"},
        {"fg", "{ yymore(); yyless(1); }", "begin yymore; yyless(1) end"},
        {"hi", "{ unput('j'); yyless(1); }", "begin unput('j'); yyless(1) end"},
        {"mn", "{ yymore(); unput('o'); unput('p'); unput('r'); }",
         "begin yymore; unput('o'); unput('p'); unput('r') end"},
        {"uv", "{ yymore(); (void)input(); }",
         "begin yymore; c := input; if c = #0 then halt(3) end"},
        {"kl", "{ yyless(1); unput('z'); }", "begin yyless(1); unput('z') end"},
        {"yx|q|e|g|j|rpo|x|zl", "printf(\"[%s|%d]\", yytext, yyleng);",
         "write('[', yytext, '|', yyleng, ']');"},
    };
    std::string cspec = "%%\n", pspec = "%{\nprogram p;\n%}\n%%\n\tvar c: char;\n";
    for (const Rule &r : rules) {
        cspec += r.pattern + "\t" + r.c + "\n";
        pspec += r.pattern + "\t" + r.pas + "\n";
    }
    pspec += "%%\nbegin\n  while yylex <> 0 do\n    ;\nend.\n";
    std::string cppspec =
        "%{\n#include <stdio.h>\n%}\n" + cspec +
        "%%\nint main() { yyLexer lexer; while (lexer.yylex() != 0) ; return 0; }\n";
    // Worked out from the rules: after "a", "yx" is a token of its own (2,
    // not 3: the "a" was given back); "bc" keeps "b" and "q" follows it;
    // "mn" gives back one more character than it matched; what input()
    // read after "uv" stays in the token that yymore keeps.
    const std::pair<std::string, std::string> runs[] = {
        {"a\n", "[yx|2]\n"},
        {"mn\n", "[rpo|3]\n"},
        {"_bc de fg hi uvwx kl mn\n", "_[bq|2] [de|2] [fg|2] [j|1] [uvwx|4] [zl|2] [rpo|3]\n"},
    };
    Scratch c, cpp, pas;
    ASSERT_EQ(buildc(c, cspec), "");
    ASSERT_EQ(buildcpp(cpp, cppspec), "");
    ASSERT_EQ(buildpas(pas, pspec), "");
    for (const auto &run : runs) {
        EXPECT_EQ(runprog(c, run.first), run.second) << "C: " << run.first;
        EXPECT_EQ(runprog(cpp, run.first), run.second) << "C++: " << run.first;
        EXPECT_EQ(runprog(pas, run.first), run.second) << "Pascal: " << run.first;
    }
}

// A token longer than yyleng can count stops the scanner with a message and
// status 2, as running out of memory does, in every language and in the C
// and C++ scanners written as code; the bound is
// lowered here so that the token is small. yymore counts the kept text.
// The tokens of d and of <...> have an action that does not look at them
// (written as code, the state after > reads no byte); written as code,
// they are also read from a buffer that must grow past the bound.
TEST(GeneratedScanner, TokenLongerThanYylengCanCountStops) {
    const std::string crules = "a+\tprintf(\"[%d]\", yyleng);\nb+\tyymore();\nc\tprintf(\"(%d)\", "
                               "yyleng);\nd+\t;\n\"<\"[^>\\n]*\">\"\t;\n";
    Scratch c, code, cpp, cppcode, pas, small, cppsmall;
    ASSERT_EQ(buildc(c, "%{\n#define YY_LENG_MAX 1000\n%}\n%%\n" + crules), "");
    ASSERT_EQ(buildc(code, "%{\n#define YY_LENG_MAX 1000\n%}\n%%\n" + crules, "-std=c89", {"-j"}),
              "");
    ASSERT_EQ(buildc(small, "%{\n#define YY_LENG_MAX 1000\n%}\n%%\n" + crules,
                     "-std=c89 -DYY_BUFSIZE=64", {"-j"}),
              "");
    const std::string cppspec =
        "%{\n#include <stdio.h>\n#define YY_LENG_MAX 1000\n%}\n%%\n" + crules +
        "%%\nint main() { yyLexer lexer; while (lexer.yylex() != 0) ; return 0; }\n";
    ASSERT_EQ(buildcpp(cpp, cppspec), "");
    ASSERT_EQ(buildcpp(cppcode, cppspec, "-std=c++11", {"-j"}), "");
    ASSERT_EQ(buildcpp(cppsmall, cppspec, "-std=c++11 -DYY_BUFSIZE=64", {"-j"}), "");
    ASSERT_EQ(buildpas(pas, "%{\nprogram p;\n%}\n%%\na+\twrite('[', yyleng, ']');\nb+\tyymore;\n"
                            "c\twrite('(', yyleng, ')');\nd+\t;\n\"<\"[^>\\n]*\">\"\t;\n"
                            "%%\nbegin\n  yy_lengmax := 1000;\n"
                            "  while yylex <> 0 do\n    ;\nend.\n"),
              "");
    struct Run {
        std::string input, out;
        int status;
    };
    const Run runs[] = {
        {std::string(1000, 'a') + "\n", "[1000]\n", 0},
        {std::string(1001, 'a') + "\n", "", 2},
        {std::string(999, 'b') + "c\n", "(1000)\n", 0},
        {"a" + std::string(1000, 'b') + "c\n", "[1]", 2},
        {std::string(1000, 'd') + "\n", "\n", 0},
        {"a" + std::string(1001, 'd') + "\n", "[1]", 2},
        {"<" + std::string(998, 'x') + ">\n", "\n", 0},
        {"a<" + std::string(999, 'x') + ">\n", "[1]", 2},
    };
    for (const Scratch *d : {&c, &code, &cpp, &cppcode, &pas, &small, &cppsmall}) {
        for (const Run &r : runs) {
            RunResult got = run(d->path("prog"), {}, d->dir, r.input);
            std::string what = (d == &c          ? "C "
                                : d == &code     ? "C as code "
                                : d == &cpp      ? "C++ "
                                : d == &cppcode  ? "C++ as code "
                                : d == &small    ? "C as code, small buffer "
                                : d == &cppsmall ? "C++ as code, small buffer "
                                                 : "Pascal ") +
                               std::to_string(r.input.size());
            EXPECT_EQ(got.status, r.status) << what;
            EXPECT_EQ(got.out, r.out) << what;
            EXPECT_EQ(got.err, r.status ? "scanner: token too long\n" : "") << what;
        }
    }
}

// The same bound for the table-driven scanners of a specification without
// yymore, where a token's length is checked only once the buffer can hold
// a longer one: with the first buffer, and with one of 64 bytes that must
// grow past the bound. The a's are seen by their action. The tokens of
// (de)+ and x(de)* are not, and their states never stay: the walk, two
// steps a turn from the token's start, meets the mark that ends an even
// length on the first step of a turn, an odd one on the second.
TEST(GeneratedScanner, TokenLongerThanYylengStopsTheTablesWithoutYymore) {
    const std::string rules = "a+\tprintf(\"[%d]\", yyleng);\n(de)+\t;\nx(de)*\t;\n";
    const std::string cspec = "%{\n#define YY_LENG_MAX 1000\n%}\n%%\n" + rules;
    const std::string cppspec =
        "%{\n#include <stdio.h>\n#define YY_LENG_MAX 1000\n%}\n%%\n" + rules +
        "%%\nint main() { yyLexer lexer; while (lexer.yylex() != 0) ; return 0; }\n";
    auto de = [](int n) {
        std::string t;
        for (int i = 0; i < n; i++)
            t += "de";
        return t;
    };
    Scratch c, csmall, cpp, cppsmall;
    ASSERT_EQ(buildc(c, cspec), "");
    ASSERT_EQ(buildc(csmall, cspec, "-std=c11 -DYY_BUFSIZE=64"), "");
    ASSERT_EQ(buildcpp(cpp, cppspec), "");
    ASSERT_EQ(buildcpp(cppsmall, cppspec, "-std=c++11 -DYY_BUFSIZE=64"), "");
    struct Run {
        std::string input, out;
        int status;
    } runs[] = {
        {std::string(1000, 'a') + "\n", "[1000]\n", 0},
        {std::string(1001, 'a') + "\n", "", 2},
        {de(500) + "\n", "\n", 0},
        {de(501) + "\n", "", 2},
        {"x" + de(499) + "\n", "\n", 0},
        {"x" + de(500) + "\n", "", 2},
        {"ax" + de(500) + "\n", "[1]", 2},
    };
    for (const Scratch *d : {&c, &csmall, &cpp, &cppsmall})
        for (const Run &r : runs) {
            RunResult got = run(d->path("prog"), {}, d->dir, r.input);
            std::string what = (d == &c        ? "C "
                                : d == &csmall ? "C, small buffer "
                                : d == &cpp    ? "C++ "
                                               : "C++, small buffer ") +
                               std::to_string(r.input.size());
            EXPECT_EQ(got.status, r.status) << what;
            EXPECT_EQ(got.out, r.out) << what;
            EXPECT_EQ(got.err, r.status ? "scanner: token too long\n" : "") << what;
        }
}

// A long token costs the C++ scanner about its own size, as in C: the
// buffer grows in place, without filling the new part or copying it.
TEST(GeneratedScanner, CppKeepsALongTokenInLittleMoreThanItsSize) {
    const std::string spec =
        "%{\n#include <stdio.h>\n#include <sys/resource.h>\n%}\n%%\na+\tstd::printf(\"%d\\n\", "
        "yyleng);\n"
        "%%\nint main()\n{\n    yyLexer lexer;\n    while (lexer.yylex() != 0)\n        ;\n"
        "    struct rusage u;\n    getrusage(RUSAGE_SELF, &u);\n    std::fprintf(stderr, \"%ld\", "
        "u.ru_maxrss);\n"
        "    return 0;\n}\n";
    Scratch d;
    ASSERT_EQ(buildcpp(d, spec), "");
    const long size = 32L << 20;
    RunResult r = run(d.path("prog"), {}, d.dir, std::string(size_t(size), 'a'));
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.out, std::to_string(size) + "\n");
    long kb = std::stol(r.err);
    EXPECT_LT(kb, 2 * size / 1024) << "peak resident size in KiB";
}

// Trailing context r/s: yytext is what r matched, also where s can come
// back to its own first characters or match the empty string, across
// buffer refills, for REJECT and yyless, in every language.  Each rule's
// action is given for C (and C++) and for Pascal; a last rule echoes.
struct Act {
    std::string pattern, c, pas;
};

// Prints [label yytext], or [label yyleng] for tokens longer than a
// Pascal string.
Act show(const std::string &pattern, const std::string &label) {
    return {pattern, "printf(\"[" + label + " %s]\", yytext);",
            "write('[" + label + " ', yytext, ']');"};
}
Act length(const std::string &pattern, const std::string &label) {
    return {pattern, "printf(\"[" + label + " %d]\", yyleng);",
            "write('[" + label + " ', yyleng, ']');"};
}

struct TrailCase {
    const char *name;
    std::vector<Act> rules;
    std::string input, want;
};

std::string trailspec(const TrailCase &c, bool pas) {
    std::string s = "%%\n";
    for (const Act &a : c.rules)
        s += a.pattern + "\t" + (pas ? a.pas : a.c) + "\n";
    return s + ".|\\n\t" + (pas ? "echo;" : "ECHO;") + "\n";
}

TEST(GeneratedScanner, TrailingContextGivesTheLeadingPart) {
    const std::string blanks(20000, ' '), word(20000, 'w');
    const std::string call = "[a-z]+/[ \\t]*\"(\"";
    const std::vector<TrailCase> table = {
        {"the trailing part repeats its first character",
         {show("x/y+", "x"), show("ab/c+", "ab")},
         "xyyy abccc xy\n",
         "[x x]yyy [ab ab]ccc [x x]y\n"},
        {"a call, a key before =",
         {show(call, "c"), show("^[ \\t]*[A-Za-z_][A-Za-z0-9_.]*/[ \\t]*=", "k")},
         "f (\ng(\nname = v\n  a.b=1\n",
         "[c f] (\n[c g](\n[k name] = v\n[k   a.b]=1\n"},
        {"a trailing part that loops before its end, or may be empty",
         {show("a/b*c", "a1"), show("a/b*", "a2")},
         "abbc abb a ac\n",
         "[a1 a]bbc [a2 a]bb [a2 a] [a1 a]c\n"},
        {"a fixed trailing part after a loop",
         {show("[0-9]+/\"..\"", "n")},
         "12..3 4.5\n",
         "[n 12]..3 4.5\n"},
        {"a 20,000-character leading part, a 20,000-character trailing part",
         {length(call, "c")},
         word + " (\nf" + blanks + "(\n",
         "[c 20000] (\n[c 1]" + blanks + "(\n"},
        {"a trailing part over several lines",
         {show("[a-z]+/[ \\t\\n]*\"(\"", "g")},
         "g \n \n(\n",
         "[g g] \n \n(\n"},
        {"REJECT goes on with the whole match of the next rule",
         {{"x/y+", "{ printf(\"[t %s]\", yytext); REJECT; }",
           "begin write('[t ', yytext, ']'); reject end"},
          show("xy*", "w")},
         "xyy\n",
         "[t x][w xyy]\n"},
        {"yyless inside the leading part",
         {{"ab/c+", "{ printf(\"[%s]\", yytext); yyless(1); printf(\"<%s>\", yytext); }",
           "begin write('[', yytext, ']'); yyless(1); write('<', yytext, '>') end"},
          show("[a-z]", "l")},
         "abcc\n",
         "[ab]<a>[l b][l c][l c]\n"},
    };
    const std::string small =
        " -DYY_BUFSIZE=64 '-DYY_INPUT(b,n,m)=(n=fread(b,1,(m)<3?(m):3,yyin))'";
    for (const TrailCase &c : table) {
        SCOPED_TRACE(c.name);
        for (const std::string &flags :
             {std::string("-std=c89"), "-std=c11 -DYY_EXPAND_MAX=0" + small}) {
            Scratch d;
            ASSERT_EQ(buildc(d, trailspec(c, false), flags), "");
            EXPECT_EQ(runprog(d, c.input), c.want) << "C " << flags;
        }
        {
            Scratch d;
            std::string spec =
                "%{\n#include <stdio.h>\n%}\n" + trailspec(c, false) +
                "%%\nint main() { yyLexer lexer; while (lexer.yylex() != 0) ; return 0; }\n";
            ASSERT_EQ(buildcpp(d, spec, "-std=c++11 -DYY_BUFSIZE=64"), "");
            EXPECT_EQ(runprog(d, c.input), c.want) << "C++";
        }
        for (const char *packed : {"", "  yy_expandmax := 0;\n"}) {
            Scratch d;
            std::string spec = "%{\nprogram p;\n%}\n" + trailspec(c, true) + "%%\nbegin\n" +
                               packed + "  while yylex <> 0 do\n    ;\nend.\n";
            ASSERT_EQ(buildpas(d, spec), "");
            EXPECT_EQ(runprog(d, c.input), c.want) << "Pascal " << packed;
        }
    }
}

// Action text in the language it is written in: // comments in C (C99 on)
// and C++ hold quotes and braces that mean nothing; Turbo Pascal quoted
// text has no backslash escapes and (* *) comments hold braces.
TEST(GeneratedScanner, ActionTextInItsLanguage) {
    const std::string rules = "%%\nx\t{ printf(\"[x]\"); } // don't {\ny\tprintf(\"[y]\"); // }\n"
                              "z\t{ /* // */ printf(\"[%s]\", \"//\"); }\n\\n\tECHO;\n";
    {
        Scratch d;
        ASSERT_EQ(buildc(d, "%{\n#include <stdio.h>\n%}\n" + rules, "-std=c99"), "");
        EXPECT_EQ(runprog(d, "xyz\n"), "[x][y][//]\n");
    }
    {
        Scratch d;
        ASSERT_EQ(
            buildcpp(
                d,
                "%{\n#include <stdio.h>\n%}\n" + rules +
                    "%%\nint main() { yyLexer lexer; while (lexer.yylex() != 0) ; return 0; }\n"),
            "");
        EXPECT_EQ(runprog(d, "xyz\n"), "[x][y][//]\n");
    }
    Scratch d;
    ASSERT_EQ(buildpas(d, "%{\nprogram p;\n%}\n%%\nx\twriteln('C:\\');\n"
                          "y\tbegin write('it''s \"'); (* a { brace *) end\n\\n\t;\n"
                          "%%\nbegin\n  while yylex <> 0 do\n    ;\nend.\n"),
              "");
    EXPECT_EQ(runprog(d, "xy\n"), "C:\\\nit's \"");
}

// cmake --install puts the program, the prototypes, the library and the
// manual page under the prefix, and the installed lex works from elsewhere.
TEST(GeneratedScanner, InstalledTreeWorks) {
    Scratch d;
    std::string root = d.path("root");
    RunResult r = sh("cmake --install " + q(builddir()) + " --prefix " + q(root));
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    for (const char *f : {"bin/lex", "etc/yylex.c", "etc/yylex.cpp", "etc/yylex.pas", "lib/libl.a",
                          "share/man/man1/lex.1"})
        EXPECT_TRUE(d.exists(std::string("root/") + f)) << f;
    d.write("wc.l", readfile(sourcedir() + "/examples/wc.l"));
    r = run(root + "/bin/lex", {"wc.l"}, d.dir, "", {"ROOTDIR"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(compile(d, "cc -o prog lex_yy.c -L" + q(root + "/lib") + " -ll"), "");
    EXPECT_EQ(runprog(d, "one two\nthree\n"), "       2       3      14\n");
}

} // namespace
