// The command line and the run sequence: option parsing, the help text, the
// defaults chosen after the options, and the phases of a run in their order.
// Called by main; everything after the options is delegated to the subsystems.
#include <cstdlib>

#include "driver/driver.h"
#include "generator/backend.h"
#include "generator/generator.h"
#include "listing/listing.h"
#include "reader/reader.h"

FILE *headerfile;

// Each line is a format whose only argument is the program name.
static const char *const helptext[] = {
    "lex -- lexical analyzer generator",
    "Usage: %s [-achltT] [-L[C|P] [-n|-v] [-p pfx] [-o prog] [-P proto] [file ...]",
    "-a\tuse full 8-bit ASCII (default 7-bit tables are smaller)",
    "-c\tgenerate C action (default)",
    "-h\tshow this message",
    "-l\tsuppress output of #line directives in generated code",
    "-t\tplace scanner on standard output, messages on standard error",
    "-LP\tgenerate Turbo Pascal output",
    "-LC\tgenerate C++ output instead of C",
    "-D file\tgenerate C++ header into 'file' instead of lex_yy.hpp",
    "-T\twrite state table to 'l.out'",
    "-G\twrite the DFA as a Graphviz graph beside the scanner (.dot)",
    "-j\twrite the automaton as code, a block per state, not as tables",
    "-v\tprint amount of table space used",
    "-n\tsuppress -v if table size changed",
    "-p pfx\tchange 'yy' prefix in code to 'pfx'",
    "-o file put scanner into 'file' rather then 'lex_yy.c'",
    "-P proto use 'proto' instead of '/etc/yylex.c' prototype code",
    "'file.l' is a file of lex expressions and actions; if not given,",
    "standard input is used. More than one file can be provided;",
    "these are read as one lex input.",
    "When generating Turbo Pascal code, the filenames used are",
    "'lex_yy.pas' for output and '/etc/yylex.pas' for the prototype.",
};
static const char *const usageline = helptext[1];

static void showhelp() {
    for (const char *line : helptext) {
        fprintf(stderr, line, progname.c_str());
        fputc('\n', stderr);
    }
}

[[noreturn]] static void unknown(const char *arg) {
    fprintf(stderr, "Unknown option: %s\nTry %s -h for help\n", arg, progname.c_str());
    fatal(usageline, progname.c_str());
}

// The value of a letter is always the whole next argument.
static const char *optvalue(int argc, char **argv, int &i, const char *missing) {
    if (i + 1 >= argc) fatal("%s", missing);
    return argv[++i];
}

// -LP or -LC; p points at the L and is left on the language letter.
static void language(const char *arg, const char *&p) {
    p++;
    if (*p == 'P') {
        opts.language = LANG_PASCAL;
        opts.outname = backendfor(LANG_PASCAL).defaultout();
    } else if (*p == 'C') {
        opts.language = LANG_CPP;
        opts.outname = backendfor(LANG_CPP).defaultout();
    } else {
        unknown(arg);
    }
}

// One option argument, letter by letter; i moves past any values taken.
static void optletters(int argc, char **argv, int &i) {
    const char *arg = argv[i];
    for (const char *p = arg + 1; *p; p++) {
        switch (*p) {
        case 'a':
            limits.maxchar = 255;
            opts.given |= GIVEN_8BIT;
            break;
        case 'c':
            break;
        case 'd':
            opts.debug++;
            break;
        case 'h':
            showhelp();
            throw stop{0}; // before anything is opened
        case 'l':
            opts.nolines = true;
            break;
        case 'n':
            opts.noverbose = true;
            break;
        case 't':
            opts.outname = nullptr;
            opts.given |= GIVEN_OUT;
            break;
        case 'v':
            opts.verbose = true;
            break;
        case 'T':
            opts.listname = "l.out";
            break;
        case 'G':
            opts.dot = true;
            break;
        case 'j':
            opts.direct = true;
            break;
        case 'L':
            language(arg, p);
            break;
        case 'D':
            limits.headername = optvalue(argc, argv, i, "Missing header filename after -D");
            opts.given |= GIVEN_HEADER;
            break;
        case 'P':
            opts.protoname = optvalue(argc, argv, i, "Missing prototype filename after -P");
            opts.given |= GIVEN_PROTO;
            break;
        case 'o':
            opts.outname = optvalue(argc, argv, i, "Missing output filename after -o");
            opts.given |= GIVEN_OUT;
            break;
        case 'p':
            opts.prefix = optvalue(argc, argv, i, "Missing prefix after -p");
            opts.given |= GIVEN_PREFIX;
            break;
        default:
            unknown(arg);
        }
    }
}

// Returns the index of the first input name. A word that does not begin with
// "-", or a lone "-", ends the options; "--" is just an unknown option.
static int parseoptions(int argc, char **argv) {
    int i = 1;
    for (; i < argc; i++) {
        if (argv[i][0] != '-' || argv[i][1] == '\0') break;
        optletters(argc, argv, i);
    }
    return i;
}

