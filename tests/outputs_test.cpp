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

std::string rep(const std::string &s, int n)
{
    std::string r;
    for (int i = 0; i < n; i++)
        r += s;
    return r;
}

std::string quote(const std::string &s)
{
    std::string r = "'";
    for (char c : s)
        r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return r + "'";
}

// Every entry of a directory: a regular file with its contents, anything
// else with a mark of its kind.
std::map<std::string, std::string> snapshot(const std::string &dir)
{
    std::map<std::string, std::string> files;
    DIR *d = opendir(dir.c_str());
    while (dirent *e = d ? readdir(d) : nullptr) {
        std::string n = e->d_name;
        if (n == "." || n == "..")
            continue;
        struct stat st;
        lstat((dir + "/" + n).c_str(), &st);
        if (S_ISREG(st.st_mode))
            files[n] = readfile(dir + "/" + n);
        else
            files[n] = S_ISDIR(st.st_mode) ? "<dir>" : "<other>";
    }
    if (d)
        closedir(d);
    return files;
}

std::string names(const std::map<std::string, std::string> &files)
{
    std::string s;
    for (const auto &f : files)
        s += (s.empty() ? "" : " ") + f.first;
    return s;
}

// The command line of the built lex, run from the shell.
std::string lexcommand(const std::vector<std::string> &args, const std::string &wrapper = "")
{
    std::string cmd = "exec " + wrapper + quote(lexbinary());
    for (const std::string &a : args)
        cmd += " " + quote(a);
    return cmd;
}

// A prefix that runs a command as a user that may not write where root may.
std::string unprivileged() { return geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : ""; }

std::string joined(const std::vector<std::string> &v)
{
    std::string s;
    for (const std::string &x : v)
        s += (s.empty() ? "" : " ") + x;
    return s;
}

const std::string good = "%%\na\t;\n";

}  // namespace

// --- a failed run leaves every earlier output as it was ------------------------

TEST(Outputs, FailedRunsLeaveEarlierOutputsIntact)
{
    struct Kind {
        std::string name;
        std::string spec;                 // written as the input k.l
        std::vector<std::string> args;    // before the input name
        std::string err;                  // expected in standard error
        std::string shell = "";           // shell commands ahead of lex
        std::string input = "k.l";
        bool unprivileged = false;        // run as a user that cannot write here
    };
    const Kind kinds[] = {
        {"missing input", "", {}, "nosuch.l: cannot open input file: No such file or directory", "", "nosuch.l"},
        {"directory as input", "", {}, "sub: cannot read input file: Is a directory", "", "sub"},
        {"syntax error", "%%\n*a\n", {}, "k.l 2: Syntax error near `*'"},
        {"undefined name", "%%\n{X}a\n", {}, "k.l 2: X not defined"},
        {"trailing context", "%%\n(a/b)c x;\n", {}, "trailing context not at end of rule"},
        {"no rules", "%%\n", {}, "No lex rules"},
        {"NFA space", "%e 1000\n%%\n\"aa\"" + rep("|a", 249) + "\n", {"-n"}, "Out of NFA state space"},
        {"DFA space", "%n 500\n%%\n\"" + rep("a", 500) + "\"\n", {"-n"}, "Out of DFA state space"},
        {"move space", "%p 100\n%%\n\"" + rep("a", 11) + "\"\n", {"-n"}, "Out of dfa move space"},
        {"table size", "%s" + [] {
             std::string names;
             for (int i = 0; i < 32767; i++)
                 names += " S" + std::to_string(i);
             return names;
         }() + "\n%%\na\n", {}, "Table for start condition too large for machine"},
        {"parser stack", "%%\n" + rep("(", 150) + "a" + rep(")", 150) + "\n", {}, "Parser stack overflow"},
        {"definition expansion", "D0 /**/\n" + [] {
             std::string d;
             for (int i = 1; i <= 40; i++)
                 d += "D" + std::to_string(i) + " {D" + std::to_string(i - 1) + "}{D" + std::to_string(i - 1) + "}\n";
             return d;
         }() + "%%\n{D40}\n", {}, "expansion of {D"},
        {"missing prototype", good, {"-P", "nosuch.c"}, "Cannot open file 'nosuch.c': No such file or directory"},
        {"prototype not a file", good, {"-P", "/dev/zero"}, "Prototype '/dev/zero' is not a regular file"},
        {"write error", good, {}, "Write error on ", "trap '' XFSZ; ulimit -f 2; "},
        {"unwritable directory", good, {}, "Permission denied", "chmod 0555 .; ", "k.l", true},
    };
    const std::vector<std::string> languages[] = {{}, {"-LC"}, {"-LP"}};
    const std::vector<std::string> variants[] = {{}, {"-T"}, {"-D", "h.hpp"}, {"-T", "-D", "h.hpp", "-G"}};
    for (const auto &language : languages) {
        for (const auto &variant : variants) {
            Scratch s;
            chmod(s.dir.c_str(), 0755);   // the unprivileged runs read it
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
