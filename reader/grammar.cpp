// The specification grammar: its tokens, precedence and productions as data,
// the action of every production, the rule table and parsespec, which
// readspec calls once per run. The tables come from lalr.cpp at start-up.
#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "reader/lalr.h"
#include "reader/state.h"

namespace {

// The look-ahead index of a rule is 16-bit and signed (-1: none).
constexpr int MAXLOOKAHEAD = 32767;
// The widest repetition count.
constexpr int MAXREPEAT = 255;
// The maximum of a count without an upper bound, r{n,}.
constexpr int UNBOUNDED = -1;

// Production actions. ORDER: the cases of act() below.
enum Action {
    A_NONE,
    A_STARTUP,
    A_ENDDEFS,
    A_MARK2,
    A_MARK3,
    A_MARK4,
    A_SPEC,
    A_DEFINITION,
    A_INCLUSIVE,
    A_EXCLUSIVE,
    A_COPYCODE,
    A_COPYACTION,
    A_TABLEDECL,
    A_ARRAYDECL,
    A_TRANSGIVEN,
    A_STARTCOND,
    A_TRANSSTART,
    A_TRANSLINE,
    A_RULE,
    A_ALLINCLUSIVE,
    A_NAMEMODE,
    A_PREFIXLIST,
    A_LINESTART,
    A_SCFIRST,
    A_SCNEXT,
    A_SCNAME,
    A_SCNUMBER,
    A_ALTERNATE,
    A_CONCAT,
    A_TRAIL,
    A_GROUP,
    A_EOL,
    A_REPEAT,
    A_PLUS,
    A_OPT,
    A_STAR,
    A_STRING,
    A_CCLASS,
    A_ERROR,
    A_COUNT1,
    A_COUNT2,
    A_COUNTMIN,
    A_NOACTION,
    A_ACTION,
    A_USERCODE,
    A_OPTION,
    A_PREFIXALL,
    A_EOFMARK,
    A_EOFRULE
};

const std::vector<TokenDecl> tokens = {
    {"SECTION", SECTION}, {"LCODE", LCODE},     {"START", START},     {"XSTART", XSTART},
    {"TRANS", TRANS},     {"ARRAY", ARRAY},     {"POINTER", POINTER}, {"DECL", DECL},
    {"CCLASS", CCLASS},   {"NAME", NAME},       {"STRING", STRING},   {"NUMBER", NUMBER},
    {"OPTION", OPTION},   {"EOFRULE", EOFRULE}, {"NEWLINE", '\n'},    {"BLANK", ' '},
    {"CAT", -1}, // the level of concatenation, for %prec
};

// Lowest level first; every level is left-associative. The tokens that can
// begin an operand share the level of concatenation, so an operand after an
// operand ends the concatenation to its left first.
const std::vector<PrecDecl> precedence = {
    {ASSOC_LEFT, "'|'"},
    {ASSOC_LEFT, "'/' '$'"},
    {ASSOC_LEFT, "CAT STRING CCLASS '('"},
    {ASSOC_LEFT, "'*' '+' '?' '{'"},
};

// The productions. A name beginning with "$" is the empty nonterminal of a
// mid-rule action, listed just before the production that uses it.
const std::vector<RuleText> productions = {
    {"$startup:", A_STARTUP},
    {"$enddefs:", A_ENDDEFS},
    {"$mark2:", A_MARK2},
    {"$mark3:", A_MARK3},
    {"$mark4:", A_MARK4},
    {"spec: $startup defs SECTION $enddefs blanklines $mark2 leadcode $mark3 rules $mark4 usercode",
     A_SPEC},
    {"defs:", A_NONE},
    {"defs: defs defline", A_NONE},
    {"defline: NAME BLANK", A_DEFINITION},
    {"$inclusive:", A_INCLUSIVE},
    {"defline: $inclusive START scnames NEWLINE", A_NONE},
    {"$exclusive:", A_EXCLUSIVE},
    {"defline: $exclusive XSTART scnames NEWLINE", A_NONE},
    {"defline: LCODE", A_COPYCODE},
    {"defline: BLANK", A_COPYACTION},
    {"defline: DECL BLANK NUMBER NEWLINE", A_TABLEDECL},
    {"defline: ARRAY BLANK NUMBER NEWLINE", A_ARRAYDECL},
    {"defline: POINTER NEWLINE", A_NONE},
    {"defline: ARRAY NEWLINE", A_NONE},
    {"defline: TRANS NEWLINE translines TRANS NEWLINE", A_TRANSGIVEN},
    {"defline: NEWLINE", A_NONE},
    {"defline: OPTION", A_OPTION},
    {"scnames:", A_NONE},
    {"scnames: scnames BLANK NAME", A_STARTCOND},
    {"translines:", A_TRANSSTART},
    {"translines: translines NUMBER BLANK", A_TRANSLINE},
    {"blanklines:", A_NONE},
    {"blanklines: blanklines NEWLINE", A_NONE},
    {"leadcode:", A_NONE},
    {"leadcode: leadcode codeblock blanklines", A_NONE},
    {"codeblock: LCODE", A_COPYCODE},
    {"codeblock: BLANK", A_COPYACTION},
    {"rules:", A_NONE},
    {"rules: rules rule blanklines", A_NONE},
    {"rule: scprefix regex actionpart", A_RULE},
    {"$eofrule:", A_EOFMARK},
    {"rule: scprefix EOFRULE $eofrule actionpart", A_EOFRULE},
    {"scprefix:", A_ALLINCLUSIVE},
    {"$names:", A_NAMEMODE},
    {"scprefix: '<' $names sclist '>'", A_PREFIXLIST},
    {"scprefix: '<' $names '*' '>'", A_PREFIXALL},
    {"scprefix: scprefix '^'", A_LINESTART},
    {"sclist: scref", A_SCFIRST},
    {"sclist: sclist ',' scref", A_SCNEXT},
    {"scref: NAME", A_SCNAME},
    {"scref: NUMBER", A_SCNUMBER},
    {"regex: regex '|' regex", A_ALTERNATE},
    {"regex: regex regex %prec CAT", A_CONCAT},
    {"regex: '/' regex", A_TRAIL},
    {"regex: '(' regex ')'", A_GROUP},
    {"regex: '$'", A_EOL},
    {"$count:", A_NAMEMODE},
    {"regex: regex '{' $count count '}'", A_REPEAT},
    {"regex: regex '+'", A_PLUS},
    {"regex: regex '?'", A_OPT},
    {"regex: regex '*'", A_STAR},
    {"regex: STRING", A_STRING},
    {"regex: CCLASS", A_CCLASS},
    {"regex: error", A_ERROR},
    {"count: NUMBER", A_COUNT1},
    {"count: NUMBER ',' NUMBER", A_COUNT2},
    {"count: NUMBER ','", A_COUNTMIN},
    {"actionpart: NEWLINE", A_NOACTION},
    {"actionpart: BLANK", A_ACTION},
    {"usercode:", A_NONE},
    {"usercode: SECTION", A_USERCODE},
};

// --- rules and their nodes --------------------------------------------------

} // namespace

