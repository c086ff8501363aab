// The back end of each language, and what they share: the line directive
// and the head of the scanner written as code.
#include "generator/generator.h"
#include "generator/writer.h"

const backend &cbackend();
const backend &cplusbackend();
const backend &pascalbackend();

const backend &backendfor(TargetLanguage language) {
    switch (language) {
    case LANG_PASCAL:
        return pascalbackend();
    case LANG_CPP:
        return cplusbackend();
    default:
        return cbackend();
    }
}

void backend::linedirective(FILE *f, int line, const std::string &file, bool nolines) const {
    if (!nolines) fprintf(f, syntax.linefmt, line, file.c_str());
}

void backend::directhead(writer &w) const { w.newlineconst(); }
