// STUB: replaced by the output work (table emission).
#include "generator/generator.h"
#include <cstdlib>
#define STUB { abort(); }
FILE *Outf, *outf;
void vstart(const char *, const char *, int) STUB
void velement(const char *, ...) STUB
void vend() STUB
void vdefer(const char *) STUB
void vrelease(const char *, const char *, int) STUB
void writeconsts() STUB
void writestatetype() STUB
void writetables() STUB