// The look-ahead index of rule n ending at node end, or -1.
int16_t reader::lookaheadof(int rule, uint16_t end, int line) {
    if (n.trailing(end)) {
        if (s.lacount < MAXLOOKAHEAD) return int16_t(s.lacount++);
        d.messageat(d.file, line, "too many rules with trailing context (more than %d)",
                    MAXLOOKAHEAD);
        n.clearslash(rule);
    } else if (n.hasslash(rule)) {
        d.messageat(d.file, line, "trailing context not at end of rule");
        n.clearslash(rule);
    }
    return -1;
}

RuleEntry *reader::newrule(uint16_t start, uint16_t end, uint8_t *set, int line) {
    if (s.rules.size() >= MAXRULES) d.fatal("Too many translations (more than %d)", MAXRULES);
    int n = int(s.rules.size());
    RuleEntry r;
    r.lookahead = lookaheadof(n, end, line);
    r.line = line;
    r.nfa = start;
    r.startset = set;
    r.file = d.file;
    s.rules.push_back(r);
    return &s.rules.back();
}

// --- actions of the definitions section ---------------------------------------

// $startup: before the first token.
void reader::startup() {
    s.sectionpos[SECT_DEFS] = int32_t(s.code.size());
    scanmode = SCAN_NAMES;
    newstartcond("INITIAL");
}

// $enddefs: right after the first "%%".
void reader::enddefs() {
    s.rulesreached = true;
    restofline();
    scanmode = SCAN_EXPR;
    n.start();
    if (!s.transgiven)
        for (int i = 0; i < 256; i++)
            s.trans[i] = uint8_t(i);
    dotclass(s.classcount);
    s.classcount = 1;
}

// --- start-condition prefixes -------------------------------------------------

