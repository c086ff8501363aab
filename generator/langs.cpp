// The back end of each language, and the line directive they share. The
// transitional rows below serve the reader, the driver and writeaccept
// until they read their language's back end.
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

void backend::linedirective(FILE *f, int line, const std::string &file) const {
    fprintf(f, syntax.linefmt, line, file.c_str());
}

// transitional
const LanguageStrings langstrings[2] = {
    {
        "lex_yy.c",          // defaultout
        "/etc/yylex.c",      // defaultproto
        "#line %d \"%s\"\n", // linefmt: line, file
        "short",             // shorttype
        "unsigned char",     // bytetype
        "unsigned short",    // wordtype
        "#define %s %d\n",   // constfmt: name, value
        " 0x%2.2x,",         // hexfmt: one byte
        "\n};\n",            // tableend
        "\tcase %d:\n",      // casefmt: rule
        "\tcase %d:\n",      // labelfmt: rule sharing the next action
        "\tbreak;\n",        // breakfmt
        "/*",                // commentopen
        "*/",                // commentclose
    },
    {
        "lex_yy.pas",
        "/etc/yylex.pas",
        "{LINE %d %s}\n",
        "integer",
        "byte",
        "word",
        "\t%s = %d;\n",
        " $%2.2x,",
        "\n);\n",
        "%d:\nbegin\n",
        "%d,\n",
        "\nend;\n",
        "(*",
        "*)",
    },
};
