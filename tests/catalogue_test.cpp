// The catalogue of bad and extreme specifications: one row per malformed
// input, option or limit, with the exact standard error, the exit status and
// the files left in the working directory. Also replays tests/regress/.
#include <gtest/gtest.h>

#include <dirent.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/run.h"

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

struct Case {
    std::string name;              // test name (letters and digits)
    Files files;                   // written into the scratch directory first
    std::vector<std::string> args; // arguments of lex
    std::string err;               // exact standard error
    int status;                    // exit status
    std::set<std::string> made;    // files the run must create (nothing else may appear)
    std::string setup = "";        // shell command run in the directory before lex
    std::vector<std::string> env = {};
    bool stdoutfull = false; // standard output is /dev/full
    std::string skip = "";   // reason, when a known open fault makes the row fail
};

// Rows print as their name in failure messages.
void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

const std::string USAGE =
    "Usage: lex [-achltT] [-L[C|P] [-n|-v] [-p pfx] [-o prog] [-P proto] [file ...]\n";
const std::set<std::string> SCANNER = {"lex_yy.c"};
// After a syntax error in the definitions section no rule has been read.
const std::string NODEFSEND = "No lex rules: the reading stopped at a syntax error in the "
                              "definitions section; the rules were not reached\n";
const std::set<std::string> NONE = {};

std::string rep(const std::string &s, int n) {
    std::string r;
    for (int i = 0; i < n; i++)
        r += s;
    return r;
}

Files spec(const std::string &text) { return {{"t.l", text}}; }

// The warnings of t.l for the rules recorded at lines from to to that no
// state chooses: taken by the rule at line shadow, or by none (0).
std::string never(int from, int to, int shadow) {
    std::string r;
    for (int line = from; line <= to; line++) {
        r += "t.l " + std::to_string(line) + ": (Warning) rule can never be matched";
        r += shadow ? ": the rule at line " + std::to_string(shadow) + " takes all its text\n"
                    : "\n";
    }
    return r;
}

// n alternatives: the first one, then "a" n - 1 times; single-character
// alternatives cost 4 nodes each after the first (2 for the string, 2 for
// the alternation), so n of them take 4n - 2 nodes.
std::string alts(const std::string &first, int n) { return first + rep("|a", n - 1); }

// One rule per class [\ooo] for the codes 1..n: n classes besides the class of '.'.
std::string classrules(int n) {
    std::string r;
    char buf[16];
    for (int c = 1; c <= n; c++) {
        snprintf(buf, sizeof buf, "[\\%03o]\n", c);
        r += buf;
    }
    return r;
}

// Declarations of n start conditions besides INITIAL, 100 names per line.
std::string conditions(int n) {
    std::string r;
    for (int i = 0; i < n; i++) {
        if (i % 100 == 0) r += i ? "\n%s" : "%s";
        r += " S" + std::to_string(i);
    }
    return r + "\n";
}

// D0 is a comment and each Dk is D(k-1) twice: D40 would expand to 2^40
// comments.
std::string doubling(int n) {
    std::string r = "D0 /**/\n";
    for (int i = 1; i <= n; i++)
        r += "D" + std::to_string(i) + " {D" + std::to_string(i - 1) + "}{D" +
             std::to_string(i - 1) + "}\n";
    return r;
}

std::string parens(int n) { return rep("(", n) + "a" + rep(")", n); }

