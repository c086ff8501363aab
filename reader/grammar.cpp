// STUB: replaced by the grammar work.
#include "reader/reader.h"
#include <cstdlib>
#define STUB { abort(); }
std::vector<RuleEntry> ruletab;
int lacount;
RuleEntry *newrule(uint16_t, uint16_t, uint8_t *, int) STUB
int parsespec() STUB
