// The LALR(1) machinery of the reader, private to it: a grammar record, the
// table builder (lalr.cpp) and the yacc-style parse driver (parser.cpp). The
// specification grammar (grammar.cpp) is its one user besides the tests.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct NfaFragment;

// Associativity of a precedence level.
enum Assoc { ASSOC_NONE = 0, ASSOC_LEFT, ASSOC_RIGHT, ASSOC_NONASSOC };

// A terminal: the token code the scanner returns for it and its precedence.
struct Terminal {
    std::string name;
    int code;  // token code; -1 for a precedence-only name (%prec)
    int level; // precedence level, 0 = none
    Assoc assoc;
};

struct Production {
    int lhs;              // nonterminal symbol
    std::vector<int> rhs; // symbols
    int level;            // precedence of the rule, 0 = none
    Assoc assoc;
    int action; // caller's action code
};

// Symbols are numbered terminals first: 0 is the end of input, 1 the error
// token, 2 the token for codes the grammar does not know; nonterminals follow
// from nterms on. Production 0 is the augmented start: $accept -> start $end.
constexpr int SYM_END = 0, SYM_ERROR = 1, SYM_UNDEF = 2;

struct Grammar {
    std::vector<Terminal> terms;
    std::vector<std::string> nonterms;
    std::vector<Production> prods;
    int nterms() const { return int(terms.size()); }
    int nsyms() const { return int(terms.size() + nonterms.size()); }
    const std::string &symname(int s) const {
        return s < nterms() ? terms[s].name : nonterms[s - nterms()];
    }
};

// Grammar text, one production per entry, in the manner of yacc:
// "lhs: sym sym ... [%prec NAME]". A quoted character 'c' is the terminal with
// that code; a name listed in the token table is a terminal; any other name is
// a nonterminal and must have productions. "error" is the error token.
struct TokenDecl {
    const char *name;
    int code; // -1: precedence only
};
struct PrecDecl {
    Assoc assoc;
    const char *names; // blank-separated terminals, lowest level first
};
struct RuleText {
    const char *text;
    int action;
};
// Builds the grammar with start as its start symbol. Returns false (with a
// description in err) on a malformed text.
bool loadgrammar(Grammar &g, const char *start, const std::vector<TokenDecl> &tokens,
                 const std::vector<PrecDecl> &precs, const std::vector<RuleText> &rules,
                 std::string &err);

// Parse tables. An action entry is ACT_NONE, a shift (state + 1, positive),
// a reduction (-(production + 1)), or ACT_ERROR (a nonassociative clash).
constexpr int ACT_NONE = 0;
constexpr int ACT_ERROR = INT32_MIN;

// A shift/reduce or reduce/reduce choice that precedence did not settle.
struct Conflict {
    int state;
    int term;
    int prod; // the reduction that lost (shift/reduce) or the later one
    bool reducereduce;
};

struct ParseTables {
    int nstates = 0;
    int nterms = 0;
    int nnonterms = 0;
    std::vector<int> action;      // nstates x nterms
    std::vector<int> gotos;       // nstates x nnonterms: state, or -1
    std::vector<int> defred;      // default reduction per state, or -1
    std::vector<char> consistent; // the default reduction is the state's only step
    std::vector<int> rhslen;      // per production
    std::vector<int> lhs;         // per production (nonterminal index from 0)
    std::vector<int> action_of;   // per production: the caller's action code
    std::vector<int> translate;   // token code (0 and up) -> terminal
    std::vector<Conflict> conflicts;
    int act(int state, int term) const { return action[size_t(state) * nterms + term]; }
    int go(int state, int nt) const { return gotos[size_t(state) * nnonterms + nt]; }
};

void buildtables(const Grammar &g, ParseTables &t);

// Semantic value of a grammar symbol. Whatever a symbol does not use stays
// at its zero value.
struct Value {
    int num = 0;                 // NUMBER, DECL, CCLASS, scref, line, count minimum
    int num2 = 0;                // count maximum
    bool toolarge = false;       // NUMBER: its digits did not fit in 16 bits
    NfaFragment *frag = nullptr; // regex
    uint8_t *set = nullptr;      // scprefix, sclist
    std::string text;            // NAME, STRING, NUMBER as written
};

// What the driver calls. reduce gets the right-hand side values and fills
// lhs (already a copy of the first one); it returns true, or false to enter
// error recovery silently as if the counter were 1 (yacc's YYERROR).
// discard is called for each value the driver drops during recovery, and
// for those still on the stack when the parse ends or is left by an
// exception. error, when given, reports a syntax error or the overflow of
// the stack at the current position; lookahead, when given, is kept at the
// pending token code (-1 none) for the messages that quote it.
struct ParserHooks {
    std::function<int(Value &v)> next; // next token code and its value; < 0 = end
    std::function<bool(int action, Value *rhs, Value &lhs)> reduce;
    std::function<void(Value &v)> discard;
    std::function<void(const char *text)> error;
    int *lookahead = nullptr;
};

constexpr int PARSE_DEPTH = 150;

// Returns 0 when the input was accepted, 1 when the parse gave up.
int lrparse(const ParseTables &t, const ParserHooks &h);
