// Scanner generation: the per-language strings, the compression of the
// transition tables, the table writers and the assembly from the prototype.
#pragma once
#include <cstdint>
#include <cstdio>

#include "automaton/automaton.h"
#include "driver/driver.h"

// --- language strings (langs.cpp) ----------------------------------------
struct LanguageStrings {
    const char *defaultout;
    const char *defaultproto;
    const char *linefmt;
    const char *shorttype;
    const char *bytetype;
    const char *wordtype;
    const char *constfmt;
    const char *hexfmt;
    const char *tableend;
    const char *casefmt;
    const char *labelfmt;
    const char *breakfmt;
    const char *commentopen;
    const char *commentclose;
};
extern const LanguageStrings langstrings[2]; // row 0 C (and C++), row 1 Turbo Pascal
inline const LanguageStrings &lang() { return langstrings[langindex()]; }

// --- compression (compress.cpp) ------------------------------------------
// Called by the subset construction for each state once its moves are known.
// Returns the default state, or -1.
int32_t choosedefault(int cur, DfaMove *head);
int32_t findbase(DfaMove *head);                       // base index, or -1 for an empty list
void placerow(int state, int32_t base, DfaMove *head); // puts the state's moves at base

// --- table emission (emit.cpp) -------------------------------------------
// The stream the scanner text goes to: the scanner file, the C++ header
// while its part is written, or a sink when the tables are not wanted.
extern FILE *scanout;
// The stream table elements go to: scanout, or the deferred Turbo Pascal
// element buffer between vdefer and vrelease.
extern FILE *elemout;
extern const char elemname[]; // name of the Pascal element buffer in messages
const char *elemsinkname();   // where elemout goes, for the traces
void vstart(const char *type, const char *name, int count);
void velement(const char *fmt, ...) LEX_PRINTF(1, 2);
void vend();
void vdefer(const char *mode);
void vrelease(const char *type, const char *name, int count);
void writeconsts();
void writestatetype();
void writetables();

// --- the automaton as code (direct.cpp) ------------------------------------
// Whether the scanner is written as code: with -j or %option direct, for a
// specification and prototype that allow it (else one warning line). Sets
// the prototype to the direct one unless -P gave one.
bool usedirect();
// The plan of every state's code and the bit tables it tests, in front of
// the first prototype piece.
void preparestates();
// The dispatch and the block of every state, at the state-code marker.
void writestates();

// --- assembly (assemble.cpp) ---------------------------------------------
void writescanner(const char *outname);
// The next prototype piece, after a newline and a line directive.
void copyproto();
// Section section of the action file act (left out once the prototype has
// ended).
void copyaction(FILE *act, int section);