std::vector<Case> cases() {
    const std::string rule = "%%\na\n";
    return {
        // --- command line --------------------------------------------------
        {"UnknownOption", {}, {"-x"}, "Unknown option: -x\nTry lex -h for help\n" + USAGE, 1, NONE},
        {"UnknownLanguage",
         {},
         {"-LX"},
         "Unknown option: -LX\nTry lex -h for help\n" + USAGE,
         1,
         NONE},
        {"MissingOutputName", {}, {"-o"}, "Missing output filename after -o\n", 1, NONE},
        {"MissingHeaderName", {}, {"-D"}, "Missing header filename after -D\n", 1, NONE},
        {"MissingPrototypeName", {}, {"-P"}, "Missing prototype filename after -P\n", 1, NONE},
        {"MissingPrefix", {}, {"-p"}, "Missing prefix after -p\n", 1, NONE},

        // --- files ---------------------------------------------------------
        {"InputMissing",
         {},
         {"nosuch.l"},
         "nosuch.l: cannot open input file: No such file or directory\n",
         1,
         NONE},
        {"SecondInputMissing",
         spec(rule),
         {"t.l", "nosuch.l"},
         "nosuch.l: cannot open input file: No such file or directory\n",
         1,
         NONE},
        {"HeaderCannotOpen",
         spec(rule),
         {"-LC", "-D", "nodir/h.hpp", "t.l"},
         "Cannot open file 'nodir/h.hpp': No such file or directory\n",
         1,
         NONE},
        {"ListingCannotOpen",
         spec(rule),
         {"-T", "t.l"},
         "Cannot open file 'l.out': Is a directory\n",
         1,
         NONE,
         "mkdir l.out"},
        {"OutputCannotOpen",
         spec(rule),
         {"-o", "nodir/x.c", "t.l"},
         "Cannot open file 'nodir/x.c': No such file or directory\n",
         1,
         NONE},
        {"PrototypeCannotOpen",
         spec(rule),
         {"-P", "nosuch.c", "t.l"},
         "Cannot open file 'nosuch.c': No such file or directory\n",
         1,
         NONE},
        {"RootedPrototypeC",
         spec(rule),
         {"t.l"},
         "Cannot open file './etc/yylex.c': No such file or directory\n",
         1,
         NONE,
         "",
         {"ROOTDIR=."}},
        {"RootedPrototypeCpp",
         spec(rule),
         {"-LC", "t.l"},
         "Cannot open file './etc/yylex.cpp': No such file or directory\n",
         1,
         NONE,
         "",
         {"ROOTDIR=."}},
        {"RootedPrototypePascal",
         spec(rule),
         {"-LP", "t.l"},
         "Cannot open file './etc/yylex.pas': No such file or directory\n",
         1,
         NONE,
         "",
         {"ROOTDIR=."}},
        {"InputIsADirectory",
         {},
         {"d.l"},
         "d.l: cannot read input file: Is a directory\n",
         1,
         NONE,
         "mkdir d.l"},
        {"OutputIsTheInput",
         spec(rule),
         {"-o", "t.l", "t.l"},
         "Output file 't.l' is the same file as input 't.l'\n",
         1,
         NONE},
        {"OutputIsThePrototype",
         {{"t.l", rule}, {"p.c", "@@"}},
         {"-o", "p.c", "-P", "p.c", "t.l"},
         "Output file 'p.c' is the same file as the prototype 'p.c'\n",
         1,
         NONE},
        {"OutputsTheSame",
         spec(rule),
         {"-LC", "-o", "h.hpp", "-D", "h.hpp", "t.l"},
         "Output file 'h.hpp' is the same file as output 'h.hpp'\n",
         1,
         NONE},
        {"PrototypeNotAFile",
         spec(rule),
         {"-P", "/dev/zero", "t.l"},
         "Prototype '/dev/zero' is not a regular file\n",
         1,
         NONE},
        {"OutputFull",
         spec(rule),
         {"-o", "/dev/full", "t.l"},
         "Write error on /dev/full: No space left on device\n",
         1,
         NONE},
        {"StdoutFull",
         spec(rule),
         {"-t", "t.l"},
         "Write error on <stdout>: No space left on device\n",
         1,
         NONE,
         "",
         {},
         true},
        {"ListingFull",
         spec(rule),
         {"-T", "t.l"},
         "Write error on l.out: No space left on device\n",
         1,
         NONE,
         "ln -s /dev/full l.out"},
        {"NoRules", spec("%%\n"), {"t.l"}, "No lex rules\n", 1, NONE},
        {"NoRulesListing", spec("%%\n"), {"-T", "t.l"}, "No lex rules\n", 1, NONE},
        {"NoRulesHeader", spec("%%\n"), {"-LC", "t.l"}, "No lex rules\n", 1, NONE},

        // --- input that ends inside a construct ----------------------------
        {"CommentAtEnd",
         spec("%%\na/* x\n"),
         {"t.l"},
         "t.l 2: End of file in comment\nt.l 2: End of file in action\n",
         1,
         NONE},
        // A last line without a newline reads as if it had one (the file ends
        // after that newline).
        {"StringAtEnd",
         spec("%%\na\n\"abc"),
         {"t.l"},
         "t.l 4: End of file in string\nt.l 4: Syntax error\n",
         1,
         NONE},
        {"ClassAtEnd",
         spec("%%\na\n[abc"),
         {"t.l"},
         "t.l 4: End of file in string\nt.l 4: Syntax error\n",
         1,
         NONE},
        {"TranslationAtEnd",
         spec("%T\n1 a"),
         {"t.l"},
         "t.l 3: Syntax error\n" + NODEFSEND,
         1,
         NONE},
        {"DefinitionAtEnd", spec("D abc"), {"t.l"}, "t.l 2: Syntax error\n" + NODEFSEND, 1, NONE},
        {"EmptyDefinitionAtEnd", spec("D "), {"t.l"}, "t.l 2: Syntax error\n" + NODEFSEND, 1, NONE},
        {"SectionAtEnd", spec("%%"), {"t.l"}, "No lex rules\n", 1, NONE},
        {"UserSectionAtEnd", spec("%%\na\n%%"), {"t.l"}, "", 0, SCANNER},
        {"ActionWithoutNewlineAtEnd", spec("%%\na\tECHO;"), {"t.l"}, "", 0, SCANNER},
        {"BlankLineAtEnd", spec("%%\na\tECHO;\n "), {"t.l"}, "", 0, SCANNER},
        {"RuleWithoutActionAtEnd", spec("%%\na"), {"t.l"}, "", 0, SCANNER},
        {"CodeBlockAtEnd",
         spec("%{\nint x;\n"),
         {"t.l"},
         "t.l 1: Incomplete %{ declaration\n",
         1,
         NONE},
        {"LeadCodeBlockAtEnd",
         spec("%%\n%{\nint x;\n"),
         {"t.l"},
         "t.l 2: Incomplete %{ declaration\n",
         1,
         NONE},
        {"ActionAtEnd", spec("%%\na {\n"), {"t.l"}, "t.l 2: End of file in action\n", 1, NONE},
        {"ActionStringAtEnd",
         spec("%%\na \"x\\"),
         {"t.l"},
         "t.l 2: End of file in action\n",
         1,
         NONE},

        // --- names and definitions -----------------------------------------
        {"BadNameSyntax", spec("%%\n{X a\n"), {"t.l"}, "t.l 2: bad {NAME} syntax\n", 1, NONE},
        {"UndefinedName", spec("%%\n{X}a\n"), {"t.l"}, "t.l 2: X not defined\n", 1, NONE},
        {"SelfReference",
         spec("A a{A}b\n%%\n{A}\n"),
         {"t.l"},
         "t.l 3: nested {A} expansion\n",
         1,
         NONE},
        {"ExpansionTooLong",
         spec(doubling(40) + "%%\n{D40}\n"),
         {"t.l"},
         "t.l 43: expansion of {D0} exceeds 4194304 bytes of text\n",
         1,
         NONE},
        {"OctalAbove377",
         spec("%%\n\\777\n"),
         {"t.l"},
         "t.l 2: (Warning) octal escape \\777 above \\377 taken as \\377\n",
         0,
         SCANNER},
        {"Redefined",
         spec("D a\nD b\n%%\n{D}\n"),
         {"t.l"},
         "t.l 2: (Warning) redefined D\n",
         0,
         SCANNER},
        {"DefinitionAsText",
         spec("D ab\n%%\n{D}+\n"),
         {"t.l"},
         "t.l 3: (Warning) {D} is substituted as text, so the '+' after it applies only to the "
         "last part of its "
         "value: write ({D}) or put its value in parentheses\n",
         0,
         SCANNER},
        {"UnknownClassName",
         spec("%%\n[[:letter:]x]\n"),
         {"t.l"},
         "t.l 2: unknown character class [:letter:]\n",
         1,
         NONE},

        // --- syntax errors and their location --------------------------------
        {"EmptyInput", spec(""), {"t.l"}, "t.l 1: Syntax error\n" + NODEFSEND, 1, NONE},
        // A word that ends its line has had the newline read and counted.
        {"WordEndsLine",
         spec("%xfoo\n%%\na\n"),
         {"t.l"},
         "t.l 2: Syntax error\n" + NODEFSEND,
         1,
         NONE},
        {"NameWithoutValue",
         spec("foo\n%%\na\n"),
         {"t.l"},
         "t.l 2: Syntax error\n" + NODEFSEND,
         1,
         NONE},
        // " near `%c'" for codes 32 to 126 only; a blank token counts as 32.
        {"NearTilde",
         spec("~\n%%\na\n"),
         {"t.l"},
         "t.l 1: Syntax error near `~'\n" + NODEFSEND,
         1,
         NONE},
        {"NotNearDelete",
         spec("\x7f\n%%\na\n"),
         {"t.l"},
         "t.l 1: Syntax error\n" + NODEFSEND,
         1,
         NONE},
        {"NearBlankInPrefix",
         spec("%s A\n%%\n<A >x\n"),
         {"t.l"},
         "t.l 3: Syntax error near ` '\nNo lex rules\n",
         1,
         NONE},
        {"StarPrefix", spec("%%\n<*>x\n"), {"t.l"}, "", 0, SCANNER},
        {"RuleStartsWithStar",
         spec("%%\n*a\n"),
         {"t.l"},
         "t.l 2: Syntax error near `*'\n",
         1,
         NONE},
        // Constructs of other dialects: one error each, and the reading goes on.
        {"FlagGroup",
         spec("%%\n(?i:ab)c\nd\n"),
         {"t.l"},
         "t.l 2: groups with flags, such as (?i:...), are not accepted\n",
         1,
         NONE},
        {"ConditionScope",
         spec("%s S\n%%\n<S>{\n  a\t;\n  b\t{ f(); }\n}\nc\t;\n"),
         {"t.l"},
         "t.l 3: start-condition scopes <...>{ ... } are not accepted: write the prefix before "
         "each rule; "
         "the rules of the scope are left out\n",
         1,
         NONE},
        {"UnescapedComma", spec("%%\na,b\n"), {"t.l"}, "", 0, SCANNER},
        {"StarAmongNames",
         spec("%s A\n%%\n<A,*>x\n"),
         {"t.l"},
         "t.l 3: Syntax error near `*'\nNo lex rules\n",
         1,
         NONE},
        {"OpenRepetition", spec("%%\na{2,}\n"), {"t.l"}, "", 0, SCANNER},
        // Text after a lone | is dropped silently; byte 255 is no end of input.
        {"TextAfterBar", spec("%%\na | x y\n"), {"t.l"}, "", 0, SCANNER},
        {"Byte255IsACharacter", spec("%%\n\xff\n"), {"t.l"}, "", 0, SCANNER},

        // --- start conditions ------------------------------------------------
        {"UndefinedCondition",
         spec("%%\n<FOO>x\n"),
         {"t.l"},
         "t.l 2: undefined start condition `FOO'\n",
         1,
         NONE},
        {"UndefinedConditionNumber",
         spec("%%\n<7>x\n"),
         {"t.l"},
         "t.l 2: undefined start condition `7'\n",
         1,
         NONE},
        {"SixtyConditions", spec(conditions(60) + "%%\n<S59>a\n"), {"t.l"}, "", 0, SCANNER},
        // Each rule's start set takes 2 x (conditions + INITIAL) bytes, at most
        // 65535 of them; it is charged one more.
        {"StartSetLargest", spec(conditions(32766) + rule), {"t.l"}, "", 0, SCANNER},
        {"StartSetTooLarge",
         spec(conditions(32767) + rule),
         {"t.l"},
         "Table for start condition too large for machine (65537 bytes)\n",
         1,
         NONE},

        // --- translations ----------------------------------------------------
        // The rest of a refused translation line is read as tokens: x ends line 2.
        {"TranslationCode",
         spec("%T\n300 x\n%T\n%%\na\n"),
         {"t.l"},
         "t.l 2: (Warning) translation code 300 not valid unsigned char\nt.l 3: Syntax error\n" +
             NODEFSEND,
         1,
         NONE},
        // An empty table gives . no member: the rule "." (recorded at line 6,
        // after it) matches nothing.
        {"EmptyTranslationTable", spec("%T\n%T\n%%\na$\n.\n"), {"t.l"}, never(6, 6, 0), 0, SCANNER},
        {"DuplicateTranslation",
         spec("%T\n1 ab\n2 a\n%T\n%%\na\n"),
         {"t.l"},
         "t.l 3: duplicate translation on 'a'\n",
         1,
         NONE},

        // --- classes ---------------------------------------------------------
        {"NonPortableClass",
         spec("%%\n[+-/]\n"),
         {"t.l"},
         "t.l 2: (Warning) possibly non-portable character class\n",
         0,
         SCANNER},
        // A rule without an action is recorded at the line after it: code c at
        // line c + 2. The codes from 128 are outside the 7-bit tables.
        {"Classes200", spec("%%\n" + classrules(199)), {"t.l"}, never(130, 201, 0), 0, SCANNER},
        {"Classes201", spec("%%\n" + classrules(200)), {"t.l"}, never(130, 202, 0), 0, SCANNER},

        // --- numbers, counts, trailing context --------------------------------
        {"IgnoredDeclaration",
         spec("%t 100\n%%\na\n"),
         {"-n", "t.l"},
         "t.l 2: (Warning) ignoring %t\n",
         0,
         SCANNER},
        {"NumberTooLarge",
         spec("%e 70000\n%%\na\n"),
         {"-n", "t.l"},
         "t.l 2: number too large: 70000\n",
         1,
         NONE},
        {"NumberWrapsToZero",
         spec("%e 65536\n%%\na\n"),
         {"-n", "t.l"},
         "t.l 2: number too large: 65536\nOut of NFA state space: increase %e from 0\n",
         1,
         NONE},
        // {n} is reduced with } as look-ahead; {n,m} needs none.
        {"RepeatTooLarge",
         spec("%%\na{300}\n"),
         {"t.l"},
         "t.l 2: repetition count too large: 300 near `}'\n",
         1,
         NONE},
        {"RepeatMaxTooLarge",
         spec("%%\na{2,300}\n"),
         {"t.l"},
         "t.l 2: repetition count too large: 300\n",
         1,
         NONE},
        // Counts that fill 16 bits are no smaller for it.
        {"RepeatCount40000",
         spec("%%\na{40000}\n"),
         {"t.l"},
         "t.l 2: repetition count too large: 40000 near `}'\n",
         1,
         NONE},
        {"RepeatMaxCount65535",
         spec("%%\na{2,65535}\n"),
         {"t.l"},
         "t.l 2: repetition count too large: 65535\n",
         1,
         NONE},
        // 40,000 lines of code block: the error on line 40,004 names it.
        {"LineAbove32767",
         spec("%{\n" + rep("\n", 40000) + "%}\n%%\n{X}a\n"),
         {"t.l"},
         "t.l 40004: X not defined\n",
         1,
         NONE},
        // Reported at the rule's line: the line after it when it has no action.
        {"TrailNotAtEnd",
         spec("%%\n(a/b)c\n"),
         {"t.l"},
         "t.l 3: trailing context not at end of rule\n",
         1,
         NONE},
        {"TrailNotAtEndOfRuleLine",
         spec("%%\n(a/b)c x;\n"),
         {"t.l"},
         "t.l 2: trailing context not at end of rule\n",
         1,
         NONE},
        {"LookAhead",
         spec("%%\na*/a x;\n"),
         {"t.l"},
         "t.l 2: (Warning) can't determine look ahead\n",
         0,
         SCANNER},
        {"LookAheadNamesItsFile",
         {{"a.l", "%%\n"}, {"b.l", "a*/a x;\n"}},
         {"a.l", "b.l"},
         "b.l 1: (Warning) can't determine look ahead\n",
         0,
         SCANNER},
        // Repeated rules: the first (recorded at line 3) takes the text of the others.
        {"TrailingRules127",
         spec("%%\n" + rep("a/b\n", 127)),
         {"t.l"},
         never(4, 129, 3),
         0,
         SCANNER},
        {"TrailingRules128",
         spec("%%\n" + rep("a/b\n", 128)),
         {"t.l"},
         never(4, 130, 3),
         0,
         SCANNER},

        // --- parser stack: 11 states lie below the first '(' of a rule ------
        {"Nesting137", spec("%%\n" + parens(137) + "\n"), {"t.l"}, "", 0, SCANNER},
        {"Nesting138",
         spec("%%\n" + parens(138) + "\n"),
         {"t.l"},
         "t.l 2: Parser stack overflow near `)'\nNo lex rules\n",
         1,
         NONE},
        {"Nesting150",
         spec("%%\n" + parens(150) + "\n"),
         {"t.l"},
         "t.l 2: Parser stack overflow near `('\nNo lex rules\n",
         1,
         NONE},

        // --- rules -----------------------------------------------------------
        {"Rules500",
         spec("%e 2000\n%%\n" + rep("a\n", 500)),
         {"-n", "t.l"},
         never(5, 503, 4),
         0,
         SCANNER},
        {"Rules501",
         spec("%e 2000\n%%\n" + rep("a\n", 501)),
         {"-n", "t.l"},
         never(5, 504, 4),
         0,
         SCANNER},
        {"Rules2000Undeclared",
         spec("%%\n" + rep("a\n", 2000)),
         {"t.l"},
         never(4, 2002, 3),
         0,
         SCANNER},

        // --- NFA space: at most limit - 2 nodes --------------------------------
        {"NfaDefaultFull", spec("%%\n" + alts("a", 250) + "\n"), {"t.l"}, "", 0, SCANNER},
        {"NfaDefaultOver", spec("%%\n" + alts("\"aa\"", 250) + "\n"), {"t.l"}, "", 0, SCANNER},
        {"NfaDeclaredFull",
         spec("%e 1000\n%%\n" + alts("a", 250) + "\n"),
         {"-n", "t.l"},
         "",
         0,
         SCANNER},
        {"NfaDeclaredOver",
         spec("%e 1000\n%%\n" + alts("\"aa\"", 250) + "\n"),
         {"-n", "t.l"},
         "Out of NFA state space: increase %e from 1000\n",
         1,
         NONE},
        // Undeclared, the space grows to 65535 slots: 65533 nodes.
        {"NfaUndeclaredFull",
         spec("%%\n" + alts("\"aaaa\"", 16383) + "\n"),
         {"t.l"},
         "",
         0,
         SCANNER},
        {"NfaUndeclaredOver",
         spec("%%\n" + alts("\"aaaaa\"", 16383) + "\n"),
         {"t.l"},
         "Out of NFA state space: increase %e from 65535\n",
         1,
         NONE},
        {"NfaLargestFull",
         spec("%e 4678\n%%\n" + alts("\"aaa\"", 1169) + "\n"),
         {"-n", "t.l"},
         "",
         0,
         SCANNER},
        {"NfaLargestOver",
         spec("%e 4678\n%%\n" + alts("\"aaaa\"", 1169) + "\n"),
         {"-n", "t.l"},
         "Out of NFA state space: increase %e from 4678\n",
         1,
         NONE},
        {"Nfa4679", spec("%e 4679\n" + rule), {"-n", "t.l"}, "", 0, SCANNER},
        {"Nfa65535", spec("%e 65535\n" + rule), {"-n", "t.l"}, "", 0, SCANNER},
        {"NfaZero",
         spec("%e 0\n" + rule),
         {"-n", "t.l"},
         "Out of NFA state space: increase %e from 0\n",
         1,
         NONE},

        // --- DFA space: a string of n characters makes n + 1 states -----------
        {"DfaDefaultFull", spec("%%\n\"" + rep("a", 499) + "\"\n"), {"t.l"}, "", 0, SCANNER},
        {"DfaDefaultOver", spec("%%\n\"" + rep("a", 500) + "\"\n"), {"t.l"}, "", 0, SCANNER},
        {"DfaDeclaredOver",
         spec("%n 500\n%%\n\"" + rep("a", 500) + "\"\n"),
         {"-n", "t.l"},
         "Out of DFA state space: increase %n from 500\n",
         1,
         NONE},
        {"DfaLargestFull",
         spec("%e 4678\n%n 3638\n%p 8000\n%%\n\"" + rep("a", 3637) + "\"\n"),
         {"-n", "t.l"},
         "",
         0,
         SCANNER},
        {"DfaLargestOver",
         spec("%e 4678\n%n 3638\n%p 8000\n%%\n\"" + rep("a", 3638) + "\"\n"),
         {"-n", "t.l"},
         "Out of DFA state space: increase %n from 3638\n",
         1,
         NONE},
        {"Dfa3639", spec("%n 3639\n" + rule), {"-n", "t.l"}, "", 0, SCANNER},
        {"Dfa65535", spec("%n 65535\n" + rule), {"-n", "t.l"}, "", 0, SCANNER},
        {"DfaZero",
         spec("%n 0\n" + rule),
         {"-n", "t.l"},
         "Out of DFA state space: increase %n from 0\n",
         1,
         NONE},

        // --- move space: bases stay below %p - 256; a chain state needs its own --
        {"MovesSmallestFull",
         spec("%p 266\n%%\n\"" + rep("a", 10) + "\"\n"),
         {"-n", "t.l"},
         "",
         0,
         SCANNER},
        {"MovesRaisedTo266",
         spec("%p 100\n%%\n\"" + rep("a", 11) + "\"\n"),
         {"-n", "t.l"},
         "Out of dfa move space: increase %p from 266\n",
         1,
         NONE},
        {"Moves32767", spec("%p 32767\n" + rule), {"-n", "t.l"}, "", 0, SCANNER},
        {"Moves40960", spec("%p 40960\n" + rule), {"-n", "t.l"}, "", 0, SCANNER},
        {"Moves40961", spec("%p 40961\n" + rule), {"-n", "t.l"}, "", 0, SCANNER},
        {"Moves65535", spec("%p 65535\n" + rule), {"-n", "t.l"}, "", 0, SCANNER},
        // A chain state needs a row of its own; the declared space keeps its limit.
        {"MovesDeclaredOver",
         spec("%p 2500\n%%\n\"" + rep("a", 2300) + "\"\n"),
         {"-n", "t.l"},
         "Out of dfa move space: increase %p from 2500\n",
         1,
         NONE},

        // --- statistics: %a turns them on; every table charged (count + 1) x size --
        {"ArrayDeclarationStatistics",
         spec("%a 2000\n" + rule),
         {"t.l"},
         "3/1000 NFA states (%e), 2/500 DFA states (%n)\n"
         "97/2500 DFA move entries (%p)\n"
         "83246 bytes obtained for sets, namelists, and NFA storage\n",
         0,
         SCANNER},
    };
}

