// Listings: the -T listing of the NFA and the DFA ("l.out") and the printers
// that the debug traces share with it.
#pragma once
#include <cstdio>

#include "automaton/automaton.h"

extern FILE *lexout; // the listing stream, nullptr without -T

void nfaprint();                           // the NFA section
void nodeprint(int node);                  // a node and every unmarked node reachable from it
void classprint(int cls);                  // members of a class, as characters and ranges
void charprint(int c);                     // one character in escaped form, to lexout
void charprintto(FILE *f, int c);          // the same to another stream
void setprint(FILE *f, const DfaState *s); // "{ n n ...}"

// The DFA as a Graphviz graph (-G), from the finished automaton.
void dotprint(FILE *f);

// DFA listing, written by writeaccept as it walks the states.
void dfalisthead();         // header and the start pairs
void dfaliststate(int i);   // "\nstate %d " and the set
void dfalistrule(int rule); // ", rule %d"
void dfalistrest(int i, const unsigned char *look, int lasize);
// look-ahead rules (look: one lasize-byte vector per
// look-ahead number), own transitions, default
