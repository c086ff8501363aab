// STUB: replaced by the automaton work (compression).
#include "generator/generator.h"
#include <cstdlib>
#define STUB { abort(); }
int32_t choosedefault(int, DfaMove *) STUB
int32_t findbase(DfaMove *) STUB
void Setbase(int, int32_t, DfaMove *) STUB
