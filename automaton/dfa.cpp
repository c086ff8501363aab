// STUB: replaced by the automaton work (subset construction, DFA records).
#include "automaton/automaton.h"
#include <cstdlib>
#define STUB { abort(); }
DfaState *dfaspace;
int dfanext;
MoveEntry *moveblocks[MOVE_BLOCKS];
DfaMove dfamoves[256];
uint16_t *startstates;
int32_t nxtmax;
int endst;
void makedfa() STUB