// scprefix -> (empty): every inclusive condition, in both contexts.
uint8_t *reader::allinclusive() {
    uint8_t *set = newstartset();
    for (size_t k = 0; k < s.conds.size(); k++)
        if (s.conds[k].kind == SC_INCLUSIVE) set[2 * k] = set[2 * k + 1] = 1;
    return set;
}

// scref -> NAME: the first condition of that name.
int reader::scname(const std::string &name) {
    for (size_t k = 0; k < s.conds.size(); k++)
        if (s.conds[k].name == name) return int(k);
    d.message("undefined start condition `%s'", name.c_str());
    return 0;
}

// scref -> NUMBER: the number, which must name a declared condition.
int reader::scnumber(const Value &v) {
    if (v.num >= 0 && v.num < int(s.conds.size())) return v.num;
    size_t digits = 0;
    while (digits < v.text.size() && v.text[digits] >= '0' && v.text[digits] <= '9')
        digits++;
    d.message("undefined start condition `%s'", v.text.substr(0, digits).c_str());
    return 0;
}

// --- expressions and rules ----------------------------------------------------

// One number of a repetition count. Digits that overflowed 16 bits have been
// reported by the scanner already; their count is the widest too.
int reader::countof(const Value &v) {
    if (v.toolarge) return MAXREPEAT;
    int n = uint16_t(v.num); // the number's 16 bits, which read as signed elsewhere
    if (n > MAXREPEAT) {
        d.message("repetition count too large: %d", n);
        return MAXREPEAT;
    }
    return n;
}

// --- end-of-input rules ---------------------------------------------------------

// rule -> scprefix EOFRULE $eofrule actionpart: the rule without a prefix
// serves every condition that has none of its own.
void reader::eofrule(Value *v) {
    int line = v[3].num;
    s.eofcond.resize(s.conds.size());
    if (!prefixgiven) {
        if (s.eofdefault)
            d.messageat(d.file, line, "multiple <<EOF>> rules without a start condition");
        s.eofdefault = eofnext;
    } else {
        for (size_t k = 0; k < s.conds.size(); k++) {
            if (!v[0].set[2 * k] && !v[0].set[2 * k + 1]) continue;
            if (s.eofcond[k])
                d.messageat(d.file, line, "multiple <<EOF>> rules for start condition %s",
                            s.conds[k].name.c_str());
            s.eofcond[k] = eofnext;
        }
    }
    l.free(v[0].set);
    eofnext = 0;
    s.eofcount++;
}

// actionpart -> BLANK: the action after the expression. A lone "|" shares
// the next rule's action; anything else after "|" makes the parser recover
// silently (false), the token read being lost.
bool reader::actionpart() {
    int n = eofnext ? eofnext : int(s.rules.size());
    int c = nextchar();
    if (c == '|') {
        int t;
        while ((t = gettoken()) == ' ')
            ;
        if (t != '\n') return false;
        putf(syn.labelfmt, n);
        s.actions.push_back({n, -1});
        shares = true;
        return true;
    }
    pushback(c);
    // The rules entered last that share the next action share this one;
    // when it is an end-of-input action, they have none of the rules'.
    if (eofnext)
        for (size_t k = s.rules.size(); k-- > 0 && s.rules[k].shares;)
            s.rules[k].shares = false;
    putf(syn.casefmt, n);
    s.actions.push_back({n, int32_t(s.code.size())});
    linedirective();
    actfrom = int32_t(s.code.size());
    copyaction();
    actto = int32_t(s.code.size());
    s.code += syn.breakfmt;
    return true;
}

// rule -> scprefix regex actionpart. The rule is placed in the file of its
// recorded line: the end of its action may already have opened the next
// input file.
void reader::rule(Value *v) {
    NfaFragment *f = v[1].frag;
    RuleEntry *r = newrule(n.first(f), n.last(f), v[0].set, v[2].num);
    r->file = rulefile;
    r->actfrom = actfrom;
    r->actto = actto;
    r->shares = shares;
    n.release(f);
}

// regex -> regex '{' $count count '}'. Without an upper bound, r{n,} is n
// copies of r followed by r* built on r's own nodes, which the copies leave
// unused.
NfaFragment *reader::repeated(Value *v) {
    scanmode = SCAN_EXPR;
    NfaFragment *f = v[0].frag;
    int min = v[3].num, max = v[3].num2;
    NfaFragment *r = n.repeat(f, uint8_t(min), uint8_t(max == UNBOUNDED ? min : max));
    if (max == UNBOUNDED) n.concat(r, n.closure(f));
    n.release(f);
    return r;
}

