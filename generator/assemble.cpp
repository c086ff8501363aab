// Scanner assembly: writescanner builds the DFA and writes the constants,
// tables, prototype pieces and action-file sections in each language's
// order; copyfile copies one prototype piece or one section. Called by main.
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
static void copypiece()
{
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
                fputs(opts.prefix, Outf);
                c = getc(protofile);
            } else {
                fputc('y', Outf);
                c = d;
            }
        }
        if (c == EOF) {
            protoeof = true;
            return;
        }
        if (c == '\n')
            curline++;
        fputc(c, Outf);
        c = getc(protofile);
    }
}

// An action-file section is copied verbatim; the stream is read in order,
// so each call starts where the previous section ended.
static void copysection(FILE *stream, int section)
{
    for (int32_t n = sectionpos[section + 1] - sectionpos[section]; n > 0; n--) {
        int c = getc(stream);
        if (c == EOF)
            fatal("premature eof copyfile(%p,%d)\n", static_cast<void *>(stream), section);
        fputc(c, Outf);
    }
}

void copyfile(FILE *stream, int section)
{
    trace("copyfile(%p,%d) at-EOF=%d\n", static_cast<void *>(stream), section, int(protoeof));
    if (section == 0) {
        fputc('\n', Outf);
        linedirective(Outf);
    }
    if (protoeof)
        return;
    if (section == 0)
        copypiece();
    else
        copysection(stream, section);
}

static void setout(FILE *f) { Outf = outf = f; }

// YYNEWLINE is the internal code of a newline.
static void newlineconst()
{
    fprintf(Outf, lang().constfmt, "YYNEWLINE", transgiven ? int(transtab[10]) : 10);
}

// Start condition k is entered as 2k (2k + 1 at the start of a line).
static void startconsts()
{
    for (size_t k = 0; k < starttab.size(); k++)
        fprintf(Outf, lang().constfmt, starttab[k].name.c_str(), int(2 * k));
}

// A string constant of the language: C escapes '"' and '\\', Pascal doubles
// the quote; Pascal strings hold at most 255 characters.
static std::string quoted(const std::string &text)
{
    bool pascal = opts.language == LANG_PASCAL;
    std::string q = pascal ? "'" : "\"";
    for (char c : text.substr(0, pascal ? 255 : std::string::npos)) {
        if (pascal && c == '\'')
            q += "''";
        else if (!pascal && (c == '"' || c == '\\'))
            q += std::string("\\") + c;
        else if (!pascal && (c == '\n' || c == '?'))
            q += c == '?' ? "\\?" : "\\n";   // no trigraphs
        else
            q += c;
    }
    return q + q[0];
}

// One table of string constants, in the const block for Pascal.
static void stringtable(const char *name, const std::vector<std::string> &texts)
{
    bool pascal = opts.language == LANG_PASCAL;
    size_t width = 1;
    for (const std::string &t : texts)
        width = std::max(width, std::min<size_t>(t.size(), 255));
    if (pascal)
        fprintf(Outf, "\t%s%s: array[0..%zu] of string[%zu] = (", opts.prefix, name, texts.size() - 1, width);
    else
        fprintf(Outf, "static const char *const %s%s[%zu] = {", opts.prefix, name, texts.size());
    for (size_t i = 0; i < texts.size(); i++)
        fprintf(Outf, "%s\n\t%s", i ? "," : "", quoted(texts[i]).c_str());
    fputs(pascal ? ");\n" : "\n};\n", Outf);
}

