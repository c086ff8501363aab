// STUB: replaced by the reader work (classes).
#include "reader/reader.h"
#include <cstdlib>
#define STUB { abort(); }
CharClass classtab[MAXCLASSES];
int classcount;
int bracketclass() STUB
void dotclass(int) STUB
int addclass(const CharClass &) STUB
