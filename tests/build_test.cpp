// Building scanners with the tools people use: a CMake project against an
// installed lex through its package configuration, make's built-in rules for
// .l files, and a lexer paired with a yacc parser, built with make and with
// CMake. Each case works on copies in a scratch directory.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/run.h"

namespace {

bool have(const std::string &tool) { return sh("command -v " + tool).status == 0; }

// A command line of a build. In the sanitizer build lex runs instrumented
// inside the builds; what its leak check would report is the business of the
// program's own tests, not a reason for a build to fail here.
RunResult build(const std::string &command, const std::string &cwd = ".",
                const std::string &input = "") {
    return sh("ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0; export ASAN_OPTIONS; " +
                  command,
              cwd, input);
}

// Runs a command line and fails the case with its output when it fails.
std::string ok(const std::string &command, const std::string &cwd = ".",
               const std::string &input = "") {
    RunResult r = build(command, cwd, input);
    EXPECT_EQ(r.status, 0) << command << "\n" << r.out << r.err;
    return r.out;
}

std::string q(const std::string &path) { return "'" + path + "'"; }

// The scanners that the build made again, from CMake's "Generating" lines,
// in name order.
std::string generated(const std::string &buildout) {
    std::vector<std::string> names;
    for (size_t at = buildout.find("Generating "); at != std::string::npos;
         at = buildout.find("Generating ", at + 1)) {
        size_t end = buildout.find(' ', at + 11);
        names.push_back(buildout.substr(at + 11, end - at - 11));
    }
    std::sort(names.begin(), names.end());
    std::string list;
    for (const std::string &n : names)
        list += (list.empty() ? "" : " ") + n;
    return list;
}

const std::string calcinput = "1+2*3\n(1+2)*3\n-4+10\n1+\n 8 / 3\n";
const std::string calcoutput = "7\n9\n6\n2\n"; // 1+ is a syntax error
const std::string wcinput = "one two\n  three\n";
const std::string wcoutput = "       2       3      16\n";

} // namespace

TEST(Package, InstalledTreeBuildsAProjectAndTracksItsInputs) {
    Scratch s;
    std::string prefix = s.path("prefix"), src = s.path("src"), build = s.path("build");
    ok("cmake --install " + q(builddir()) + " --prefix " + q(prefix) + " >/dev/null");
    ok("cp -R " + q(sourcedir() + "/tests/package") + " " + q(src));
    ok("cp " + q(prefix + "/etc/yylex.c") + " " + q(src + "/proto.c"));
    // A relative prototype is taken from the project's source directory.
    ok("cmake -S " + q(src) + " -B " + q(build) + " -DCMAKE_PREFIX_PATH=" + q(prefix) +
       " -DWORDS_PROTOTYPE=proto.c >/dev/null");
    std::string first = ok("cmake --build " + q(build));
    EXPECT_EQ(generated(first), "count.pas tokens.cpp words.c");
    EXPECT_TRUE(s.exists("build/include/tokens.hpp"));

    EXPECT_EQ(ok(q(build + "/words"), ".", "abc 42 x!\n"),
              "word abc\nnumber 42\nword x\nother !\n");
    EXPECT_EQ(ok(q(build + "/tokens"), ".", "abc 42 x!\n"), "2 abc\n1 42\n2 x\n3 !\n");
    if (have("fpc")) {
        EXPECT_EQ(ok(q(build + "/count"), ".", "abc 42 x!\n"), "word abc\nword x\n");
    }

    // Each scanner is made again exactly when one of its inputs changes: the
    // specification, a prototype it may read, the program.
    struct Step {
        std::string touched, again;
    };
    const Step steps[] = {
        {"", ""},
        {src + "/words.l", "words.c"},
        {src + "/tokens.l", "tokens.cpp"},
        {src + "/proto.c", "words.c"},
        {prefix + "/etc/yylex.c", ""}, // words reads proto.c instead
        {prefix + "/etc/yylex.cpp", "tokens.cpp"},
        // The scanner written as code reads the other prototype of its
        // language, which %option direct can choose from inside the file.
        {prefix + "/etc/direct.cpp", "tokens.cpp"},
        {prefix + "/etc/direct.c", ""}, // as yylex.c
        {prefix + "/etc/yylex.pas", "count.pas"},
        {prefix + "/bin/lex", "count.pas tokens.cpp words.c"},
    };
    for (const Step &step : steps) {
        if (!step.touched.empty()) ok("touch " + q(step.touched));
        EXPECT_EQ(generated(ok("cmake --build " + q(build))), step.again) << step.touched;
    }
}

TEST(Package, LexTargetRefusesWrongArguments) {
    struct Case {
        std::string call, error;
    };
    const Case cases[] = {
        {"lex_target(s s.l v LANGUAGE ADA)", "LANGUAGE is C, CXX or PASCAL, not ADA"},
        {"lex_target(s s.l v HEADER s.h)", "HEADER is for LANGUAGE CXX only"},
        {"lex_target(s s.l v EXTRA)", "unknown arguments EXTRA"},
    };
    for (const Case &c : cases) {
        Scratch s;
        s.write("CMakeLists.txt", "cmake_minimum_required(VERSION 3.16)\nproject(p NONE)\n"
                                  "find_package(Lex REQUIRED)\n" +
                                      c.call + "\n");
        RunResult r = build("cmake -S . -B b -DCMAKE_PREFIX_PATH=" + q(builddir()), s.dir);
        EXPECT_NE(r.status, 0) << c.call;
        EXPECT_NE(r.err.find(c.error), std::string::npos) << c.call << "\n" << r.err;
    }
}

TEST(Make, BuiltInRulesBuildTheExamples) {
    if (!have("make") || !have("yacc"))
        GTEST_SKIP() << "make and yacc (Debian package bison) are needed";
    Scratch s;
    const std::string ex = sourcedir() + "/examples/";
    ok("cp " + q(ex + "Makefile") + " " + q(ex + "wc.l") + " " + q(ex + "calc.y") + " " +
           q(ex + "calclex.l") + " .",
       s.dir);
    std::string out =
        ok("make LEX=" + q(lexbinary()) + " LDFLAGS=-L" + q(builddir() + "/lib"), s.dir);
    // make's own rule wrote the scanners, with the scanner on standard output.
    EXPECT_NE(out.find(" -t wc.l > wc.c\n"), std::string::npos) << out;
    EXPECT_NE(out.find(" -t calclex.l > calclex.c\n"), std::string::npos) << out;
    EXPECT_EQ(ok("./wc", s.dir, wcinput), wcoutput);
    RunResult r = build("./calc", s.dir, calcinput);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, calcoutput);
    EXPECT_EQ(r.err, "calc: syntax error\n");
}

TEST(Examples, BuildWithCMake) {
    if (!have("bison")) GTEST_SKIP() << "bison (Debian package bison) is needed";
    Scratch s;
    ok("cmake -S " + q(sourcedir() + "/examples") + " -B b -DCMAKE_PREFIX_PATH=" + q(builddir()) +
           " >/dev/null",
       s.dir);
    ok("cmake --build b", s.dir);
    EXPECT_EQ(ok("b/wc", s.dir, wcinput), wcoutput);
    RunResult r = build("b/calc", s.dir, calcinput);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, calcoutput);
    EXPECT_EQ(r.err, "calc: syntax error\n");
}
