// The character-class table: bracket expressions read after their '[' by the
// scanner, the class of '.', and the deduplicating entry of a new class.
// Classes hold internal codes (input characters after transtab).
#include <cstring>
#include <string>

#include "reader/chars.h"
#include "reader/state.h"

static void addchar(CharClass &cc, int c) { cc.bits[c >> 3] |= uint8_t(1 << (c & 7)); }

// A range is portable when both ends are digits, or upper-case letters, or
// lower-case letters.
static bool portable(int a, int b) {
    return (isdigitchar(a) && isdigitchar(b)) || (isupperletter(a) && isupperletter(b)) ||
           (islowerletter(a) && islowerletter(b));
}

static bool hascode(const CharClass &cc, int c) { return cc.bits[c >> 3] & (1 << (c & 7)); }

// caseless: with the code of an ASCII letter, the code of its other case.
void reader::foldcase(CharClass &cc) {
    CharClass add = {};
    for (int i = 'A'; i <= 'Z'; i++) {
        int upper = s.trans[i], lower = s.trans[i + 'a' - 'A'];
        if (hascode(cc, upper)) addchar(add, lower);
        if (hascode(cc, lower)) addchar(add, upper);
    }
    for (int k = 0; k < 32; k++)
        cc.bits[k] |= add.bits[k];
}

int reader::foldclass(int c) {
    CharClass cc = {};
    addchar(cc, c);
    foldcase(cc);
    CharClass one = {};
    addchar(one, c);
    if (memcmp(cc.bits, one.bits, sizeof cc.bits) == 0) return -1;
    return addclass(cc);
}

namespace {

// The named classes of POSIX bracket expressions, with their members in the
// C locale: ASCII only, so no byte above 127 belongs to any of them.
struct NamedClass {
    const char *name;
    bool (*member)(int c);
};

bool cupper(int c) { return c >= 'A' && c <= 'Z'; }
bool clower(int c) { return c >= 'a' && c <= 'z'; }
bool cdigit(int c) { return c >= '0' && c <= '9'; }
bool calpha(int c) { return cupper(c) || clower(c); }
bool cgraph(int c) { return c > ' ' && c < 127; }

const NamedClass namedclasses[] = {
    {"alpha", calpha},
    {"digit", cdigit},
    {"alnum", [](int c) { return calpha(c) || cdigit(c); }},
    {"upper", cupper},
    {"lower", clower},
    {"space", [](int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }},
    {"blank", [](int c) { return c == ' ' || c == '\t'; }},
    {"punct", [](int c) { return cgraph(c) && !calpha(c) && !cdigit(c); }},
    {"print", [](int c) { return c == ' ' || cgraph(c); }},
    {"graph", cgraph},
    {"cntrl", [](int c) { return c < ' ' || c == 127; }},
    {"xdigit", [](int c) { return cdigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }},
};

} // namespace

// Characters of a bracket expression that were read ahead while looking for
// a class name and turned out to be ordinary (replay) are taken again
// before anything else is read.
int reader::classchar() {
    if (replay.empty()) return escchar(']');
    int c = (unsigned char)replay[0];
    replay.erase(0, 1);
    return c;
}

static bool isnamechar(int c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// After an unescaped '[' inside a bracket expression: a class name
// "[:name:]" adds its members and returns true. Anything else returns false,
// leaving the characters after the '[' to be read again as ordinary ones.
bool reader::namedclass(CharClass &cc) {
    int c = nextchar();
    if (c != ':') {
        pushback(c);
        return false;
    }
    std::string name;
    while (isnamechar(c = nextchar()))
        name += char(c);
    if (c == ':' && !name.empty()) {
        int ch = nextchar();
        if (ch == ']') {
            for (const NamedClass &k : namedclasses)
                if (name == k.name) {
                    for (int i = 0; i < 128; i++)
                        if (k.member(i)) addchar(cc, s.trans[i]);
                    return true;
                }
            d.message("unknown character class [:%s:]", name.c_str());
            return true;
        }
        name += ':';
        c = ch;
    }
    // Not a class name: the ':' and the letters are ordinary characters, and
    // the character that ended them is read again after them.
    pushback(c);
    replay = ":" + name;
    return false;
}

int reader::bracketclass() {
    CharClass cc = {};
    bool negated = false, problem = false;
    int prev = -1; // the last ordinary character, -1 for none
    int c = nextchar();
    if (c == '^')
        negated = true;
    else
        pushback(c);
    replay.clear();
    int x;
    while ((x = classchar()) != -1) {
        if (x == '[' && namedclass(cc)) {
            prev = -1; // a '-' after a class name is an ordinary character
            continue;
        }
        if (x == '-' && prev >= 0) {
            int y = classchar();
            if (y != -1) {
                int last = y & 0xFF;
                if (!portable(prev, last)) problem = true;
                for (int i = prev; i <= last; i++)
                    addchar(cc, s.trans[i]);
                prev = -1;
                continue;
            }
            // A '-' just before the ']' is an ordinary character.
            pushback(']');
        }
        prev = x & 0xFF;
        addchar(cc, s.trans[prev]);
    }
    if (o.caseless) foldcase(cc);
    if (negated)
        for (uint8_t &b : cc.bits)
            b = uint8_t(~b);
    if (problem) d.message("?possibly non-portable character class");
    return addclass(cc);
}

void reader::dotclass(int entry) {
    if (s.classes.size() <= size_t(entry)) s.classes.resize(size_t(entry) + 1);
    CharClass &cc = s.classes[entry];
    cc = {};
    for (int c = 0; c <= lim.maxchar && c < 256; c++)
        addchar(cc, c);
    int newline = s.trans[10];
    cc.bits[newline >> 3] &= uint8_t(~(1 << (newline & 7)));
    if (s.classcount <= entry) s.classcount = entry + 1;
}

int reader::addclass(const CharClass &cc) {
    for (int k = 0; k < s.classcount; k++)
        if (memcmp(s.classes[k].bits, cc.bits, sizeof cc.bits) == 0) return k;
    if (s.classcount == MAXCLASSES)
        d.fatal("Too many character classes (more that %d)", MAXCLASSES);
    if (s.classes.size() <= size_t(s.classcount)) s.classes.resize(size_t(s.classcount) + 1);
    s.classes[s.classcount] = cc;
    return s.classcount++;
}
