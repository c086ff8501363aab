#define YYNEWLINE 10

#line 1 "/work/wt/lead/build/etc/direct.cpp"
// Scanner class of lex for C++.
//
// This header declares the scanner class that lex generated; the scanner
// file defines it.  Every name below that begins with the prefix (lex -p;
// by default two letters y) was renamed with it.  Each object is a scanner
// of its own over a std::istream, so several of them may run interleaved.
//
//     yyLexer lexer(std::cin, std::cout);
//     while (int token = lexer.yylex()) ...
//
// The actions of the specification run inside yylex and use the names of
// C lex: yytext, yyleng, yylineno, yyin, yyout, input(), unput(c),
// yyless(n), yymore(), BEGIN and ECHO.  A derived class may override
// yywrap (more input at the end of yyin) and yyread (where input comes
// from).  The automaton of this scanner is written as code in yylex (lex
// -j), so its specification has neither REJECT nor trailing context.
#ifndef yyLexer_DECLARED
#define yyLexer_DECLARED
#include <cstddef>
#include <iostream>

class yyLexer {
public:
    explicit yyLexer(std::istream &in = std::cin, std::ostream &out = std::cout);
    virtual ~yyLexer();
    yyLexer(const yyLexer &) = delete;
    yyLexer &operator=(const yyLexer &) = delete;

    int yylex();                          // the next token; 0 at the end of the input
    int input();                          // the next character; 0 at the end
    void unput(int c);                    // c becomes the next character
    void yyless(int n);                   // keep n characters of the token
    void yymore();                        // the next token is appended to this one

    char *yytext;                         // the matched text, ended by a NUL
    int yyleng;                           // its length (it may contain NUL bytes)
    int yylineno;                         // number of the current input line
    std::istream *yyin;                   // input
    std::ostream *yyout;                  // output of ECHO and the default action

protected:
    // At the end of yyin: 1 ends the input, 0 goes on with a new yyin.
    virtual int yywrap();
    // Reads at most max bytes of yyin into buf; returns the count, 0 at the end.
    virtual std::size_t yyread(char *buf, std::size_t max);

private:
    unsigned char *yy_buf;                // input buffer, yy_size bytes; yy_buf[0] is
    std::size_t yy_size;                  // the character before the kept text
    unsigned char *yy_tp;                 // start of the token's text
    unsigned char *yy_bp;                 // where the automaton started on the token
    unsigned char *yy_cp;                 // next character to read
    unsigned char *yy_ep;                 // end of the data; *yy_ep is 0
    unsigned char *yy_holdp;              // the NUL that ends yytext
    unsigned char yy_nohold;              // where yy_holdp points when nothing is held
    int yy_hold;                          // the character under that NUL
    bool yy_more;                         // yymore() was called
    bool yy_eof;                          // the input gave no more data
    int yy_start;                         // start condition of the next token (BEGIN)

    void yy_release();
    void yy_terminate();
    void yy_grow(std::size_t size);
    void yy_reshape(std::size_t from, std::size_t to, std::size_t size);
    std::size_t yy_fill();
    int yy_refill(const unsigned char *p);
};
#endif
// ==== End of the header ====
