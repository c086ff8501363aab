// STUB: replaced by the driver work (diagnostics).
#include "driver/driver.h"
#include <cstdlib>
#define STUB { abort(); }
std::string curname;
int16_t curline;
uint16_t errcount;
int parsechar = -1;
void message(const char *, ...) STUB
void messageat(const char *, int, const char *, ...) STUB
void fatal(const char *, ...) STUB
void stoprun() STUB
void trace(const char *, ...) {}
FILE *openfile(const char *, const char *, bool) STUB
void cleanup() {}
int langindex() { return opts.language == LANG_PASCAL ? 1 : 0; }
void linedirective(FILE *) STUB
