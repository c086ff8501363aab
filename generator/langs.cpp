// STUB: replaced by the driver work (language strings).
#include "generator/generator.h"
const LanguageStrings langstrings[2] = {};
