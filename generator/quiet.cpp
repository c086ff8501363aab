// Quiet actions: the rules whose action cannot observe the scanner's text.
// A scanner need not make the token of such a rule into text (the NUL after
// it, yytext, yyleng): nothing that runs before the next token can look.
//
// The test reads the action as C (and C++) tokens, with comments, quoted
// text and character constants skipped, and is conservative: the action
// may only compute on names of its own. Anything that could leave the
// action (return, goto, throw, continue), run other code (a call, a
// function-like macro, new, an overloaded operator reached through ()),
// name the scanner (a name that begins with yy, YY or the prefix, ECHO,
// REJECT, input, unput, output, yyterminate, this) or hide what it names
// (a preprocessor line, a line splice, a macro the specification's code
// defines, a name in capitals, which by custom is a macro and may come from
// a header) makes the action speak. BEGIN and the start conditions stay
// quiet.
#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "generator/generator.h"

namespace {

bool identstart(unsigned char c) { return isalpha(c) || c == '_' || c == '$' || c >= 0x80; }
bool identchar(unsigned char c) { return identstart(c) || isdigit(c); }

bool among(const std::string &w, const char *const *words) {
    for (; *words; words++)
        if (w == *words) return true;
    return false;
}

// Words that end the action some other way than at its end, run code that
// is not in it, or are the scanner's own.
const char *const SPEAKING[] = {"return", "goto", "continue", "throw", "asm", "__asm", "__asm__",
                                "new", "delete", "operator", "this", "co_return", "co_await",
                                "co_yield", "ECHO", "REJECT", "input", "unput", "output",
                                "yyterminate", nullptr};
// Words that a parenthesis follows without a call.
const char *const PARENTHESISED[] = {"if", "while", "for", "switch", "sizeof", "alignof",
                                     "_Alignof", "decltype", "static_assert", "_Static_assert",
                                     "catch", "BEGIN", nullptr};
// The prefixes of quoted text: L"...", u8'...' and so on. Any other word
// right before a quote may begin a raw string, whose end the copy of the
// action does not know.
const char *const QUOTEPREFIX[] = {"L", "u", "U", "u8", nullptr};

// The tokens of C code, as far as the test needs them.
enum Kind { NONE, WORD, NUMBER, QUOTED, PUNCT };

struct token {
    Kind kind;
    std::string text; // the word, or the punctuator's first character
};

class ctokens {
  public:
    ctokens(const std::string &code, size_t from, size_t to) : c(code), i(from), end(to) {}
    // The next token into t; false at the end. speaks is set when the text
    // holds what the test cannot see through (a splice, a preprocessor line,
    // trigraphs, a raw string, a user-defined literal).
    bool next(token &t);
    bool speaks = false;

