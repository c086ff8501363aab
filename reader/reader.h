// The specification reader: readspec reads the input files into a spec
// value, the rules, start conditions, classes, translation table and the
// code of the specification. Its parts (character source, token scanner,
// grammar, definitions, classes, code copiers) work on one reader record
// (reader/state.h).
#pragma once
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/diag.h"
#include "base/ledger.h"
#include "base/options.h"

// --- the lexical rules of the target language ---------------------------
// How code of the target language is copied out of a specification into the
// action file, and how the actions are framed there. The language's back end
// supplies the record; the reader only reads it.
struct codesyntax {
    const char *quotes;       // characters that open quoted text: "\"'" or "'"
    bool escapes;             // a backslash in quoted text escapes the next character
    bool linecontinues;       // a "//" comment ending in a backslash goes on to the next line
    const char *commentopen;  // the two characters that open a block comment: "/*" or "(*"
    const char *commentclose; // and the two that close it
    bool dropbraces;          // the braces that frame an action are left out of the copy
    bool caseless;            // an identifier is the same in either case of its letters
    const char *casefmt;      // case label of an action: rule
    const char *labelfmt;     // label of a rule that shares the next action: rule
    const char *breakfmt;     // the end of an action
    const char *linefmt;      // line directive: line, file
};

// --- character source and token scanner (source.cpp, scan.cpp) ----------
enum ScanMode { SCAN_NAMES = 1, SCAN_EXPR = 2 };

// Token codes; single characters are their own code, end of input is -1.
enum Token {
    TOK_ERROR = 256,
    SECTION = 257, // %%
    LCODE,         // %{
    RCODE,         // %}
    START,         // %s %S %start
    XSTART,        // %x %X
    TRANS,         // %T
    ARRAY,         // %a %array
    POINTER,       // %po %pointer
    DECL,          // % and another character (tokval)
    CCLASS,        // . or [...] (tokval = class index)
    NAME,          // identifier (tokbuf)
    STRING,        // string (tokbuf, toklen bytes, may hold NULs)
    NUMBER,        // number (tokval)
    OPTION,        // %option
    EOFRULE        // <<EOF>> where a rule's expression begins
};

// --- definitions, start conditions, translations (defs.cpp) -------------
// A reference whose value, read as text, may not mean what the same value
// in parentheses would: the tokens around it decide (scan.cpp).
struct RefCheck {
    std::string name;
    int line = 0;     // line of the reference
    int before = 0;   // token returned just before the reference
    bool bar = false; // the value has a '|' outside parentheses
    int atoms = 0;    // operands of the value outside parentheses
};

struct Definition {
    std::string name;
    std::string value;
    bool hasvalue = false;       // none while the name is undefined
    Definition *next = nullptr;  // next record of deflist
    std::string text;            // what is read in place of the reference: the value,
                                 // or the value in parentheses (%option posix)
    size_t readpos = 0;          // next character of text while expanded
    Definition *outer = nullptr; // expansion this one was started from
    bool expanding = false;      // on the expansion stack
    bool checked = false;        // check is to be made when the expansion ends
    RefCheck check;
};

enum { SC_INCLUSIVE = 0, SC_EXCLUSIVE = 1 };
struct StartCondition {
    std::string name;
    int16_t kind;
};

// --- character classes (classes.cpp) ------------------------------------
struct CharClass {
    uint8_t bits[32]; // code c is bit (c & 7) of byte (c >> 3)
};
// The table starts with room for 200 classes and grows as classes are added,
// up to what the 16-bit class index of a node addresses.
constexpr int MAXCLASSES = 65535;

// --- rules and grammar (grammar.cpp, parser.cpp) ------------------------
struct RuleEntry {
    int16_t lookahead; // -1, or the look-ahead number of a trailing-context rule
    int line;          // line recorded for the rule
    uint16_t nfa;      // start node of the rule's NFA
    uint8_t *startset; // 2 x nstart bytes: where the rule is active
    std::string file;  // input file the rule was read from
    // Where the rule's own action lies in the spec's code, [actfrom, actto):
    // the text copied from the specification, after its case label and line
    // directive. -1 when the rule has none: it shares the next rule's action
    // ("|", shares) or has no action at all.
    int32_t actfrom = -1;
    int32_t actto = -1;
    bool shares = false;
};
// Rule numbers are 16-bit and signed in the NFA nodes (-1: none).
constexpr int MAXRULES = 32767;

