// Features used together: each test takes a specification that combines
// options, rules and ways of writing the scanner that are tested one by one
// elsewhere, builds it every way it can be built, and runs it on inputs
// whose outputs were worked out by hand from the rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/build.h"

namespace {

// lex on spec (as spec.l in d), then the compiler command; returns what went wrong, or "".
std::string build(const Scratch &d, const std::string &spec,
                  const std::vector<std::string> &lexargs, const std::string &cmd) {
    d.write("spec.l", spec);
    std::vector<std::string> args = lexargs;
    args.push_back("spec.l");
    RunResult r = runlex(args, d.dir);
    if (r.status != 0 || !r.err.empty())
        return "lex failed (" + std::to_string(r.status) + "):\n" + r.err;
    r = sh(cmd, d.dir);
    if (r.status != 0) return cmd + ":\n" + r.out + r.err;
    return "";
}

std::string runprog(const Scratch &d, const std::string &input) {
    RunResult r = run(d.path("prog"), {}, d.dir, input);
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
}

// --- a prefix and the names of the scanner -----------------------------------

// A specification written with the prefix zz for every name its actions use:
// text, length, line number, yyless, yymore, yyterminate, the <<EOF>> rules
// and the end of input without yywrap. The same actions serve C and C++.
const std::string zzrules =
    "%option prefix=zz noyywrap yylineno\n"
    "%{\n#include <stdio.h>\n%}\n"
    "%x Q\n"
    "%%\n"
    "\\\"\t{ BEGIN Q; zzmore(); }\n"
    "<Q>[^\"\\n]*\\\"\t{ printf(\"[str %s %d]\", zztext, zzlineno); BEGIN INITIAL; }\n"
    "<Q>[^\"\\n]*\\n\t{ printf(\"[open %d]\", zzlineno); BEGIN INITIAL; }\n"
    "<Q><<EOF>>\t{ printf(\"[eof in string]\"); zzterminate(); }\n"
    "[a-z]+\tprintf(\"(%s %d)\", zztext, zzlineno);\n"
    "[0-9]+\t{ zzless(1); printf(\"<%s %d>\", zztext, zzleng); }\n"
    "<<EOF>>\t{ printf(\"[end %d]\", zzlineno); zzterminate(); }\n"
    ".|\\n\t;\n";

TEST(Prefix, EveryNameInEveryWayOfWritingTheScanner) {
    struct Way {
        const char *name;
        std::vector<std::string> lexargs;
        std::string user; // the user code section
        std::string cmd;
    };
    const std::string cmain = "%%\nint main(void) { while (zzlex() != 0) ; return 0; }\n";
    const Way ways[] = {
        {"C tables", {}, cmain, "cc -std=c89" + WARN + "-o prog lex_yy.c"},
        {"C packed tables", {}, cmain, "cc -std=c11 -DYY_EXPAND_MAX=0" + WARN + "-o prog lex_yy.c"},
        {"C tables as C++", {}, cmain, "c++ -x c++ -std=c++11" + WARN + "-o prog lex_yy.c"},
        {"C as code", {"-j"}, cmain, "cc -std=c89" + WARN + "-o prog lex_yy.c"},
        {"C as code, as C++", {"-j"}, cmain, "c++ -x c++ -std=c++20" + WARN + "-o prog lex_yy.c"},
        {"C++",
         {"-LC"},
         "%%\nint main() { zzLexer lexer; while (lexer.zzlex() != 0) ; return 0; }\n",
         "c++ -std=c++11" + WARN + "-o prog lex_yy.cpp"},
        {"C++ as code",
         {"-LC", "-j"},
         "%%\nint main() { zzLexer lexer; while (lexer.zzlex() != 0) ; return 0; }\n",
         "c++ -std=c++20" + WARN + "-o prog lex_yy.cpp"},
    };
    // ab on line 1; 12 given back one digit at a time; a string on line 2;
    // a string left open by the end of line 3 (the line number counts the
    // newline of the token); then the end of the input, inside a string or not.
    const std::string input = "ab\n12 \"x y\"\ncd \"open\nz \"";
    const std::string want = "(ab 1)<1 1><2 1>[str \"x y\" 2](cd 3)[open 4](z 4)[eof in string]";
    for (const Way &w : ways) {
        SCOPED_TRACE(w.name);
        Scratch d;
        ASSERT_EQ(build(d, zzrules + w.user, w.lexargs, w.cmd), "");
        EXPECT_EQ(runprog(d, input), want);
        EXPECT_EQ(runprog(d, "ab\n"), "(ab 1)[end 2]");
    }
}

} // namespace
