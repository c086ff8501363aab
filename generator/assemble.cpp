// Scanner assembly: writescanner builds the DFA and writes the constants,
// tables, prototype pieces and action-file sections in each language's
// order; copyproto copies the next prototype piece and copyaction one
// section of the action file. Called by main.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "generator/generator.h"
#include "listing/listing.h"
#include "reader/reader.h"

// Set once the prototype has been read to its end: every later piece is
// empty and every later action-file section is left out.
static bool protoeof;
static FILE *protofile;

// Copies the rest of the current prototype piece up to its closing marker,
// putting the prefix for every "yy" pair. The character right after a "y"
// is copied as it comes: "yyy" gives the prefix and "y", and "y@" is text.
static void copypiece() {
    int c = getc(protofile);
    for (;;) {
        if (c == '@') {
            do
                c = getc(protofile);
            while (c != '@' && c != EOF);
            protoeof = c == EOF;
            return;
        }
        if (c == 'y') {
            int d = getc(protofile);
            if (d == 'y') {
                fputs(opts.prefix, scanout);
                c = getc(protofile);
            } else {
                fputc('y', scanout);
                c = d;
            }
        }
        if (c == EOF) {
            protoeof = true;
            return;
        }
        if (c == '\n') curline++;
        fputc(c, scanout);
        c = getc(protofile);
    }
}

// An action-file section is copied verbatim; the stream is read in order,
// so each call starts where the previous section ended.
static void copysection(FILE *act, int section) {
    for (int32_t n = sectionpos[section + 1] - sectionpos[section]; n > 0; n--) {
        int c = getc(act);
        if (c == EOF) fatal("premature eof copyfile(%p,%d)\n", static_cast<void *>(act), section);
        fputc(c, scanout);
    }
}

void copyproto() {
    trace("copyproto at-EOF=%d\n", int(protoeof));
    fputc('\n', scanout);
    linedirective(scanout);
    if (!protoeof) copypiece();
}

void copyaction(FILE *act, int section) {
    trace("copyaction(%d) at-EOF=%d\n", section, int(protoeof));
    if (!protoeof) copysection(act, section);
}

static void setout(FILE *f) { scanout = elemout = f; }

// YYNEWLINE is the internal code of a newline.
static void newlineconst() {
    fprintf(scanout, lang().constfmt, "YYNEWLINE", transgiven ? int(transtab[10]) : 10);
}

// Start condition k is entered as 2k (2k + 1 at the start of a line).
static void startconsts() {
    for (size_t k = 0; k < starttab.size(); k++)
        fprintf(scanout, lang().constfmt, starttab[k].name.c_str(), int(2 * k));
}

// A string constant of the language: C escapes '"' and '\\', Pascal doubles
// the quote; Pascal strings hold at most 255 characters.
static std::string quoted(const std::string &text) {
    bool pascal = opts.language == LANG_PASCAL;
    std::string q = pascal ? "'" : "\"";
    for (char c : text.substr(0, pascal ? 255 : std::string::npos)) {
        if (pascal && c == '\'')
            q += "''";
        else if (!pascal && (c == '"' || c == '\\'))
            q += std::string("\\") + c;
        else if (!pascal && (c == '\n' || c == '?'))
            q += c == '?' ? "\\?" : "\\n"; // no trigraphs
        else
            q += c;
    }
    return q + q[0];
}

// One table of string constants, in the const block for Pascal.
static void stringtable(const char *name, const std::vector<std::string> &texts) {
    bool pascal = opts.language == LANG_PASCAL;
    size_t width = 1;
    for (const std::string &t : texts)
        width = std::max(width, std::min<size_t>(t.size(), 255));
    if (pascal)
        fprintf(scanout, "\t%s%s: array[0..%zu] of string[%zu] = (", opts.prefix, name,
                texts.size() - 1, width);
    else
        fprintf(scanout, "static const char *const %s%s[%zu] = {", opts.prefix, name, texts.size());
    for (size_t i = 0; i < texts.size(); i++)
        fprintf(scanout, "%s\n\t%s", i ? "," : "", quoted(texts[i]).c_str());
    fputs(pascal ? ");\n" : "\n};\n", scanout);
}

// %option debug: the scanner traces its tokens, with the place of each
// rule in the specification ("file:line") and the names of the start
// conditions.
static void tracetables() {
    bool pascal = opts.language == LANG_PASCAL;
    if (pascal) {
        fputs("{$DEFINE YY_TRACE}\n{$DEFINE YY_TRACE_NAMES}\n", scanout);
    } else {
        fputs("#define YY_TRACE 1\n#define YY_TRACE_NAMES 1\n", scanout);
    }
    std::vector<std::string> at, names;
    for (const RuleEntry &r : ruletab)
        at.push_back(r.file + ":" + std::to_string(r.line));
    for (const StartCondition &c : starttab)
        names.push_back(c.name);
    stringtable("_rule_at", at);
    stringtable("_cond_name", names);
}

