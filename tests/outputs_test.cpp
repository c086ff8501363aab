// Output files survive a failed run: a table of failures, each run in C, C++
// and Turbo Pascal, with and without a listing and a header name, over the
// outputs of an earlier good run that must stay byte for byte as they were.
// Also the replacement itself (links, modes, devices), the refusal of an
// output that is an input or the prototype, closed standard streams and the
// file messages that carry the system's reason.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/run.h"

namespace {

std::string rep(const std::string &s, int n) {
    std::string r;
    for (int i = 0; i < n; i++)
        r += s;
    return r;
}

std::string quote(const std::string &s) {
    std::string r = "'";
    for (char c : s)
        r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return r + "'";
}

// Every entry of a directory: a regular file with its contents, anything
// else with a mark of its kind.
std::map<std::string, std::string> snapshot(const std::string &dir) {
    std::map<std::string, std::string> files;
    DIR *d = opendir(dir.c_str());
    while (dirent *e = d ? readdir(d) : nullptr) {
        std::string n = e->d_name;
        if (n == "." || n == "..") continue;
        struct stat st;
        lstat((dir + "/" + n).c_str(), &st);
        if (S_ISREG(st.st_mode))
            files[n] = readfile(dir + "/" + n);
        else
            files[n] = S_ISDIR(st.st_mode) ? "<dir>" : "<other>";
    }
    if (d) closedir(d);
    return files;
}

std::string names(const std::map<std::string, std::string> &files) {
    std::string s;
    for (const auto &f : files)
        s += (s.empty() ? "" : " ") + f.first;
    return s;
}

// The command line of the built lex, run from the shell.
std::string lexcommand(const std::vector<std::string> &args, const std::string &wrapper = "") {
    std::string cmd = "exec " + wrapper + quote(lexbinary());
    for (const std::string &a : args)
        cmd += " " + quote(a);
    return cmd;
}

// A prefix that runs a command as a user that may not write where root may.
std::string unprivileged() {
    return geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
}

std::string joined(const std::vector<std::string> &v) {
    std::string s;
    for (const std::string &x : v)
        s += (s.empty() ? "" : " ") + x;
    return s;
}

const std::string good = "%%\na\t;\n";

} // namespace

// --- a failed run leaves every earlier output as it was ------------------------

