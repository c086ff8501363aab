// Differential test of generated C scanners: random specifications over a
// small alphabet and random inputs, the scanner's tokens compared with a
// naive simulation of the matching rules that tests every prefix with
// std::regex, so that driver and tables are checked together on cases
// nobody wrote by hand.  LEX_DIFF_SEED and LEX_DIFF_SPECS vary the run.
// gcc 12 with the sanitizers sees an uninitialised std::function inside
// the regex compiler's states, where there is none.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <regex>
#include <string>
#include <vector>
#pragma GCC diagnostic pop

#include "support/run.h"

namespace {

// One expression in lex syntax and in ECMAScript syntax; nullable: it
// matches the empty string.
struct Pat {
    std::string lex, re;
    bool nullable = false;
};

// A rule: its expression (with the trailing part, if any, separately),
// whether it is anchored at a line start, whether its action rejects, and
// whether it is quiet: it only counts its tokens, and prints nothing.
struct Rule {
    Pat lead, trail; // trail.lex empty: no trailing context
    bool anchored = false;
    bool rejects = false;
    bool quiet = false;
    std::regex whole, leadonly;
};

using Rng = std::mt19937;

int pick(Rng &g, int n) { return std::uniform_int_distribution<int>(0, n - 1)(g); }

Pat atom(Rng &g) {
    switch (pick(g, 8)) {
    case 0:
        return {"a", "a"};
    case 1:
        return {"b", "b"};
    case 2:
        return {"c", "c"};
    case 3:
        return {"[ab]", "[ab]"};
    case 4:
        return {"[^a]", "[^a]"};
    case 5:
        return {".", "."};
    case 6:
        return {"\"ab\"", "ab"};
    default:
        return {"\\n", "\\n"};
    }
}

// A random expression; loops = false keeps it free of * and + (a
// trailing part whose beginning cannot come round again).
Pat expr(Rng &g, int depth, bool loops) {
    if (depth <= 0) return atom(g);
    Pat a = expr(g, depth - 1, loops);
    switch (pick(g, loops ? 8 : 6)) {
    case 0:
    case 1: {
        Pat b = expr(g, depth - 1, loops);
        return {"(" + a.lex + ")(" + b.lex + ")", "(?:" + a.re + ")(?:" + b.re + ")",
                a.nullable && b.nullable};
    }
    case 2: {
        Pat b = expr(g, depth - 1, loops);
        return {"(" + a.lex + "|" + b.lex + ")", "(?:" + a.re + "|" + b.re + ")",
                a.nullable || b.nullable};
    }
    case 3:
        return {"(" + a.lex + ")?", "(?:" + a.re + ")?", true};
    case 4: {
        int n = pick(g, 3), m = n + pick(g, 2);
        std::string c = "{" + std::to_string(n) + "," + std::to_string(m) + "}";
        return {"(" + a.lex + ")" + c, "(?:" + a.re + ")" + c, n == 0 || a.nullable};
    }
    case 5:
        return a;
    // A loop over an expression that matches the empty string would make
    // the backtracking regex engine take exponential time.
    case 6:
        return a.nullable ? a : Pat{"(" + a.lex + ")*", "(?:" + a.re + ")*", true};
    default:
        return a.nullable ? a : Pat{"(" + a.lex + ")+", "(?:" + a.re + ")+", false};
    }
}

// loopingtrails: trailing parts may also loop back to their beginning
// and match the empty string; plain: no trailing context and no REJECT.
std::vector<Rule> rules(Rng &g, bool loopingtrails, bool plain) {
    std::vector<Rule> rs(1 + pick(g, 5));
    for (Rule &r : rs) {
        r.lead = expr(g, pick(g, 4), true);
        int kind = pick(g, 8);
        if (kind == 0)
            r.trail = {"$", "\\n"};
        else if (loopingtrails && kind <= 3) {
            Pat t = expr(g, 1 + pick(g, 3), true);
            r.trail = {"(" + t.lex + ")", "(?:" + t.re + ")"};
        } else if (kind == 1) {
            // Not empty, and without loops: its first character cannot recur.
            Pat a = atom(g), b = expr(g, pick(g, 2), false);
            r.trail = {"(" + a.lex + ")(" + b.lex + ")", "(?:" + a.re + ")(?:" + b.re + ")"};
        }
        if (plain) r.trail = {};
        r.anchored = pick(g, 6) == 0;
        r.rejects = !plain && pick(g, 5) == 0;
        r.whole = std::regex("(?:" + r.lead.re + ")(?:" + r.trail.re + ")");
        r.leadonly = std::regex(r.lead.re);
    }
    return rs;
}

std::string specof(const std::vector<Rule> &rs) {
    std::string s = "%{\n#include <stdio.h>\nint quiet;\n%}\n%%\n";
    for (size_t i = 0; i < rs.size(); ++i) {
        const Rule &r = rs[i];
        s += r.anchored ? "^" : "";
        s += "(" + r.lead.lex + ")";
        if (r.trail.lex == "$")
            s += "$";
        else if (!r.trail.lex.empty())
            s += "/" + r.trail.lex;
        if (r.quiet) {
            s += "\t{ ++quiet; }\n";
            continue;
        }
        s += "\t{ printf(\"<" + std::to_string(i) +
             ":\"); fwrite(yytext, 1, (size_t)yyleng, stdout); "
             "printf(\">\");" +
             std::string(r.rejects ? " REJECT;" : "") + " }\n";
    }
    return s;
}

bool matches(const std::regex &re, const std::string &in, size_t pos, size_t len) {
    return std::regex_match(in.begin() + pos, in.begin() + pos + len, re);
}

// What the scanner must print: at each position the candidates are the
// rules whose whole expression matches a prefix of at least one
// character, longest first and in rule order for one length; an action
// that rejects passes to the next candidate.  With trailing context the
// text ends at the last position of the match where the leading part
// matches (the whole match if there is none); no candidate left: the
// character is copied.  A quiet rule prints nothing.  With wrap, yywrap
// prints the text of the last token after a bar.
std::string simulate(const std::vector<Rule> &rs, const std::string &in, bool wrap) {
    std::string out, last;
    size_t pos = 0;
    while (pos < in.size()) {
        bool bol = pos == 0 || in[pos - 1] == '\n';
        size_t next = pos + 1;
        bool done = false;
        for (size_t k = in.size() - pos; k >= 1 && !done; --k)
            for (size_t i = 0; i < rs.size() && !done; ++i) {
                const Rule &r = rs[i];
                if ((r.anchored && !bol) || !matches(r.whole, in, pos, k)) continue;
                size_t j = k;
                if (!r.trail.lex.empty()) {
                    size_t t = k;
                    while (t >= 1 && !matches(r.leadonly, in, pos, t))
                        --t;
                    if (t >= 1) j = t;
                }
                if (!r.quiet) out += "<" + std::to_string(i) + ":" + in.substr(pos, j) + ">";
                if (!r.rejects) {
                    next = pos + j;
                    done = true;
                    last = in.substr(pos, j);
                }
            }
        if (!done) out += in[pos];
        pos = next;
    }
    return wrap ? out + "|" + last : out;
}

// Up to 29 characters; a character is sometimes repeated, so that runs in
// a state that stays on it get long enough to cross a refill.
std::string input(Rng &g) {
    static const char alphabet[] = {'a', 'b', 'c', 'a', 'b', '\n', 'd', '\0'};
    size_t n = pick(g, 30);
    std::string s;
    while (s.size() < n)
        s.append(pick(g, 4) == 0 ? 2 + pick(g, 6) : 1, alphabet[pick(g, sizeof alphabet)]);
    s.resize(n);
    return s;
}

int envint(const char *name, int dflt) {
    const char *v = getenv(name);
    return v && *v ? atoi(v) : dflt;
}

std::string printable(const std::string &s) {
    std::string r;
    for (char c : s)
        r += c == '\n' ? std::string("\\n") : c == '\0' ? std::string("\\0") : std::string(1, c);
    return r;
}

// Each specification is built three ways: with the expanded table and the
// whole input in one read; with the expanded table from a small buffer
// that reads three bytes at a time, so that tokens and runs of one state
// cross refills; and walking the packed tables from that small buffer.
// Then three times more written as code (lex -j), with the whole input in
// one read, from the small buffer, and from the small buffer with every
// state a switch or a chain of tests (no jumps through label tables); and
// twice written as code in C++ (lex -LC -j), with the whole input in one
// read, and from the small buffer (a derived class reads three bytes at a
// time) without label tables.  A specification that needs the tables
// gets them there with a warning, and one that is plain must not.  In a
// plain one, every third rule is quiet, and yywrap prints the text of the
// last token, which a quiet one must have left as any other does.
void differential(unsigned seed, bool loopingtrails, bool plain = false) {
    Rng g(seed);
    const std::string lib = " -L'" + builddir() + "/lib' -ll";
    const std::string small =
        " -DYY_BUFSIZE=64 '-DYY_INPUT(b,n,m)=(n=fread(b,1,(m)<3?(m):3,yyin))'";
    const std::string cc = "cc -std=c89 -Wall -Wextra -pedantic -Werror";
    const std::string cxx = "c++ -Wall -Wextra -pedantic -Werror";
    const struct {
        std::string cmd; // the compiler and the mode's flags, before -o
        std::string src;
    } modes[] = {
        {cc, " lex_yy.c" + lib},
        {cc + small, " lex_yy.c" + lib},
        {cc + " -DYY_EXPAND_MAX=0" + small, " lex_yy.c" + lib},
        {cc, " direct.c" + lib},
        {cc + small, " direct.c" + lib},
        {cc + " -DYY_NOGOTO" + small, " direct.c" + lib},
        {cxx + " -std=c++11", " direct.cpp"},
        {cxx + " -std=c++20 -DYY_NOGOTO -DYY_BUFSIZE=64 -DREADMAX=3", " direct.cpp"},
    };
    const int nmodes = sizeof modes / sizeof modes[0];
    // The C++ scanner's program: the same rules, a main of its own.
    const std::string show = "    if (yytext) fwrite(yytext, 1, (size_t)yyleng, stdout);\n";
    const std::string cmain =
        plain ? "%%\nint yywrap(void) {\n    printf(\"|\");\n" + show + "    return 1;\n}\n" : "";
    const std::string cxxmain =
        "%%\n"
        "#ifndef READMAX\n"
        "#define READMAX 65536\n"
        "#endif\n"
        "struct reader : yyLexer {\n"
        "    std::size_t yyread(char *b, std::size_t m) override {\n"
        "        return yyLexer::yyread(b, m < READMAX ? m : READMAX);\n"
        "    }\n" +
        (plain ? "    int yywrap() override {\n        std::printf(\"|\");\n    " + show +
                     "        return 1;\n    }\n"
               : std::string()) +
        "};\n"
        "int main() { reader r; while (r.yylex() != 0) ; return 0; }\n";
    int specs = envint("LEX_DIFF_SPECS", 30);
    for (int n = 0; n < specs; ++n) {
        std::vector<Rule> rs = rules(g, loopingtrails, plain);
        for (size_t i = 0; plain && i < rs.size(); ++i)
            rs[i].quiet = i % 3 == 1;
        std::string spec = specof(rs);
        SCOPED_TRACE(spec);
        Scratch d;
        d.write("spec.l", spec + cmain);
        RunResult r = runlex({"spec.l"}, d.dir);
        ASSERT_EQ(r.status, 0) << r.err;
        r = runlex({"-j", "-o", "direct.c", "spec.l"}, d.dir);
        ASSERT_EQ(r.status, 0) << r.err;
        if (plain) {
            ASSERT_EQ(r.err.find("table-driven"), std::string::npos) << r.err;
        }
        d.write("cxx.l", spec + cxxmain);
        r = runlex({"-LC", "-j", "-o", "direct.cpp", "cxx.l"}, d.dir);
        ASSERT_EQ(r.status, 0) << r.err;
        if (plain) {
            ASSERT_EQ(r.err.find("table-driven"), std::string::npos) << r.err;
        }
        for (int m = 0; m < nmodes; ++m) {
            std::string exe = "prog" + std::to_string(m);
            r = sh(modes[m].cmd + " -o " + exe + modes[m].src, d.dir);
            ASSERT_EQ(r.status, 0) << r.err;
        }
        for (int k = 0; k < 12; ++k) {
            std::string in = input(g);
            std::string want = simulate(rs, in, plain);
            for (int m = 0; m < nmodes; ++m) {
                RunResult got = run(d.path("prog" + std::to_string(m)), {}, d.dir, in);
                ASSERT_EQ(got.status, 0) << got.err;
                EXPECT_EQ(printable(got.out), printable(want))
                    << "mode " << m << ", input \"" << printable(in) << "\"";
            }
        }
    }
}

TEST(ScannerDifferential, AgreesWithSimulation) {
    differential(static_cast<unsigned>(envint("LEX_DIFF_SEED", 20261222)), false);
}

// The text of a trailing-context rule ends where its leading part last
// matched also when the trailing part loops back to its first characters
// or may be empty.
TEST(ScannerDifferential, TrailingPartsThatComeBack) {
    differential(static_cast<unsigned>(envint("LEX_DIFF_SEED", 20261222)) + 1, true);
}

// Specifications without trailing context and REJECT, which lex -j
// writes as code: every one of them tests the state code.
TEST(ScannerDifferential, WrittenAsCode) {
    differential(static_cast<unsigned>(envint("LEX_DIFF_SEED", 20261222)) + 2, false, true);
}

} // namespace
