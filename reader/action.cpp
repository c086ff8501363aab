// STUB: replaced by the reader work (action file).
#include "reader/reader.h"
#include <cstdlib>
#define STUB { abort(); }
FILE *actfile;
int32_t sectionpos[6];
void actopen() STUB
bool actflush() STUB
FILE *actreader() STUB
void actclose() {}
int32_t actpos() STUB
void copycode() STUB
void copyaction() STUB
void copyusercode() STUB
