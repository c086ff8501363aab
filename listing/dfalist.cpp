// STUB: replaced by the output work (DFA listing).
#include "listing/listing.h"
#include <cstdlib>
#define STUB { abort(); }
void dfalisthead() STUB
void dfaliststate(int) STUB
void dfalistrule(int) STUB
void dfalistrest(int, const unsigned char *, int) STUB
