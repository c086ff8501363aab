// STUB: replaced by the driver work (host conventions).
#include "driver/driver.h"
#include <cstdlib>
#define STUB { abort(); }
std::string progname;
std::string programname(const char *) STUB
std::string rootmap(const char *) STUB
