// Table emission: the framing of every generated table (start, element, end,
// and the deferral of a table whose bound the language wants before elements
// that are counted only as they are written), the state type, yy_endst and
// yy_nxtmax, and the transition tables. Called by the assembly.
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "generator/generator.h"
#include "generator/writer.h"
#include "reader/reader.h"

const char elemname[] = "lex element file";

writer::writer(const backend &b, const RunOptions &o, const TableLimits &l, const spec &s,
               const nfa &n, const dfa &a, const movespace &m, diag &d, FILE *out)
    : b(b), o(o), l(l), s(s), n(n), a(a), m(m), d(d), prefix(o.prefix), scan(out), elem(out) {}

writer::~writer() {
    if (deferfile) fclose(deferfile);
    free(deferbuf);
}

const char *writer::sinkname() const { return elem == scan ? "the scanner text" : elemname; }

// The state type holds every state number and endst itself; a free check
// slot is its all-ones value, which therefore never equals a state.
bool writer::widestates() const { return a.count >= 254; }

void writer::start(const char *type, const char *name, int count) {
    elemcount = 0;
    d.trace("vstart(%s,%s,%d) yy=%s scanner text to %s, elements to %s\n", type, name, count,
            prefix, scan == stdout ? "stdout" : "a file", sinkname());
    b.tablehead(scan, prefix, type, name, count);
}

void writer::element(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    vfprintf(elem, fmt, ap);
    va_end(ap);
    elemcount++;
    if (elemcount % 16 == 0) fputc('\n', elem);
}

void writer::end() { fputs(b.types.tableend, scan); }

void writer::endpadded() {
    if (const char *pad = b.padding()) element("%s", pad);
    end();
}

// The elements go to a buffer in memory.
void writer::defer() {
    deferfile = open_memstream(&deferbuf, &defersize);
    if (!deferfile) d.fatal("Cannot open %sfile '%s': %s", "temporary ", elemname, strerror(errno));
    elem = deferfile;
}

void writer::release(const char *type, const char *name, int count) {
    start(type, name, count);
    fflush(deferfile);
    fwrite(deferbuf, 1, defersize, scan);
    fclose(deferfile);
    free(deferbuf);
    deferfile = nullptr;
    deferbuf = nullptr;
    defersize = 0;
    elem = scan;
}

void writer::sizes() { b.sizes(scan, prefix, a.count, int(m.nxtmax)); }

void writer::statetype() {
    b.statetype(scan, prefix, widestates() ? b.types.wordtype : b.types.bytetype);
}

namespace {

void writebegin(writer &w) {
    int pairs = 2 * w.l.nstart;
    w.start("%s_state_t", "%s_begin", pairs);
    for (int j = 0; j < pairs; j++)
        w.element(" %d,", w.a.starts[size_t(j)]);
    w.element(" 0");
    w.end();
}

void writenext(writer &w) {
    w.start("%s_state_t", "%s_next", int(w.m.nxtmax) + 1);
    for (int32_t i = 0; i <= w.m.nxtmax; i++) {
        const MoveEntry &e = w.m.at(uint32_t(i));
        w.element(" %d,", e.owner < 0 || e.target < 0 ? w.a.count : int(e.target));
    }
    w.endpadded();
}

void writecheck(writer &w, const char *freemark) {
    w.start("%s_state_t", "%s_check", int(w.m.nxtmax) + 1);
    for (int32_t i = 0; i <= w.m.nxtmax; i++) {
        const MoveEntry &e = w.m.at(uint32_t(i));
        if (e.owner < 0)
            w.element("%s", freemark);
        else
            w.element(" %d,", int(e.owner));
    }
    w.endpadded();
}

void writedefault(writer &w) {
    w.start("%s_state_t", "%s_default", w.a.count);
    for (int s = 0; s < w.a.count; s++)
        w.element(" %d,", w.a.states[s].deflt < 0 ? w.a.count : int(w.a.states[s].deflt));
    w.endpadded();
}

// A base above 32767 (a large %p) does not fit the signed short type, so the
// table then takes the word type.
void writebase(writer &w) {
    int32_t none = w.m.nxtmax + 1;
    bool wide = none > 32767;
    for (int s = 0; s < w.a.count; s++)
        wide = wide || w.a.states[s].base > 32767;
    w.start(wide ? w.b.types.wordtype : w.b.types.shorttype, "%s_base", w.a.count);
    for (int s = 0; s < w.a.count; s++)
        w.element(" %d,", w.a.states[s].base < 0 ? int(none) : int(w.a.states[s].base));
    w.element(" %d", int(none));
    w.end();
}

} // namespace

void writer::tables() {
    writebegin(*this);
    writenext(*this);
    writecheck(*this, b.freemark(widestates()));
    writedefault(*this);
    writebase(*this);
}
