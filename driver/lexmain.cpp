// The run: the stages of the generator one after another, each handed the
// values it needs. Called by main.
#include <cstdlib>

#include "automaton/automaton.h"
#include "driver/driver.h"
#include "generator/backend.h"
#include "generator/generator.h"
#include "listing/listing.h"
#include "reader/reader.h"

namespace {

// The values of one run.
struct run {
    diag d;
    ledger l{d};
    RunOptions o;
    TableLimits lim;
    spec s;
    nfa n;
    dfa a;
    movespace m;
    outputlist out{d};
    FILE *header = nullptr;  // the C++ header (-LC), opened before the reading
    FILE *listing = nullptr; // the -T listing
    std::vector<std::string> inputs;
    std::string proto; // the default prototype's path, mapped
};

// The graph goes beside the scanner: its name with ".dot" for the extension
// (lex_yy.dot when the scanner goes to standard output).
std::string dotname(const RunOptions &o) {
    std::string name = o.outname ? o.outname : "lex_yy.c";
    size_t base = name.find_last_of('/');
    base = base == std::string::npos ? 0 : base + 1;
    size_t ext = name.rfind('.');
    if (ext != std::string::npos && ext > base) name.erase(ext);
    return name + ".dot";
}

// Before anything is written: no output may replace an input, the prototype
// or another output.
void sameoutputs(run &r) {
    std::string dot = r.o.dot ? dotname(r.o) : "";
    std::vector<const char *> outs, ins;
    if (r.o.dot) outs.push_back(dot.c_str());
    if (r.o.outname) outs.push_back(r.o.outname);
    if (backendfor(r.o.language).header()) outs.push_back(r.lim.headername);
    if (r.o.listname) outs.push_back(r.o.listname);
    for (const std::string &name : r.inputs)
        ins.push_back(name.c_str());
    if (r.inputs.empty()) ins.push_back("-"); // standard input
    r.out.check(outs, ins, r.o.protoname);
}

// header-file in C++: the header opened before the specification was read
// is still empty and has replaced nothing; the one named in the file takes
// its place.
void moveheader(run &r, const char *name) {
    r.lim.headername = name;
    if (r.header) {
        r.out.drop(r.header);
        r.header = r.out.open(name);
    }
}

void writedot(run &r) {
    std::string name = dotname(r.o);
    FILE *f = r.out.open(name.c_str());
    dotprint(f, r.s, r.lim, r.n, r.a, r.m);
    r.out.close(f, name.c_str());
}

// The end of the options: the prototype (only the built-in path is mapped;
// a -P path is used as given) and the outputs opened before the reading.
void setup(run &r, int argc, char **argv) {
    r.l.stats = [&r] { printstats(r.lim, r.n, r.a, r.m, r.l); };
    r.out.start();
    int first = parseoptions(argc, argv, programname(argc > 0 ? argv[0] : ""), r.o, r.lim, r.d);
    r.d.debug = r.o.debug;
    r.inputs.assign(argv + first, argv + argc);
    if (!r.o.protoname) {
        r.proto = rootmap(backendfor(r.o.language).defaultproto(), getenv("ROOTDIR"));
        r.o.protoname = r.proto.c_str();
    }
    sameoutputs(r);
    if (backendfor(r.o.language).header()) r.header = r.out.open(r.lim.headername);
}

int pipeline(run &r, int argc, char **argv) {
    setup(r, argc, argv);
    const backend &b = backendfor(r.o.language);
    nfabuild nb(r.n, r.s, r.lim, r.d, r.l);
    bool ok = readspec(r.inputs, r.d, r.l, r.o, r.lim, nb, b.syntax, r.s,
                       [&r](const char *name) { moveheader(r, name); });
    sameoutputs(r); // again for names that the specification set
    if (r.o.listname) r.listing = r.out.open(r.o.listname);
    // A syntax error in the definitions section ends the parse there.
    if (r.s.rules.empty() && !r.s.rulesreached)
        r.d.fatal("No lex rules: the reading stopped at a syntax error in the definitions "
                  "section; the rules were not reached");
    if (r.s.rules.empty()) r.d.fatal("No lex rules");
    directplan direct =
        usedirect(b, r.o, r.s, [](const char *path) { return rootmap(path, getenv("ROOTDIR")); });
    scannerfiles files{r.o.outname ? r.out.open(r.o.outname) : stdout, r.header, [&r] {
                           r.out.close(r.header, r.lim.headername);
                           r.header = nullptr;
                       }};
    prototype proto(direct.on ? direct.proto.c_str() : r.o.protoname, r.d);
    makedfa(r.s, r.n, r.a, r.lim, r.d, r.l);
    compress(r.a, r.m, r.lim, r.d, r.l);
    r.d.trace("dfabuild max=%d\n", int(r.m.nxtmax));
    checkrules(r.s, r.o, b.syntax, r.lim, r.n, r.a, r.m, r.d);
    accept t = computeaccept(r.s, r.n, r.a, r.lim, r.l);
    if (r.listing) writelisting(r.listing, r.s, r.lim, r.n, r.a, r.m, t);
    writescanner(b, direct, proto, files, r.o, r.lim, r.s, r.n, r.a, r.m, t, r.d);
    r.out.close(files.scanner, r.o.outname ? r.o.outname : "<stdout>");
    if (r.listing) { // closed with a check for write errors from earlier flushes
        FILE *f = r.listing;
        r.listing = nullptr;
        r.out.close(f, "l.out");
    }
    if (r.o.dot) writedot(r);
    if (r.o.verbose) printstats(r.lim, r.n, r.a, r.m, r.l);
    // The outputs replace their targets only after a run without errors.
    if (ok) r.out.commit();
    r.out.discard();
    return ok ? 0 : 1;
}

} // namespace

// A run that stops early (fatal, a located error that ends it, -h) leaves
// its stages by the stop it throws: its new outputs are removed, as at the
// end of a run with errors.
int lexmain(int argc, char **argv) {
    run r;
    try {
        return pipeline(r, argc, argv);
    } catch (const stop &s) {
        r.out.discard();
        return s.status;
    }
}
