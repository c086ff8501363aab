// Table emission: the framing of every generated table (start, element, end,
// and the deferral of a table whose bound the language wants before elements
// that are counted only as they are written), the state type, yy_endst and
// yy_nxtmax, and the transition tables. Called by the assembly.
#include <algorithm>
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

// Codes of one class have the same transition (or none) in every state's
// own slots, so every state, with its defaults, takes them to the same
// state. Each state's slots split the classes they cut: of a class that the
// state's slots cover whole, the codes of one target keep its number. The
// classes are then numbered in the order of their lowest code.
static std::vector<int> codeclasses(const dfa &a, const movespace &m) {
    std::vector<int> cls(256, 0), size(256, 0);
    size[0] = 256;
    int count = 1;
    struct slot {
        int cls, target, code;
    };
    std::vector<slot> own;
    for (int s = 0; s < a.count; s++) {
        const DfaState &st = a.states[s];
        own.clear();
        for (int32_t i = st.firstmove; i != -1; i = m.at(uint32_t(i)).link)
            own.push_back({cls[size_t(i - st.base)], m.at(uint32_t(i)).target, i - st.base});
        std::sort(own.begin(), own.end(), [](const slot &x, const slot &y) {
            return x.cls != y.cls ? x.cls < y.cls : x.target < y.target;
        });
        for (size_t i = 0; i < own.size();) {
            size_t j = i;
            while (j < own.size() && own[j].cls == own[i].cls)
                j++;
            int k = own[i].cls;
            bool whole = int(j - i) == size[size_t(k)];
            for (size_t g = i; g < j; g++) {
                bool first = g == i || own[g].target != own[g - 1].target;
                if (first && !(whole && g == i)) count++;
                if (whole && own[g].target == own[i].target) continue;
                cls[size_t(own[g].code)] = count - 1;
                size[size_t(k)]--;
                size[size_t(count - 1)]++;
            }
            i = j;
        }
    }
    std::vector<int> number(256, -1), out(256);
    int next = 0;
    for (int c = 0; c < 256; c++) {
        int &n = number[size_t(cls[size_t(c)])];
        if (n < 0) n = next++;
        out[size_t(c)] = n;
    }
    return out;
}

// yy_class: the class of each internal code (see codeclasses), by which the
// scanner fills a state's expanded row a class at a time.
void writer::classes() {
    std::vector<int> cls = codeclasses(a, m);
    start(b.types.bytetype, "%s_class", 256);
    for (int c : cls)
        element(" %d,", c);
    end();
}
