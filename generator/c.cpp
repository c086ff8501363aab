// The C and C++ back ends. Both copy code with the same lexical rules and
// write the same tables and the same state code; C++ declares its sizes as
// constants and writes a header with the state type (none for the state
// code), YYNEWLINE and the first prototype piece.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "generator/writer.h"

namespace {

constexpr codesyntax SYNTAX = {
    "\"'",               // quotes
    true,                // escapes
    true,                // linecontinues
    "/*",                // commentopen
    "*/",                // commentclose
    false,               // dropbraces
    false,               // caseless
    "\tcase %d:\n",      // casefmt: rule
    "\tcase %d:\n",      // labelfmt: rule sharing the next action
    "\tbreak;\n",        // breakfmt
    "#line %d \"%s\"\n", // linefmt: line, file
};

constexpr langtypes TYPES = {
    "short",          // shorttype
    "unsigned char",  // bytetype
    "unsigned short", // wordtype
    "long",           // longtype
    "unsigned long",  // ulongtype
    " 0x%2.2x,",      // hexfmt: one byte
    "\n};\n",         // tableend
};

class cback : public backend {
  public:
    cback() : backend(SYNTAX, TYPES) {}
    const char *defaultout() const override { return "lex_yy.c"; }
    const char *defaultproto() const override { return "/etc/yylex.c"; }
    const char *nodirect() const override { return nullptr; }
    const char *directproto() const override { return "/etc/direct.c"; }

    // '"' and '\\' are escaped, a newline is \n, and '?' is escaped so that
    // no trigraph forms.
    std::string quoted(const std::string &text) const override {
        std::string q = "\"";
        for (char c : text) {
            if (c == '"' || c == '\\')
                q += std::string("\\") + c;
            else if (c == '\n' || c == '?')
                q += c == '?' ? "\\?" : "\\n";
            else
                q += c;
        }
        return q + '"';
    }

    void constant(FILE *f, const char *name, int value) const override {
        fprintf(f, "#define %s %d\n", name, value);
    }
    void symbol(FILE *f, const char *name, int value) const override {
        fprintf(f, "#define %s %d\n", name, value);
    }
    void sizes(FILE *f, const char *prefix, int endst, int nxtmax) const override {
        fprintf(f, "#define %s_%s %d\n", prefix, "endst", endst);
        fprintf(f, "#define %s_%s %d\n", prefix, "nxtmax", nxtmax);
    }
    void statetype(FILE *f, const char *prefix, const char *type) const override {
        fprintf(f, "#ifndef %s_state_t\n#define %s_state_t %s\n#endif\n", prefix, prefix, type);
    }
    void stringtable(FILE *f, const char *prefix, const char *name,
                     const std::vector<std::string> &texts) const override {
        fprintf(f, "static const char *const %s%s[%zu] = {", prefix, name, texts.size());
        for (size_t i = 0; i < texts.size(); i++)
            fprintf(f, "%s\n\t%s", i ? "," : "", quoted(texts[i]).c_str());
        fputs("\n};\n", f);
    }
    void shorttable(FILE *f, const char *prefix, const char *name,
                    const std::vector<int> &values) const override {
        fprintf(f, "static const short %s%s[%zu] = {", prefix, name, values.size());
        for (int v : values)
            fprintf(f, " %d,", v);
        fputs(" };\n", f);
    }

    void tablehead(FILE *f, const char *prefix, const char *type, const char *name,
                   int) const override {
        fputs("\nstatic ", f);
        fprintf(f, type, prefix);
        fputc(' ', f);
        fprintf(f, name, prefix);
        fputs("[] = {\n", f);
    }
    // Written out, so that C and C++ read the same number (C++ refuses ~0,
    // that is -1, in an unsigned table).
    const char *freemark(bool wide) const override { return wide ? " 65535," : " 255,"; }

    // The constants, the tables, then every prototype piece with the code
    // section after it.
    void assemble(writer &w) const override {
        w.newlineconst();
        body(w);
    }

  protected:
    // Everything after YYNEWLINE.
    static void body(writer &w) {
        w.startconsts();
        w.sizes();
        w.optionconsts();
        w.usageconsts();
        w.accepting();
        w.statetype();
        w.tables();
        w.classes();
        // The prototype asks for the heads and tails of the actions by
        // naming them.
        std::string proto = w.prototext();
        bool heads = proto.find("YY_NOTEXT") != std::string::npos;
        if (heads) actiontable(w);
        bool tails = heads && proto.find("YY_QUIETEND") != std::string::npos;
        w.text("\n");
        for (int k = SECT_DEFS; k < SECT_ACTIONS; k++) {
            w.piece();
            w.section(k);
        }
        w.piece();
        w.section(SECT_ACTIONS, heads ? actionheads(w, tails) : std::vector<std::pair<size_t, std::string>>());
        w.rest(SECT_USER);
    }

