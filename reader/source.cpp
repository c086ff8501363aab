// STUB: replaced by the reader work (character source, scanner).
#include "reader/reader.h"
#include <cstdlib>
#define STUB { abort(); }
int scanmode = SCAN_NAMES;
std::string tokbuf;
int tokval, toklen;
bool tokoverflow;
void setinput(int, char **) STUB
bool nextfile() STUB
int nextchar() STUB
void pushback(int) STUB
int escchar(int) STUB
const char *restofline() STUB
int gettoken() STUB
