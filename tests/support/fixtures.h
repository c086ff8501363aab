// Test support: small fixtures shared by the in-process tests of the reader,
// the automaton and the output (see fixtures.cpp).
#pragma once
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "automaton/automaton.h"
#include "driver/driver.h"
#include "reader/state.h"
#include "support/run.h"
#include "support/world.h"

// The reader of this test process, on the run's values, as readspec makes
// it; it copies code by the syntax of opts.language as usesyntax() last saw it.
reader &rd();
void usesyntax();

// Writes texts as the files a.l, b.l, ... in dir and makes them the reader's
// input, the first one opened (with the syntax of opts.language). names
// keeps the argument strings alive. Returns false when the first file
// cannot be opened.
bool openinputs(const Scratch &dir, const std::vector<std::string> &texts,
                std::vector<std::string> &names);

// Every input code translates to itself.
void identitytrans();

// The automaton of the in-process tests: its NFA, DFA and move space.
extern nfa tn;
extern dfa td;
extern movespace tm;
// Makes the three spaces at the current limits, charged as a run charges
// them: the NFA's and the DFA's slots and the move blocks.
void makespaces();
// Frees the spaces (and the state sets) of an earlier construction in this
// process, so that makespaces() can run again.
void releasespaces();

// The construction over tn.
nfabuild &nb();

// A string fragment, and a concatenation that releases b's record as the
// grammar does.
NfaFragment *str(const char *s);
NfaFragment *cat(NfaFragment *a, NfaFragment *b);

// Gives state s of a the row base in m with the moves (character, target) in
// ascending character order, chained as the compression chains them; raises
// m's nxtmax.
void row(dfa &a, movespace &m, int s, int32_t base, const std::vector<std::pair<int, int>> &moves);

// Runs call as lexmain runs the phases: a stop that ends the run early is
// caught, cleanup() runs and the process exits with the stop's status, so a
// death test sees the status and messages that the program ends with.
template <class Call> void stopped(Call call) {
    try {
        call();
    } catch (const stop &s) {
        cleanup();
        std::exit(s.status);
    }
}
