// STUB: replaced by the output work (accepting and look-ahead tables).
#include "automaton/automaton.h"
#include <cstdlib>
#define STUB { abort(); }
void dfaprint() STUB
