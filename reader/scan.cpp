// The token scanner of the specification: gettoken and the raw readers that
// bypass it (escchar for delimited text, restofline for definition values).
// Called by the parser and the definition, translation and class readers.
// Only the tokens that carry text (NAME, NUMBER, STRING) replace tokbuf, and
// only NUMBER sets tokoverflow, so the text of a NAME survives the reading of
// the token after it.
#include <cctype>
#include <string>
#include <vector>

#include "reader/chars.h"
#include "reader/state.h"

static bool isoctal(int c) { return c >= '0' && c <= '7'; }

// Value of a hexadecimal digit, -1 for any other character.
static int hexvalue(int c) {
    if (isdigitchar(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The escape after a backslash whose following character d is not a newline.
int reader::escape(int ch) {
    switch (ch) {
    case 'a':
        return 7;
    case 'b':
        return 8;
    case 'f':
        return 12;
    case 'n':
        return 10;
    case 'r':
        return 13;
    case 't':
        return 9;
    case 'v':
        return 11;
    case 'x': {
        // One or two hexadecimal digits; a character after a single digit
        // is put back. Without a digit, \x is the character x.
        int c = nextchar(), value = hexvalue(c);
        if (value < 0) {
            pushback(c);
            return 'x' + 256;
        }
        int e = nextchar(), low = hexvalue(e);
        if (low < 0) {
            pushback(e);
            return value;
        }
        return value * 16 + low;
    }
    case -1:
        return -1;
    }
    if (isoctal(ch)) {
        // Up to three digits; the character after them is read and put back.
        int value = ch - '0';
        int e = nextchar();
        for (int n = 1; n < 3 && isoctal(e); n++) {
            value = value * 8 + (e - '0');
            // Only a third digit can take the value past 0377; the warning
            // names the line of the escape, before the next character is read.
            if (value > 0377)
                d.message("?octal escape \\%o above \\377 taken as \\%o", value, value & 0377);
            e = nextchar();
        }
        pushback(e);
        return value & 0xFF;
    }
    return ch + 256;
}

int reader::escchar(int term) {
    for (;;) {
        int c = nextchar();
        if (c == term) return -1;
        if (c == -1) {
            d.message("End of file in string");
            return -1;
        }
        if (c != '\\') return c;
        int ch = nextchar();
        if (ch != '\n') return escape(ch);
        // A backslash-newline pair joins the lines.
    }
}

const char *reader::restofline() {
    tokbuf.clear();
    for (;;) {
        int c = nextchar();
        if (c == '\n') break;
        if (c == -1) {
            d.message("unexpected EOF");
            break;
        }
        tokbuf += char(c);
    }
    return tokbuf.c_str();
}

// Reads on while letters follow and puts back the first other character.
void reader::skipletters() {
    int c;
    while (isletter(c = nextchar())) {
    }
    pushback(c);
}

// After "%o": "%option", or the table-size declaration "%o" whose letters
// that follow are read again as the tokens they are.
int reader::optionword() {
    std::string ahead;
    int c;
    while (iswordchar(c = nextchar()))
        ahead += char(c);
    if (ahead == "ption") {
        pushback(c);
        return OPTION;
    }
    bool lines = false;
    if (c != -1) {
        ahead += char(c);
        lines = c == '\n' && !expstack; // a newline of a file, already counted
    }
    giveback(ahead, lines, 'o');
    tokval = 'o';
    return DECL;
}

// The token after a '%'.
int reader::percent() {
    int ch = nextchar();
    switch (ch) {
    case 'o':
        return optionword();
    case '%':
        return SECTION;
    case '{':
        return LCODE;
    case '}':
        return RCODE;
    case 'T':
        return TRANS;
    case 'x':
    case 'X':
        return XSTART;
    case 's':
    case 'S':
        skipletters();
        return START;
    case 'a':
        skipletters();
        return ARRAY;
    case 'p': {
        int e = nextchar();
        if (e == 'o') {
            skipletters();
            return POINTER;
        }
        pushback(e);
        break;
    }
    }
    tokval = ch;
    return DECL;
}

// Skips a comment after its "/*". False when the input ended inside it: the
// message is given at the comment's first line.
bool reader::comment() {
    int start = d.line;
    int c = nextchar();
    for (;;) {
        if (c == -1) {
            // What follows (an action that begins after the comment) is
            // placed at the comment's first line too.
            d.line = start;
            d.message("End of file in comment");
            return false;
        }
        if (c == '*') {
            c = nextchar();
            if (c == '/') return true;
            continue; // examine the character after the '*' again
        }
        c = nextchar();
    }
}

// The text that all expansions of a run may produce together. Real
// specifications stay far below it; definitions that double at each level
// (D1 {D0}{D0}, D2 {D1}{D1}, ...) would otherwise expand for ever when their
// text makes no NFA nodes, as a comment does, so no table limit stops them.
const size_t EXPANSIONMAX = size_t(1) << 22;

// --- definitions read as text ------------------------------------------------
//
// A reference reads the value in place of {NAME}, as text. Where the same
// value in parentheses would give another expression, a warning names the
// definition: a value with a '|' outside parentheses next to more expression
// (a{D}, {D}b, {D}*), or a value of several operands followed by a postfix
// operator or a count ({D}*, {D}{2}). Which tokens lie around the reference
// is known only once the expansion has been read: the first token that
// begins after it decides.

// The position just after a quoted string or a {...} of a value that starts
// at i with its opening character, or the end of the text.
static size_t skipquoted(const std::string &v, size_t i, char close) {
    for (i++; i < v.size() && v[i] != close; i++)
        if (v[i] == '\\') i++;
    return i < v.size() ? i + 1 : i;
}

// The same for a bracket expression, whose class names may hold a ']'.
static size_t skipbracket(const std::string &v, size_t i) {
    i++;
    if (i < v.size() && v[i] == '^') i++;
    for (; i < v.size() && v[i] != ']'; i++) {
        if (v[i] == '\\') {
            i++;
        } else if (v[i] == '[' && i + 1 < v.size() && v[i + 1] == ':') {
            size_t end = v.find(":]", i + 2);
            if (end != std::string::npos) i = end + 1;
        }
    }
    return i < v.size() ? i + 1 : i;
}

// The length of an escape sequence at i: the backslash and one character, or
// the digits of an octal or hexadecimal code.
static size_t escapelength(const std::string &v, size_t i) {
    size_t n = 2;
    if (i + 1 < v.size() && isoctal(v[i + 1]))
        while (n < 4 && i + n < v.size() && isoctal(v[i + n]))
            n++;
    else if (i + 1 < v.size() && v[i + 1] == 'x')
        while (n < 4 && i + n < v.size() && isxdigit((unsigned char)v[i + n]))
            n++;
    return n;
}

// The shape of a value as an expression: whether it has a '|' outside
// parentheses, and how many operands it has there. The expression ends at a
// blank outside parentheses, as it does in a rule.
static void valueshape(const std::string &v, RefCheck &r) {
    int depth = 0;
    for (size_t i = 0; i < v.size();) {
        char c = v[i];
        if (isblankchar(c) && depth == 0) break;
        if (c == '/' && i + 1 < v.size() && v[i + 1] == '*') {
            size_t end = v.find("*/", i + 2);
            i = end == std::string::npos ? v.size() : end + 2;
            continue;
        }
        bool operand = true; // c begins an operand
        bool top = depth == 0;
        size_t next = i + 1;
        switch (c) {
        case '"':
            next = skipquoted(v, i, '"');
            break;
        case '[':
            next = skipbracket(v, i);
            break;
        case '\\':
            next = i + escapelength(v, i);
            break;
        case '{':
            // A reference is an operand; a count is a postfix operator.
            operand = i + 1 < v.size() && (isletter(v[i + 1]) || v[i + 1] == '_');
            next = skipquoted(v, i, '}');
            break;
        case '(':
            depth++;
            break;
        case ')':
            depth--;
            operand = false;
            break;
        case '|':
            r.bar = r.bar || top;
            operand = false;
            break;
        case '*':
        case '+':
        case '?':
        case '^':
        case '/':
        case ' ':
        case '\t':
            operand = false;
            break;
        }
        if (operand && top) r.atoms++;
        i = next;
    }
}

// Tokens that end an operand: what follows them is concatenated to them.
static bool endsoperand(int t) {
    switch (t) {
    case STRING:
    case CCLASS:
    case ')':
    case '*':
    case '+':
    case '?':
    case '}':
    case '$':
        return true;
    }
    return false;
}

// The check of one reference, with the first token after its expansion.
void reader::checkreference(const RefCheck &r, int after) {
    bool postfix = after == '*' || after == '+' || after == '?' || after == '{';
    bool closed = after == ')' || after == '|' || after == ' ' || after == '\n' || after < 0;
    std::string what;
    if (r.bar && (endsoperand(r.before) || r.before == '/' || !closed))
        what = "its '|' does not enclose the expression around it";
    else if (r.atoms > 1 && postfix)
        what =
            (after == '{' ? std::string("the count") : std::string("the '") + char(after) + "'") +
            " after it applies only to the last part of its value";
    if (what.empty()) return;
    int saved = d.lookahead;
    d.lookahead = -1;
    d.messageat(d.file, r.line,
                "?{%s} is substituted as text, so %s: write ({%s}) or put its value in parentheses",
                r.name.c_str(), what.c_str(), r.name.c_str());
    d.lookahead = saved;
}

void reader::expansionend(Definition *def) {
    if (def->checked) pending.push_back(def->check);
    def->checked = false;
}

// The text read in place of a reference to d. With %option posix the value
// is a group; a value that begins with '^' stays as it is, as that operator
// only stands at the start of a rule. Blanks at the end of the value would
// end the expression inside the group, so they are left out.
std::string reader::expansion(const Definition &def) {
    if (!o.posix || scanmode != SCAN_EXPR) return def.value;
    size_t end = def.value.find_last_not_of(" \t");
    if (end == std::string::npos || def.value[0] == '^') return def.value;
    return "(" + def.value.substr(0, end + 1) + ")";
}

// Decides, for a reference in an expression, whether the tokens around it
// are to be checked once its expansion has been read.
void reader::watch(Definition &def) {
    def.checked = false;
    if (o.posix || scanmode != SCAN_EXPR) return;
    RefCheck r;
    valueshape(def.value, r);
    if (!r.bar && r.atoms < 2) return;
    r.name = def.name;
    r.line = d.line;
    r.before = lasttoken;
    def.check = r;
    def.checked = true;
}

// A {NAME} reference after its '{' and first character d: pushes the
// definition on the expansion stack, or reports why it cannot.
void reader::reference(int ch) {
    std::string name(1, char(ch));
    int c;
    while (iswordchar(c = nextchar()))
        name += char(c);
    if (c != '}') {
        d.message("bad {NAME} syntax");
        return;
    }
    Definition *def = lookupdef(name);
    if (!def->hasvalue) {
        d.message("%s not defined", name.c_str());
        return;
    }
    if (def->expanding) {
        d.message("nested {%s} expansion", name.c_str());
        return;
    }
    expanded += def->value.size();
    if (expanded > EXPANSIONMAX) {
        d.message("expansion of {%s} exceeds %zu bytes of text", name.c_str(), EXPANSIONMAX);
        d.stoprun();
    }
    def->outer = expstack;
    def->text = expansion(*def);
    def->readpos = 0;
    def->expanding = true;
    watch(*def);
    expstack = def;
}

// Name mode: a word of letters, digits and '_' starting with c, or c alone.
int reader::word(int c) {
    if (!iswordchar(c)) return c;
    tokbuf.assign(1, char(c));
    int e;
    while (iswordchar(e = nextchar()))
        tokbuf += char(e);
    pushback(e);
    if (!isdigitchar(c)) return NAME;
    // The value of the leading digits, kept as a 16-bit number.
    size_t n = 0;
    int32_t exact = 0;
    uint16_t value = 0;
    for (; n < tokbuf.size() && isdigitchar(tokbuf[n]); n++) {
        int digit = tokbuf[n] - '0';
        value = uint16_t(value * 10 + digit); // kept modulo 2^16, read as signed below
        if (exact <= UINT16_MAX) exact = exact * 10 + digit;
    }
    tokval = int16_t(value);
    tokoverflow = exact > UINT16_MAX;
    if (tokoverflow) d.message("number too large: %s", tokbuf.substr(0, n).c_str());
    return NUMBER;
}

// One string character: the translation of c.
int reader::onechar(int x) {
    tokbuf.assign(1, char(s.trans[x & 0xFF]));
    toklen = 1;
    return STRING;
}

// Constructs of other lex dialects that are not accepted get an error of
// their own, and the reading goes on as if they were not there.

// After "(?": the flags of a group such as (?i:...) are skipped through their
// ':', so that the group reads as a plain one.
void reader::flaggroup() {
    d.message("groups with flags, such as (?i:...), are not accepted");
    int c;
    while (isletter(c = nextchar()) || c == '-') {
    }
    if (c != ':') pushback(c);
}

// After "<...>{" and the blank or newline d: a start-condition scope, whose
// rules are skipped through the line that closes it with '}'.
void reader::scope(int ch) {
    d.messageat(d.file, ch == '\n' ? d.line - 1 : d.line,
                "start-condition scopes <...>{ ... } are not accepted: "
                "write the prefix before each rule; the rules of the scope are left out");
    bool linestart = ch == '\n', closing = false;
    for (int c = nextchar(); c != -1; c = nextchar()) {
        if (c == '\n') {
            if (closing) return;
            linestart = true;
        } else if (linestart && c == '}') {
            closing = true;
            linestart = false;
        } else if (!isblankchar(c)) {
            linestart = closing = false;
        }
    }
}

// After a '<': whether "<EOF>>" follows; if not, what was read is read
// again.
bool reader::eofword() {
    static const char word[] = "<EOF>>";
    std::string ahead;
    for (const char *w = word; *w; w++) {
        int c = nextchar();
        if (c != -1) ahead += char(c);
        if (c != *w) {
            if (ahead.size() == 1)
                pushback(c);
            else
                giveback(ahead, !expstack, '<');
            return false;
        }
    }
    return true;
}

// Expression mode: the token starting with c.
int reader::exprtoken(int c) {
    switch (c) {
    case '"': {
        tokbuf.clear();
        int x;
        while ((x = escchar('"')) != -1)
            tokbuf += char(s.trans[x & 0xFF]);
        toklen = int(tokbuf.size());
        return STRING;
    }
    case '(': {
        int ch = nextchar();
        if (ch == '?')
            flaggroup();
        else
            pushback(ch);
        return c;
    }
    case '$':
    case ')':
    case '*':
    case '+':
    case '/':
    case '?':
    case '^':
    case '|':
        return c;
    case '<': {
        // A start-condition prefix only where a rule begins: first on a
        // line of the specification, not out of a definition. There, and
        // right after a prefix, <<EOF>> is the end-of-input rule.
        bool first = !expstack && linestart;
        if ((first || afterprefix) && !expstack && eofword()) return EOFRULE;
        if (first) return c;
        return onechar(c);
    }
    case '.':
        tokval = 0; // the class of '.' is always entry 0
        return CCLASS;
    case '[':
        tokval = bracketclass();
        return CCLASS;
    case '\\':
        pushback(c);
        return onechar(escchar(-1));
    }
    return onechar(c);
}

// The next token. settled is set to the number of pending checks whose
// expansion ended before the token's first character.
int reader::scantoken(size_t &settled) {
    afterprefix = prefixdone;
    prefixdone = false;
    // A comment before the token leaves it the first of its line.
    bool started = false;
    for (;;) {
        int c = nextchar();
        if (!started) linestart = charbefore() == '\n';
        started = true;
        settled = pending.size();
        switch (c) {
        case -1:
        case '\n':
        case '}':
            return c;
        case ',':
            // Outside a prefix or a repetition count, a comma is a character.
            if (scanmode == SCAN_NAMES) return c;
            return onechar(c);
        case ' ':
        case '\t': {
            int ch;
            while (isblankchar(ch = nextchar())) {
            }
            if (ch == '\n') return '\n';
            pushback(ch);
            return ' ';
        }
        case '%':
            return percent();
        case '/': {
            int ch = nextchar();
            if (ch != '*') {
                pushback(ch);
                return '/';
            }
            if (comment()) continue;
            pushback(-1);
            return ' ';
        }
        case '{': {
            int ch = nextchar();
            if (lasttoken == '>' && scanmode == SCAN_EXPR && (ch == '\n' || isblankchar(ch))) {
                scope(ch);
                continue;
            }
            if (!isletter(ch) && ch != '_') {
                pushback(ch);
                return '{';
            }
            reference(ch);
            continue;
        }
        }
        return scanmode == SCAN_NAMES ? word(c) : exprtoken(c);
    }
}

int reader::gettoken() {
    size_t settled = 0;
    int t = scantoken(settled);
    if (!pending.empty()) {
        for (size_t i = 0; i < settled; i++)
            checkreference(pending[i], t);
        pending.erase(pending.begin(), pending.begin() + long(settled));
    }
    // A blank or a newline from inside a value ends the expression there:
    // nothing after the reference belongs to it.
    if (t == ' ' || t == '\n' || t < 0)
        for (Definition *e = expstack; e; e = e->outer)
            if (e->checked) {
                checkreference(e->check, t);
                e->checked = false;
            }
    lasttoken = t;
    return t;
}
