/* The lex library's yywrap: there is never more input after the end of
   yyin, so yylex returns 0 there. Linked in by -ll when the program has
   no yywrap of its own. */
int yywrap(void) { return 1; }
