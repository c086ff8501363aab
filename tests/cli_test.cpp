// The command line and the driver's texts: help, option errors, option order
// and file names, the program name, the prototype location, the run sequence
// and exit status, and the located/fatal message formats.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "generator/generator.h"
#include "support/fixtures.h"
#include "support/run.h"

namespace {

const std::string usage =
    "Usage: lex [-achltT] [-L[C|P] [-n|-v] [-p pfx] [-o prog] [-P proto] [file ...]\n";

const std::string help = "lex -- lexical analyzer generator\n" + usage +
                         "-a\tuse full 8-bit ASCII (default 7-bit tables are smaller)\n"
                         "-c\tgenerate C action (default)\n"
                         "-h\tshow this message\n"
                         "-l\tsuppress output of #line directives in generated code\n"
                         "-t\tplace scanner on standard output, messages on standard error\n"
                         "-LP\tgenerate Turbo Pascal output\n"
                         "-LC\tgenerate C++ output instead of C\n"
                         "-D file\tgenerate C++ header into 'file' instead of lex_yy.hpp\n"
                         "-T\twrite state table to 'l.out'\n"
                         "-G\twrite the DFA as a Graphviz graph beside the scanner (.dot)\n"
                         "-j\twrite the automaton as code, a block per state, not as tables\n"
                         "-v\tprint amount of table space used\n"
                         "-n\tsuppress -v if table size changed\n"
                         "-p pfx\tchange 'yy' prefix in code to 'pfx'\n"
                         "-o file put scanner into 'file' rather then 'lex_yy.c'\n"
                         "-P proto use 'proto' instead of '/etc/yylex.c' prototype code\n"
                         "'file.l' is a file of lex expressions and actions; if not given,\n"
                         "standard input is used. More than one file can be provided;\n"
                         "these are read as one lex input.\n"
                         "When generating Turbo Pascal code, the filenames used are\n"
                         "'lex_yy.pas' for output and '/etc/yylex.pas' for the prototype.\n";

std::string unknown(const std::string &arg, const std::string &name = "lex") {
    return "Unknown option: " + arg + "\nTry " + name + " -h for help\nUsage: " + name +
           usage.substr(10);
}

// Sorted names in a directory, so a case can state every file a run leaves.
std::vector<std::string> listdir(const std::string &dir) {
    std::vector<std::string> names;
    DIR *d = opendir(dir.c_str());
    while (dirent *e = d ? readdir(d) : nullptr) {
        std::string n = e->d_name;
        if (n != "." && n != "..") names.push_back(n);
    }
    if (d) closedir(d);
    std::sort(names.begin(), names.end());
    return names;
}

std::string joined(const std::vector<std::string> &v) {
    std::string s;
    for (const std::string &x : v)
        s += (s.empty() ? "" : " ") + x;
    return s;
}

// Death tests compare the whole standard error, not a pattern.
testing::Matcher<const std::string &> exactly(const std::string &text) { return testing::Eq(text); }

std::string show(const std::vector<std::string> &args) { return "args: " + joined(args); }

// A specification with one rule: reading it succeeds.
const std::string onerule = "%%\na\t;\n";

} // namespace

// --- options that end the run before anything is opened ------------------

TEST(Options, HelpEndsAtOnceWithStatusZero) {
    const std::vector<std::vector<std::string>> cases = {
        {"-h"},       {"-vh"},  // letters before h are taken, then help
        {"-h", "-x"},           // nothing after -h is examined
        {"-hx"},      {"-LCh"}, // the header is only opened after the options
    };
    for (const auto &args : cases) {
        Scratch s;
        RunResult r = runlex(args, s.dir);
        EXPECT_EQ(r.status, 0) << show(args);
        EXPECT_EQ(r.err, help) << show(args);
        EXPECT_EQ(r.out, "") << show(args);
        EXPECT_EQ(joined(listdir(s.dir)), "") << show(args);
    }
}

