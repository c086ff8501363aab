// The back ends: one per target language, behind one interface. A back end
// owns everything that differs between the languages: the default names, the
// lexical rules by which code of the language is copied out of a
// specification, its type names, the declarations of constants and tables,
// its line directive and string quoting, and the order in which a scanner is
// assembled from the constants, the tables and the prototype pieces. Adding
// a language is adding a back end (and its prototype).
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "base/diag.h"
#include "base/options.h"
#include "reader/reader.h"

class writer;

// The type names and table framing of a language.
struct langtypes {
    const char *shorttype; // signed, 16 bits
    const char *bytetype;  // unsigned, 8 bits
    const char *wordtype;  // unsigned, 16 bits
    const char *longtype;  // signed, 32 bits
    const char *ulongtype; // unsigned, at least 32 bits
    const char *hexfmt;    // one byte as a table element
    const char *tableend;  // after the last element of a table
};

class backend {
  public:
    backend(const codesyntax &syntax, const langtypes &types) : syntax(syntax), types(types) {}
    virtual ~backend() = default;

    const codesyntax &syntax; // how code of the language is copied and framed
    const langtypes &types;

    virtual const char *defaultout() const = 0;   // the scanner's file without -o
    virtual const char *defaultproto() const = 0; // the built-in prototype, before ROOTDIR
    virtual bool header() const { return false; } // a header is written beside the scanner
    // Why the automaton cannot be written as code in this language; nullptr
    // when it can.
    virtual const char *nodirect() const { return "the state code is written for C and C++ only"; }
    // The built-in prototype of the scanner written as code, before ROOTDIR.
    virtual const char *directproto() const { return nullptr; }
    // Whether the scanner reads YY_INTERACTIVE.
    virtual bool interactive() const { return true; }

    // The line directive for line of file, unless nolines (-l).
    void linedirective(FILE *f, int line, const std::string &file, bool nolines) const;
    // A string constant holding text.
    virtual std::string quoted(const std::string &text) const = 0;

    // --- declarations --------------------------------------------------------
    virtual void constant(FILE *f, const char *name, int value) const = 0; // YYNEWLINE, ...
    virtual void symbol(FILE *f, const char *name, int value) const = 0;   // YY_NOWRAP, ...
    // yy_endst and yy_nxtmax.
    virtual void sizes(FILE *f, const char *prefix, int endst, int nxtmax) const = 0;
    virtual void statetype(FILE *f, const char *prefix, const char *type) const = 0;
    // A table of string constants (the traces' rule places and condition names).
    virtual void stringtable(FILE *f, const char *prefix, const char *name,
                             const std::vector<std::string> &texts) const = 0;
    // A constant table of short integers (yy_eofrule).
    virtual void shorttable(FILE *f, const char *prefix, const char *name,
                            const std::vector<int> &values) const = 0;

    // --- the generated tables --------------------------------------------------
    // The declaration in front of the elements of table name (both formats
    // take the prefix) with count + 1 elements where the language needs the
    // bound first.
    virtual void tablehead(FILE *f, const char *prefix, const char *type, const char *name,
                           int count) const = 0;
    // The declaration states the table's bound: a table whose length is known
    // only after its elements collects them first.
    virtual bool boundfirst() const { return false; }
    // The element written after the last one of a table whose bound is its
    // element count (yy_next, yy_check, yy_default), or nullptr.
    virtual const char *padding() const { return nullptr; }
    // A free slot of yy_check: the all-ones value of the state type.
    virtual const char *freemark(bool wide) const = 0;
    // Whether YY_LA_RULES tells the scanner that the yy_la_act elements are wide.
    virtual bool larules() const { return true; }

    // --- assembly ------------------------------------------------------------
    // The scanner, from the pieces the writer offers, in the language's order.
    virtual void assemble(writer &w) const = 0;
    // What the scanner written as code has in front of its constants:
    // YYNEWLINE.
    virtual void directhead(writer &w) const;
};

// The back end of a language.
const backend &backendfor(TargetLanguage language);