// The sections of the action code, in the order they are written and
// copied into the scanner. sectionpos[s] is where section s starts; the
// next slot is where it ends, SECT_END being the end of the last one.
enum ActionSection {
    SECT_DEFS = 1,  // the code of the definitions section
    SECT_RULESHEAD, // the code at the head of the rules section
    SECT_ACTIONS,   // the rule actions, as the cases of the action switch
    SECT_USER,      // the user code after the second "%%"
    SECT_END
};

// --- the specification as read (spec.cpp) --------------------------------
// What the reader hands on to the later stages: the rules, the start
// conditions, the character classes, the translation table, the number of
// look-ahead rules, the end-of-input rules and the code.
struct spec {
    spec() = default;
    spec(const spec &) = delete;
    spec &operator=(const spec &) = delete;

    std::vector<RuleEntry> rules;      // at most MAXRULES entries
    std::vector<StartCondition> conds; // index = condition number
    std::vector<CharClass> classes = std::vector<CharClass>(200);
    int classcount = 0;        // classes in use; entry 0 is the class of '.'
    uint8_t trans[256] = {};   // input character -> internal code
    bool transgiven = false;   // a %T table was read
    int lacount = 0;           // rules with trailing context
    bool rulesreached = false; // the first %% has ended the definitions
    // End-of-input rules. Their actions have case labels of their own, -2,
    // -3, ..., below every rule number.
    int eofcount = 0;         // end-of-input rules
    std::vector<int> eofcond; // per start condition: its own rule's label, or 0
    int eofdefault = 0;       // the label of the rule without a prefix, or 0
    // The code sections, as the scanner gets them: the bytes and where each
    // section starts.
    std::string code;
    int32_t sectionpos[SECT_END + 1] = {};
    // Every case label of the rules section, in order: the label (a rule's
    // number, or an end-of-input rule's label) and where its action's text
    // begins in code, right after the label (before the line directive);
    // -1 for a label that shares the next action ("|").
    struct actionplace {
        int label;
        int32_t at;
    };
    std::vector<actionplace> actions;
    // The values of %option words, which the settings point into.
    std::deque<std::string> optionvalues;

    bool inclass(int k, int c) const { return classes[k].bits[c >> 3] & (1 << (c & 7)); }
    bool haseofrules() const { return eofcount > 0; }
    int eoflabel(int cond) const; // the action for start condition cond, or -1
    // Does the code hold word as an identifier (nocase: in any case of its
    // letters)?
    bool mentions(const char *word, bool nocase) const;
};

// --- the NFA, as the grammar builds it ------------------------------------
// The automaton's NFA implements this: the grammar makes a fragment of nodes
// for each operand of an expression and joins them; a rule keeps its
// fragment's first node. Fragments are records of the NFA's own.
struct NfaFragment;
class nfabuilder {
  public:
    virtual ~nfabuilder() = default;
    virtual void start() = 0; // the definitions have ended: the spaces are made
    virtual NfaFragment *str(const unsigned char *s, int len) = 0; // empty: as empty()
    virtual NfaFragment *ccl(int k) = 0;
    virtual NfaFragment *empty() = 0;
    virtual NfaFragment *eol() = 0;                                     // $
    virtual NfaFragment *alternate(NfaFragment *a, NfaFragment *b) = 0; // a; b is kept
    virtual NfaFragment *concat(NfaFragment *a, NfaFragment *b) = 0;    // a; b is kept
    virtual NfaFragment *closure(NfaFragment *f) = 0;                   // r*
    virtual NfaFragment *plus(NfaFragment *f) = 0;                      // r+
    virtual NfaFragment *opt(NfaFragment *f) = 0;                       // r?
    virtual NfaFragment *repeat(NfaFragment *f, uint8_t min, uint8_t max) = 0;
    virtual NfaFragment *trail(NfaFragment *s) = 0; // /s
    virtual void release(NfaFragment *f) = 0;
    virtual uint16_t first(const NfaFragment *f) = 0; // the start node
    virtual uint16_t last(const NfaFragment *f) = 0;  // the end node
    // The trailing-context marks of the rule being entered, whose nodes are
    // the newest: whether its expression, ending at node end, has trailing
    // context; whether any of its nodes begins one; taking those marks away.
    virtual bool trailing(uint16_t end) = 0;
    virtual bool hasslash(int rule) = 0;
    virtual void clearslash(int rule) = 0;
};

// Reads the input files (none: standard input) as one specification into
// s, building the NFA of the rules through n. False when the parse gave up or errors were reported;
// a fatal error throws stop. moveheader (may be empty) is called for %option header-file.
bool readspec(const std::vector<std::string> &names, diag &d, ledger &l, RunOptions &o,
              TableLimits &lim, nfabuilder &n, const codesyntax &syn, spec &s,
              const std::function<void(const char *)> &moveheader);