// Two fragments joined, concatenated or as alternatives; the second record
// is released.
NfaFragment *reader::joined(bool alternative, NfaFragment *a, NfaFragment *b) {
    if (alternative)
        n.alternate(a, b);
    else
        n.concat(a, b);
    n.release(b);
    return a;
}

// A string; with caseless, a letter becomes the class of both its cases.
NfaFragment *reader::stringfrag(const unsigned char *str, int len) {
    if (!o.caseless) return n.str(str, len);
    NfaFragment *f = nullptr;
    int plain = 0; // start of the characters not yet made into nodes
    auto flush = [&](int end) {
        if (end > plain || (!f && end == len)) {
            NfaFragment *g = n.str(str + plain, end - plain);
            f = f ? joined(false, f, g) : g;
        }
        plain = end;
    };
    for (int i = 0; i < len; i++) {
        int k = foldclass(str[i]);
        if (k < 0) continue;
        flush(i);
        if (str[i] > lim.maxchar) lim.maxchar = str[i];
        NfaFragment *g = n.ccl(k);
        f = f ? joined(false, f, g) : g;
        plain = i + 1;
    }
    flush(len);
    return f;
}

// --- the parser's callbacks -----------------------------------------------------

int reader::nexttoken(Value &v) {
    int t = gettoken();
    switch (t) {
    case NAME:
        v.text = tokbuf;
        break;
    case NUMBER:
        v.num = tokval;
        v.text = tokbuf;
        v.toolarge = tokoverflow;
        break;
    case STRING:
        v.text = tokbuf;
        v.num = toklen;
        break;
    case DECL:
    case CCLASS:
        v.num = tokval;
        break;
    default:
        break;
    }
    return t;
}

void reader::discard(Value &v) {
    if (v.frag) n.release(v.frag);
    if (v.set) l.free(v.set);
    v.frag = nullptr;
    v.set = nullptr;
}

// ORDER: Action.
bool reader::act(int a, Value *v, Value &lhs) {
    switch (a) {
    case A_NONE:
        return true;
    case A_STARTUP:
        startup();
        return true;
    case A_ENDDEFS:
        enddefs();
        return true;
    case A_MARK2:
        s.sectionpos[SECT_RULESHEAD] = int32_t(s.code.size());
        return true;
    case A_MARK3:
        s.sectionpos[SECT_ACTIONS] = int32_t(s.code.size());
        return true;
    case A_MARK4:
        s.sectionpos[SECT_USER] = int32_t(s.code.size());
        return true;
    case A_SPEC:
        s.sectionpos[SECT_END] = int32_t(s.code.size());
        return true;
    case A_RULE:
        rule(v);
        lhs = Value();
        return true;
    case A_EOFMARK:
        eofnext = -(s.eofcount + 2);
        return true;
    case A_EOFRULE:
        eofrule(v);
        lhs = Value();
        return true;
    case A_NOACTION:
        lhs.num = d.line;
        rulefile = d.file;
        actfrom = actto = -1;
        shares = false;
        return true;
    case A_ACTION:
        lhs.num = d.line;
        rulefile = d.file;
        actfrom = actto = -1;
        shares = false;
        return actionpart();
    case A_USERCODE:
        copyusercode();
        return true;
    default:
        break;
    }
    if (!defsaction(a, v, lhs) && !prefixaction(a, v, lhs)) regexaction(a, v, lhs);
    return true;
}

// The definitions section. Each group returns false for an action code that
// is not one of its own.
bool reader::defsaction(int a, Value *v, Value &) {
    switch (a) {
    case A_DEFINITION:
        definition(v[0].text);
        break;
    case A_INCLUSIVE:
        sckind = SC_INCLUSIVE;
        break;
    case A_EXCLUSIVE:
        sckind = SC_EXCLUSIVE;
        break;
    case A_COPYCODE:
        copycode();
        break;
    case A_COPYACTION:
        copyaction();
        break;
    case A_TABLEDECL:
        tabledecl(v[0].num, int16_t(v[2].num));
        break;
    case A_ARRAYDECL:
        tabledecl('a', int16_t(v[2].num));
        break;
    case A_TRANSGIVEN:
        s.transgiven = true;
        break;
    case A_STARTCOND:
        newstartcond(v[2].text.c_str());
        break;
    case A_TRANSSTART:
        lim.maxchar = -1;
        break;
    case A_TRANSLINE:
        translation(v[1].num);
        break;
    case A_OPTION:
        optionline();
        break;
    default:
        return false;
    }
    return true;
}