// Only the built-in prototype path is mapped; a -P path is used as given.
static void defaultproto() {
    static std::string mapped;
    if (opts.protoname) return;
    mapped = rootmap(backendfor(opts.language).defaultproto());
    opts.protoname = mapped.c_str();
}

// --- %option ------------------------------------------------------------

// header-file in C++: the header opened before the specification was read
// is still empty and has replaced nothing; the one named in the file takes
// its place.
static void moveheader(const char *name) {
    if (opts.language == LANG_CPP && headerfile) {
        dropoutput(headerfile);
        limits.headername = name;
        headerfile = openoutput(limits.headername);
    } else {
        limits.headername = name;
    }
}

// Closes the listing, also noticing write errors from earlier flushes.
static void closelisting() {
    if (!lexout) return;
    FILE *f = lexout;
    lexout = nullptr;
    closeoutput(f, "l.out");
}

static std::string dotname();

// Before anything is written: no output may replace an input, the prototype
// or another output.
static void sameoutputs(int count, char **names) {
    std::string dot = opts.dot ? dotname() : "";
    std::vector<const char *> outs, ins;
    if (opts.dot) outs.push_back(dot.c_str());
    if (opts.outname) outs.push_back(opts.outname);
    if (opts.language == LANG_CPP) outs.push_back(limits.headername);
    if (opts.listname) outs.push_back(opts.listname);
    for (int i = 0; i < count; i++)
        ins.push_back(names[i]);
    if (count == 0) ins.push_back("-"); // standard input
    checkoutputs(outs, ins, opts.protoname);
}

// The graph goes beside the scanner: its name with ".dot" for the extension
// (lex_yy.dot when the scanner goes to standard output).
static std::string dotname() {
    std::string name = opts.outname ? opts.outname : "lex_yy.c";
    size_t base = name.find_last_of('/');
    base = base == std::string::npos ? 0 : base + 1;
    size_t ext = name.rfind('.');
    if (ext != std::string::npos && ext > base) name.erase(ext);
    return name + ".dot";
}

static void writedot() {
    std::string name = dotname();
    FILE *f = openoutput(name.c_str());
    dotprint(f, readspecvalue, limits, runnfa, rundfa, runmoves);
    closeoutput(f, name.c_str());
}

static int run(int argc, char **argv) {
    runledger.stats = printstats;
    startoutputs();
    progname = programname(argc > 0 ? argv[0] : "");
    int first = parseoptions(argc, argv);
    defaultproto();
    sameoutputs(argc - first, argv + first);
    if (opts.language == LANG_CPP) headerfile = openoutput(limits.headername);
    rundiag.debug = opts.debug;
    std::vector<std::string> inputs(argv + first, argv + argc);
    bool ok = readspec(inputs, rundiag, runledger, opts, limits, spacenfa(),
                       backendfor(opts.language).syntax, readspecvalue, moveheader);
    sameoutputs(argc - first, argv + first); // again for names that the specification set
    if (opts.listname) lexout = openoutput(opts.listname);
    // A syntax error in the definitions section ends the parse there.
    if (ruletab.empty() && !rulesreached)
        fatal("No lex rules: the reading stopped at a syntax error in the definitions section; "
              "the rules were not reached");
    if (ruletab.empty()) fatal("No lex rules");
    const backend &b = backendfor(opts.language);
    directplan direct = usedirect(b, opts, readspecvalue, rootmap);
    scannerfiles out{opts.outname ? openoutput(opts.outname) : stdout, headerfile, [] {
                         closeoutput(headerfile, limits.headername);
                         headerfile = nullptr;
                     }};
    prototype proto(direct.on ? direct.proto.c_str() : opts.protoname, rundiag);
    makedfa(readspecvalue, runnfa, rundfa, limits, rundiag, runledger);
    compress(rundfa, runmoves, limits, rundiag, runledger);
    trace("dfabuild max=%d\n", int(nxtmax));
    checkrules(readspecvalue, opts, limits, runnfa, rundfa, runmoves, rundiag);
    accept t = computeaccept(readspecvalue, runnfa, rundfa, limits, runledger);
    if (lexout) writelisting(lexout, readspecvalue, limits, runnfa, rundfa, runmoves, t);
    writescanner(b, direct, proto, out, opts, limits, readspecvalue, t, rundiag);
    closeoutput(out.scanner, opts.outname ? opts.outname : "<stdout>");
    closelisting();
    if (opts.dot) writedot();
    if (opts.verbose) printstats();
    // The outputs replace their targets only after a run without errors.
    if (ok) commitoutputs();
    cleanup();
    return ok ? 0 : 1;
}

// A run that stops early (fatal, a located error that ends it, -h) leaves
// its phases by the stop it throws: what it had opened is closed and its
// new outputs are removed, as at the end of a run with errors.
int lexmain(int argc, char **argv) {
    try {
        return run(argc, argv);
    } catch (const stop &s) {
        cleanup();
        return s.status;
    }
}
