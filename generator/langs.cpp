// The per-language strings of the generated scanner: file names, directives,
// type names, formats and action framing. Row 0 serves C and C++, row 1
// Turbo Pascal; every writer reads its row through lang().
#include "generator/generator.h"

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
