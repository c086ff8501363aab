#include "support/build.h"

std::string q(const std::string &s) { return "'" + s + "'"; }

std::string lexspec(const Scratch &d, const std::string &spec, std::vector<std::string> args,
                    const std::string &name) {
    d.write(name, spec);
    args.push_back(name);
    RunResult r = runlex(args, d.dir);
    if (r.status != 0 || !r.err.empty())
        return "lex failed (" + std::to_string(r.status) + "):\n" + r.err;
    return "";
}

std::string compile(const Scratch &d, const std::string &cmd) {
    RunResult r = sh(cmd, d.dir);
    if (r.status != 0) return cmd + ":\n" + r.out + r.err;
    return "";
}

std::string libl() { return " -L" + q(builddir() + "/lib") + " -ll"; }
