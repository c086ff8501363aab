// The character-class table: bracket expressions read after their '[' by the
// scanner, the class of '.', and the deduplicating entry of a new class.
// Classes hold internal codes (input characters after transtab).
#include <cstring>

#include "driver/driver.h"
#include "reader/chars.h"
#include "reader/reader.h"

CharClass classtab[MAXCLASSES];
int classcount;

static void addchar(CharClass &cc, int c) { cc.bits[c >> 3] |= uint8_t(1 << (c & 7)); }

// A range is portable when both ends are digits, or upper-case letters, or
// lower-case letters.
static bool portable(int a, int b)
{
    return (isdigitchar(a) && isdigitchar(b)) || (isupperletter(a) && isupperletter(b)) ||
           (islowerletter(a) && islowerletter(b));
}

static bool hascode(const CharClass &cc, int c) { return cc.bits[c >> 3] & (1 << (c & 7)); }

// caseless: with the code of an ASCII letter, the code of its other case.
static void foldcase(CharClass &cc)
{
    CharClass add = {};
    for (int i = 'A'; i <= 'Z'; i++) {
        int upper = transtab[i], lower = transtab[i + 'a' - 'A'];
        if (hascode(cc, upper))
            addchar(add, lower);
        if (hascode(cc, lower))
            addchar(add, upper);
    }
    for (int k = 0; k < 32; k++)
        cc.bits[k] |= add.bits[k];
}

int foldclass(int c)
{
    CharClass cc = {};
    addchar(cc, c);
    foldcase(cc);
    CharClass one = {};
    addchar(one, c);
    if (memcmp(cc.bits, one.bits, sizeof cc.bits) == 0)
        return -1;
    return addclass(cc);
}

int bracketclass()
{
    CharClass cc = {};
    bool negated = false, problem = false;
    int prev = -1;   // the last ordinary character, -1 for none
    int c = nextchar();
    if (c == '^')
        negated = true;
    else
        pushback(c);
    int x;
    while ((x = escchar(']')) != -1) {
        if (x == '-' && prev >= 0) {
            int y = escchar(']');
            if (y != -1) {
                int last = y & 0xFF;
                if (!portable(prev, last))
                    problem = true;
                for (int i = prev; i <= last; i++)
                    addchar(cc, transtab[i]);
                prev = -1;
                continue;
            }
            // A '-' just before the ']' is an ordinary character.
            pushback(']');
        }
        prev = x & 0xFF;
        addchar(cc, transtab[prev]);
    }
    if (opts.caseless)
        foldcase(cc);
    if (negated)
        for (uint8_t &b : cc.bits)
            b = uint8_t(~b);
    if (problem)
        message("?possibly non-portable character class");
    return addclass(cc);
}

void dotclass(int entry)
{
    CharClass &cc = classtab[entry];
    cc = {};
    for (int c = 0; c <= limits.maxchar && c < 256; c++)
        addchar(cc, c);
    int newline = transtab[10];
    cc.bits[newline >> 3] &= uint8_t(~(1 << (newline & 7)));
    if (classcount <= entry)
        classcount = entry + 1;
}

int addclass(const CharClass &cc)
{
    for (int k = 0; k < classcount; k++)
        if (memcmp(classtab[k].bits, cc.bits, sizeof cc.bits) == 0)
            return k;
    if (classcount == MAXCLASSES)
        fatal("Too many character classes (more that %d)", MAXCLASSES);
    classtab[classcount] = cc;
    return classcount++;
}
