%{
/* A desk calculator: reads one expression per line and prints its value.
   The tokens come from the scanner of calclex.l; yacc -d writes their
   codes into y.tab.h, which the scanner includes. */
#include <stdio.h>

int yylex(void);
static void yyerror(const char *msg);
%}

%token NUMBER
%left '+' '-'
%left '*' '/'
%right UMINUS

%%
lines	: /* empty */
	| lines line
	;
line	: '\n'
	| expr '\n'		{ printf("%d\n", $1); }
	| error '\n'		{ yyerrok; }
	;
expr	: NUMBER
	| expr '+' expr		{ $$ = $1 + $3; }
	| expr '-' expr		{ $$ = $1 - $3; }
	| expr '*' expr		{ $$ = $1 * $3; }
	| expr '/' expr		{ if ($3 == 0) { yyerror("division by zero"); $$ = 0; } else $$ = $1 / $3; }
	| '-' expr %prec UMINUS	{ $$ = -$2; }
	| '(' expr ')'		{ $$ = $2; }
	;
%%
static void yyerror(const char *msg)
{
    fprintf(stderr, "calc: %s\n", msg);
}

int main(void)
{
    return yyparse();
}
