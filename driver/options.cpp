// STUB: replaced by the driver work (run sequence and options).
#include "driver/driver.h"
#include <cstdlib>
#define STUB { abort(); }
RunOptions opts;
TableLimits limits;
int lexmain(int, char **) STUB
bool readspec(int, char **) STUB
