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
// defines) makes the action speak. BEGIN and the start conditions stay
// quiet. A header that the generator does not read may make any other name
// of the action a macro: the scanner asks the compiler (the guard of quietrules), and
// the action is quiet only where none of them is one.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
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

// A list of words as a set, made once: the lists are looked up for every
// word of every action.
const std::set<std::string> &wordsof(const char *const *words) {
    static std::map<const char *const *, std::set<std::string>> sets;
    std::set<std::string> &w = sets[words];
    if (w.empty())
        for (; *words; words++)
            w.insert(*words);
    return w;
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

// The words of C and C++ that no macro test needs: keywords, and C++'s
// spellings of operators, which "defined" may not name.
const char *const KEYWORDS[] = {
    "auto", "break", "case", "char", "const", "continue", "default", "do", "double", "else",
    "enum", "extern", "float", "for", "if", "inline", "int", "long", "register", "restrict",
    "short", "signed", "sizeof", "static", "struct", "switch", "typedef", "union", "unsigned",
    "void", "volatile", "while", "_Bool", "_Complex", "_Alignas", "_Alignof", "_Atomic",
    "_Generic", "_Noreturn", "_Static_assert", "_Thread_local", "bool", "true", "false",
    "alignas", "alignof", "catch", "char8_t", "char16_t", "char32_t", "class", "const_cast",
    "consteval", "constexpr", "constinit", "decltype", "dynamic_cast", "explicit", "friend",
    "mutable", "namespace", "noexcept", "nullptr", "private", "protected", "public",
    "reinterpret_cast", "static_assert", "static_cast", "template", "thread_local", "try",
    "typeid", "typename", "using", "virtual", "wchar_t", "and", "and_eq", "bitand", "bitor",
    "compl", "not", "not_eq", "or", "or_eq", "xor", "xor_eq", nullptr};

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

// Whether the action from..to is quiet; names gets the names it uses that a
// header could define as macros, each once.
bool quietaction(const spec &s, const RunOptions &o, const std::set<std::string> &defined,
                 size_t from, size_t to, std::vector<std::string> &names) {
    ctokens in(s.code, from, to);
    token t, prev{NONE, ""};
    names.clear();
    while (in.next(t)) {
        if (t.kind == WORD) {
            if (wordsof(SPEAKING).count(t.text) || hasprefix(t.text, "yy") || hasprefix(t.text, "YY") ||
                hasprefix(t.text, o.prefix) || defined.count(t.text))
                return false;
            bool plain = true;
            for (unsigned char c : t.text)
                plain = plain && c < 0x80 && c != '$';
            if (!plain) return false; // a name the test would not spell safely
            if (t.text != "BEGIN" && !condname(s, t.text) && !wordsof(KEYWORDS).count(t.text) &&
                std::find(names.begin(), names.end(), t.text) == names.end())
                names.push_back(t.text);
        } else if (t.kind == PUNCT && t.text == "(") {
            if (prev.kind == WORD && !among(prev.text, PARENTHESISED)) return false;
            if (prev.kind == PUNCT && strchr(")]}>", prev.text[0])) return false;
            if (prev.kind == NUMBER || prev.kind == QUOTED) return false;
        }
        prev = t;
    }
    return !in.speaks;
}

// By rule: quiet or not, and the names of its action to test.
void quietness(const spec &s, const RunOptions &o, std::vector<bool> &quiet,
               std::vector<std::vector<std::string>> &names) {
    size_t n = s.rules.size();
    quiet.assign(n, false);
    names.assign(n, {});
    if (o.language == LANG_PASCAL) return;
    std::set<std::string> defined = definednames(s.code);
    // A rule that shares an action ("|") is as quiet as the next rule with
    // an action of its own: the rules after the last such one have none.
    bool own = false;
    std::vector<std::string> used;
    for (size_t r = n; r-- > 0;) {
        const RuleEntry &e = s.rules[r];
        if (e.actfrom >= 0)
            own = quietaction(s, o, defined, size_t(e.actfrom), size_t(e.actto), used);
        else if (!e.shares)
            own = false;
        quiet[r] = own;
        if (own) names[r] = used;
    }
}

} // namespace

std::vector<quietrule> quietrules(const spec &s, const RunOptions &o) {
    std::vector<bool> quiet;
    std::vector<std::vector<std::string>> names;
    quietness(s, o, quiet, names);
    std::vector<quietrule> rules(quiet.size());
    for (size_t r = 0; r < quiet.size(); r++) {
        rules[r].quiet = quiet[r];
        for (const std::string &w : names[r])
            rules[r].guard += (rules[r].guard.empty() ? "defined(" : " || defined(") + w + ")";
    }
    return rules;
}
