// The stores of the definitions section: definitions (deflist and the
// expansion stack), start conditions and their StartSets, and the %T
// translation table. Filled by the grammar's actions, read by the scanner.
#include <deque>
#include <string>
#include <unordered_map>

#include "reader/chars.h"
#include "reader/state.h"

// A count for the table allocator: one that does not fit 32 bits is refused
// there as too large instead of wrapping to a small one.
static uint32_t tablecount(size_t n) { return n > UINT32_MAX ? UINT32_MAX : uint32_t(n); }

Definition *reader::lookupdef(const std::string &name) {
    auto found = defindex.find(name);
    if (found != defindex.end()) return found->second;
    l.charge(1, 20, "definition");
    defstore.emplace_back();
    Definition *def = &defstore.back();
    def->name = name;
    def->next = deflist;
    deflist = def;
    defindex[name] = def;
    return def;
}

int reader::newstartcond(const char *name) {
    std::string text = name;
    l.charge(tablecount(text.size() + 1), 1, "start condition");
    s.conds.push_back({text, int16_t(sckind)});
    lim.nstart = int(s.conds.size());
    return lim.nstart - 1;
}

uint8_t *reader::newstartset() {
    return static_cast<uint8_t *>(l.alloc(tablecount(2 * s.conds.size()), 1, "start condition"));
}

// defline -> NAME blank: the rest of the line is the value.
void reader::definition(const std::string &name) {
    std::string copy = name; // the caller's text may be tokbuf itself
    Definition *def = lookupdef(copy);
    if (def->hasvalue) d.message("?redefined %s", copy.c_str());
    def->value = restofline();
    def->hasvalue = true;
    if (def->value.empty()) d.message("?empty definition of %s", copy.c_str());
}

// translines -> translines NUMBER blank: the characters that follow, up to
// the newline, translate to code.
void reader::translation(int code) {
    if (code < 0 || code > 255) {
        d.message("?translation code %d not valid unsigned char", code);
        return;
    }
    if (code > lim.maxchar) lim.maxchar = code;
    int x;
    while ((x = escchar('\n')) != -1) {
        int c = x & 0xFF;
        if (s.trans[c] != 0) d.message("duplicate translation on '%c'", c);
        s.trans[c] = uint8_t(code);
    }
}

// defline -> OPTION: the words of the rest of the line, each a name, "no"
// and a name, name=value or name="value", separated by blanks.
void reader::optionline() {
    int line = d.line;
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

// --- %option ------------------------------------------------------------

namespace {
enum OptionKind { OPT_ACCEPT, OPT_FLAG, OPT_VALUE };
struct OptionWord {
    const char *name;
    OptionKind kind;
    void (*set)(reader &r, bool on, const char *value);
};

const OptionWord optionwords[] = {
    {"yywrap", OPT_FLAG, [](reader &r, bool on, const char *) { r.o.nowrap = !on; }},
    {"yylineno", OPT_FLAG, [](reader &r, bool on, const char *) { r.o.lineno = on; }},
    {"input", OPT_ACCEPT, nullptr},
    {"unput", OPT_ACCEPT, nullptr},
    {"yymore", OPT_ACCEPT, nullptr},
    {"pointer", OPT_ACCEPT, nullptr}, // as %pointer and %array
    {"array", OPT_ACCEPT, nullptr},
    {"never-interactive", OPT_FLAG,
     [](reader &r, bool on, const char *) { r.o.interactive = on ? 0 : -1; }},
    {"always-interactive", OPT_FLAG,
     [](reader &r, bool on, const char *) { r.o.interactive = on ? 1 : -1; }},
    {"8bit", OPT_FLAG,
     [](reader &r, bool on, const char *) {
         if (!(r.o.given & GIVEN_8BIT)) r.lim.maxchar = on ? 255 : 127;
     }},
    {"7bit", OPT_FLAG,
     [](reader &r, bool on, const char *) {
         if (!(r.o.given & GIVEN_8BIT)) r.lim.maxchar = on ? 127 : 255;
     }},
    {"caseless", OPT_FLAG, [](reader &r, bool on, const char *) { r.o.caseless = on; }},
    {"case-insensitive", OPT_FLAG, [](reader &r, bool on, const char *) { r.o.caseless = on; }},
    {"case-sensitive", OPT_FLAG, [](reader &r, bool on, const char *) { r.o.caseless = !on; }},
    {"warn", OPT_FLAG,
     [](reader &r, bool on, const char *) {
         r.o.nowarn = !on;
         r.d.nowarn = !on;
     }},
    {"debug", OPT_FLAG, [](reader &r, bool on, const char *) { r.o.tracing = on; }},
    {"default", OPT_FLAG, [](reader &r, bool on, const char *) { r.o.nodefault = !on; }},
    {"posix", OPT_FLAG, [](reader &r, bool on, const char *) { r.o.posix = on; }},
    {"direct", OPT_FLAG, [](reader &r, bool on, const char *) { r.o.direct = on; }},
    {"prefix", OPT_VALUE,
     [](reader &r, bool, const char *v) {
         if (!(r.o.given & GIVEN_PREFIX)) r.o.prefix = v;
     }},
    {"outfile", OPT_VALUE,
     [](reader &r, bool, const char *v) {
         if (!(r.o.given & GIVEN_OUT)) r.o.outname = v;
     }},
    {"header-file", OPT_VALUE,
     [](reader &r, bool, const char *v) {
         if (r.o.given & GIVEN_HEADER) return;
         if (r.moveheader)
             r.moveheader(v);
         else
             r.lim.headername = v;
     }},
};
} // namespace

void reader::setoption(const std::string &name, const std::string &value, bool hasvalue, int line) {
    for (const OptionWord &w : optionwords) {
        // A flag may be turned off with "no"; a value must be given, and not empty.
        bool on = name == w.name;
        bool off = !on && name.compare(0, 2, "no") == 0 && name.substr(2) == w.name;
        bool fits = w.kind == OPT_VALUE ? on && hasvalue && !value.empty() : !hasvalue;
        if ((!on && !off) || !fits) continue;
        const char *kept = nullptr;
        if (hasvalue) {
            s.optionvalues.push_back(value);
            kept = s.optionvalues.back().c_str();
        }
        if (w.set) w.set(*this, on, kept);
        if (o.nodefault && o.nodefaultline == 0) {
            // The warnings about the default action are placed at the
            // line that asked for nodefault.
            o.nodefaultfile = d.file;
            o.nodefaultline = line;
        }
        return;
    }
    d.messageat(d.file, line, "?ignoring %%option `%s'", name.c_str());
}

// --- table-size declarations --------------------------------------------

// %p never goes below this many move entries.
static const uint16_t MOVE_MIN = 266;

void reader::tabledecl(int letter, int16_t n) {
    if (!o.noverbose) o.verbose = true;
    switch (letter) {
    case 'e':
        lim.nfalimit = uint16_t(n);
        lim.nfafixed = true;
        break;
    case 'n':
        lim.dfalimit = uint16_t(n);
        lim.dfafixed = true;
        break;
    // Compared unsigned, so values from 32768 up stay large instead of
    // turning into the minimum.
    case 'p':
        lim.movelimit = uint16_t(n) > MOVE_MIN ? uint16_t(n) : MOVE_MIN;
        lim.movefixed = true;
        break;
    case 'a':
    case 'k':
    case 'o':
        break;
    default:
        d.message("?ignoring %%%c", letter);
        break;
    }
}