// Start-condition prefixes. StartSet byte 2k is condition k in the normal
// context, byte 2k + 1 the same at the beginning of a line.
bool reader::prefixaction(int a, Value *v, Value &lhs) {
    size_t n = s.conds.size();
    switch (a) {
    case A_ALLINCLUSIVE:
        lhs.set = allinclusive();
        prefixgiven = false;
        break;
    case A_NAMEMODE:
        scanmode = SCAN_NAMES;
        break;
    case A_PREFIXLIST:
        scanmode = SCAN_EXPR;
        prefixgiven = prefixdone = true;
        lhs.set = v[2].set;
        for (size_t k = 0; k < n; k++)
            lhs.set[2 * k + 1] = lhs.set[2 * k];
        break;
    case A_PREFIXALL:
        // <*>: every condition, exclusive ones too, in both contexts.
        scanmode = SCAN_EXPR;
        prefixgiven = prefixdone = true;
        lhs.set = newstartset();
        for (size_t k = 0; k < 2 * n; k++)
            lhs.set[k] = 1;
        break;
    case A_LINESTART:
        for (size_t k = 0; k < n; k++)
            lhs.set[2 * k] = 0;
        break;
    case A_SCFIRST:
        lhs.set = newstartset();
        lhs.set[2 * v[0].num] = 1;
        break;
    case A_SCNEXT:
        lhs.set[2 * v[2].num] = 1;
        break;
    case A_SCNAME:
        lhs.num = scname(v[0].text);
        break;
    case A_SCNUMBER:
        lhs.num = scnumber(v[0]);
        break;
    default:
        return false;
    }
    return true;
}

// Expressions: every regex value is a fragment record of its own.
bool reader::regexaction(int a, Value *v, Value &lhs) {
    switch (a) {
    case A_ALTERNATE:
        lhs.frag = joined(true, v[0].frag, v[2].frag);
        break;
    case A_CONCAT:
        lhs.frag = joined(false, v[0].frag, v[1].frag);
        break;
    case A_TRAIL:
        lhs.frag = n.trail(v[1].frag);
        break;
    case A_GROUP:
        lhs.frag = v[1].frag;
        break;
    case A_EOL:
        lhs.frag = n.eol();
        break;
    case A_REPEAT:
        lhs.frag = repeated(v);
        break;
    case A_PLUS:
        lhs.frag = n.plus(v[0].frag);
        break;
    case A_OPT:
        lhs.frag = n.opt(v[0].frag);
        break;
    case A_STAR:
        lhs.frag = n.closure(v[0].frag);
        break;
    case A_STRING:
        lhs.frag = stringfrag(reinterpret_cast<const unsigned char *>(v[0].text.data()),
                              std::min(v[0].num, int(v[0].text.size())));
        break;
    case A_CCLASS:
        lhs.frag = n.ccl(v[0].num);
        break;
    case A_ERROR:
        scanmode = SCAN_EXPR;
        lhs.frag = n.empty();
        break;
    case A_COUNT1:
        lhs.num = lhs.num2 = countof(v[0]);
        break;
    case A_COUNT2:
        lhs.num = countof(v[0]);
        lhs.num2 = countof(v[2]);
        break;
    case A_COUNTMIN:
        lhs.num = countof(v[0]);
        lhs.num2 = UNBOUNDED;
        break;
    default:
        return false;
    }
    return true;
}

namespace {

// The tables of the grammar, built once; constant from then on.
ParseTables spectables() {
    ParseTables t;
    Grammar g;
    std::string err;
    bool loaded = loadgrammar(g, "spec", tokens, precedence, productions, err);
    assert(loaded && err.empty());
    (void)loaded;
    buildtables(g, t);
    // Precedence settles every choice except those on the error token,
    // which has none: there the shift stays, as intended.
    assert(std::all_of(t.conflicts.begin(), t.conflicts.end(),
                       [](const Conflict &c) { return c.term == SYM_ERROR && !c.reducereduce; }));
    return t;
}

} // namespace

int reader::parsespec() {
    static const ParseTables tables = spectables();
    ParserHooks hooks{[this](Value &v) { return nexttoken(v); },
                      [this](int a, Value *v, Value &lhs) { return act(a, v, lhs); },
                      [this](Value &v) { discard(v); },
                      [this](const char *text) { d.message("%s", text); }, &d.lookahead};
    return lrparse(tables, hooks);
}
