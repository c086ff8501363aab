// Table emission: the framing of every generated table (vstart, velement,
// vend, and the Turbo Pascal deferral of a table whose length is known only
// after its elements), the state type, yy_endst/yy_nxtmax and the transition
// tables. Called by the assembly (assemble.cpp) and by writeaccept.
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "generator/generator.h"
#include "reader/reader.h"

FILE *scanout, *elemout;
const char elemname[] = "lex element file";

// Elements written since the last vstart. Only vstart resets it, so a
// deferred Pascal table keeps counting from wherever the previous one left.
static uint16_t elemcount;

// The deferred element buffer (Pascal only), open between vdefer and vrelease.
static FILE *elemfile;
static char *elembuf;
static size_t elemsize;

static bool pascal() { return opts.language == LANG_PASCAL; }

const char *elemsinkname() { return elemout == scanout ? "the scanner text" : elemname; }

// The state type holds every state number and endst itself; a free check
// slot is its all-ones value, which therefore never equals a state.
static bool widestates() { return endst >= 254; }

void vstart(const char *type, const char *name, int count) {
    elemcount = 0;
    trace("vstart(%s,%s,%d) yy=%s scanner text to %s, elements to %s\n", type, name, count,
          opts.prefix, scanout == stdout ? "stdout" : "a file", elemsinkname());
    fputc('\n', scanout);
    if (pascal()) {
        // A typed constant indexed 0..count: it takes count + 1 elements.
        fprintf(scanout, name, opts.prefix);
        fprintf(scanout, ": array[0..%d] of ", count);
        fprintf(scanout, type, opts.prefix);
        fputs(" = (\n", scanout);
    } else {
        fputs("static ", scanout);
        fprintf(scanout, type, opts.prefix);
        fputc(' ', scanout);
        fprintf(scanout, name, opts.prefix);
        fputs("[] = {\n", scanout);
    }
}

void velement(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    vfprintf(elemout, fmt, ap);
    va_end(ap);
    elemcount++;
    if (elemcount % 16 == 0) fputc('\n', elemout);
}

void vend() { fputs(lang().tableend, scanout); }

// The elements go to a buffer in memory; the mode of a real element file
// ("w+b" or "w+") makes no difference there.
void vdefer(const char *) {
    elemfile = open_memstream(&elembuf, &elemsize);
    if (!elemfile) fatal("Cannot open %sfile '%s': %s", "temporary ", elemname, strerror(errno));
    elemout = elemfile;
}

void vrelease(const char *type, const char *name, int count) {
    vstart(type, name, count);
    fflush(elemfile);
    fwrite(elembuf, 1, elemsize, scanout);
    fclose(elemfile);
    free(elembuf);
    elemfile = nullptr;
    elembuf = nullptr;
    elemsize = 0;
    elemout = scanout;
}

void writeconsts() {
    if (pascal()) {
        fprintf(scanout, "const\n\t%s_endst = %d;\n\t%s_nxtmax = %d;\n", opts.prefix, endst,
                opts.prefix, int(nxtmax));
        return;
    }
    const char *fmt = opts.language == LANG_CPP ? "const int %s_%s = %d;\n" : "#define %s_%s %d\n";
    fprintf(scanout, fmt, opts.prefix, "endst", endst);
    fprintf(scanout, fmt, opts.prefix, "nxtmax", int(nxtmax));
}

void writestatetype() {
    const char *t = widestates() ? lang().wordtype : lang().bytetype;
    if (pascal())
        fprintf(scanout, "type\n\t%s_state_t = %s;\n", opts.prefix, t);
    else
        fprintf(scanout, "#ifndef %s_state_t\n#define %s_state_t %s\n#endif\n", opts.prefix,
                opts.prefix, t);
}

// Pascal closes yy_next, yy_check and yy_default with one more element,
// written "0" without the blank the other elements have.
static void closepascal() {
    if (pascal()) velement("0");
    vend();
}

static void writebegin() {
    int pairs = 2 * limits.nstart;
    vstart("%s_state_t", "%s_begin", pairs);
    for (int j = 0; j < pairs; j++)
        velement(" %d,", startstates[j]);
    velement(" 0");
    vend();
}

static void writenext() {
    vstart("%s_state_t", "%s_next", int(nxtmax) + 1);
    for (int32_t i = 0; i <= nxtmax; i++) {
        const MoveEntry &m = moveat(uint32_t(i));
        velement(" %d,", m.owner < 0 || m.target < 0 ? endst : int(m.target));
    }
    closepascal();
}

// The marker of a free slot: the all-ones value of the state type, written
// out, so that C and C++ read the same number (C++ refuses ~0, that is -1,
// in an unsigned table).
static const char *freecheck() {
    if (pascal()) return widestates() ? " $FFFF," : " $FF,";
    return widestates() ? " 65535," : " 255,";
}

static void writecheck() {
    vstart("%s_state_t", "%s_check", int(nxtmax) + 1);
    for (int32_t i = 0; i <= nxtmax; i++) {
        const MoveEntry &m = moveat(uint32_t(i));
        if (m.owner < 0)
            velement("%s", freecheck());
        else
            velement(" %d,", int(m.owner));
    }
    closepascal();
}

static void writedefault() {
    vstart("%s_state_t", "%s_default", endst);
    for (int s = 0; s < endst; s++)
        velement(" %d,", dfaspace[s].deflt < 0 ? endst : int(dfaspace[s].deflt));
    closepascal();
}

// A base above 32767 (a large %p) does not fit the signed short type, so the
// table then takes the word type.
static void writebase() {
    int32_t none = nxtmax + 1;
    bool wide = none > 32767;
    for (int s = 0; s < endst; s++)
        wide = wide || dfaspace[s].base > 32767;
    vstart(wide ? lang().wordtype : lang().shorttype, "%s_base", endst);
    for (int s = 0; s < endst; s++)
        velement(" %d,", dfaspace[s].base < 0 ? int(none) : int(dfaspace[s].base));
    velement(" %d", int(none));
    vend();
}

void writetables() {
    writebegin();
    writenext();
    writecheck();
    writedefault();
    writebase();
}