TEST(Options, UnknownOptionNamesTheWholeArgument) {
    struct Case {
        std::vector<std::string> args;
        std::string shown;
    };
    const Case cases[] = {
        {{"-x"}, "-x"},
        {{"--"}, "--"}, // no end-of-options convention
        {{"-L"}, "-L"}, // L needs C or P in the same argument
        {{"-LX"}, "-LX"},
        {{"-LPC"}, "-LPC"}, // C after P is a letter of its own
        {{"-vx"}, "-vx"},
        {{"-x", "-h"}, "-x"},      // stops before reaching -h
        {{"-pfoo", "x"}, "-pfoo"}, // p takes "x", then f is a letter
        {{"-LCq"}, "-LCq"},        // no header is created before the failure
        {{"-t", "-a", "-d", "-c", "-l", "-n", "-T", "-y"}, "-y"},
    };
    for (const Case &c : cases) {
        Scratch s;
        RunResult r = runlex(c.args, s.dir);
        EXPECT_EQ(r.status, 1) << show(c.args);
        EXPECT_EQ(r.err, unknown(c.shown)) << show(c.args);
        EXPECT_EQ(joined(listdir(s.dir)), "") << show(c.args);
    }
}

TEST(Options, MissingValueIsFatal) {
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {{"-D"}, "Missing header filename after -D\n"},
        {{"-P"}, "Missing prototype filename after -P\n"},
        {{"-o"}, "Missing output filename after -o\n"},
        {{"-p"}, "Missing prefix after -p\n"},
        {{"-vo"}, "Missing output filename after -o\n"},
        {{"-op", "out.c"}, "Missing prefix after -p\n"}, // o took the only value
        {{"-LC", "-D"}, "Missing header filename after -D\n"},
    };
    for (const Case &c : cases) {
        Scratch s;
        RunResult r = runlex(c.args, s.dir);
        EXPECT_EQ(r.status, 1) << show(c.args);
        EXPECT_EQ(r.err, c.err) << show(c.args);
        EXPECT_EQ(joined(listdir(s.dir)), "") << show(c.args);
    }
}

// --- program name ----------------------------------------------------------

