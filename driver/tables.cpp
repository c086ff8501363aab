// STUB: replaced by the driver work (table spaces).
#include "driver/driver.h"
#include <cstdlib>
#define STUB { abort(); }
int32_t bytetotal;
void *tablealloc(uint16_t, uint16_t, const char *, size_t) STUB
void tablecharge(uint16_t, uint16_t, const char *) STUB
void nomemory(const char *) STUB
void tablefree(void *) STUB
void tabledecl(int, int16_t) STUB
void alloctables() STUB
int newstate() STUB
void printstats() STUB
