// The token scanner of the specification: gettoken and the raw readers that
// bypass it (escchar for delimited text, restofline for definition values).
// Called by the parser and the definition, translation and class readers.
// Only the tokens that carry text (NAME, NUMBER, STRING) replace tokbuf, and
// only NUMBER sets tokoverflow, so the text of a NAME survives the reading of
// the token after it.
#include <string>

#include "driver/driver.h"
#include "reader/chars.h"
#include "reader/reader.h"

static bool isoctal(int c) { return c >= '0' && c <= '7'; }

// Value of a hexadecimal digit; any other character counts as 0.
static int hexvalue(int c)
{
    if (isdigitchar(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

// The escape after a backslash whose following character d is not a newline.
static int escape(int d)
{
    switch (d) {
    case 'a': return 7;
    case 'b': return 8;
    case 'f': return 12;
    case 'n': return 10;
    case 'r': return 13;
    case 't': return 9;
    case 'v': return 11;
    case 'x': {
        int hi = hexvalue(nextchar());
        return hi * 16 + hexvalue(nextchar());
    }
    case -1:
        return -1;
    }
    if (isoctal(d)) {
        // Up to three digits; the character after them is read and put back.
        int value = d - '0';
        int e = nextchar();
        for (int n = 1; n < 3 && isoctal(e); n++) {
            value = value * 8 + (e - '0');
            e = nextchar();
        }
        pushback(e);
        if (value > 0377)
            message("?octal escape \\%o above \\377 taken as \\%o", value, value & 0377);
        return value & 0xFF;
    }
    return d + 256;
}

int escchar(int term)
{
    for (;;) {
        int c = nextchar();
        if (c == term)
            return -1;
        if (c == -1) {
            message("End of file in string");
            return -1;
        }
        if (c != '\\')
            return c;
        int d = nextchar();
        if (d != '\n')
            return escape(d);
        // A backslash-newline pair joins the lines.
    }
}

const char *restofline()
{
    tokbuf.clear();
    for (;;) {
        int c = nextchar();
        if (c == '\n')
            break;
        if (c == -1) {
            message("unexpected EOF");
            break;
        }
        tokbuf += char(c);
    }
    return tokbuf.c_str();
}

// Reads on while letters follow and puts back the first other character.
static void skipletters()
{
    int c;
    while (isletter(c = nextchar())) {}
    pushback(c);
}

// After "%o": "%option", or the table-size declaration "%o" whose letters
// that follow are read again as the tokens they are.
static int optionword()
{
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
        lines = c == '\n' && !expstack;   // a newline of a file, already counted
    }
    giveback(ahead, lines);
    tokval = 'o';
    return DECL;
}

// The token after a '%'.
static int percent()
{
    int d = nextchar();
    switch (d) {
    case 'o':
        return optionword();
    case '%': return SECTION;
    case '{': return LCODE;
    case '}': return RCODE;
    case 'T': return TRANS;
    case 'x': case 'X': return XSTART;
    case 's': case 'S': skipletters(); return START;
    case 'a': skipletters(); return ARRAY;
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
    tokval = d;
    return DECL;
}

// Skips a comment after its "/*". False when the input ended inside it: the
// message is given at the comment's first line.
static bool comment()
{
    int16_t start = curline;
    int c = nextchar();
    for (;;) {
        if (c == -1) {
            curline = start;
            message("End of file in comment");
            return false;
        }
        if (c == '*') {
            c = nextchar();
            if (c == '/')
                return true;
            continue;   // examine the character after the '*' again
        }
        c = nextchar();
    }
}

// The text that all expansions of a run may produce together. Real
// specifications stay far below it; definitions that double at each level
// (D1 {D0}{D0}, D2 {D1}{D1}, ...) would otherwise expand for ever when their
// text makes no NFA nodes, as a comment does, so no table limit stops them.
const size_t EXPANSIONMAX = size_t(1) << 22;
static size_t expanded;

// A {NAME} reference after its '{' and first character d: pushes the
// definition on the expansion stack, or reports why it cannot.
static void reference(int d)
{
    std::string name(1, char(d));
    int c;
    while (iswordchar(c = nextchar()))
        name += char(c);
    if (c != '}') {
        message("bad {NAME} syntax");
        return;
    }
    Definition *def = lookupdef(name);
    if (!def->hasvalue) {
        message("%s not defined", name.c_str());
        return;
    }
    if (def->expanding) {
        message("nested {%s} expansion", name.c_str());
        return;
    }
    expanded += def->value.size();
    if (expanded > EXPANSIONMAX) {
        message("expansion of {%s} exceeds %zu bytes of text", name.c_str(), EXPANSIONMAX);
        stoprun();
    }
    def->outer = expstack;
    def->readpos = 0;
    def->expanding = true;
    expstack = def;
}

// Name mode: a word of letters, digits and '_' starting with c, or c alone.
static int word(int c)
{
    if (!iswordchar(c))
        return c;
    tokbuf.assign(1, char(c));
    int e;
    while (iswordchar(e = nextchar()))
        tokbuf += char(e);
    pushback(e);
    if (!isdigitchar(c))
        return NAME;
    // The value of the leading digits, kept as a 16-bit number.
    size_t n = 0;
    int32_t exact = 0;
    uint16_t value = 0;
    for (; n < tokbuf.size() && isdigitchar(tokbuf[n]); n++) {
        int digit = tokbuf[n] - '0';
        value = uint16_t(value * 10 + digit);   // kept modulo 2^16, read as signed below
        if (exact <= UINT16_MAX)
            exact = exact * 10 + digit;
    }
    tokval = int16_t(value);
    tokoverflow = exact > UINT16_MAX;
    if (tokoverflow)
        message("number too large: %s", tokbuf.substr(0, n).c_str());
    return NUMBER;
}

// One string character: the translation of c.
static int onechar(int x)
{
    tokbuf.assign(1, char(transtab[x & 0xFF]));
    toklen = 1;
    return STRING;
}

// Expression mode: the token starting with c.
static int exprtoken(int c)
{
    switch (c) {
    case '"': {
        tokbuf.clear();
        int x;
        while ((x = escchar('"')) != -1)
            tokbuf += char(transtab[x & 0xFF]);
        toklen = int(tokbuf.size());
        return STRING;
    }
    case '$': case '(': case ')': case '*': case '+': case '/':
    case '<': case '>': case '?': case '^': case '|':
        return c;
    case '.':
        tokval = 0;   // the class of '.' is always entry 0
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

int gettoken()
{
    for (;;) {
        int c = nextchar();
        switch (c) {
        case -1: case '\n': case ',': case '}':
            return c;
        case ' ': case '\t': {
            int d;
            while (isblankchar(d = nextchar())) {}
            if (d == '\n')
                return '\n';
            pushback(d);
            return ' ';
        }
        case '%':
            return percent();
        case '/': {
            int d = nextchar();
            if (d != '*') {
                pushback(d);
                return '/';
            }
            if (comment())
                continue;
            pushback(-1);
            return ' ';
        }
        case '{': {
            int d = nextchar();
            if (!isletter(d) && d != '_') {
                pushback(d);
                return '{';
            }
            reference(d);
            continue;
        }
        }
        return scanmode == SCAN_NAMES ? word(c) : exprtoken(c);
    }
}