    // The label of the action of case label n (a rule, or an end-of-input
    // rule below -1), or of the default arm (none).
    static std::string actlabel(const writer &w, int n, bool none = false) {
        std::string yy = w.prefix;
        if (none) return yy + "_none";
        return n >= 0 ? yy + "_act" + std::to_string(n) : yy + "_eof" + std::to_string(-n);
    }

    // YY_ACTIONS, the label of the action that each case label runs, from
    // the lowest end-of-input label (YY_EOFS before label 0) up to the last
    // rule: a label that shares the next action ("|") runs that one, and
    // one with no action after it in the code, or none at all, the default
    // arm. Under GNU C the scanner goes to its action through this table.
    static void actiontable(writer &w) {
        int eofs = w.s.eofcount + 1, count = eofs + int(w.s.rules.size());
        std::vector<std::string> to(size_t(count), actlabel(w, 0, true));
        std::string next = actlabel(w, 0, true);
        for (size_t k = w.s.actions.size(); k-- > 0;) {
            const spec::actionplace &a = w.s.actions[k];
            if (a.at >= 0) next = actlabel(w, a.label);
            if (a.label + eofs >= 0 && a.label + eofs < count) to[size_t(a.label + eofs)] = next;
        }
        fprintf(w.scan, "#define YY_EOFS %d\n#define YY_ACTIONS", eofs);
        for (int i = 0; i < count; i++)
            fprintf(w.scan, "%s&&%s%s", i % 6 ? " " : " \\\n    ", to[size_t(i)].c_str(),
                    i + 1 < count ? "," : "\n");
    }

    // Each action begins by making the token's text (YY_TEXT), or not,
    // when it cannot see it (YY_NOTEXT), after its case labels and its own
    // label (YY_ACT); when the prototype leaves that to the actions (a
    // prototype of its own may have them copied as they are). With tails,
    // a quiet action ends with YY_QUIETEND: the next token need not put
    // back a character under a NUL.
    static std::vector<std::pair<size_t, std::string>> actionheads(writer &w, bool tails) {
        std::vector<std::pair<size_t, std::string>> marks;
        // A quiet action makes the text all the same where one of its
        // names is a macro.
        std::vector<quietrule> quiet = quietrules(w.s, w.o);
        for (const spec::actionplace &a : w.s.actions) {
            if (a.at < 0) continue;
            std::string head = "\tYY_ACT(" + actlabel(w, a.label) + ")";
            if (a.label >= 0 && quiet[size_t(a.label)].quiet) {
                const std::string &g = quiet[size_t(a.label)].guard;
                head += g.empty() ? " YY_NOTEXT\n"
                                  : "\n#if " + g + "\n\tYY_TEXT\n#else\n\tYY_NOTEXT\n#endif\n";
                const RuleEntry &e = w.s.rules[size_t(a.label)];
                size_t end = size_t(e.actto);
                if (tails && e.actfrom >= 0 && end > size_t(a.at)) {
                    std::string tail = g.empty() ? "\tYY_QUIETEND\n"
                                                 : "#if !(" + g + ")\n\tYY_QUIETEND\n#endif\n";
                    marks.push_back({end, std::string(w.s.code[end - 1] == '\n' ? "" : "\n") + tail});
                }
            } else {
                head += " YY_TEXT\n";
            }
            marks.push_back({size_t(a.at), head});
        }
        std::stable_sort(marks.begin(), marks.end(),
                         [](const std::pair<size_t, std::string> &x, const std::pair<size_t, std::string> &y) {
                             return x.first < y.first;
                         });
        return marks;
    }
};

class cplusback : public cback {
  public:
    const char *defaultout() const override { return "lex_yy.cpp"; }
    const char *defaultproto() const override { return "/etc/yylex.cpp"; }
    const char *directproto() const override { return "/etc/direct.cpp"; }
    bool header() const override { return true; }

    void sizes(FILE *f, const char *prefix, int endst, int nxtmax) const override {
        fprintf(f, "const int %s_%s = %d;\n", prefix, "endst", endst);
        fprintf(f, "const int %s_%s = %d;\n", prefix, "nxtmax", nxtmax);
    }

    void assemble(writer &w) const override {
        writeheader(w, true);
        body(w);
    }
    void directhead(writer &w) const override { writeheader(w, false); }

    // The header gets the state type (the state code needs none), YYNEWLINE
    // and piece 1, the class; nothing more is written to it, so a write
    // that failed is reported then.
    static void writeheader(writer &w, bool statetype) {
        FILE *scanner = w.scan;
        w.to(w.header);
        if (statetype) w.statetype();
        w.newlineconst();
        w.piece();
        w.headerdone();
        w.to(scanner);
    }
};

} // namespace

const backend &cbackend() {
    static const cback b;
    return b;
}

const backend &cplusbackend() {
    static const cplusback b;
    return b;
}
