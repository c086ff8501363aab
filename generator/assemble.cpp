// STUB: replaced by the output work (assembly).
#include "generator/generator.h"
#include <cstdlib>
#define STUB { abort(); }
void writescanner(const char *) STUB
void copyfile(FILE *, int) STUB