// %option debug: the scanner traces its tokens, with the place of each
// rule in the specification ("file:line") and the names of the start
// conditions.
static void tracetables()
{
    bool pascal = opts.language == LANG_PASCAL;
    if (pascal) {
        fputs("{$DEFINE YY_TRACE}\n{$DEFINE YY_TRACE_NAMES}\n", Outf);
    } else {
        fputs("#define YY_TRACE 1\n#define YY_TRACE_NAMES 1\n", Outf);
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
static void optionconsts()
{
    bool pascal = opts.language == LANG_PASCAL;
    auto symbol = [&](const char *name, int value) {
        if (pascal)
            fprintf(Outf, "{$DEFINE %s}\n", name);
        else
            fprintf(Outf, "#define %s %d\n", name, value);
    };
    if (opts.nowrap)
        symbol("YY_NOWRAP", 1);
    if (opts.nodefault)
        symbol("YY_NODEFAULT", 1);
    if (opts.interactive >= 0 && !pascal)
        symbol("YY_INTERACTIVE", opts.interactive);
    if (opts.tracing)
        tracetables();
    if (!haseofrules())
        return;
    // The case label of each start condition's end-of-input action, -1
    // for none.
    symbol("YY_EOFRULES", 1);
    size_t n = starttab.size();
    if (pascal)
        fprintf(Outf, "\t%s_eofrule: array[0..%zu] of integer = (", opts.prefix, n - 1);
    else
        fprintf(Outf, "static const short %s_eofrule[%zu] = {", opts.prefix, n);
    for (size_t k = 0; k < n; k++)
        fprintf(Outf, pascal && k + 1 == n ? " %d" : " %d,", eoflabel(int(k)));
    fputs(pascal ? ");\n" : " };\n", Outf);
}

// Pascal: section 1, the types and constants, then piece 1.
static void pascalhead(FILE *act)
{
    copyfile(act, 1);
    writestatetype();
    fputs("const\n", Outf);
    newlineconst();
    startconsts();
    writeconsts();
    optionconsts();
    copyfile(protofile, 0);
    trace("P: copydone max=%d\n", int(nxtmax));
}

// C++: the header gets the state type, YYNEWLINE and piece 1.
static void cpphead(FILE *scanout)
{
    setout(headerfile);
    writestatetype();
    newlineconst();
    copyfile(protofile, 0);
    // Nothing more is written to the header: a write that failed is
    // reported now.
    closeoutput(headerfile, limits.headername);
    headerfile = nullptr;
    setout(scanout);
}

static void closeout(const char *outname)
{
    fclose(protofile);
    protofile = nullptr;
    FILE *f = Outf;
    Outf = outf = nullptr;
    closeoutput(f, outname ? outname : "<stdout>");
}

// The prototype is read to its end, so it must be a file: a device such as
// /dev/zero would never end, and a pipe would hang the run.
static FILE *openproto(const char *name)
{
    struct stat st;
    if (stat(name, &st) == 0 && !S_ISREG(st.st_mode))
        fatal("Prototype '%s' is not a regular file", name);
    return openfile(name, "r", false);
}

// The scanner written as code (C): the constants, the listings (the tables
// that dfaprint computes for them go nowhere), then five prototype pieces,
// the state code after the third.
static void writedirect(FILE *act, const char *outname)
{
    newlineconst();
    startconsts();
    optionconsts();
    if (lexout)
        nfaprint();
    FILE *scanout = Outf;
    FILE *sink = fopen("/dev/null", "w");
    if (!sink)
        fatal("Cannot open file '%s': %s", "/dev/null", strerror(errno));
    setout(sink);
    dfaprint();
    fclose(sink);
    setout(scanout);
    preparestates();
    for (int section = 1; section <= 2; section++) {
        copyfile(protofile, 0);
        copyfile(act, section);
    }
    copyfile(protofile, 0);
    if (!protoeof)
        writestates();
    for (int section = 3; section <= 4; section++) {
        copyfile(protofile, 0);
        copyfile(act, section);
    }
    closeout(outname);
}

void writescanner(const char *outname)
{
    bool direct = usedirect();
    FILE *scanout = outname ? openoutput(outname) : stdout;
    setout(scanout);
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
    if (!cee)
        pascalhead(act);
    if (opts.language == LANG_CPP)
        cpphead(scanout);
    else
        newlineconst();
    if (cee) {
        startconsts();
        writeconsts();
        optionconsts();
    }
    if (lexout)
        nfaprint();
    dfaprint();
    if (cee)
        writestatetype();
    writetables();
    fputc('\n', Outf);
    if (cee) {
        copyfile(protofile, 0);
        copyfile(act, 1);
    }
    for (int section = 2; section <= 4; section++) {
        copyfile(protofile, 0);
        copyfile(act, section);
    }
    closeout(outname);
}
