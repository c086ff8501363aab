// Process entry: the shell has already split and expanded the arguments.
#include "driver/driver.h"

int main(int argc, char **argv) { return lexmain(argc, argv); }
