// Large but valid inputs: huge user code, a long definition value, long
// strings and deep node chains, and thousands of input files. Each must be
// read whole and generate without any message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run.h"

namespace {

std::string rep(const std::string &s, int n) {
    std::string r;
    r.reserve(s.size() * n);
    for (int i = 0; i < n; i++)
        r += s;
    return r;
}

// A prototype of four empty pieces, so that the output ends with section 4.
const char *PROTO = "@1@@2@@3@@4@";

bool endswith(const std::string &s, const std::string &tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The user code is section 4, the last thing of a C scanner: its line
// directive names the line after the second %%, and every byte follows.
TEST(Large, UserCodeOf20MB) {
    std::string code;
    code.reserve(21 << 20);
    for (int i = 0; code.size() < (20u << 20); i++)
        code += "int v" + std::to_string(i) + " = '%' + \"@yy\";\n";
    Scratch s;
    s.write("t.l", "%%\na\n%%\n" + code);
    s.write("p.c", PROTO);
    RunResult r = runlex({"-P", "p.c", "t.l"}, s.dir);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(endswith(s.read("lex_yy.c"), "#line 4 \"t.l\"\n" + code));
}

// A class written out over 100,000 characters: only a and z are members, and
// the z at its very end must survive.
TEST(Large, DefinitionOf100000Characters) {
    std::string value = "[" + rep("a", 99997) + "z]";
    ASSERT_EQ(value.size(), 100000u);
    Scratch s;
    s.write("t.l", "D " + value + "\n%%\n{D}\n");
    RunResult r = runlex({"-T", "t.l"}, s.dir);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(s.read("l.out").find("state 1\n\t[az]  2\n\nstate 2\n\tfinal state\n"),
              std::string::npos);
}

// Definitions that refer to each other 10,000 deep: the expansions stack up
// inside one token and unwind when the innermost value is used up. The value
// xyz is three one-character strings joined: nodes 3 and 5 are abandoned.
TEST(Large, DefinitionChain) {
    std::string defs;
    for (int i = 0; i < 10000; i++)
        defs += "D" + std::to_string(i) + " {D" + std::to_string(i + 1) + "}\n";
    Scratch s;
    s.write("t.l", defs + "D10000 xyz\n%%\n{D0}\n");
    RunResult r = runlex({"-T", "t.l"}, s.dir);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(
        s.read("l.out").find(
            "state 1\n\tx  2\n\nstate 2\n\ty  4\n\nstate 4\n\tz  6\n\nstate 6\n\tfinal state\n"),
        std::string::npos);
}

// A string of 4,000 characters fits the largest NFA space (4,001 nodes of at
// most 4,676) but its chain of 4,001 DFA states cannot fit the largest DFA
// space (3,638): the string is read whole, and the run ends in the DFA limit.
TEST(Large, StringOf4000Characters) {
    Scratch s;
    s.write("t.l", "%e 4678\n%n 3638\n%p 8000\n%%\n\"" + rep("a", 4000) + "\"\n");
    RunResult r = runlex({"-n", "t.l"}, s.dir);
    EXPECT_EQ(r.err, "Out of DFA state space: increase %n from 3638\n");
    EXPECT_EQ(r.status, 1);
}

// The longest string whose chain fits every space, listed with -T: the NFA walk
// goes 3,638 nodes deep.
TEST(Large, LongestChainListed) {
    Scratch s;
    s.write("t.l", "%e 4678\n%n 3638\n%p 8000\n%%\n\"" + rep("b", 3637) + "\"\n");
    RunResult r = runlex({"-n", "-T", "t.l"}, s.dir);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    std::string l = s.read("l.out");
    EXPECT_NE(l.find("\nstate 3637\n\tb  3638\n\nstate 3638\n\tfinal state\n\n"),
              std::string::npos);
    EXPECT_NE(l.find("\nstate 3637 { 3638}, rule 0, look-ahead\n"), std::string::npos);
}

// A bounded repetition copies the slot range of a 1,501-node chain twice:
// 1,501 + 2 + 2 x 1,501 = 4,505 nodes, a chain of 3,001 DFA states.
TEST(Large, RepeatedLongString) {
    Scratch s;
    s.write("t.l", "%e 4678\n%n 3638\n%p 8000\n%%\n(\"" + rep("c", 1500) + "\"){2}\n");
    RunResult r = runlex({"-v", "t.l"}, s.dir);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')),
              "4506/4678 NFA states (%e), 3001/3638 DFA states (%n)");
}

// 10,000 input names read as one specification: the user code runs across
// all of them, so every file must be opened (and closed) in turn.
TEST(Large, TenThousandInputFiles) {
    Scratch s;
    std::vector<std::string> args;
    std::string code;
    s.write("f0", "%%\na\n");
    s.write("f1", "%%\n");
    s.write("p.c", PROTO);
    args = {"-P", "p.c", "f0", "f1"};
    for (int i = 2; i < 10000; i++) {
        std::string name = "f" + std::to_string(i);
        std::string text = "int v" + std::to_string(i) + ";\n";
        s.write(name, text);
        args.push_back(name);
        code += text;
    }
    RunResult r = runlex(args, s.dir);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(endswith(s.read("lex_yy.c"), "#line 2 \"f1\"\n" + code));
}

// A generated C scanner, built with the sanitizers, on one long token that
// ends the input: the buffer has to grow at the very end of the data. The
// lengths are those where the buffer doubles (at 32,767 bytes) and a megabyte.
TEST(Large, ScannerTokenAtEndOfInput) {
    Scratch s;
    s.write("t.l",
            "%{\n#include <stdio.h>\nstatic long n, len;\n%}\n%%\n[a-z]+\t{ n++; len += yyleng; }\n"
            "%%\nint yywrap(void) { return 1; }\n"
            "int main(void) { while (yylex()) ; printf(\"%ld %ld\\n\", n, len); return 0; }\n");
    ASSERT_EQ(runlex({"t.l"}, s.dir).status, 0);
    RunResult cc =
        sh("cc -g -fsanitize=address,undefined -fno-sanitize-recover=all -o scan lex_yy.c", s.dir);
    ASSERT_EQ(cc.status, 0) << cc.err;
    for (int n : {32766, 32767, 1 << 20}) {
        RunResult r = run(s.path("scan"), {}, s.dir, rep("b", n), {"ASAN_OPTIONS=detect_leaks=0"});
        EXPECT_EQ(r.status, 0) << n << " bytes: " << r.err.substr(0, 300);
        EXPECT_EQ(r.out, "1 " + std::to_string(n) + "\n");
    }
}

} // namespace
