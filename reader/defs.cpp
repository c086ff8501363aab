// STUB: replaced by the reader work (definitions, start conditions, translations).
#include "reader/reader.h"
#include <cstdlib>
#define STUB { abort(); }
Definition *deflist, *expstack;
std::vector<StartCondition> starttab;
int sckind;
uint8_t transtab[256];
bool transgiven;
Definition *lookupdef(const std::string &) STUB
int newstartcond(const char *) STUB
uint8_t *newstartset() STUB
void definition(const std::string &) STUB
void translation(int) STUB
