/* The lex library's main: scans standard input with yylex until it
   returns 0. Linked in by -ll when the program has no main of its own. */
extern int yylex(void);

int main(void) {
    while (yylex() != 0)
        ;
    return 0;
}