TEST(Outputs, FailedRunsLeaveEarlierOutputsIntact) {
    struct Kind {
        std::string name;
        std::string spec;              // written as the input k.l
        std::vector<std::string> args; // before the input name
        std::string err;               // expected in standard error
        std::string shell = "";        // shell commands ahead of lex
        std::string input = "k.l";
        bool unprivileged = false; // run as a user that cannot write here
    };
    const Kind kinds[] = {
        {"missing input",
         "",
         {},
         "nosuch.l: cannot open input file: No such file or directory",
         "",
         "nosuch.l"},
        {"directory as input", "", {}, "sub: cannot read input file: Is a directory", "", "sub"},
        {"syntax error", "%%\n*a\n", {}, "k.l 2: Syntax error near `*'"},
        {"undefined name", "%%\n{X}a\n", {}, "k.l 2: X not defined"},
        {"trailing context", "%%\n(a/b)c x;\n", {}, "trailing context not at end of rule"},
        {"no rules", "%%\n", {}, "No lex rules"},
        {"NFA space",
         "%e 1000\n%%\n\"aa\"" + rep("|a", 249) + "\n",
         {"-n"},
         "Out of NFA state space"},
        {"DFA space", "%n 500\n%%\n\"" + rep("a", 500) + "\"\n", {"-n"}, "Out of DFA state space"},
        {"move space", "%p 100\n%%\n\"" + rep("a", 11) + "\"\n", {"-n"}, "Out of dfa move space"},
        {"table size",
         "%s" +
             [] {
                 std::string names;
                 for (int i = 0; i < 32767; i++)
                     names += " S" + std::to_string(i);
                 return names;
             }() +
             "\n%%\na\n",
         {},
         "Table for start condition too large for machine"},
        {"parser stack",
         "%%\n" + rep("(", 150) + "a" + rep(")", 150) + "\n",
         {},
         "Parser stack overflow"},
        {"definition expansion",
         "D0 /**/\n" +
             [] {
                 std::string d;
                 for (int i = 1; i <= 40; i++)
                     d += "D" + std::to_string(i) + " {D" + std::to_string(i - 1) + "}{D" +
                          std::to_string(i - 1) + "}\n";
                 return d;
             }() +
             "%%\n{D40}\n",
         {},
         "expansion of {D"},
        {"missing prototype",
         good,
         {"-P", "nosuch.c"},
         "Cannot open file 'nosuch.c': No such file or directory"},
        {"prototype not a file",
         good,
         {"-P", "/dev/zero"},
         "Prototype '/dev/zero' is not a regular file"},
        {"write error", good, {}, "Write error on ", "trap '' XFSZ; ulimit -f 2; "},
        {"unwritable directory", good, {}, "Permission denied", "chmod 0555 .; ", "k.l", true},
    };
    const std::vector<std::string> languages[] = {{}, {"-LC"}, {"-LP"}};
    const std::vector<std::string> variants[] = {
        {}, {"-T"}, {"-D", "h.hpp"}, {"-T", "-D", "h.hpp", "-G"}};
    for (const auto &language : languages) {
        for (const auto &variant : variants) {
            Scratch s;
            chmod(s.dir.c_str(), 0755); // the unprivileged runs read it
            s.write("good.l", good);
            ASSERT_EQ(mkdir(s.path("sub").c_str(), 0755), 0);
            std::vector<std::string> args = language;
            args.insert(args.end(), variant.begin(), variant.end());
            std::vector<std::string> goodargs = args;
            goodargs.push_back("good.l");
            RunResult r = sh(lexcommand(goodargs), s.dir);
            ASSERT_EQ(r.status, 0) << joined(goodargs) << r.err;
            for (const Kind &k : kinds) {
                s.write("k.l", k.spec);
                std::map<std::string, std::string> before = snapshot(s.dir);
                std::vector<std::string> bad = args;
                bad.insert(bad.end(), k.args.begin(), k.args.end());
                bad.push_back(k.input);
                r = sh(k.shell + lexcommand(bad, k.unprivileged ? unprivileged() : ""), s.dir);
                chmod(s.dir.c_str(), 0755);
                std::string what = k.name + ": " + joined(bad);
                EXPECT_EQ(r.status, 1) << what;
                EXPECT_NE(r.err.find(k.err), std::string::npos) << what << "\n" << r.err;
                std::map<std::string, std::string> after = snapshot(s.dir);
                EXPECT_EQ(names(after), names(before)) << what;
                EXPECT_TRUE(after == before) << what << ": an output changed";
            }
        }
    }
}

// --- how an output replaces its target ------------------------------------------

