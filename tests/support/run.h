// Test support: run the built lex (or any command) in a scratch directory and
// capture its exit status, standard output and standard error.
#pragma once
#include <string>
#include <vector>

struct RunResult {
    int status = -1; // exit status, or 128 + signal number
    std::string out; // standard output
    std::string err; // standard error
};

// A fresh empty directory under the system temporary directory, removed by
// the destructor unless LEX_KEEP_SCRATCH is set in the environment.
struct Scratch {
    std::string dir;
    Scratch();
    ~Scratch();
    std::string path(const std::string &name) const { return dir + "/" + name; }
    void write(const std::string &name, const std::string &text) const;
    std::string read(const std::string &name) const;
    bool exists(const std::string &name) const;
};

// Runs program with args (argv[0] is program unless argv0 is given) in cwd,
// feeding input on standard input. env holds extra "NAME=value" entries;
// an entry "NAME" alone removes NAME from the environment.
RunResult run(const std::string &program, const std::vector<std::string> &args,
              const std::string &cwd = ".", const std::string &input = "",
              const std::vector<std::string> &env = {}, const std::string &argv0 = "");

// Runs the built lex.
RunResult runlex(const std::vector<std::string> &args, const std::string &cwd = ".",
                 const std::string &input = "", const std::vector<std::string> &env = {});

// Runs a shell command line with /bin/sh -c.
RunResult sh(const std::string &command, const std::string &cwd = ".",
             const std::string &input = "");

std::string readfile(const std::string &path);
void writefile(const std::string &path, const std::string &text);

// Path of the built program and of the source tree.
std::string lexbinary();
std::string sourcedir();
std::string builddir();
