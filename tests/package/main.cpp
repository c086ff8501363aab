// Prints each token of standard input with its code, through the header.
#include <iostream>

#include "tokens.hpp"

int main() {
    tokLexer lexer(std::cin, std::cout);
    while (int token = lexer.toklex())
        std::cout << token << ' ' << lexer.toktext << '\n';
    return 0;
}