// The settings of %option lines that the driver reads as symbols; nothing
// is written without them.
static void optionconsts() {
    bool pascal = opts.language == LANG_PASCAL;
    auto symbol = [&](const char *name, int value) {
        if (pascal)
            fprintf(scanout, "{$DEFINE %s}\n", name);
        else
            fprintf(scanout, "#define %s %d\n", name, value);
    };
    if (opts.nowrap) symbol("YY_NOWRAP", 1);
    if (opts.nodefault) symbol("YY_NODEFAULT", 1);
    if (opts.interactive >= 0 && !pascal) symbol("YY_INTERACTIVE", opts.interactive);
    if (opts.tracing) tracetables();
    if (!haseofrules()) return;
    // The case label of each start condition's end-of-input action, -1
    // for none.
    symbol("YY_EOFRULES", 1);
    size_t n = starttab.size();
    if (pascal)
        fprintf(scanout, "\t%s_eofrule: array[0..%zu] of integer = (", opts.prefix, n - 1);
    else
        fprintf(scanout, "static const short %s_eofrule[%zu] = {", opts.prefix, n);
    for (size_t k = 0; k < n; k++)
        fprintf(scanout, pascal && k + 1 == n ? " %d" : " %d,", eoflabel(int(k)));
    fputs(pascal ? ");\n" : " };\n", scanout);
}

// Pascal: the definitions' code, the types and constants, then piece 1.
static void pascalhead(FILE *act) {
    copyaction(act, SECT_DEFS);
    writestatetype();
    fputs("const\n", scanout);
    newlineconst();
    startconsts();
    writeconsts();
    optionconsts();
    copyproto();
    trace("P: copydone max=%d\n", int(nxtmax));
}

// C++: the header gets the state type, YYNEWLINE and piece 1.
static void cpphead(FILE *scanner) {
    setout(headerfile);
    writestatetype();
    newlineconst();
    copyproto();
    // Nothing more is written to the header: a write that failed is
    // reported now.
    closeoutput(headerfile, limits.headername);
    headerfile = nullptr;
    setout(scanner);
}

static void closeout(const char *outname) {
    fclose(protofile);
    protofile = nullptr;
    FILE *f = scanout;
    scanout = elemout = nullptr;
    closeoutput(f, outname ? outname : "<stdout>");
}

// The prototype is read to its end, so it must be a file: a device such as
// /dev/zero would never end, and a pipe would hang the run.
static FILE *openproto(const char *name) {
    struct stat st;
    if (stat(name, &st) == 0 && !S_ISREG(st.st_mode))
        fatal("Prototype '%s' is not a regular file", name);
    return openfile(name, "r", false);
}

// The scanner written as code (C): the constants, the listings (the tables
// that writeaccept computes for them go nowhere), then five prototype pieces,
// the state code after the third.
static void writedirect(FILE *act, const char *outname) {
    newlineconst();
    startconsts();
    optionconsts();
    if (lexout) nfaprint();
    FILE *scanner = scanout;
    FILE *sink = fopen("/dev/null", "w");
    if (!sink) fatal("Cannot open file '%s': %s", "/dev/null", strerror(errno));
    setout(sink);
    writeaccept();
    fclose(sink);
    setout(scanner);
    preparestates();
    for (int section = SECT_DEFS; section <= SECT_RULESHEAD; section++) {
        copyproto();
        copyaction(act, section);
    }
    copyproto();
    if (!protoeof) writestates();
    for (int section = SECT_ACTIONS; section <= SECT_USER; section++) {
        copyproto();
        copyaction(act, section);
    }
    closeout(outname);
}

void writescanner(const char *outname) {
    bool direct = usedirect();
    FILE *scanner = outname ? openoutput(outname) : stdout;
    setout(scanner);
    curname = opts.protoname;
    protofile = openproto(opts.protoname);
    curline = 1;
    makedfa();
    trace("dfabuild max=%d\n", int(nxtmax));
    checkrules();
    FILE *act = actreader();
    if (direct) {
        writedirect(act, outname);
        return;
    }
    bool cee = opts.language != LANG_PASCAL;
    if (!cee) pascalhead(act);
    if (opts.language == LANG_CPP)
        cpphead(scanner);
    else
        newlineconst();
    if (cee) {
        startconsts();
        writeconsts();
        optionconsts();
    }
    if (lexout) nfaprint();
    writeaccept();
    if (cee) writestatetype();
    writetables();
    fputc('\n', scanout);
    if (cee) {
        copyproto();
        copyaction(act, SECT_DEFS);
    }
    for (int section = SECT_RULESHEAD; section <= SECT_USER; section++) {
        copyproto();
        copyaction(act, section);
    }
    closeout(outname);
}
