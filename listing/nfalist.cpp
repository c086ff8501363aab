// STUB: replaced by the output work (NFA listing).
#include "listing/listing.h"
#include <cstdlib>
#define STUB { abort(); }
FILE *lexout;
void nfaprint() STUB
void nodeprint(int) STUB
void classprint(int) STUB
void charprint(int) STUB
void charprintto(FILE *, int) STUB
void setprint(FILE *, const DfaState *) STUB
