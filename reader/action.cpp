// The action code: the four code sections of a specification (definitions
// code, rules-section head code, rule actions, user code) collected in the
// spec while the parser runs, and read back by the scanner assembly.
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "reader/state.h"

void reader::putf(const char *fmt, int n) {
    char buf[256];
    int len = snprintf(buf, sizeof buf, fmt, n);
    if (len >= int(sizeof buf)) {
        std::vector<char> big(size_t(len) + 1);
        snprintf(big.data(), big.size(), fmt, n);
        s.code += big.data();
    } else if (len > 0) {
        s.code.append(buf, size_t(len));
    }
}

void reader::linedirective() {
    if (o.nolines) return;
    int len = snprintf(nullptr, 0, syn.linefmt, d.line, d.file.c_str());
    std::vector<char> buf(size_t(len > 0 ? len : 0) + 1);
    snprintf(buf.data(), buf.size(), syn.linefmt, d.line, d.file.c_str());
    s.code += buf.data();
}

// After LCODE: a line directive, then the text up to the next "%}", which
// is consumed. The end of input inside the block ends the run.
void reader::copycode() {
    linedirective();
    int start = d.line;
    for (;;) {
        int c = nextchar();
        if (c == -1) {
            d.messageat(d.file, start, "%s", "Incomplete %{ declaration");
            d.stoprun();
        }
        if (c == '%') {
            int ch = nextchar();
            if (ch == '}') return;
            pushback(ch);
        }
        put(c);
    }
}

// Copies quoted text after its opening quote q. False at the end of input.
// With escapes (C and C++) a backslash takes the next character with it;
// Turbo Pascal has none: its '' inside quoted text reads as the end of one
// quoted text and the start of the next, which copies the same.
bool reader::copyquoted(int q, bool escapes) {
    for (;;) {
        int x = nextchar();
        if (x == -1) return false;
        put(x);
        if (x == q) return true;
        if (x == '\\' && escapes) {
            int y = nextchar();
            if (y == -1) {
                d.message("End of file in string");
                return false;
            }
            put(y);
        }
    }
}

// Copies a comment after its opener up to and including the closer. False
// at the end of input.
bool reader::copycomment(const char *close) {
    int matched = 0; // characters of close matched by the last ones written
    while (matched < 2) {
        int x = nextchar();
        if (x == -1) return false;
        put(x);
        if (x == close[matched])
            matched++;
        else
            matched = x == close[0] ? 1 : 0;
    }
    return true;
}

// Copies a // comment after its opener up to the newline that ends it,
// which is left to be read; in C and C++ (continued) a backslash before a
// newline continues the comment. Quotes, braces and comment openers in it
// mean nothing. False at the end of input.
bool reader::copylinecomment(bool continued) {
    int prev = 0;
    for (;;) {
        int x = nextchar();
        if (x == -1) return false;
        if (x == '\n' && !(continued && prev == '\\')) {
            pushback(x);
            return true;
        }
        put(x);
        prev = x;
    }
}

// Ends a newline of an action: true when the action is over, that is, no
// brace is open and the next line does not begin with a blank or a tab.
bool reader::actionends(int depth) {
    int next = nextchar();
    pushback(next);
    return depth <= 0 && next != ' ' && next != '\t';
}

// An action or an indented code line group, from its first character through
// the newline that ends it, after a tab. Quoted text and comments are those
// of the language: "..." and '...' with backslash escapes, /* */ and // in C
// and C++; '...', (* *) and // (as Free Pascal reads it, also in its Turbo
// Pascal mode) in Turbo Pascal, which leaves out the braces that are not
// inside quoted text or comments.
void reader::copyaction() {
    int start = d.line;
    int depth = 0; // open braces; a stray '}' may make it negative
    put('\t');
    for (;;) {
        int c = nextchar();
        bool ok = c != -1;
        if (ok && !(syn.dropbraces && (c == '{' || c == '}'))) put(c);
        if (c == '\n') {
            if (actionends(depth)) return;
        } else if (c > 0 && strchr(syn.quotes, c)) {
            ok = copyquoted(c, syn.escapes);
        } else if (c == '{') {
            depth++;
        } else if (c == '}') {
            depth--;
        } else if (ok && (c == syn.commentopen[0] || c == '/')) {
            int ch = nextchar();
            if (c == syn.commentopen[0] && ch == syn.commentopen[1]) {
                put(ch);
                ok = copycomment(syn.commentclose);
            } else if (c == '/' && ch == '/') {
                put(ch);
                ok = copylinecomment(syn.linecontinues);
            } else if (ch == -1) {
                ok = false;
            } else {
                pushback(ch);
            }
        }
        if (!ok) {
            // The messages that follow (the parser's, at the end of the
            // input) are placed at the action's first line too.
            d.line = start;
            d.message("End of file in action");
            return;
        }
    }
}

// usercode -> SECTION: the rest of the "%%" line is dropped, then a line
// directive and every remaining character of the input.
void reader::copyusercode() {
    restofline();
    linedirective();
    int c;
    while ((c = nextchar()) != -1)
        put(c);
}
