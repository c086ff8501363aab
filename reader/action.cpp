// The action file: the four code sections of a specification (definitions
// code, rules-section head code, rule actions, user code) collected in memory
// while the parser runs, and read back by the scanner assembly.
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "driver/driver.h"
#include "generator/generator.h"
#include "reader/reader.h"

FILE *actfile;
int32_t sectionpos[SECT_END + 1];

static char *actbuf;   // the bytes written, owned by the write stream
static size_t actsize; // their number, valid after a flush

// A read stream and the copy of the bytes it reads.
struct ActReader {
    FILE *stream;
    char *bytes;
};
static std::vector<ActReader> readers;

void actopen() {
    actfile = open_memstream(&actbuf, &actsize);
    if (!actfile)
        fatal("Cannot open %sfile '%s': %s", "temporary ", "lex action file", strerror(errno));
}

bool actflush() { return actfile && fflush(actfile) == 0 && !ferror(actfile); }

FILE *actreader() {
    if (!actflush()) return nullptr;
    // A copy, so that later writes cannot move the bytes under the reader;
    // one spare byte keeps the buffer non-empty for fmemopen.
    char *bytes = static_cast<char *>(malloc(actsize + 1));
    if (!bytes) nomemory("lex action file");
    memcpy(bytes, actbuf, actsize);
    FILE *f = fmemopen(bytes, actsize, "r");
    if (!f && actsize == 0)
        f = fopen("/dev/null", "r"); // an empty stream where fmemopen refuses size 0
    if (!f) {
        free(bytes);
        return nullptr;
    }
    readers.push_back({f, bytes});
    return f;
}

void actclose() {
    for (ActReader &r : readers) {
        fclose(r.stream);
        free(r.bytes);
    }
    readers.clear();
    if (actfile) fclose(actfile);
    actfile = nullptr;
    free(actbuf);
    actbuf = nullptr;
    actsize = 0;
}

int32_t actpos() { return actfile ? int32_t(ftell(actfile)) : 0; }

static bool identchar(int c) { return isalnum(c) || c == '_'; }

bool actmentions(const char *word, bool nocase) {
    if (!actflush()) return false;
    size_t len = strlen(word);
    for (size_t i = 0; i + len <= actsize; i++) {
        if (i > 0 && identchar(static_cast<unsigned char>(actbuf[i - 1]))) continue;
        size_t k = 0;
        while (k < len &&
               (nocase ? tolower(static_cast<unsigned char>(actbuf[i + k])) == tolower(word[k])
                       : actbuf[i + k] == word[k]))
            k++;
        if (k == len &&
            (i + len == actsize || !identchar(static_cast<unsigned char>(actbuf[i + len]))))
            return true;
    }
    return false;
}

// After LCODE: a line directive, then the text up to the next "%}", which
// is consumed. The end of input inside the block ends the run.
void copycode() {
    linedirective(actfile);
    int start = curline;
    for (;;) {
        int c = nextchar();
        if (c == -1) {
            curline = start;
            message("%s", "Incomplete %{ declaration");
            stoprun();
        }
        if (c == '%') {
            int d = nextchar();
            if (d == '}') return;
            pushback(d);
        }
        putc(c, actfile);
    }
}

// Copies quoted text after its opening quote q. False at the end of input.
// With escapes (C and C++) a backslash takes the next character with it;
// Turbo Pascal has none: its '' inside quoted text reads as the end of one
// quoted text and the start of the next, which copies the same.
static bool copyquoted(int q, bool escapes) {
    for (;;) {
        int x = nextchar();
        if (x == -1) return false;
        putc(x, actfile);
        if (x == q) return true;
        if (x == '\\' && escapes) {
            int y = nextchar();
            if (y == -1) {
                message("End of file in string");
                return false;
            }
            putc(y, actfile);
        }
    }
}

// Copies a comment after its opener up to and including the closer. False
// at the end of input.
static bool copycomment(const char *close) {
    int matched = 0; // characters of close matched by the last ones written
    while (matched < 2) {
        int x = nextchar();
        if (x == -1) return false;
        putc(x, actfile);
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
static bool copylinecomment(bool continued) {
    int prev = 0;
    for (;;) {
        int x = nextchar();
        if (x == -1) return false;
        if (x == '\n' && !(continued && prev == '\\')) {
            pushback(x);
            return true;
        }
        putc(x, actfile);
        prev = x;
    }
}

// Ends a newline of an action: true when the action is over, that is, no
// brace is open and the next line does not begin with a blank or a tab.
static bool actionends(int depth) {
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
void copyaction() {
    const LanguageStrings &l = lang();
    bool pascal = opts.language == LANG_PASCAL;
    int start = curline;
    int depth = 0; // open braces; a stray '}' may make it negative
    putc('\t', actfile);
    for (;;) {
        int c = nextchar();
        bool ok = c != -1;
        if (ok && !(pascal && (c == '{' || c == '}'))) putc(c, actfile);
        if (c == '\n') {
            if (actionends(depth)) return;
        } else if (c == '\'' || (c == '"' && !pascal)) {
            ok = copyquoted(c, !pascal);
        } else if (c == '{') {
            depth++;
        } else if (c == '}') {
            depth--;
        } else if (ok && (c == l.commentopen[0] || c == '/')) {
            int d = nextchar();
            if (c == l.commentopen[0] && d == l.commentopen[1]) {
                putc(d, actfile);
                ok = copycomment(l.commentclose);
            } else if (c == '/' && d == '/') {
                putc(d, actfile);
                ok = copylinecomment(!pascal);
            } else if (d == -1) {
                ok = false;
            } else {
                pushback(d);
            }
        }
        if (!ok) {
            curline = start;
            message("End of file in action");
            return;
        }
    }
}

// usercode -> SECTION: the rest of the "%%" line is dropped, then a line
// directive and every remaining character of the input.
void copyusercode() {
    restofline();
    linedirective(actfile);
    int c;
    while ((c = nextchar()) != -1)
        putc(c, actfile);
}