TEST(Outputs, ReplacementFollowsLinksKeepsModesAndWritesDevicesDirectly) {
    Scratch s;
    s.write("t.l", good);
    s.write("real.c", "old");
    ASSERT_EQ(symlink("real.c", s.path("lex_yy.c").c_str()), 0);
    ASSERT_EQ(chmod(s.path("real.c").c_str(), 0640), 0);
    RunResult r = runlex({"t.l"}, s.dir);
    ASSERT_EQ(r.status, 0) << r.err;
    struct stat st;
    ASSERT_EQ(lstat(s.path("lex_yy.c").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link stays a link";
    ASSERT_EQ(stat(s.path("real.c").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u) << "the replaced file keeps its mode";
    EXPECT_NE(s.read("real.c").find("yylex"), std::string::npos);
    EXPECT_EQ(names(snapshot(s.dir)), "lex_yy.c real.c t.l");

    // A new file gets the mode of one created the ordinary way.
    r = sh("umask 027; " + lexcommand({"-o", "new.c", "t.l"}), s.dir);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(stat(s.path("new.c").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // Devices and pipes are written, not replaced.
    r = runlex({"-o", "/dev/null", "-T", "-LC", "-D", "/dev/null", "t.l"}, s.dir);
    EXPECT_EQ(r.status, 0) << r.err;
    r = sh(lexcommand({"-o", "/dev/stdout", "t.l"}) + " | grep -c yylex", s.dir);
    EXPECT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));

    // A failed run with a device target has nothing to put back, and leaves
    // no new file either.
    std::map<std::string, std::string> before = snapshot(s.dir);
    r = runlex({"-o", "/dev/null", "-T", "nosuch.l"}, s.dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(snapshot(s.dir) == before);
}

TEST(Outputs, SignalRemovesTheNewFiles) {
    // The run waits for its specification on a pipe; the new header is
    // already there when the run is killed.
    Scratch s;
    s.write("lex_yy.hpp", "old");
    RunResult r = sh("mkfifo in; " + lexcommand({"-LC"}) +
                         " <in & exec 3>in; sleep 0.5; ls; kill $!; wait $!; echo status $?",
                     s.dir);
    EXPECT_EQ(r.out.substr(0, 14), "in\nlex_yy.hpp\n");
    EXPECT_EQ(r.out.substr(14, 11), "lex_yy.hpp.");
    EXPECT_NE(r.out.find("\nstatus 143\n"), std::string::npos) << r.out;
    EXPECT_EQ(names(snapshot(s.dir)), "in lex_yy.hpp");
    EXPECT_EQ(s.read("lex_yy.hpp"), "old");
}

// --- an output may not replace an input or the prototype ------------------------

TEST(Outputs, OutputThatIsAnInputOrThePrototypeIsRefused) {
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {{"-o", "t.l", "t.l"}, "Output file 't.l' is the same file as input 't.l'\n"},
        {{"-o", "./t.l", "u.l", "t.l"}, "Output file './t.l' is the same file as input 't.l'\n"},
        {{"-o", "link.c", "t.l"}, "Output file 'link.c' is the same file as input 't.l'\n"},
        {{"-LC", "-D", "t.l", "t.l"}, "Output file 't.l' is the same file as input 't.l'\n"},
        {{"-T", "l.out"}, "Output file 'l.out' is the same file as input 'l.out'\n"},
        {{"-o", "p.c", "-P", "p.c", "t.l"},
         "Output file 'p.c' is the same file as the prototype 'p.c'\n"},
        {{"-LC", "-o", "lex_yy.hpp", "t.l"},
         "Output file 'lex_yy.hpp' is the same file as output 'lex_yy.hpp'\n"},
        {{"-o", "l.out", "-T", "t.l"}, "Output file 'l.out' is the same file as output 'l.out'\n"},
        {{"-G", "-o", "t.c", "t.dot"}, "Output file 't.dot' is the same file as input 't.dot'\n"},
    };
    for (const Case &c : cases) {
        Scratch s;
        s.write("t.l", good);
        s.write("u.l", "");
        s.write("l.out", good);
        s.write("t.dot", good);
        s.write("p.c", "@@@@@@@@");
        ASSERT_EQ(symlink("t.l", s.path("link.c").c_str()), 0);
        std::map<std::string, std::string> before = snapshot(s.dir);
        RunResult r = runlex(c.args, s.dir);
        EXPECT_EQ(r.status, 1) << joined(c.args);
        EXPECT_EQ(r.err, c.err) << joined(c.args);
        EXPECT_TRUE(snapshot(s.dir) == before) << joined(c.args);
    }
}

TEST(Outputs, OutputNamedInTheSpecificationIsCheckedToo) {
    {
        // Standard input is an input too.
        Scratch s;
        s.write("t.l", good);
        RunResult r = sh(lexcommand({"-o", "t.l"}) + " <t.l", s.dir);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "Output file 't.l' is the same file as input 'stdin'\n");
        EXPECT_EQ(s.read("t.l"), good);
        r = sh(lexcommand({"-o", "t.l", "-"}) + " <t.l", s.dir);
        EXPECT_EQ(r.err, "Output file 't.l' is the same file as input 'stdin'\n");
        r = sh("echo '" + good + "' | " + lexcommand({"-o", "t.l", "-"}), s.dir);
        EXPECT_EQ(r.status, 0) << r.err;
    }
    Scratch s;
    s.write("t.l", "%option outfile=\"t.l\"\n" + good);
    RunResult r = runlex({"t.l"}, s.dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Output file 't.l' is the same file as input 't.l'\n");
    EXPECT_EQ(s.read("t.l"), "%option outfile=\"t.l\"\n" + good);
    EXPECT_EQ(names(snapshot(s.dir)), "t.l");
}

TEST(Outputs, PrototypeMustBeARegularFile) {
    Scratch s;
    s.write("t.l", good);
    ASSERT_EQ(mkdir(s.path("dir").c_str(), 0755), 0);
    ASSERT_EQ(mkfifo(s.path("fifo").c_str(), 0644), 0);
    for (std::string proto : {"/dev/zero", "dir", "fifo"}) {
        RunResult r = sh("exec timeout 10 " + quote(lexbinary()) + " -P " + proto + " t.l", s.dir);
        EXPECT_EQ(r.status, 1) << proto;
        EXPECT_EQ(r.err, "Prototype '" + proto + "' is not a regular file\n") << proto;
        EXPECT_EQ(names(snapshot(s.dir)), "dir fifo t.l") << proto;
    }
}

// --- standard streams closed at start-up ------------------------------------------

TEST(Outputs, ClosedStandardStreamsTakeNoOutput) {
    Scratch s;
    s.write("t.l", good);
    // Statistics go to a closed standard error, not into the header.
    RunResult r = sh(lexcommand({"-v", "-LC", "t.l"}) + " 2>&-", s.dir);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(s.read("lex_yy.hpp").find("NFA states"), std::string::npos);
    EXPECT_EQ(s.read("lex_yy.cpp").find("NFA states"), std::string::npos);
    // A scanner for a closed standard output goes nowhere, and the
    // specification on a closed standard input is empty.
    r = sh(lexcommand({"-t", "-T", "t.l"}) + " >&-", s.dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(s.read("l.out").find("yylex"), std::string::npos);
    r = sh(lexcommand({"-T"}) + " <&-", s.dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "stdin 1: Syntax error\nNo lex rules: the reading stopped at a syntax error "
                     "in the definitions "
                     "section; the rules were not reached\n");
}

// --- inputs that cannot be read ---------------------------------------------------

TEST(Outputs, InputThatCannotBeReadSaysWhy) {
    Scratch s;
    chmod(s.dir.c_str(), 0755);
    s.write("t.l", good);
    s.write("locked.l", good);
    ASSERT_EQ(chmod(s.path("locked.l").c_str(), 0), 0);
    ASSERT_EQ(mkdir(s.path("dir.l").c_str(), 0755), 0);
    RunResult r = runlex({"dir.l"}, s.dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "dir.l: cannot read input file: Is a directory\n");
    r = runlex({"t.l", "dir.l"}, s.dir);
    EXPECT_EQ(r.err, "dir.l: cannot read input file: Is a directory\n");
    r = sh(lexcommand({}) + " <dir.l", s.dir);
    EXPECT_EQ(r.err, "stdin: cannot read input file: Is a directory\n");
    r = sh(lexcommand({"locked.l"}, unprivileged()), s.dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "locked.l: cannot open input file: Permission denied\n");
    EXPECT_EQ(names(snapshot(s.dir)), "dir.l locked.l t.l");
}

// --- definitions -----------------------------------------------------------------

TEST(Outputs, DoublingDefinitionsStopWithALocatedError) {
    std::string spec = "D0 /**/\n";
    for (int i = 1; i <= 40; i++)
        spec += "D" + std::to_string(i) + " {D" + std::to_string(i - 1) + "}{D" +
                std::to_string(i - 1) + "}\n";
    spec += "%%\nx{D40}y\n";
    Scratch s;
    s.write("t.l", spec);
    RunResult r = sh("exec timeout 20 " + quote(lexbinary()) + " t.l", s.dir);
    EXPECT_EQ(r.status, 1);
    // The bound is met while the innermost definitions are being expanded.
    EXPECT_EQ(r.err, "t.l 43: expansion of {D0} exceeds 4194304 bytes of text\n");
    EXPECT_EQ(names(snapshot(s.dir)), "t.l");

    // Ten levels stay far below the bound: 1024 comments and x, y.
    std::string small = spec.substr(0, spec.find("D11 ")) + "%%\nx{D10}y\n";
    s.write("t.l", small);
    r = runlex({"t.l"}, s.dir);
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST(Outputs, ManyDefinitionsAreQuick) {
    std::string spec;
    for (int i = 0; i < 100000; i++)
        spec += "D" + std::to_string(i) + " [a-z]x" + std::to_string(i % 10) + "\n";
    spec += "%%\n{D99999}|{D0}|{D50000}\t;\n";
    Scratch s;
    s.write("t.l", spec);
    RunResult r = sh("exec timeout 5 " + quote(lexbinary()) + " t.l", s.dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(s.exists("lex_yy.c"));
}