std::set<std::string> listdir(const std::string &dir) {
    std::set<std::string> names;
    DIR *d = opendir(dir.c_str());
    if (!d) return names;
    while (dirent *e = readdir(d)) {
        std::string n = e->d_name;
        if (n != "." && n != "..") names.insert(n);
    }
    closedir(d);
    return names;
}

std::string quote(const std::string &s) {
    std::string r = "'";
    for (char c : s)
        r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return r + "'";
}

class Catalogue : public testing::TestWithParam<Case> {};

TEST_P(Catalogue, Row) {
    const Case &c = GetParam();
    if (!c.skip.empty()) {
        GTEST_SKIP() << c.skip;
    }
    Scratch s;
    for (const auto &f : c.files)
        s.write(f.first, f.second);
    if (!c.setup.empty()) {
        ASSERT_EQ(sh(c.setup, s.dir).status, 0);
    }
    std::set<std::string> before = listdir(s.dir);

    RunResult r;
    if (c.stdoutfull) {
        std::string cmd = "exec " + quote(lexbinary());
        for (const std::string &a : c.args)
            cmd += " " + quote(a);
        r = sh(cmd + " >/dev/full", s.dir);
    } else {
        r = runlex(c.args, s.dir, "", c.env);
    }
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.status, c.status);

    std::set<std::string> made;
    for (const std::string &n : listdir(s.dir))
        if (!before.count(n)) made.insert(n);
    EXPECT_EQ(made, c.made) << "files created by the run";
}

