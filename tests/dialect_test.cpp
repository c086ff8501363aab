// Constructs that specifications written for other lex dialects use:
// %option lines, end-of-input rules, the <*> prefix, and the characters
// that are plain where they stand. The messages and files of lex, and the
// behaviour of the generated scanners in C, C++ and Turbo Pascal, with
// outputs worked out by hand from the rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <dirent.h>
#include <string>
#include <vector>

#include "support/build.h"

using namespace std::string_literals;

namespace {

std::string listdir(const Scratch &d) {
    std::vector<std::string> names;
    if (DIR *dir = opendir(d.dir.c_str())) {
        while (dirent *e = readdir(dir))
            if (e->d_name[0] != '.') names.push_back(e->d_name);
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    std::string r;
    for (const std::string &n : names)
        r += (r.empty() ? "" : " ") + n;
    return r;
}

// The three languages. The C scanner is linked with -ll only when asked,
// so that a scanner that must not need yywrap shows it.
enum Lang { C, CPP, PAS };
const char *langname(Lang l) { return l == C ? "C" : l == CPP ? "C++" : "Pascal"; }

std::string build(const Scratch &d, Lang l, const std::string &spec,
                  std::vector<std::string> args = {}, bool withlib = true) {
    if (l == CPP) args.insert(args.begin(), "-LC");
    if (l == PAS) args.insert(args.begin(), "-LP");
    std::string e = lexspec(d, spec, args, "t.l");
    if (!e.empty()) return e;
    if (l == C)
        return compile(d, "cc -std=c89" + WARN + "-o prog lex_yy.c" + (withlib ? libl() : ""));
    if (l == CPP) return compile(d, "c++ -std=c++11" + WARN + "-o prog lex_yy.cpp");
    RunResult r = sh("fpc -Mtp -oprog lex_yy.pas", d.dir);
    if (r.status != 0 || r.out.find("Warning") != std::string::npos ||
        r.out.find("Note") != std::string::npos)
        return "fpc:\n" + r.out + r.err;
    return "";
}

RunResult runprog(const Scratch &d, const std::string &input) {
    return run(d.path("prog"), {}, d.dir, input);
}

// The user code that runs the scanner to its end in each language.
std::string mainof(Lang l) {
    switch (l) {
    case C:
        return "%%\nint main(void)\n{\n    while (yylex() != 0)\n        ;\n    return 0;\n}\n";
    case CPP:
        return "%%\nint main() { yyLexer lexer; while (lexer.yylex() != 0) ; return 0; }\n";
    case PAS:
        return "%%\nbegin\n  while yylex <> 0 do\n    ;\nend.\n";
    }
    return "";
}

// The head of a specification: the code each language needs first.
std::string headof(Lang l) {
    return l == PAS ? "%{\nprogram p;\n%}\n" : "%{\n#include <stdio.h>\n%}\n";
}

// A print statement of the language for a string constant and yytext.
std::string say(Lang l, const std::string &text, bool withtext = false) {
    if (l == PAS) return withtext ? "write('" + text + "', yytext);" : "write('" + text + "');";
    if (l == CPP)
        return withtext ? "*yyout << \"" + text + "\" << yytext;" : "*yyout << \"" + text + "\";";
    return withtext ? "printf(\"" + text + "%s\", yytext);" : "printf(\"" + text + "\");";
}

// --- %option: messages, files, the command line ------------------------------

TEST(Options, WordsOfOptionLines) {
    struct Case {
        std::string defs; // the definitions section
        std::vector<std::string> args;
        std::string err;
        int status;
        std::string files; // besides t.l
    };
    const Case cases[] = {
        {"%option noyywrap yylineno noinput nounput noyymore\n", {}, "", 0, "lex_yy.c"},
        // The rule a leaves the default action for every other character.
        {"%option never-interactive  always-interactive\t8bit 7bit caseless case-insensitive warn "
         "nodefault\n",
         {},
         "t.l 1: (Warning) default action can be reached in start condition INITIAL: no rule "
         "matches a text "
         "that begins with ` '\n",
         0,
         "lex_yy.c"},
        {"%option yywrap input unput yymore noyylineno\n%option pointer array posix\n",
         {},
         "",
         0,
         "lex_yy.c"},
        // Unknown words are named at the line of the %option, and the run goes on.
        {"%{\n%}\n%option debug noyywrap bison-bridge\n",
         {},
         "t.l 3: (Warning) ignoring %option `bison-bridge'\n",
         0,
         "lex_yy.c"},
        {"%option stack=1 prefix noprefix outfile=\"\"\n",
         {},
         "t.l 1: (Warning) ignoring %option `stack'\nt.l 1: (Warning) ignoring %option `prefix'\n"
         "t.l 1: (Warning) ignoring %option `noprefix'\nt.l 1: (Warning) ignoring %option "
         "`outfile'\n",
         0,
         "lex_yy.c"},
        // nowarn silences the warnings after it, and the other ones.
        {"%option reentrant nowarn bison-bridge\nD\ta\nD\tb\n",
         {},
         "t.l 1: (Warning) ignoring %option `reentrant'\n",
         0,
         "lex_yy.c"},
        {"%option nowarn warn bison-bridge\n",
         {},
         "t.l 1: (Warning) ignoring %option `bison-bridge'\n",
         0,
         "lex_yy.c"},
        // The output files, and the command line winning over the file.
        {"%option outfile=\"scan.c\"\n", {}, "", 0, "scan.c"},
        {"%option outfile=scan.c\n", {"-o", "mine.c"}, "", 0, "mine.c"},
        {"%option outfile=scan.c\n", {"-t"}, "", 0, ""},
        {"%option outfile=\"s.cpp\" header-file=\"s.hpp\"\n", {"-LC"}, "", 0, "s.cpp s.hpp"},
        {"%option header-file=\"s.hpp\"\n", {"-LC", "-D", "h.hpp"}, "", 0, "h.hpp lex_yy.cpp"},
        {"%option header-file=\"s.hpp\"\n", {}, "", 0, "lex_yy.c"},
        // %o is still the ignored table size, and other words after it are
        // read as they always were: a syntax error on the line after.
        {"%o 100\n", {"-n"}, "", 0, "lex_yy.c"},
        {"%opt\n",
         {},
         "t.l 2: Syntax error\nNo lex rules: the reading stopped at a syntax error in the "
         "definitions "
         "section; the rules were not reached\n",
         1,
         ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.defs);
        Scratch d;
        d.write("t.l", c.defs + "%%\na\n");
        std::vector<std::string> args = c.args;
        args.push_back("t.l");
        RunResult r = runlex(args, d.dir);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(listdir(d), c.files + (c.files.empty() ? "" : " ") + "t.l");
    }
}

// The header that the run made under the default name before the
// specification named another one is removed again.
TEST(Options, HeaderFileReplacesTheDefaultHeader) {
    Scratch d;
    d.write("t.l", "%option header-file=\"s.hpp\"\n%%\na\n");
    RunResult r = runlex({"-LC", "t.l"}, d.dir);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(d.exists("lex_yy.hpp"));
    EXPECT_NE(d.read("s.hpp").find("class yyLexer"), std::string::npos);
}

// --- %option: the generated scanners -------------------------------------------

// noyywrap: no yywrap to write or link. In C the scanner links without -ll;
// in C++ and Pascal a yywrap of the program is not called.
TEST(OptionScanners, NoyywrapNeedsNoYywrap) {
    {
        Scratch d;
        ASSERT_EQ(build(d, C,
                        headof(C) + "%option noyywrap\n%%\n[a-z]+\tprintf(\"[%s]\", yytext);\n" +
                            mainof(C),
                        {}, false),
                  "");
        EXPECT_EQ(runprog(d, "ab cd\n").out, "[ab] [cd]\n");
    }
    {
        Scratch d;
        std::string user = "%%\nstruct Mine : yyLexer {\n    int yywrap() { *yyout << \"[wrap]\"; "
                           "return 1; }\n};\n"
                           "int main() { Mine m; while (m.yylex() != 0) ; return 0; }\n";
        std::string rules = "%%\n[a-z]+\t*yyout << '<' << yytext << '>';\n";
        // With the tables and written as code.
        for (const std::vector<std::string> &args :
             {std::vector<std::string>{}, std::vector<std::string>{"-j"}}) {
            ASSERT_EQ(build(d, CPP, headof(CPP) + rules + user, args), "");
            EXPECT_EQ(runprog(d, "ab\n").out, "<ab>\n[wrap]");
            ASSERT_EQ(build(d, CPP, headof(CPP) + "%option noyywrap\n" + rules + user, args), "");
            EXPECT_EQ(runprog(d, "ab\n").out, "<ab>\n");
        }
    }
    {
        Scratch d;
        std::string head = "%{\nprogram p;\n{$DEFINE yywrap}\n%}\n";
        std::string rest =
            "%%\n[a-z]+\twrite('<', yytext, '>');\n%%\n"
            "function yywrap: boolean;\nbegin\n  write('[wrap]');\n  yywrap := true\nend;\n\n"
            "begin\n  while yylex <> 0 do\n    ;\nend.\n";
        ASSERT_EQ(build(d, PAS, head + rest), "");
        EXPECT_EQ(runprog(d, "ab\n").out, "<ab>\n[wrap]");
        ASSERT_EQ(build(d, PAS, head + "%option noyywrap\n" + rest), "");
        EXPECT_EQ(runprog(d, "ab\n").out, "<ab>\n");
    }
}

// caseless: letters of strings and classes match either case, negated
// classes exclude both; other characters are untouched.
TEST(OptionScanners, CaselessPatterns) {
    for (Lang l : {C, CPP, PAS}) {
        SCOPED_TRACE(langname(l));
        Scratch d;
        std::string rules = "%%\nif\t" + say(l, "[IF]") + "\n[a-c]+\t" + say(l, "<", true) +
                            "\n\"q=\"\t" + say(l, "Q") + "\n[^x\\n]\t" + say(l, "(", true) +
                            "\n.\t" + say(l, "{", true) + "\n";
        ASSERT_EQ(build(d, l, headof(l) + "%option caseless\n" + rules + mainof(l)), "");
        EXPECT_EQ(runprog(d, "If bAc Q= xX\n").out, "[IF]( <bAc( Q( {x{X\n");
    }
}

// 8bit is -a, 7bit the default; -a on the command line wins over 7bit.
// nodefault: input that no rule matches stops the scanner (status 2).
TEST(OptionScanners, CharacterRangeAndNodefault) {
    const std::string rules =
        "%%\n[^a]\tprintf(\"<%d>\", (unsigned char)yytext[0]);\na\tprintf(\"a\");\n";
    struct Case {
        std::string option;
        std::vector<std::string> args;
        std::string want;
    };
    const Case cases[] = {
        {"%option 8bit\n", {}, "<128>a<10>"},
        {"%option 8bit 7bit\n",
         {},
         "\x80"
         "a<10>"},
        {"%option 7bit\n", {"-a"}, "<128>a<10>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.option);
        Scratch d;
        ASSERT_EQ(build(d, C, headof(C) + c.option + rules, c.args), "");
        EXPECT_EQ(runprog(d, "\x80"
                             "a\n")
                      .out,
                  c.want);
    }
    for (Lang l : {C, CPP, PAS}) {
        SCOPED_TRACE(langname(l));
        Scratch d;
        // (nowarn: lex's warning that the default action can be reached is
        // not wanted here.)
        ASSERT_EQ(build(d, l,
                        headof(l) + "%option nodefault nowarn\n%%\na\t" + say(l, "[a]") + "\n" +
                            mainof(l)),
                  "");
        RunResult r = runprog(d, "aab");
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "[a][a]");
        EXPECT_EQ(r.err, "scanner: no rule matches the input at line 1: \"b\"\n");
    }
}

// prefix renames the scanner as -p does, and -p wins; always-interactive
// reads a line at a time even from a file, so after the first token only
// the first line has been read from it.
TEST(OptionScanners, PrefixAndInteractive) {
    Scratch d;
    const std::string spec =
        "%option prefix=\"calc\" noyywrap\n%%\n[a-z]+\treturn 1;\n.|\\n\t;\n"
        "%%\nint main(void) { return calclex() == 1 && calclex() == 1 ? 0 : 1; }\n";
    ASSERT_EQ(build(d, C, spec, {}, false), "");
    EXPECT_EQ(runprog(d, "ab cd").status, 0);
    const std::string other =
        "%option prefix=\"calc\"\n%%\n[a-z]+\treturn 1;\n"
        "%%\nint main(void) { return zzlex(); }\nint zzwrap(void) { return 1; }\n";
    ASSERT_EQ(build(d, C, other, {"-p", "zz"}, false), "");

    const std::string tell =
        "%{\n#include <stdio.h>\n%}\n%%\n[a-z]+\treturn 1;\n%%\n"
        "int main(void)\n{\n    yyin = fopen(\"in.txt\", \"r\");\n    yylex();\n"
        "    printf(\"%ld\\n\", ftell(yyin));\n    return 0;\n}\n";
    d.write("in.txt", "ab\ncd\nef\n");
    ASSERT_EQ(build(d, C, "%option always-interactive\n" + tell), "");
    EXPECT_EQ(runprog(d, "").out, "3\n");
    ASSERT_EQ(build(d, C, "%option never-interactive\n" + tell), "");
    EXPECT_EQ(runprog(d, "").out, "9\n");
}

// --- <*> and the characters that are plain where they stand -------------------

std::string begin(Lang l, const std::string &cond) {
    return l == PAS ? "yybegin(" + cond + ");" : "BEGIN " + cond + ";";
}

// <*> is every start condition, exclusive ones too. A ',' outside a count,
// a '>' outside a prefix, and a '<' that does not begin a rule's line (also
// one that comes out of a definition) match themselves.
TEST(PlainCharacters, StarPrefixCommaAndAngles) {
    for (Lang l : {C, CPP, PAS}) {
        SCOPED_TRACE(langname(l));
        Scratch d;
        std::string spec = headof(l) + "%s SA\n%x SX\nLT\t<[a-z]+>\n%%\n" + "\"(in\"\t{ " +
                           begin(l, "SA") + " " + say(l, "[>in]") + " }\n" + "\"(ex\"\t{ " +
                           begin(l, "SX") + " " + say(l, "[>ex]") + " }\n" + "<*>\")\"\t{ " +
                           begin(l, "INITIAL") + " " + say(l, "[<]") + " }\n" + "<*>a,b\t" +
                           say(l, "[a,b]") + "\n" + "x<y\t" + say(l, "[x<y]") + "\n" + "=>\t" +
                           say(l, "[=>]") + "\n" + "{LT}\t" + say(l, "[tag ", true) + "\n" +
                           "<SX>.\t" + say(l, "{", true) + "\n" + mainof(l);
        ASSERT_EQ(build(d, l, spec), "");
        EXPECT_EQ(runprog(d, "a,b(ex a,b x<y)(in a,b=>x<y <q>)\n").out,
                  "[a,b][>ex]{ [a,b]{ {x{<{y[<][>in] [a,b][=>][x<y] [tag <q>[<]\n");
    }
}

// --- end-of-input rules ----------------------------------------------------------

// One end-of-input behaviour in one language: the files a.txt and b.txt
// beside the program, and its output.
struct EofCase {
    const char *name;
    Lang lang;
    std::string spec;
    std::string a, b;
    std::string want;
};

TEST(EofRules, ActionsRunAtTheEndOfTheInput) {
    // An unterminated comment reported by its condition's rule, which
    // returns a token; the rule without a prefix serves INITIAL and the
    // exclusive SX, and returns nothing, so yylex returns 0.
    const std::string crules = "%x CMT SX\n%%\n\"/*\"\tBEGIN CMT;\n<CMT>\"*/\"\tBEGIN "
                               "INITIAL;\n<CMT>.|\\n\t;\n\"!\"\tBEGIN SX;\n"
                               "<SX>.\tprintf(\"{%s\", yytext);\n[a-z]+\tprintf(\"(%s\", yytext);\n"
                               "<CMT><<EOF>>\t{ printf(\"[unterminated]\"); BEGIN INITIAL; return "
                               "7; }\n<<EOF>>\tprintf(\"[end]\");\n";
    const std::string cmain =
        "%%\nint main(void)\n{\n    int t;\n    yyin = fopen(\"a.txt\", \"r\");\n"
        "    while ((t = yylex()) != 0)\n        printf(\"<%d>\", t);\n    return 0;\n}\n";
    const std::string cpprules =
        "%x CMT SX\n%%\n\"/*\"\tBEGIN CMT;\n<CMT>\"*/\"\tBEGIN "
        "INITIAL;\n<CMT>.|\\n\t;\n\"!\"\tBEGIN SX;\n"
        "<SX>.\t*yyout << '{' << yytext;\n[a-z]+\t*yyout << '(' << yytext;\n"
        "<CMT><<EOF>>\t{ *yyout << \"[unterminated]\"; BEGIN INITIAL; return 7; }\n<<EOF>>\t*yyout "
        "<< \"[end]\";\n";
    const std::string cppmain =
        "%%\n#include <fstream>\nint main()\n{\n    std::ifstream in(\"a.txt\");\n    yyLexer "
        "l(in, std::cout);\n"
        "    while (int t = l.yylex())\n        std::cout << '<' << t << '>';\n    return 0;\n}\n";
    const std::string pasrules =
        "%x CMT "
        "SX\n%%\n\"/*\"\tyybegin(CMT);\n<CMT>\"*/"
        "\"\tyybegin(INITIAL);\n<CMT>.|\\n\t;\n\"!\"\tyybegin(SX);\n"
        "<SX>.\twrite('{', yytext);\n[a-z]+\twrite('(', yytext);\n"
        "<CMT><<EOF>>\tbegin write('[unterminated]'); yybegin(INITIAL); yylex := 7; exit end\n"
        "<<EOF>>\twrite('[end]');\n";
    const std::string pasmain = "%%\nvar f: text;\n  t: integer;\nbegin\n  assign(f, 'a.txt');\n  "
                                "reset(f);\n  yyin := addr(f);\n"
                                "  while true do\n  begin\n    t := yylex;\n    if t = 0 then\n    "
                                "  break;\n    write('<', t, '>')\n"
                                "  end\nend.\n";

    // The action switches yyin once: scanning goes on in the new file.
    const std::string cswitch =
        "%{\n#include <stdio.h>\nstatic int files;\n%}\n%%\n[a-z]+\tprintf(\"(%s)\", "
        "yytext);\n\\n\tprintf(\"|\");\n"
        "<<EOF>>\t{ if (files++ == 0) yyin = fopen(\"b.txt\", \"r\"); else printf(\"[end %d]\", "
        "files); }\n"
        "%%\nint main(void)\n{\n    yyin = fopen(\"a.txt\", \"r\");\n    while (yylex() != 0)\n    "
        "    ;\n"
        "    printf(\"!\");\n    return 0;\n}\n";
    const std::string cppswitch =
        "%{\n#include <fstream>\nstatic std::ifstream second;\nstatic int files;\n%}\n%%\n"
        "[a-z]+\t*yyout << '(' << yytext << ')';\n\\n\t*yyout << '|';\n"
        "<<EOF>>\t{ if (files++ == 0) { second.open(\"b.txt\"); yyin = &second; } else *yyout << "
        "\"[end \" << files << ']'; }\n"
        "%%\nint main()\n{\n    std::ifstream first(\"a.txt\");\n    yyLexer l(first, std::cout);\n"
        "    while (l.yylex() != 0)\n        ;\n    std::cout << '!';\n    return 0;\n}\n";
    const std::string passwitch =
        "%{\nprogram p;\nvar first, second: text;\n  files: integer;\n%}\n%%\n"
        "[a-z]+\twrite('(', yytext, ')');\n\\n\twrite('|');\n"
        "<<EOF>>\tbegin inc(files); if files = 1 then begin assign(second, 'b.txt'); "
        "reset(second); "
        "yyin := addr(second) end else write('[end ', files, ']') end\n"
        "%%\nbegin\n  assign(first, 'a.txt');\n  reset(first);\n  yyin := addr(first);\n"
        "  while yylex <> 0 do\n    ;\n  write('!')\nend.\n";

    // <*><<EOF>> is every condition's own rule, exclusive ones too;
    // <<EOF>> elsewhere in an expression, or out of a definition, is text.
    const std::string cstar =
        "%x SX\nE\t<<EOF>>\n%%\n\"!\"\tBEGIN SX;\na<<EOF>>\tprintf(\"[lit]\");\n"
        "{E}\tprintf(\"[def]\");\n<*><<EOF>>\tprintf(\"[star]\");\n";

    const std::vector<EofCase> cases = {
        {"comment left open", C, headof(C) + crules + cmain, "ab /* cd\nef", "",
         "(ab [unterminated]<7>[end]"},
        {"exclusive condition", C, headof(C) + crules + cmain, "ab!cd", "", "(ab{c{d[end]"},
        {"comment left open", CPP, headof(CPP) + cpprules + cppmain, "ab /* cd\nef", "",
         "(ab [unterminated]<7>[end]"},
        {"exclusive condition", CPP, headof(CPP) + cpprules + cppmain, "ab!cd", "", "(ab{c{d[end]"},
        {"comment left open", PAS, headof(PAS) + pasrules + pasmain, "ab /* cd\nef", "",
         "(ab [unterminated]<7>[end]"},
        {"exclusive condition", PAS, headof(PAS) + pasrules + pasmain, "ab!cd", "", "(ab{c{d[end]"},
        {"every condition", C, headof(C) + cstar + cmain, "a<<EOF>><<EOF>>!b", "",
         "[lit][def]b[star]"},
        {"every condition", C, headof(C) + cstar + cmain, "a", "", "a[star]"},
        {"yyin switched", C, cswitch, "ab\ncd", "ef\n", "(ab)|(cd)(ef)|[end 2]!"},
        {"yyin switched", CPP, cppswitch, "ab\ncd", "ef\n", "(ab)|(cd)(ef)|[end 2]!"},
        {"yyin switched", PAS, passwitch, "ab\ncd", "ef\n", "(ab)|(cd)(ef)|[end 2]!"},
    };
    for (const EofCase &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " in " + langname(c.lang));
        Scratch d;
        d.write("a.txt", c.a);
        d.write("b.txt", c.b);
        ASSERT_EQ(build(d, c.lang, c.spec), "");
        EXPECT_EQ(runprog(d, "").out, c.want);
    }
}

// The text of an end-of-input action is empty, also when yymore kept the
// text of the last token for the next one.
TEST(EofRules, TextIsEmptyAfterYymore) {
    const std::string c = "%option noyywrap\n%%\n[a-z]+\tyymore();\n"
                          "<<EOF>>\t{ printf(\"[end %d '%s']\", yyleng, yytext); return 0; }\n";
    const std::string cpp =
        "%option noyywrap\n%%\n[a-z]+\tyymore();\n"
        "<<EOF>>\t{ *yyout << \"[end \" << yyleng << \" '\" << yytext << \"']\"; return 0; }\n";
    const std::string pas =
        "%option noyywrap\n%%\n[a-z]+\tyymore;\n"
        "<<EOF>>\tbegin write('[end ', yyleng, ' ''', yytext, ''']'); yylex := 0; exit end\n";
    struct Way {
        Lang lang;
        std::string spec;
        std::vector<std::string> args;
    };
    const Way ways[] = {
        {C, headof(C) + c + mainof(C), {}},
        {C, headof(C) + c + mainof(C), {"-j"}},
        {CPP, headof(CPP) + cpp + mainof(CPP), {}},
        {CPP, headof(CPP) + cpp + mainof(CPP), {"-j"}},
        {PAS, headof(PAS) + pas + mainof(PAS), {}},
    };
    for (const Way &w : ways) {
        SCOPED_TRACE(std::string(langname(w.lang)) + (w.args.empty() ? "" : " -j"));
        Scratch d;
        ASSERT_EQ(build(d, w.lang, w.spec, w.args), "");
        EXPECT_EQ(runprog(d, "ab cd").out, " [end 0 '']");
    }
}

// yyterminate may be defined in the definitions code, to end the scan with
// a token of the program's own.
TEST(EofRules, YyterminateOfTheProgram) {
    const std::string rules =
        "%{\n#include <stdio.h>\n#define yyterminate() return 42\n%}\n%%\n[a-z]+\treturn 1;\n"
        "<<EOF>>\tyyterminate();\n.|\\n\t;\n";
    const std::string cmain =
        "%%\nint main(void)\n{\n    int t;\n    while ((t = yylex()) == 1)\n        ;\n"
        "    printf(\"%d\", t);\n    return 0;\n}\n";
    const std::string cppmain = "%%\nint main() { yyLexer lexer; int t; while ((t = lexer.yylex()) "
                                "== 1) ; printf(\"%d\", t); return 0; }\n";
    struct Way {
        Lang lang;
        std::string main;
        std::vector<std::string> args;
    };
    const Way ways[] = {
        {C, cmain, {}}, {C, cmain, {"-j"}}, {CPP, cppmain, {}}, {CPP, cppmain, {"-j"}}};
    for (const Way &w : ways) {
        SCOPED_TRACE(std::string(langname(w.lang)) + (w.args.empty() ? "" : " -j"));
        Scratch d;
        ASSERT_EQ(build(d, w.lang, rules + w.main, w.args), "");
        EXPECT_EQ(runprog(d, "ab cd").out, "42");
    }
}

// A start condition has one end-of-input rule, and so has the rest.
TEST(EofRules, OneRulePerCondition) {
    struct Case {
        std::string spec, err;
    };
    const Case cases[] = {
        {"%x SX\n%%\n<SX><<EOF>>\ta;\n<*><<EOF>>\tb;\nx\n",
         "t.l 4: multiple <<EOF>> rules for start condition SX\n"},
        {"%%\n<<EOF>>\ta;\nx\n<<EOF>>\n",
         "t.l 5: multiple <<EOF>> rules without a start condition\n"},
        {"%s SA\n%%\n<<EOF>>\ta;\n<INITIAL,SA><<EOF>>\tb;\nx\n", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.spec);
        Scratch d;
        d.write("t.l", c.spec);
        RunResult r = runlex({"t.l"}, d.dir);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.status, c.err.empty() ? 0 : 1);
    }
}

} // namespace
