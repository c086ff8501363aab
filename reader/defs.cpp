// The stores of the definitions section: definitions (deflist and the
// expansion stack), start conditions and their StartSets, and the %T
// translation table. Filled by the grammar's actions, read by the scanner.
#include <deque>
#include <string>
#include <unordered_map>

#include "driver/driver.h"
#include "reader/chars.h"
#include "reader/reader.h"

Definition *deflist, *expstack;
int sckind = SC_INCLUSIVE;

static std::deque<Definition> defstore; // the records deflist links; never moved
static std::unordered_map<std::string, Definition *> defindex; // the same records by name

// A count for the table allocator: one that does not fit 32 bits is refused
// there as too large instead of wrapping to a small one.
static uint32_t tablecount(size_t n) { return n > UINT32_MAX ? UINT32_MAX : uint32_t(n); }

Definition *lookupdef(const std::string &name) {
    auto found = defindex.find(name);
    if (found != defindex.end()) return found->second;
    tablecharge(1, 20, "definition");
    defstore.emplace_back();
    Definition *d = &defstore.back();
    d->name = name;
    d->next = deflist;
    deflist = d;
    defindex[name] = d;
    return d;
}

int newstartcond(const char *name) {
    std::string text = name;
    tablecharge(tablecount(text.size() + 1), 1, "start condition");
    starttab.push_back({text, int16_t(sckind)});
    limits.nstart = int(starttab.size());
    return limits.nstart - 1;
}

uint8_t *newstartset() {
    return static_cast<uint8_t *>(
        tablealloc(tablecount(2 * starttab.size()), 1, "start condition"));
}

// defline -> NAME blank: the rest of the line is the value.
void definition(const std::string &name) {
    std::string copy = name; // the caller's text may be tokbuf itself
    Definition *d = lookupdef(copy);
    if (d->hasvalue) message("?redefined %s", copy.c_str());
    d->value = restofline();
    d->hasvalue = true;
    if (d->value.empty()) message("?empty definition of %s", copy.c_str());
}

// translines -> translines NUMBER blank: the characters that follow, up to
// the newline, translate to code.
void translation(int code) {
    if (code < 0 || code > 255) {
        message("?translation code %d not valid unsigned char", code);
        return;
    }
    if (code > limits.maxchar) limits.maxchar = code;
    int x;
    while ((x = escchar('\n')) != -1) {
        int c = x & 0xFF;
        if (transtab[c] != 0) message("duplicate translation on '%c'", c);
        transtab[c] = uint8_t(code);
    }
}

// defline -> OPTION: the words of the rest of the line, each a name, "no"
// and a name, name=value or name="value", separated by blanks.
void optionline() {
    int line = curline;
    int c = nextchar();
    for (;;) {
        while (isblankchar(c) || c == '\r')
            c = nextchar();
        if (c == '\n' || c == -1) return;
        std::string name, value;
        bool hasvalue = false;
        while (c != '\n' && c != -1 && c != '\r' && !isblankchar(c) && c != '=') {
            name += char(c);
            c = nextchar();
        }
        if (c == '=') {
            hasvalue = true;
            c = nextchar();
            bool quoted = c == '"';
            if (quoted) c = nextchar();
            while (c != '\n' && c != -1 && (quoted ? c != '"' : !isblankchar(c) && c != '\r')) {
                value += char(c);
                c = nextchar();
            }
            if (quoted && c == '"') c = nextchar();
        }
        setoption(name, value, hasvalue, line);
    }
}
