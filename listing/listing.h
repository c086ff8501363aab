// Listings: the -T listing of the NFA and the DFA ("l.out"), the DFA as a
// Graphviz graph (-G), and the printers they share with the debug traces.
#pragma once
#include <cstdio>
#include <vector>

#include "automaton/automaton.h"

struct spec;

// The whole -T listing: the NFA of every rule, then the DFA.
void writelisting(FILE *f, const spec &s, const TableLimits &lim, const nfa &n, const dfa &a,
                  const movespace &m, const accept &t);
// The NFA section: every rule and the nodes it reaches that no earlier rule
// reached; seen marks the nodes listed.
void nfalisting(FILE *f, const spec &s, const TableLimits &lim, const nfa &n,
                std::vector<bool> &seen);
// The DFA section: the start pairs and, per state, its node set, accepted
// rules, look-ahead rules, own transitions and default.
void dfalisting(FILE *f, const spec &s, const TableLimits &lim, const nfa &n, const dfa &a,
                const movespace &m, const accept &t);

// A node and every node reachable from it that is not seen yet, depth first.
void nodeprint(FILE *f, const spec &s, const TableLimits &lim, const nfa &n, int node,
               std::vector<bool> &seen);
// The members of class cls up to maxchar, as characters and ranges.
void classprint(FILE *f, const spec &s, int cls, int maxchar);
void charprint(FILE *f, int c);            // one character in escaped form
void setprint(FILE *f, const DfaState *s); // "{ n n ...}"

// The DFA as a Graphviz graph (-G), from the finished automaton.
void dotprint(FILE *f, const spec &s, const TableLimits &lim, const nfa &n, const dfa &a,
              const movespace &m);
