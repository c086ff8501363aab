// The Turbo Pascal back end. Strings are quoted with '...' only, comments are
// (* *) and //, the braces framing an action are left out; a typed constant
// array states its bound, so a table whose length is known only after its
// elements collects them first, and every constant goes in a const block.
#include <algorithm>
#include <cstdio>

#include "generator/writer.h"

namespace {

constexpr codesyntax SYNTAX = {
    "'",              // quotes
    false,            // escapes
    false,            // linecontinues
    "(*",             // commentopen
    "*)",             // commentclose
    true,             // dropbraces
    true,             // caseless
    "%d:\nbegin\n",   // casefmt: rule
    "%d,\n",          // labelfmt: rule sharing the next action
    "\nend;\n",       // breakfmt
    "{LINE %d %s}\n", // linefmt: line, file
};

constexpr langtypes TYPES = {
    "integer",  // shorttype
    "byte",     // bytetype
    "word",     // wordtype
    "longint",  // longtype
    "longint",  // ulongtype
    " $%2.2x,", // hexfmt: one byte
    "\n);\n",   // tableend
};

// The longest string constant.
constexpr size_t STRING_MAX = 255;

class pascalback : public backend {
  public:
    pascalback() : backend(SYNTAX, TYPES) {}
    const char *defaultout() const override { return "lex_yy.pas"; }
    const char *defaultproto() const override { return "/etc/yylex.pas"; }
    bool interactive() const override { return false; }

    // The quote is doubled; the text is cut at the longest string.
    std::string quoted(const std::string &text) const override {
        std::string q = "'";
        for (char c : text.substr(0, STRING_MAX)) {
            if (c == '\'')
                q += "''";
            else
                q += c;
        }
        return q + '\'';
    }

    void constant(FILE *f, const char *name, int value) const override {
        fprintf(f, "\t%s = %d;\n", name, value);
    }
    void symbol(FILE *f, const char *name, int) const override {
        fprintf(f, "{$DEFINE %s}\n", name);
    }
    void sizes(FILE *f, const char *prefix, int endst, int nxtmax) const override {
        fprintf(f, "const\n\t%s_endst = %d;\n\t%s_nxtmax = %d;\n", prefix, endst, prefix, nxtmax);
    }
    void statetype(FILE *f, const char *prefix, const char *type) const override {
        fprintf(f, "type\n\t%s_state_t = %s;\n", prefix, type);
    }
    void stringtable(FILE *f, const char *prefix, const char *name,
                     const std::vector<std::string> &texts) const override {
        size_t width = 1;
        for (const std::string &t : texts)
            width = std::max(width, std::min(t.size(), STRING_MAX));
        fprintf(f, "\t%s%s: array[0..%zu] of string[%zu] = (", prefix, name, texts.size() - 1,
                width);
        for (size_t i = 0; i < texts.size(); i++)
            fprintf(f, "%s\n\t%s", i ? "," : "", quoted(texts[i]).c_str());
        fputs(");\n", f);
    }
    void shorttable(FILE *f, const char *prefix, const char *name,
                    const std::vector<int> &values) const override {
        size_t n = values.size();
        fprintf(f, "\t%s%s: array[0..%zu] of integer = (", prefix, name, n - 1);
        for (size_t k = 0; k < n; k++)
            fprintf(f, k + 1 == n ? " %d" : " %d,", values[k]);
        fputs(");\n", f);
    }

    // A typed constant indexed 0..count: it takes count + 1 elements.
    void tablehead(FILE *f, const char *prefix, const char *type, const char *name,
                   int count) const override {
        fputc('\n', f);
        fprintf(f, name, prefix);
        fprintf(f, ": array[0..%d] of ", count);
        fprintf(f, type, prefix);
        fputs(" = (\n", f);
    }
    bool boundfirst() const override { return true; }
    // Written "0", without the blank the other elements have.
    const char *padding() const override { return "0"; }
    const char *freemark(bool wide) const override { return wide ? " $FFFF," : " $FF,"; }
    bool larules() const override { return false; }

    // The definitions' code, the types and constants, then piece 1; the
    // tables follow it.
    void assemble(writer &w) const override {
        w.section(SECT_DEFS);
        w.statetype();
        w.text("const\n");
        w.newlineconst();
        w.startconsts();
        w.sizes();
        w.optionconsts();
        w.piece();
        w.copydone();
        w.newlineconst();
        w.accepting();
        w.tables();
        w.text("\n");
        w.rest(SECT_RULESHEAD);
    }
};

} // namespace

const backend &pascalbackend() {
    static const pascalback b;
    return b;
}
