// Test support for end-to-end scanner tests: run lex on a specification in
// a scratch directory, then a compiler, and report what went wrong as text
// (empty when all went well), so that a failing EXPECT shows the messages.
#pragma once
#include <string>
#include <vector>

#include "support/run.h"

// The flags every generated scanner must compile cleanly with.
inline const std::string WARN = " -Wall -Wextra -pedantic -Werror ";

// s in single quotes for a shell command line (paths here hold no quote).
std::string q(const std::string &s);

// Writes spec as name in d and runs lex on it with args; anything on
// standard error or a non-zero status counts as a failure.
std::string lexspec(const Scratch &d, const std::string &spec, std::vector<std::string> args = {},
                    const std::string &name = "spec.l");

// Runs a compiler command line in d; returns its complaint, or "".
std::string compile(const Scratch &d, const std::string &cmd);

// Link flags for the built lex library.
std::string libl();