INSTANTIATE_TEST_SUITE_P(Specs, Catalogue, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case> &i) { return i.param.name; });

// Inputs found by fuzzing. Each tests/regress/NAME.l has a NAME.expect beside
// it: the first line holds the options, the second "status N", and the rest
// is the exact standard error. A line "skip: reason" before them marks an
// input whose fault is still open.
std::vector<std::string> regressnames() {
    std::vector<std::string> names;
    for (const std::string &n : listdir(sourcedir() + "/tests/regress"))
        if (n.size() > 7 && n.compare(n.size() - 7, 7, ".expect") == 0)
            names.push_back(n.substr(0, n.size() - 7));
    if (names.empty()) names.push_back("none");
    return names;
}

std::vector<std::string> words(const std::string &line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string x; in >> x;)
        w.push_back(x);
    return w;
}

class Regress : public testing::TestWithParam<std::string> {};

TEST_P(Regress, Input) {
    if (GetParam() == "none") {
        GTEST_SKIP() << "no regression inputs";
    }
    std::string base = sourcedir() + "/tests/regress/" + GetParam();
    std::string expect = readfile(base + ".expect");
    if (expect.compare(0, 5, "skip:") == 0) {
        GTEST_SKIP() << expect.substr(0, expect.find('\n'));
    }
    size_t l1 = expect.find('\n');
    size_t l2 = expect.find('\n', l1 + 1);
    ASSERT_NE(l2, std::string::npos) << "malformed " << base << ".expect";
    std::vector<std::string> args = words(expect.substr(0, l1));
    std::vector<std::string> st = words(expect.substr(l1 + 1, l2 - l1 - 1));
    ASSERT_EQ(st.size(), 2u);
    ASSERT_EQ(st[0], "status");

    Scratch s;
    s.write("t.l", readfile(base + ".l"));
    args.push_back("t.l");
    RunResult r = runlex(args, s.dir);
    EXPECT_EQ(r.err, expect.substr(l2 + 1));
    EXPECT_EQ(r.status, std::stoi(st[1]));
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Regress, testing::ValuesIn(regressnames()),
                         [](const testing::TestParamInfo<std::string> &i) {
                             std::string n;
                             for (char ch : i.param)
                                 n += isalnum((unsigned char)ch) ? ch : '_';
                             return n;
                         });

} // namespace
