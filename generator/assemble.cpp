// Scanner assembly: writescanner builds the DFA and lets the language's back
// end order the constants, tables, prototype pieces and action-file sections
// that the writer offers; piece copies the next prototype piece and section
// one section of the action file. Called by main.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "generator/generator.h"
#include "generator/writer.h"
#include "listing/listing.h"
#include "reader/reader.h"

// Copies the rest of the current prototype piece up to its closing marker,
// putting the prefix for every "yy" pair. The character right after a "y"
// is copied as it comes: "yyy" gives the prefix and "y", and "y@" is text.
void writer::copypiece() {
    int c = getc(proto);
    for (;;) {
        if (c == '@') {
            do
                c = getc(proto);
            while (c != '@' && c != EOF);
            protoeof = c == EOF;
            return;
        }
        if (c == 'y') {
            int d = getc(proto);
            if (d == 'y') {
                fputs(prefix, scan);
                c = getc(proto);
            } else {
                fputc('y', scan);
                c = d;
            }
        }
        if (c == EOF) {
            protoeof = true;
            return;
        }
        if (c == '\n') protoline++;
        fputc(c, scan);
        c = getc(proto);
    }
}

void writer::piece() {
    d.trace("copyproto at-EOF=%d\n", int(protoeof));
    fputc('\n', scan);
    b.linedirective(scan, protoline, protoname, o.nolines);
    if (!protoeof) copypiece();
}

// A code section is copied verbatim. The code is read in order, so each
// section starts where the previous one ended, and a section whose end lies
// before its start (the reading stopped before it was reached) is empty.
void writer::section(int section, const std::vector<std::pair<size_t, std::string>> &marks) {
    d.trace("copyaction(%d) at-EOF=%d\n", section, int(protoeof));
    if (protoeof) return;
    int32_t n = s.sectionpos[section + 1] - s.sectionpos[section];
    if (n <= 0) return;
    size_t left = s.code.size() - codeat;
    size_t take = std::min(size_t(n), left);
    size_t end = codeat + take;
    for (const auto &m : marks) {
        if (m.first < codeat || m.first > end) continue;
        fwrite(s.code.data() + codeat, 1, m.first - codeat, scan);
        fputs(m.second.c_str(), scan);
        codeat = m.first;
    }
    fwrite(s.code.data() + codeat, 1, end - codeat, scan);
    codeat = end;
    if (take < size_t(n))
        d.fatal("premature eof copyfile(%p,%d)\n", static_cast<const void *>(s.code.data()),
                section);
}

void writer::rest(int from) {
    for (int k = from; k <= SECT_USER; k++) {
        piece();
        section(k);
    }
}

void writer::copydone() { d.trace("P: copydone max=%d\n", int(m.nxtmax)); }

// A device such as /dev/zero would never end, and a pipe would hang the run.
prototype::prototype(const char *path, diag &d) : name(path) {
    struct stat st;
    if (stat(path, &st) == 0 && !S_ISREG(st.st_mode))
        d.fatal("Prototype '%s' is not a regular file", path);
    f = d.open(path, "r", false);
}

prototype::~prototype() { fclose(f); }

void writer::useproto(prototype &p) {
    proto = p.f;
    protoname = p.name;
    protoline = 1;
    protoeof = false;
}

std::string readfile(FILE *f) {
    std::string text;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        text.append(buf, n);
    return text;
}

std::string writer::prototext() {
    long at = ftell(proto);
    rewind(proto);
    std::string text = readfile(proto);
    fseek(proto, at, SEEK_SET);
    return text;
}

// YYNEWLINE is the internal code of a newline.
void writer::newlineconst() { b.constant(scan, "YYNEWLINE", s.transgiven ? int(s.trans[10]) : 10); }

// Start condition k is entered as 2k (2k + 1 at the start of a line).
void writer::startconsts() {
    for (size_t k = 0; k < s.conds.size(); k++)
        b.constant(scan, s.conds[k].name.c_str(), int(2 * k));
}

// %option debug: the scanner traces its tokens, with the place of each
// rule in the specification ("file:line") and the names of the start
// conditions.
static void tracetables(writer &w) {
    w.b.symbol(w.scan, "YY_TRACE", 1);
    w.b.symbol(w.scan, "YY_TRACE_NAMES", 1);
    std::vector<std::string> at, names;
    for (const RuleEntry &r : w.s.rules)
        at.push_back(r.file + ":" + std::to_string(r.line));
    for (const StartCondition &c : w.s.conds)
        names.push_back(c.name);
    w.b.stringtable(w.scan, w.prefix, "_rule_at", at);
    w.b.stringtable(w.scan, w.prefix, "_cond_name", names);
}

// The settings of %option lines that the driver reads as symbols; nothing
// is written without them.
void writer::optionconsts() {
    if (o.nowrap) b.symbol(scan, "YY_NOWRAP", 1);
    if (o.nodefault) b.symbol(scan, "YY_NODEFAULT", 1);
    if (o.interactive >= 0 && b.interactive()) b.symbol(scan, "YY_INTERACTIVE", o.interactive);
    if (o.tracing) tracetables(*this);
    if (!s.haseofrules()) return;
    // The case label of each start condition's end-of-input action, -1
    // for none.
    b.symbol(scan, "YY_EOFRULES", 1);
    std::vector<int> labels;
    for (size_t k = 0; k < s.conds.size(); k++)
        labels.push_back(s.eoflabel(int(k)));
    b.shorttable(scan, prefix, "_eofrule", labels);
}

bool codenames(const spec &s, const RunOptions &o, const char *rest) {
    return s.mentions((std::string("yy") + rest).c_str(), false) ||
           s.mentions((std::string(o.prefix) + rest).c_str(), false);
}

// A token begins in the same state whatever comes before it when no rule
// begins with ^: both start states of every condition are one. The line
// counter is kept when %option yylineno asks for it or the code reads it
// (the scanner counts all the same when YY_LINENO is defined, since
// another file of the program may read it).
void writer::usageconsts() {
    if (!codenames(s, o, "more")) b.symbol(scan, "YY_NOMORE", 1);
    bool bol = false;
    for (size_t j = 0; j + 1 < a.starts.size(); j += 2)
        bol = bol || a.starts[j] != a.starts[j + 1];
    if (!bol) b.symbol(scan, "YY_NOBOL", 1);
    if (!o.lineno && !codenames(s, o, "lineno")) b.symbol(scan, "YY_NOLINENO", 1);
    if (s.mentions("REJECT", false)) b.symbol(scan, "YY_REJECT", 1);
}

void writescanner(const backend &b, const directplan &p, prototype &proto, scannerfiles &out,
                  const RunOptions &o, const TableLimits &l, const spec &s, const nfa &n,
                  const dfa &a, const movespace &m, const accept &t, diag &d) {
    writer w(b, o, l, s, n, a, m, d, out.scanner);
    w.header = out.header;
    w.headerdone = out.headerdone;
    w.acc = &t;
    w.useproto(proto);
    if (p.on)
        writedirect(w, p);
    else
        b.assemble(w);
}
