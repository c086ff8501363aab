// The reader's working state: everything the reading of one specification
// keeps between characters, tokens and grammar actions, in one record that
// lives for the call of readspec. Internal to reader/ (and its tests).
#pragma once
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/diag.h"
#include "base/ledger.h"
#include "base/options.h"
#include "reader/lalr.h"
#include "reader/reader.h"

struct reader {
    reader(diag &d, ledger &l, RunOptions &o, TableLimits &lim, nfabuilder &n, spec &s,
           const codesyntax &syn)
        : d(d), l(l), o(o), lim(lim), n(n), s(s), syn(syn) {}
    ~reader() {
        if (input && input != stdin) fclose(input);
    }
    reader(const reader &) = delete;
    reader &operator=(const reader &) = delete;

    diag &d;
    ledger &l;
    RunOptions &o;    // %option lines set some of the settings
    TableLimits &lim; // %e %n %p, the start conditions and the character range
    nfabuilder &n;    // the NFA of the rules
    spec &s;          // what is read
    const codesyntax &syn;
    // %option header-file: the header named in the specification replaces
    // the one named before (set by the driver; none: the name is only kept).
    std::function<void(const char *)> moveheader;

    // --- character source (source.cpp) ---------------------------------
    std::vector<std::string> inputs; // input names in command-line order
    size_t nextinput = 0;            // index of the next name to open
    FILE *input = nullptr;           // stream being read, or none
    int slot = 0;                    // push-back slot; 0 = empty
    bool exhausted = false;          // every input has been read
    int lastfilechar = -1;           // last byte given from the files, -1 none
    std::string replaytext;          // characters read ahead and given back
    size_t replaypos = 0;            // next of them
    bool replaylines = false;        // a newline among them counts again
    // The last character nextchar returned and the one before it; a
    // character put back is taken as not yet read.
    int lastread = '\n', beforelast = '\n';

    void setinput(const std::vector<std::string> &names); // the input names, in order
    bool nextfile();
    int nextchar();       // 0..255, -1 at end of all input
    void pushback(int c); // one slot; 0 marks it empty
    // The character read before the last one that nextchar returned ('\n'
    // at the start): tells whether that one begins a line.
    int charbefore();
    // Characters read ahead, to be read again in order before anything
    // else; with lines, the newlines among them are counted again as they
    // are. before is the character read before them.
    void giveback(const std::string &text, bool lines, int before);
    int expchar();
    int filechar();
    int readchar();

    // --- token scanner (scan.cpp) ----------------------------------------
    int scanmode = SCAN_NAMES;
    bool prefixdone = false;       // a start-condition prefix has just been read
    std::string tokbuf;            // text of the last NAME, STRING or rest of line
    int tokval = 0;                // value of NUMBER, DECL, CCLASS
    int toklen = 0;                // length of the last STRING
    bool tokoverflow = false;      // the last NUMBER's digits did not fit in 16 bits
    bool afterprefix = false;      // the token being read follows a prefix
    bool linestart = false;        // the token being read is the first of its line
    size_t expanded = 0;           // text produced by all expansions so far
    int lasttoken = '\n';          // the token gettoken returned last
    std::vector<RefCheck> pending; // expansions read, next token not yet known

    int escchar(int term);    // -1 end, 0..255 char, 256 + c escaped non-special c
    const char *restofline(); // into tokbuf; "unexpected EOF" at end of input
    int gettoken();
    int escape(int d);
    void skipletters();
    int optionword();
    int percent();
    bool comment();
    void checkreference(const RefCheck &r, int after);
    std::string expansion(const Definition &def);
    void watch(Definition &def);
    void reference(int c);
    int word(int c);
    int onechar(int x);
    void flaggroup();
    void scope(int c);
    bool eofword();
    int exprtoken(int c);
    int scantoken(size_t &settled);

    // --- definitions, start conditions, translations (defs.cpp) ----------
    Definition *deflist = nullptr;
    Definition *expstack = nullptr;
    int sckind = SC_INCLUSIVE;
    std::deque<Definition> defstore;                        // the records deflist links
    std::unordered_map<std::string, Definition *> defindex; // the same records by name

    Definition *lookupdef(const std::string &name);
    // Called by the character source when the expansion of def has been read.
    void expansionend(Definition *def);
    int newstartcond(const char *name);
    uint8_t *newstartset();                   // 2 x nstart bytes, zero-filled
    void definition(const std::string &name); // defline -> NAME blank
    void translation(int code);               // a translation line after its NUMBER blank
    void optionline();                        // defline -> OPTION: the words of the line
    // One word of a %option line: name or "no" name (hasvalue false), or
    // name=value; line is that of the %option line. An unknown word is
    // warned about and ignored.
    void setoption(const std::string &name, const std::string &value, bool hasvalue, int line);
    void tabledecl(int letter, int16_t n); // %<letter> n

    // --- character classes (classes.cpp) ---------------------------------
    // Characters of a bracket expression read ahead while looking for a
    // class name that turned out to be ordinary.
    std::string replay;

    int bracketclass();
    void dotclass(int entry);
    int addclass(const CharClass &cc);
    // caseless: the class of code c and the other case of its letter, or -1
    // when c is not the code of a letter.
    int foldclass(int c);
    void foldcase(CharClass &cc);
    int classchar();
    bool namedclass(CharClass &cc);

    // --- the action code (action.cpp) ------------------------------------
    void put(int c) { s.code += char(c); }
    void putf(const char *fmt, int n); // a format of one number
    void linedirective();              // for the current line, unless -l
    void copycode();                   // after LCODE: copy a %{ block
    void copyaction();                 // copy an action or an indented code line group
    void copyusercode();               // after the second SECTION
    bool copyquoted(int q, bool escapes);
    bool copycomment(const char *close);
    bool copylinecomment(bool continued);
    bool actionends(int depth);

    // --- rules and grammar (grammar.cpp) ---------------------------------
    bool prefixgiven = false; // the rule being read has a <...> prefix
    int eofnext = 0;          // case label of the end-of-input action being read, or 0
    std::string rulefile;     // the file of the line that actionpart records
    // The action that actionpart read, for the rule that is entered next
    // (RuleEntry's actfrom, actto, shares).
    int32_t actfrom = -1, actto = -1;
    bool shares = false;

    // The new entry; valid until the next rule is entered.
    RuleEntry *newrule(uint16_t start, uint16_t end, uint8_t *set, int line);
    int parsespec(); // 0 on success, 1 when the parse gave up
    int16_t lookaheadof(int rule, uint16_t end, int line);
    NfaFragment *joined(bool alternative, NfaFragment *a, NfaFragment *b);
    void startup();
    void enddefs();
    uint8_t *allinclusive();
    int scname(const std::string &name);
    int scnumber(const Value &v);
    int countof(const Value &v);
    void eofrule(Value *v);
    bool actionpart();
    void rule(Value *v);
    NfaFragment *repeated(Value *v);
    NfaFragment *stringfrag(const unsigned char *str, int len);
    int nexttoken(Value &v);
    void discard(Value &v);
    bool act(int a, Value *v, Value &lhs);
    bool defsaction(int a, Value *v, Value &lhs);
    bool prefixaction(int a, Value *v, Value &lhs);
    bool regexaction(int a, Value *v, Value &lhs);
};
