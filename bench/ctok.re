/* The C tokenizer of ctok.l as an re2c specification, for the comparison
   with re2c in bench/run: the same tokens, the same longest-match choice
   and earliest rule on a tie, the same counters.  A preprocessor line is
   tried first where a token begins a line, as ctok.l's ^ rule does.
   Reads all of standard input into memory and scans it there, up to the
   NUL behind it; no rule reads a NUL but the last, so the input must hold
   none (the benchmark's inputs hold none). */
#include <stdio.h>
#include <stdlib.h>

#include "ctok.h"
#include "re2cmain.h"

long ctok_n[K_NKINDS];

static void scan(const unsigned char *s, const unsigned char *lim)
{
    const unsigned char *YYCURSOR = s, *YYMARKER = s, *tok;
    /*!re2c
        re2c:yyfill:enable = 0;
        re2c:define:YYCTYPE = "unsigned char";
        re2c:api:style = free-form;

        D  = [0-9];
        L  = [A-Za-z_];
        H  = [0-9A-Fa-f];
        E  = [Ee] [+-]? D+;
        IS = [uUlL]*;
        FS = [fFlL];
    */
    for (;;) {
        tok = YYCURSOR;
        if (tok == s || tok[-1] == '\n') {
            /*!re2c
                [ \t]* "#" ([^\\\n\x00] | "\\" [^\x00])*  { ++ctok_n[K_PREPROC]; continue; }
                *  { YYCURSOR = tok; goto token; }
            */
        }
    token:
        /*!re2c
            "auto" | "break" | "case" | "char" | "const" | "continue"
            | "default" | "do" | "double" | "else" | "enum" | "extern"
            | "float" | "for" | "goto" | "if" | "inline" | "int" | "long"
            | "register" | "restrict" | "return" | "short" | "signed"
            | "sizeof" | "static" | "struct" | "switch" | "typedef"
            | "union" | "unsigned" | "void" | "volatile" | "while"
            | "_Alignas" | "_Alignof" | "_Atomic" | "_Bool" | "_Complex"
            | "_Generic" | "_Imaginary" | "_Noreturn" | "_Static_assert"
            | "_Thread_local"                 { ++ctok_n[K_KEYWORD]; continue; }
            L (L | D)*                        { ++ctok_n[K_IDENT]; continue; }
            "0" [xX] H+ IS                    { ++ctok_n[K_INT]; continue; }
            "0" [0-7]* IS                     { ++ctok_n[K_INT]; continue; }
            [1-9] D* IS                       { ++ctok_n[K_INT]; continue; }
            D+ E FS?                          { ++ctok_n[K_FLOAT]; continue; }
            D* "." D+ E? FS?                  { ++ctok_n[K_FLOAT]; continue; }
            D+ "." D* E? FS?                  { ++ctok_n[K_FLOAT]; continue; }
            "L"? ["] ("\\" [^\x00] | [^\\"\n\x00])* ["]   { ++ctok_n[K_STRING]; continue; }
            "L"? "'" ("\\" [^\x00] | [^\\'\n\x00])+ "'"   { ++ctok_n[K_CHAR]; continue; }
            "/*" ([^*\x00] | "*"+ [^*/\x00])* "*"+ "/"    { ++ctok_n[K_COMMENT]; continue; }
            "//" [^\n\x00]*                       { ++ctok_n[K_COMMENT]; continue; }
            "..." | ">>=" | "<<=" | "+=" | "-=" | "*=" | "/=" | "%=" | "&="
            | "^=" | "|=" | ">>" | "<<" | "++" | "--" | "->" | "&&" | "||"
            | "<=" | ">=" | "==" | "!=" | ";" | "{" | "}" | "," | ":" | "="
            | "(" | ")" | "[" | "]" | "." | "&" | "!" | "~" | "-" | "+" | "*"
            | "/" | "%" | "<" | ">" | "^" | "|" | "?" | "#" | "##"
                                              { ++ctok_n[K_OP]; continue; }
            [ \t\v\f\r]+                      { ++ctok_n[K_SPACE]; continue; }
            "\n"                              { ++ctok_n[K_NEWLINE]; continue; }
            "\x00"                            { if (tok == lim) return; ++ctok_n[K_OTHER]; continue; }
            [^\n]                             { ++ctok_n[K_OTHER]; continue; }
        */
    }
}

int main(void)
{
    size_t n;
    unsigned char *buf = re2c_slurp(&n);
    scan(buf, buf + n);
    ctok_print();
    free(buf);
    return 0;
}