  private:
    const std::string &c;
    size_t i, end;
    int at(size_t k) const { return k < end ? static_cast<unsigned char>(c[k]) : -1; }
    void skipquoted(int q);
    void skipcomment();
};

void ctokens::skipquoted(int q) {
    for (i++; i < end; i++) {
        if (at(i) == '\\')
            i++;
        else if (at(i) == q || at(i) == '\n')
            break;
    }
    i++;
}

// After the "/" of a comment's opener.
void ctokens::skipcomment() {
    if (at(i + 1) == '*') {
        for (i += 2; i < end && !(at(i) == '*' && at(i + 1) == '/'); i++)
            ;
        i += 2;
    } else {
        for (i += 2; i < end && at(i) != '\n'; i++)
            if (at(i) == '\\') speaks = true; // the comment may go on to the next line
    }
}

bool ctokens::next(token &t) {
    for (;;) {
        while (i < end && isspace(at(i)))
            i++;
        if (i >= end) return false;
        int ch = at(i);
        if (ch == '/' && (at(i + 1) == '*' || at(i + 1) == '/')) {
            skipcomment();
            continue;
        }
        if (identstart(static_cast<unsigned char>(ch))) {
            size_t from = i;
            while (i < end && identchar(static_cast<unsigned char>(at(i))))
                i++;
            t = {WORD, c.substr(from, i - from)};
            if ((at(i) == '"' || at(i) == '\'') && !among(t.text, QUOTEPREFIX)) speaks = true;
            return true;
        }
        if (isdigit(ch) || (ch == '.' && isdigit(at(i + 1)))) {
            // A preprocessing number: digits, letters, '_', '.', a sign
            // after an exponent letter, a quote between digits (C++14).
            size_t from = i;
            for (i++; i < end; i++) {
                int x = at(i);
                if (strchr("eEpP", x) && (at(i + 1) == '+' || at(i + 1) == '-'))
                    i++;
                else if (x == '\'' && identchar(static_cast<unsigned char>(at(i + 1))))
                    i++;
                else if (!(identchar(static_cast<unsigned char>(x)) || x == '.'))
                    break;
            }
            t = {NUMBER, c.substr(from, i - from)};
            if (t.text.find('_') != std::string::npos) speaks = true; // 12_km
            return true;
        }
        if (ch == '"' || ch == '\'') {
            skipquoted(ch);
            t = {QUOTED, ""};
            if (identstart(static_cast<unsigned char>(at(i)))) speaks = true; // "ab"_s
            return true;
        }
        if (ch == '\\' || ch == '#' || (ch == '%' && at(i + 1) == ':') ||
            (ch == '?' && at(i + 1) == '?'))
            speaks = true;
        t = {PUNCT, std::string(1, char(ch))};
        i++;
        return true;
    }
}

bool hasprefix(const std::string &w, const char *p) { return w.compare(0, strlen(p), p) == 0; }

// A name written in capitals (and digits and _), as macros are.
bool capitals(const std::string &w) {
    bool upper = false;
    for (unsigned char c : w) {
        if (islower(c)) return false;
        upper = upper || isupper(c);
    }
    return upper;
}

bool condname(const spec &s, const std::string &w) {
    for (const StartCondition &c : s.conds)
        if (c.name == w) return true;
    return false;
}

// The names that a #define in the code defines.
std::set<std::string> definednames(const std::string &code) {
    std::set<std::string> names;
    ctokens in(code, 0, code.size());
    token t;
    int seen = 0; // 1 after "#", 2 after "# define"
    while (in.next(t)) {
        if (t.kind == PUNCT && (t.text == "#" || t.text == "%"))
            seen = 1;
        else if (seen == 1 && t.kind == WORD && t.text == "define")
            seen = 2;
        else if (seen == 2 && t.kind == WORD) {
            names.insert(t.text);
            seen = 0;
        } else if (!(seen == 1 && t.kind == PUNCT && t.text == ":"))
            seen = 0;
    }
    return names;
}

bool quietaction(const spec &s, const RunOptions &o, const std::set<std::string> &defined,
                 size_t from, size_t to) {
    ctokens in(s.code, from, to);
    token t, prev{NONE, ""};
    while (in.next(t)) {
        if (t.kind == WORD) {
            if (among(t.text, SPEAKING) || hasprefix(t.text, "yy") || hasprefix(t.text, "YY") ||
                hasprefix(t.text, o.prefix) || defined.count(t.text) ||
                (capitals(t.text) && t.text != "BEGIN" && !condname(s, t.text) &&
                 !among(t.text, QUOTEPREFIX)))
                return false;
        } else if (t.kind == PUNCT && t.text == "(") {
            if (prev.kind == WORD && !among(prev.text, PARENTHESISED)) return false;
            if (prev.kind == PUNCT && strchr(")]}>", prev.text[0])) return false;
            if (prev.kind == NUMBER || prev.kind == QUOTED) return false;
        }
        prev = t;
    }
    return !in.speaks;
}

} // namespace

std::vector<bool> quietrules(const spec &s, const RunOptions &o) {
    size_t n = s.rules.size();
    std::vector<bool> quiet(n, false);
    if (o.language == LANG_PASCAL) return quiet;
    std::set<std::string> defined = definednames(s.code);
    // A rule that shares an action ("|") is as quiet as the next rule with
    // an action of its own: the rules after the last such one have none.
    bool own = false;
    for (size_t r = n; r-- > 0;) {
        const RuleEntry &e = s.rules[r];
        if (e.actfrom >= 0)
            own = quietaction(s, o, defined, size_t(e.actfrom), size_t(e.actto));
        else if (!e.shares)
            own = false;
        quiet[r] = own;
    }
    return quiet;
}