TEST(ProgramName, FoldsCaseAndDropsDriveDirectoryAndExtension) {
    const std::pair<const char *, const char *> cases[] = {
        {"C:\\BIN\\LEX.EXE", "lex"},
        {"/usr/local/bin/lex", "lex"},
        {"Lex.Prog", "lex"},
        {"tools/My.Lex.Tool", "my.lex"}, // only the last extension goes
        {"old.dir/lex", "lex"},          // a dot in a directory is not an extension
        {"d:lex", "lex"},
        {"a\\b/c\\LeX", "lex"}, // the last separator of either kind
        {"./LEX", "lex"},
        {"ÄLEX", "Älex"}, // only A to Z are folded
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(programname(c.first), c.second) << c.first;
}

TEST(ProgramName, TakenFromArgumentZeroOfTheRun) {
    Scratch s;
    ASSERT_EQ(symlink(lexbinary().c_str(), s.path("LEX.EXE").c_str()), 0);
    ASSERT_EQ(symlink(lexbinary().c_str(), s.path("Lex.Prog").c_str()), 0);
    ASSERT_EQ(symlink(lexbinary().c_str(), s.path("Gen.Lex.Tool").c_str()), 0);
    struct Case {
        std::string program, argv0, name;
    };
    const Case cases[] = {
        {s.path("LEX.EXE"), "", "lex"},
        {s.path("Lex.Prog"), "", "lex"},
        {s.path("Gen.Lex.Tool"), "", "gen.lex"},
        {lexbinary(), "C:\\BIN\\LEX.EXE", "lex"},
    };
    for (const Case &c : cases) {
        RunResult r = run(c.program, {"-z"}, s.dir, "", {}, c.argv0);
        EXPECT_EQ(r.status, 1) << c.program;
        EXPECT_EQ(r.err, unknown("-z", c.name)) << c.program;
    }
}

// --- prototype location ----------------------------------------------------

TEST(RootMap, RootdirPrefixesAbsolutePaths) {
    const char *root = "C:\\LEX\\";
    const std::pair<const char *, const char *> cases[] = {
        {"/etc/yylex.c", "C:\\LEX/etc/yylex.c"}, // one trailing separator dropped
        {"\\etc\\yylex.pas", "C:\\LEX\\etc\\yylex.pas"},
        {"etc/yylex.c", "etc/yylex.c"}, // relative: unchanged
    };
    for (const auto &c : cases)
        EXPECT_EQ(rootmap(c.first, root), c.second) << c.first;
}

TEST(RootMap, OnlyOneSeparatorDropped) {
    EXPECT_EQ(rootmap("/etc/yylex.c", "/opt/lex//"), "/opt/lex//etc/yylex.c");
    EXPECT_EQ(rootmap("/etc/yylex.cpp", "/opt/lex//"), "/opt/lex//etc/yylex.cpp");
}

TEST(RootMap, UnsetUsesTheInstallationRootWhenTheFileIsThere) {
    // The test program lives in <build>/tests, so its installation root is
    // the build directory, where the prototypes are staged.
    EXPECT_EQ(rootmap("/etc/yylex.c", nullptr), builddir() + "/etc/yylex.c");
    EXPECT_EQ(rootmap("/etc/yylex.pas", nullptr), builddir() + "/etc/yylex.pas");
    // Found nowhere: the place looked at first, which the message then names.
    EXPECT_EQ(rootmap("/etc/no-such-prototype", nullptr), builddir() + "/etc/no-such-prototype");
}

// --- output names and option order -------------------------------------------
// The default prototypes come from a root whose prototypes are one word each,
// which the scanner then holds: the files present after a run show which
// names the options chose, and the scanner shows which prototype was read.

TEST(Options, OrderDecidesOutputHeaderAndPrototype) {
    struct Case {
        std::vector<std::string> args;
        std::string files;   // everything in the directory afterwards
        std::string proto;   // the word of the prototype read ("-" for stdout)
        std::string scanner; // file holding the scanner, "" for standard output
    };
    const Case cases[] = {
        {{}, "lex_yy.c t.l", "PROTO-C", "lex_yy.c"},
        {{"-o", "a.c", "-t"}, "t.l", "PROTO-C", ""},
        {{"-t", "-o", "a.c"}, "a.c t.l", "PROTO-C", "a.c"},
        {{"-o", "a.cpp", "-LC"}, "lex_yy.cpp lex_yy.hpp t.l", "PROTO-CPP", "lex_yy.hpp"},
        {{"-LC", "-o", "a.cpp"}, "a.cpp lex_yy.hpp t.l", "PROTO-CPP", "lex_yy.hpp"},
        {{"-LC", "-D", "h.hpp"}, "h.hpp lex_yy.cpp t.l", "PROTO-CPP", "h.hpp"},
        {{"-D", "h.hpp"}, "lex_yy.c t.l", "PROTO-C", "lex_yy.c"}, // a header only for C++
        {{"-o", "x", "-LP"}, "lex_yy.pas t.l", "PROTO-PAS", "lex_yy.pas"},
        {{"-LP", "-o", "x"}, "t.l x", "PROTO-PAS", "x"},
        {{"-LP", "-c"}, "lex_yy.pas t.l", "PROTO-PAS", "lex_yy.pas"}, // -c does not undo -LP
        {{"-o", "-v"}, "-v t.l", "PROTO-C", "-v"},                    // a value is taken verbatim
        {{"-op", "out.c", "pfx"}, "out.c t.l", "PROTO-C", "out.c"},
        {{"-P", "../mine/p.c"}, "lex_yy.c t.l", "PROTO-MINE", "lex_yy.c"},
    };
    Scratch root;
    ASSERT_EQ(mkdir(root.path("etc").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(root.path("mine").c_str(), 0755), 0);
    root.write("etc/yylex.c", "PROTO-C");
    root.write("etc/yylex.cpp", "PROTO-CPP");
    root.write("etc/yylex.pas", "PROTO-PAS");
    root.write("mine/p.c", "PROTO-MINE");
    for (const Case &k : cases) {
        std::string dir = root.path("run");
        ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
        writefile(dir + "/t.l", onerule);
        std::vector<std::string> args = k.args;
        args.push_back("t.l");
        RunResult r = runlex(args, dir, "", {"ROOTDIR=" + root.dir + "/"});
        EXPECT_EQ(r.status, 0) << show(args);
        EXPECT_EQ(r.err, "") << show(args);
        EXPECT_EQ(joined(listdir(dir)), k.files) << show(args);
        std::string text = k.scanner.empty() ? r.out : readfile(dir + "/" + k.scanner);
        EXPECT_NE(text.find(k.proto), std::string::npos) << show(args);
        if (!k.scanner.empty()) {
            EXPECT_EQ(r.out, "") << show(args);
        }
        sh("rm -rf run", root.dir);
    }
}

TEST(Options, ProgramFindsItsShippedPrototypes) {
    // Started through a link elsewhere: the installation root still comes
    // from the running program, not from argument 0.
    Scratch s;
    s.write("t.l", onerule);
    ASSERT_EQ(symlink(lexbinary().c_str(), s.path("lex").c_str()), 0);
    RunResult r = run(s.path("lex"), {"t.l"}, s.dir, "", {"ROOTDIR"});
    EXPECT_EQ(r.err.find("Cannot open file"), std::string::npos) << r.err;
    EXPECT_TRUE(s.exists("lex_yy.c"));
}

TEST(Options, MissingPrototypeNamesThePlaceLookedAt) {
    // A program without prototypes beside it, and none in the root directory
    // either: the message names the path under the program's own root.
    if (access("/etc/yylex.c", F_OK) == 0) GTEST_SKIP() << "/etc/yylex.c exists on this machine";
    Scratch s;
    s.write("t.l", onerule);
    ASSERT_EQ(mkdir(s.path("bin").c_str(), 0755), 0);
    ASSERT_EQ(sh("cp '" + lexbinary() + "' bin/lex", s.dir).status, 0);
    RunResult r = run(s.path("bin/lex"), {"t.l"}, s.dir, "", {"ROOTDIR"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Cannot open file '" + s.dir + "/etc/yylex.c': No such file or directory\n");
}

// --- input names and the run sequence ----------------------------------------

TEST(RunSequence, InputNamesAndEmptyRuleSets) {
    struct Case {
        std::vector<std::string> args;
        std::string input; // standard input
        std::string err;
        std::string files; // besides a.l
    };
    const Case cases[] = {
        {{"a.l", "-v"},
         "",
         "-v: cannot open input file: No such file or directory\n",
         ""}, // a name here
        {{"a.l", "missing.l"},
         "",
         "missing.l: cannot open input file: No such file or directory\n",
         ""},
        {{}, "%%\n", "No lex rules\n", ""}, // standard input
        {{"-"}, "%%\n", "No lex rules\n", ""},
        {{"a.l"}, "", "No lex rules\n", ""},
        {{"-T", "a.l"}, "", "No lex rules\n", ""},  // no listing left
        {{"-LC", "a.l"}, "", "No lex rules\n", ""}, // no header left
    };
    for (const Case &c : cases) {
        Scratch s;
        s.write("a.l", "%%\n");
        RunResult r = runlex(c.args, s.dir, c.input);
        EXPECT_EQ(r.status, 1) << show(c.args);
        EXPECT_EQ(r.err, c.err) << show(c.args);
        std::vector<std::string> files = listdir(s.dir);
        files.erase(std::find(files.begin(), files.end(), "a.l"));
        EXPECT_EQ(joined(files), c.files) << show(c.args);
        for (const std::string &f : files)
            EXPECT_EQ(s.read(f), "") << f;
    }
}

TEST(RunSequence, CurrentDirectoryNeedNotBeWritableWithStandardOutput) {
    // Nothing temporary is written beside the input.
    Scratch s;
    s.write("t.l", onerule);
    ASSERT_EQ(chmod(s.dir.c_str(), 0555), 0);
    RunResult r = runlex({"-t", "t.l"}, s.dir, "", {"ROOTDIR=/nonexistent/"});
    chmod(s.dir.c_str(), 0755);
    EXPECT_EQ(r.err, "Cannot open file '/nonexistent/etc/yylex.c': No such file or directory\n");
    EXPECT_EQ(joined(listdir(s.dir)), "t.l");
}

// --- table sizes from the definitions section ---------------------------------

TEST(RunSequence, TableSizeLimits) {
    struct Case {
        std::string decl;
        std::string err; // what the run ends with
    };
    const std::string proto =
        "Cannot open file '/nonexistent/etc/yylex.c': No such file or directory\n";
    const Case cases[] = {
        {"%e 4679\n", proto}, // (4679 + 1) x 14 = 65520 bytes, no limit here
        {"%e 65535\n", proto}, {"%n 3639\n", proto},
        {"%n 65535\n", proto}, {"%p 32767\n", proto}, // 32 blocks
        {"%p 65535\n", proto},                        // 64 blocks
    };
    for (const Case &c : cases) {
        Scratch s;
        s.write("t.l", c.decl + onerule);
        RunResult r = runlex({"t.l"}, s.dir, "", {"ROOTDIR=/nonexistent/"});
        EXPECT_EQ(r.status, 1) << c.decl;
        EXPECT_EQ(r.err, c.err) << c.decl;
    }
}

TEST(RunSequence, MoveLimitBeyondFortyBlocks) {
    // 41000 is read as an unsigned 16-bit number and takes 41 blocks of 1024
    // entries.
    Scratch s;
    s.write("t.l", "%p 41000\n" + onerule);
    RunResult r = runlex({"t.l"}, s.dir, "", {"ROOTDIR=/nonexistent/"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Cannot open file '/nonexistent/etc/yylex.c': No such file or directory\n");
}

// --- complete runs: statistics and exit status --------------------------------

TEST(RunSequence, StatisticsFollowVerboseAndTableDeclarations) {
    struct Case {
        std::vector<std::string> args;
        std::string decl;
        bool stats;
    };
    const Case cases[] = {
        {{}, "", false},
        {{"-v"}, "", true},
        {{}, "%e 2000\n", true}, // a table-size declaration turns them on
        {{"-n"}, "%e 2000\n", false},
        {{"-n", "-v"}, "%e 2000\n", true},
        {{"-v", "-n"}, "%e 2000\n", true},
        {{}, "%k 500\n", true}, // accepted silently, still turns them on
        {{"-n"}, "%k 500\n", false},
    };
    for (const Case &c : cases) {
        Scratch s;
        s.write("t.l", c.decl + onerule);
        std::vector<std::string> args = c.args;
        args.push_back("t.l");
        RunResult r = runlex(args, s.dir, "", {"ROOTDIR"});
        EXPECT_EQ(r.status, 0) << show(args) << r.err;
        std::string nfa = c.decl == "%e 2000\n" ? "/2000" : "/1000";
        bool has = r.err.find(nfa + " NFA states (%e), ") != std::string::npos &&
                   r.err.find("/500 DFA states (%n)\n") != std::string::npos &&
                   r.err.find("/2500 DFA move entries (%p)\n") != std::string::npos &&
                   r.err.find(" bytes obtained for sets, namelists, and NFA storage\n") !=
                       std::string::npos;
        EXPECT_EQ(has, c.stats) << show(args) << r.err;
        if (!c.stats) {
            EXPECT_EQ(r.err, "") << show(args);
        }
    }
}

TEST(RunSequence, ErrorsFailTheRunAndLeaveNoScanner) {
    struct Case {
        std::string spec;
        std::string err;
        int status;
    };
    const Case cases[] = {
        // A warning is not counted.
        {"%m 5\n" + onerule, "t.l 2: (Warning) ignoring %m\n", 0},
        // An error is counted; the run goes on but its scanner is dropped.
        {"%e 70000\n" + onerule, "t.l 2: number too large: 70000\n", 1},
    };
    for (const Case &c : cases) {
        Scratch s;
        s.write("t.l", c.spec);
        // -n: the declarations would turn the statistics on.
        RunResult r = runlex({"-n", "t.l"}, s.dir, "", {"ROOTDIR"});
        EXPECT_EQ(r.status, c.status) << c.spec;
        EXPECT_EQ(r.err, c.err) << c.spec;
        EXPECT_EQ(s.exists("lex_yy.c"), c.status == 0) << c.spec;
        EXPECT_EQ(joined(listdir(s.dir)), c.status == 0 ? "lex_yy.c t.l" : "t.l") << c.spec;
    }
}

// --- diagnostics -----------------------------------------------------------------

TEST(Diagnostics, LocatedMessages) {
    struct Case {
        const char *fmt;
        int parsechar;
        std::string err;
        int counted;
    };
    const Case cases[] = {
        {"bad %s", -1, "spec.l 7: bad thing\n", 1},
        {"?odd %s", -1, "spec.l 7: (Warning) odd thing\n", 0},
        {"bad %s", ' ', "spec.l 7: bad thing near ` '\n", 1},
        {"bad %s", '~', "spec.l 7: bad thing near `~'\n", 1},
        {"?odd %s", 'x', "spec.l 7: (Warning) odd thing near `x'\n", 0},
        {"bad %s", '\t', "spec.l 7: bad thing\n", 1},
        {"bad %s", '\n', "spec.l 7: bad thing\n", 1},
        {"bad %s", 31, "spec.l 7: bad thing\n", 1},
        {"bad %s", 127, "spec.l 7: bad thing\n", 1},
        {"bad %s", 0, "spec.l 7: bad thing\n", 1},   // end of input
        {"bad %s", 257, "spec.l 7: bad thing\n", 1}, // a named token
    };
    curname = "spec.l";
    curline = 7;
    for (const Case &c : cases) {
        parsechar = c.parsechar;
        uint16_t before = errcount;
        testing::internal::CaptureStderr();
        message(c.fmt, "thing");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.err) << c.fmt << " " << c.parsechar;
        EXPECT_EQ(errcount - before, c.counted) << c.fmt;
    }
}

TEST(Diagnostics, MessageAtNamesItsOwnPlace) {
    curname = "proto.c";
    curline = 40;
    parsechar = 'q';
    testing::internal::CaptureStderr();
    messageat("rules.l", 3, "?can't determine look ahead");
    messageat("rules.l", 4, "%d%%", 5);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "rules.l 3: (Warning) can't determine look ahead near `q'\n"
              "rules.l 4: 5% near `q'\n");
    EXPECT_EQ(errcount, 1);
    EXPECT_EQ(curline, 40);
}

TEST(Diagnostics, FatalAddsANewlineAndEndsWithStatusOne) {
    EXPECT_EXIT(stopped([&] { fatal("Out of %s: %d", "space", 3); }), testing::ExitedWithCode(1),
                exactly("Out of space: 3\n"));
    EXPECT_EXIT(stopped([&] { fatal("Too many move (%%p) entries: %d\n", 9); }),
                testing::ExitedWithCode(1), exactly("Too many move (%p) entries: 9\n\n"));
    EXPECT_EXIT(stopped([&] { openfile("/nonexistent/x.c", "r", false); }),
                testing::ExitedWithCode(1),
                exactly("Cannot open file '/nonexistent/x.c': No such file or directory\n"));
    EXPECT_EXIT(
        stopped([&] { openfile("/nonexistent/t", "w+b", true); }), testing::ExitedWithCode(1),
        exactly("Cannot open temporary file '/nonexistent/t': No such file or directory\n"));
}

TEST(Diagnostics, TraceOnlyWithDebug) {
    testing::internal::CaptureStderr();
    trace("hidden %d\n", 1);
    opts.debug = 2;
    trace("shown %d", 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "shown 2");
}

TEST(Diagnostics, LineDirectivePerLanguage) {
    struct Case {
        TargetLanguage language;
        bool nolines;
        std::string text;
    };
    const Case cases[] = {
        {LANG_C, false, "#line 12 \"dir/a b.l\"\n"},
        {LANG_CPP, false, "#line 12 \"dir/a b.l\"\n"},
        {LANG_PASCAL, false, "{LINE 12 dir/a b.l}\n"},
        {LANG_C, true, ""},
        {LANG_PASCAL, true, ""},
    };
    for (const Case &c : cases) {
        char *buf = nullptr;
        size_t len = 0;
        FILE *f = open_memstream(&buf, &len);
        backendfor(c.language).linedirective(f, 12, "dir/a b.l", c.nolines);
        fclose(f);
        EXPECT_EQ(std::string(buf, len), c.text) << c.language << c.nolines;
        free(buf);
    }
}

// --- language strings ---------------------------------------------------------------

TEST(Languages, PiecesOfAnActionSectionAndATable) {
    // Rule 3 is a lone bar sharing rule 4's action; then one look-table element
    // of value 10, a table end, and a constant.
    struct Case {
        TargetLanguage language;
        std::string text;
    };
    const Case cases[] = {
        {LANG_C, "\tcase 3:\n\tcase 4:\n/*x*/;\tbreak;\n 0x0a,\n};\n#define YYNEWLINE 10\n"},
        {LANG_CPP, "\tcase 3:\n\tcase 4:\n/*x*/;\tbreak;\n 0x0a,\n};\n#define YYNEWLINE 10\n"},
        {LANG_PASCAL, "3,\n4:\nbegin\n(*x*);\nend;\n $0a,\n);\n\tYYNEWLINE = 10;\n"},
    };
    for (const Case &c : cases) {
        const backend &b = backendfor(c.language);
        const codesyntax &l = b.syntax;
        char buf[256];
        snprintf(buf, sizeof buf, "%s%s%s", l.labelfmt, l.casefmt, "%sx%s;");
        char text[512];
        int n = snprintf(text, sizeof text, buf, 3, 4, l.commentopen, l.commentclose);
        n += snprintf(text + n, sizeof text - n, "%s", l.breakfmt);
        n += snprintf(text + n, sizeof text - n, b.types.hexfmt, 10);
        snprintf(text + n, sizeof text - n, "%s", b.types.tableend);
        char *constbuf = nullptr;
        size_t constlen = 0;
        FILE *f = open_memstream(&constbuf, &constlen);
        b.constant(f, "YYNEWLINE", 10);
        fclose(f);
        EXPECT_EQ(text + std::string(constbuf, constlen), c.text) << c.language;
        free(constbuf);
    }
}
