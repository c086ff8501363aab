// The command line: option parsing and the help text. Called by lexmain.
#include "driver/driver.h"
#include "generator/backend.h"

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

namespace {

// What the parse of one command line works on.
struct cmdline {
    int argc;
    char **argv;
    const std::string &prog;
    RunOptions &o;
    TableLimits &lim;
    diag &d;
};

void showhelp(const cmdline &c) {
    for (const char *line : helptext) {
        fprintf(stderr, line, c.prog.c_str());
        fputc('\n', stderr);
    }
}

[[noreturn]] void unknown(const cmdline &c, const char *arg) {
    fprintf(stderr, "Unknown option: %s\nTry %s -h for help\n", arg, c.prog.c_str());
    c.d.fatal(usageline, c.prog.c_str());
}

// The value of a letter is always the whole next argument.
const char *optvalue(const cmdline &c, int &i, const char *missing) {
    if (i + 1 >= c.argc) c.d.fatal("%s", missing);
    return c.argv[++i];
}

// -LP or -LC; p points at the L and is left on the language letter.
void language(const cmdline &c, const char *arg, const char *&p) {
    p++;
    if (*p == 'P') {
        c.o.language = LANG_PASCAL;
        c.o.outname = backendfor(LANG_PASCAL).defaultout();
    } else if (*p == 'C') {
        c.o.language = LANG_CPP;
        c.o.outname = backendfor(LANG_CPP).defaultout();
    } else {
        unknown(c, arg);
    }
}

// One option argument, letter by letter; i moves past any values taken.
void optletters(const cmdline &c, int &i) {
    const char *arg = c.argv[i];
    for (const char *p = arg + 1; *p; p++) {
        switch (*p) {
        case 'a':
            c.lim.maxchar = 255;
            c.o.given |= GIVEN_8BIT;
            break;
        case 'c':
            break;
        case 'd':
            c.o.debug++;
            break;
        case 'h':
            showhelp(c);
            throw stop{0}; // before anything is opened
        case 'l':
            c.o.nolines = true;
            break;
        case 'n':
            c.o.noverbose = true;
            break;
        case 't':
            c.o.outname = nullptr;
            c.o.given |= GIVEN_OUT;
            break;
        case 'v':
            c.o.verbose = true;
            break;
        case 'T':
            c.o.listname = "l.out";
            break;
        case 'G':
            c.o.dot = true;
            break;
        case 'j':
            c.o.direct = true;
            break;
        case 'L':
            language(c, arg, p);
            break;
        case 'D':
            c.lim.headername = optvalue(c, i, "Missing header filename after -D");
            c.o.given |= GIVEN_HEADER;
            break;
        case 'P':
            c.o.protoname = optvalue(c, i, "Missing prototype filename after -P");
            c.o.given |= GIVEN_PROTO;
            break;
        case 'o':
            c.o.outname = optvalue(c, i, "Missing output filename after -o");
            c.o.given |= GIVEN_OUT;
            break;
        case 'p':
            c.o.prefix = optvalue(c, i, "Missing prefix after -p");
            c.o.given |= GIVEN_PREFIX;
            break;
        default:
            unknown(c, arg);
        }
    }
}

} // namespace

// A word that does not begin with "-", or a lone "-", ends the options;
// "--" is just an unknown option.
int parseoptions(int argc, char **argv, const std::string &prog, RunOptions &o, TableLimits &lim,
                 diag &d) {
    cmdline c{argc, argv, prog, o, lim, d};
    int i = 1;
    for (; i < argc; i++) {
        if (argv[i][0] != '-' || argv[i][1] == '\0') break;
        optletters(c, i);
    }
    return i;
}
