// Test prototype for C++: piece 1 is the header's, the rest wrap the
// sections into one function that reads every generated table once.
int yylex(int yy_rule);
@piece 1 ends : the header is complete @
#include "lex_yy.hpp"
                @piece 2 ends : section 1 follows @

                                int
                                yylex(int yy_rule) {
    @piece 3 ends : section 2 follows @ switch (yy_rule) {
        @piece 4 ends : section 3 follows @
    }
    return yy_la_act[0] + yy_look[0] + yy_final[0] + yy_begin[0] + yy_next[0] + yy_check[0] +
           yy_default[0] + yy_base[0] + yy_endst + yy_nxtmax + YY_LA_SIZE + YYNEWLINE;
}
@piece 5 ends : section 4 follows @
