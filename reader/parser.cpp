// The parse driver: runs the tables of lalr.cpp over a token stream with
// yacc's error recovery, and keeps the look-ahead up to date for the
// messages. Called by parsespec (grammar.cpp).
#include "reader/lalr.h"

namespace {

struct Parse {
    Parse(const ParseTables &tables, const ParserHooks &hooks)
        : t(tables), h(hooks), states(PARSE_DEPTH), values(PARSE_DEPTH) {}
    // Left by an exception: the values still on the stack are released.
    ~Parse() {
        for (; top >= 0; top--)
            h.discard(values[size_t(top)]);
        h.discard(lval);
    }
    const ParseTables &t;
    const ParserHooks &h;
    // The parse stack: states and the values alongside.
    std::vector<int> states;
    std::vector<Value> values;
    int top = -1;      // index of the top state; -1 = empty
    int tok = -1;      // pending token code, -1 = none
    int sym = SYM_END; // its terminal
    Value lval;        // its value
    int counter = 0;   // error-recovery counter: shifts still to come before a new message
    int none = -1;     // the look-ahead when the caller keeps none

    int &lookahead() { return h.lookahead ? *h.lookahead : none; }
    void error(const char *text) {
        if (h.error) h.error(text);
    }
};

// Pushes a state, refusing when the stack already holds PARSE_DEPTH states.
bool push(Parse &p, int state, Value &v) {
    if (p.top + 1 >= PARSE_DEPTH) {
        p.error("Parser stack overflow");
        p.h.discard(v);
        return false;
    }
    p.top++;
    p.states[size_t(p.top)] = state;
    p.values[size_t(p.top)] = std::move(v);
    v = Value();
    return true;
}

void readtoken(Parse &p) {
    p.lval = Value();
    p.tok = p.h.next(p.lval);
    if (p.tok < 0) p.tok = 0;
    p.lookahead() = p.tok;
    p.sym = size_t(p.tok) < p.t.translate.size() ? p.t.translate[p.tok] : SYM_UNDEF;
}

// The step in the top state: a consistent state reduces without reading;
// any other reads the look-ahead if none is pending and takes its entry, or
// the default reduction when the entry is empty.
int decide(Parse &p) {
    int s = p.states[size_t(p.top)];
    if (p.t.consistent[s]) return -(p.t.defred[s] + 1);
    if (p.tok < 0) readtoken(p);
    int a = p.t.act(s, p.sym);
    if (a == ACT_NONE && p.t.defred[s] >= 0) a = -(p.t.defred[s] + 1);
    return a;
}

// Reduces by production prod: 1 done, 0 the action asked for error
// recovery, -1 the stack overflowed.
int reduce(Parse &p, int prod) {
    int n = p.t.rhslen[prod];
    Value *rhs = p.values.data() + (p.top - n + 1);
    Value lhs = n > 0 ? rhs[0] : Value();
    bool ok = p.h.reduce(p.t.action_of[prod], rhs, lhs);
    p.top -= n;
    if (!ok) return 0;
    return push(p, p.t.go(p.states[size_t(p.top)], p.t.lhs[prod]), lhs) ? 1 : -1;
}

// Pops states until one can shift the error token, and shifts it; false when
// the stack empties or overflows.
bool recover(Parse &p) {
    p.counter = 3;
    for (; p.top >= 0; p.top--) {
        int a = p.t.act(p.states[size_t(p.top)], SYM_ERROR);
        if (a > 0) {
            Value none;
            return push(p, a - 1, none);
        }
        p.h.discard(p.values[size_t(p.top)]);
    }
    return false;
}

// A token the state cannot take: a message unless recovery is still under
// way, then recovery; with the counter at 3 the token is dropped instead and
// the same state tries the next one. False when the parse gives up.
bool syntaxerror(Parse &p) {
    if (p.counter == 0) p.error("Syntax error");
    if (p.counter < 3) return recover(p);
    if (p.tok == 0) return false;
    p.tok = -1;
    p.lookahead() = -1;
    return true;
}

// The end of the parse: nothing is pending any more, so that later messages
// name no token.
int finish(Parse &p, int result) {
    p.lookahead() = -1;
    for (; p.top >= 0; p.top--)
        p.h.discard(p.values[size_t(p.top)]);
    p.h.discard(p.lval);
    p.lval = Value();
    return result;
}

} // namespace

int lrparse(const ParseTables &t, const ParserHooks &h) {
    Parse p(t, h);
    p.lookahead() = -1;
    Value none;
    push(p, 0, none);
    for (;;) {
        int a = decide(p);
        if (a > 0 && p.sym == SYM_END) return finish(p, 0);
        if (a > 0) {
            if (!push(p, a - 1, p.lval)) return finish(p, 1);
            p.tok = -1;
            p.lookahead() = -1;
            if (p.counter > 0) p.counter--;
            continue;
        }
        if (a != ACT_NONE && a != ACT_ERROR) {
            int r = reduce(p, -a - 1);
            if (r < 0) return finish(p, 1);
            if (r > 0) continue;
            p.counter = 1; // the action asked for recovery: silent, as at counter 1
        }
        if (!syntaxerror(p)) return finish(p, 1);
    }
}
