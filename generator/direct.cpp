// The scanner written as code (-j, %option direct): whether a specification
// can be written so, and the code of the automaton, a block for each state
// with its transitions as jumps, which the assembly writes at the state-code
// marker of the direct prototype (proto/direct.c).
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "generator/generator.h"
#include "listing/listing.h"
#include "reader/reader.h"

namespace {

constexpr char MARKER[] = "@state code follows@";

// The text of the four code sections, read back from the action file.
std::string sectiontext()
{
    std::string s;
    FILE *f = actreader();
    if (!f)
        return s;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        s.append(buf, n);
    return s;
}

bool identchar(char c) { return c == '_' || (c >= '0' && c <= '9') || ((c | 32) >= 'a' && (c | 32) <= 'z'); }

// Whether word appears in text as a whole identifier.
bool hasword(const std::string &text, const char *word)
{
    size_t len = strlen(word);
    for (size_t i = text.find(word); i != std::string::npos; i = text.find(word, i + 1)) {
        bool before = i > 0 && identchar(text[i - 1]);
        bool after = i + len < text.size() && identchar(text[i + len]);
        if (!before && !after)
            return true;
    }
    return false;
}

bool hasmarker(const char *path)
{
    FILE *f = fopen(path, "r");
    if (!f)
        return false;
    std::string s;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        s.append(buf, n);
    fclose(f);
    return s.find(MARKER) != std::string::npos;
}

// Why the specification keeps the tables, or nullptr when it can be written
// as code.
const char *refusal()
{
    if (opts.language != LANG_C)
        return "the state code is written for C only";
    if (lacount > 0)
        return "trailing context needs the tables";
    if (transgiven)
        return "a %T table needs the tables";
    std::string text = sectiontext();
    if (hasword(text, "REJECT"))
        return "REJECT needs the tables";
    if (hasword(text, "YY_MAP"))
        return "YY_MAP needs the tables";
    return nullptr;
}

void warn(const char *why)
{
    if (!opts.nowarn)
        fprintf(stderr, "(Warning) %s: the scanner is table-driven\n", why);
}

// The target of state s on internal code c, -1 for none: the lookup of the
// table-driven scanner, on the same packed rows.
int target(int s, int c)
{
    for (;;) {
        const DfaState &d = dfaspace[s];
        int32_t i = d.base + c;
        if (d.base >= 0 && i <= nxtmax && moveat(uint32_t(i)).owner == s)
            return moveat(uint32_t(i)).target < 0 ? -1 : int(moveat(uint32_t(i)).target);
        if (d.deflt < 0)
            return -1;
        s = int(d.deflt);
    }
}

// The rule that state s takes, the first of its set, or -1.
int ruleof(int s)
{
    const DfaState &d = dfaspace[s];
    for (int j = 0; j < d.nfacount; j++) {
        const NfaNode &n = nfaspace[d.nfaset[j]];
        if (n.type == NODE_FINAL && n.rule >= 0)
            return n.rule;
    }
    return -1;
}

struct StateCode {
    int rule = -1;            // the rule the state takes, -1 for none
    bool start = false;       // a token begins in it
    bool entered = false;     // a transition goes to it
    bool moves = false;       // it has a transition
    int next[256];            // target by input byte, -1 for none
};

class Writer {
public:
    Writer() : st(size_t(endst)) {}
    void write();

private:
    std::vector<StateCode> st;
    const char *yy = opts.prefix;

    // A state that takes a rule notes it on entry when more may follow;
    // transitions jump past the note to a state that does not.
    bool notes(int s) const { return st[size_t(s)].rule >= 0 && st[size_t(s)].moves; }
    void label(const char *kind, int s) const { fprintf(Outf, "%s_%s%d:\n", yy, kind, s); }
    void jump(int t) const { fprintf(Outf, "goto %s_%s%d;\n", yy, notes(t) ? "S" : "B", t); }
    void dead(int s, const char *indent) const;
    void cases(const std::vector<int> &bytes, const char *indent) const;
    void transition(int c, int t, const char *indent) const;
    void block(int s) const;
    void dispatch() const;
};

// What happens when state s has no transition: its rule, unless the state
// is where tokens begin (there it may be empty: the note decides).
void Writer::dead(int s, const char *indent) const
{
    const StateCode &c = st[size_t(s)];
    if (c.rule >= 0 && !c.start)
        fprintf(Outf, "%s%s_rule = %d;\n%sgoto %s_accept;\n", indent, yy, c.rule, indent, yy);
    else
        fprintf(Outf, "%sgoto %s_back;\n", indent, yy);
}

void charlabel(int c)
{
    if (c >= 32 && c < 127 && c != '\'' && c != '\\')
        fprintf(Outf, "case '%c':", c);
    else if (c == '\n')
        fputs("case '\\n':", Outf);
    else if (c == '\t')
        fputs("case '\\t':", Outf);
    else
        fprintf(Outf, "case %d:", c);
}

void Writer::cases(const std::vector<int> &bytes, const char *indent) const
{
    for (size_t i = 0; i < bytes.size(); i++) {
        fputs(i % 8 == 0 ? indent : " ", Outf);
        charlabel(bytes[i]);
        if (i % 8 == 7 || i + 1 == bytes.size())
            fputc('\n', Outf);
    }
}

void Writer::transition(int c, int t, const char *indent) const
{
    if (c == '\n')
        fprintf(Outf, "%s++%slineno;\n", indent, yy);
    fprintf(Outf, "%s++%s_p;\n%s", indent, yy, indent);
    jump(t);
}

void Writer::block(int s) const
{
    const StateCode &c = st[size_t(s)];
    fprintf(Outf, "\n    /* state %d ", s);
    setprint(Outf, &dfaspace[s]);
    if (c.rule >= 0)
        fprintf(Outf, ", rule %d", c.rule);
    fputs(" */\n", Outf);
    if (notes(s) && c.entered) {
        label("S", s);
        fprintf(Outf, "        %s_lr = %d;\n        %s_lp = %s_p;\n", yy, c.rule, yy, yy);
    }
    label("B", s);
    if (!c.moves) {
        fprintf(Outf, "        if (*%s_p == 0 && %s_p == %s_ep) {\n", yy, yy, yy);
        fprintf(Outf, "            %s_st = %d;\n            goto %s_refill;\n        }\n", yy, s, yy);
        dead(s, "        ");
        return;
    }
    // The bytes by target; the target of most bytes (or no transition)
    // is the default.
    std::vector<std::vector<int>> by(size_t(endst) + 1);
    for (int b = 1; b < 256; b++)
        by[size_t(c.next[b] + 1)].push_back(b);
    size_t most = 0;
    for (size_t t = 1; t < by.size(); t++)
        if (by[t].size() > by[most].size())
            most = t;
    fprintf(Outf, "        switch (*%s_p) {\n", yy);
    fputs("        case 0:\n", Outf);
    fprintf(Outf, "            if (%s_p == %s_ep) {\n", yy, yy);
    fprintf(Outf, "                %s_st = %d;\n                goto %s_refill;\n            }\n", yy, s, yy);
    if (c.next[0] >= 0)
        transition(0, c.next[0], "            ");
    else
        dead(s, "            ");
    // The newline keeps a case of its own, which counts it.
    std::vector<int> nl;
    if (c.next['\n'] >= 0 && size_t(c.next['\n'] + 1) == most) {
        nl.push_back('\n');
        auto &v = by[most];
        v.erase(std::find(v.begin(), v.end(), '\n'));
    }
    for (size_t t = 0; t < by.size(); t++) {
        if (t == most || by[t].empty())
            continue;
        std::vector<int> plain, withnl;
        for (int b : by[t])
            (b == '\n' ? withnl : plain).push_back(b);
        if (!plain.empty()) {
            cases(plain, "        ");
            if (t == 0)
                dead(s, "            ");
            else
                transition(0, int(t) - 1, "            ");
        }
        if (!withnl.empty()) {
            cases(withnl, "        ");
            if (t == 0)
                dead(s, "            ");
            else
                transition('\n', int(t) - 1, "            ");
        }
    }
    if (!nl.empty()) {
        cases(nl, "        ");
        transition('\n', int(most) - 1, "            ");
    }
    fputs("        default:\n", Outf);
    if (most == 0)
        dead(s, "            ");
    else
        transition(0, int(most) - 1, "            ");
    fputs("        }\n", Outf);
}

// The three ways into the blocks: by start condition at the start of a
// token, by state after a refill, and by state at the end of the input.
void Writer::dispatch() const
{
    int pairs = 2 * limits.nstart;
    fprintf(Outf, "    %s_begin:\n        switch (%s_start + (%s_p[-1] == '\\n')) {\n", yy, yy, yy);
    std::vector<bool> done(static_cast<size_t>(pairs));
    for (int j = 0; j < pairs; j++) {
        if (done[size_t(j)])
            continue;
        fputs(j == 0 ? "        default:\n" : "", Outf);
        for (int k = j; k < pairs; k++)
            if (!done[size_t(k)] && startstates[k] == startstates[j]) {
                fprintf(Outf, "        case %d:\n", k);
                done[size_t(k)] = true;
            }
        fprintf(Outf, "            goto %s_B%d;\n", yy, int(startstates[j]));
    }
    fputs("        }\n", Outf);
    fprintf(Outf, "    %s_resume:\n        switch (%s_st) {\n        default:\n", yy, yy);
    for (int s = 0; s < endst; s++)
        fprintf(Outf, "        case %d:\n            goto %s_B%d;\n", s, yy, s);
    fputs("        }\n", Outf);
    // The states that take a rule at once, grouped by rule.
    fprintf(Outf, "    %s_stop:\n        switch (%s_st) {\n", yy, yy);
    std::vector<bool> put(static_cast<size_t>(endst));
    for (int s = 0; s < endst; s++) {
        const StateCode &c = st[size_t(s)];
        if (put[size_t(s)] || c.rule < 0 || c.start)
            continue;
        for (int t = s; t < endst; t++)
            if (!put[size_t(t)] && st[size_t(t)].rule == c.rule && !st[size_t(t)].start) {
                fprintf(Outf, "        case %d:\n", t);
                put[size_t(t)] = true;
            }
        fprintf(Outf, "            %s_rule = %d;\n            goto %s_accept;\n", yy, c.rule, yy);
    }
    fprintf(Outf, "        default:\n            goto %s_back;\n        }\n", yy);
}

void Writer::write()
{
    for (int j = 0; j < 2 * limits.nstart; j++)
        st[startstates[j]].start = true;
    for (int s = 0; s < endst; s++) {
        StateCode &c = st[size_t(s)];
        c.rule = ruleof(s);
        for (int b = 0; b < 256; b++) {
            c.next[b] = target(s, b);
            if (c.next[b] >= 0) {
                c.moves = true;
                st[size_t(c.next[b])].entered = true;
            }
        }
    }
    dispatch();
    for (int s = 0; s < endst; s++)
        block(s);
}

} // namespace

bool usedirect()
{
    if (!opts.direct)
        return false;
    if (const char *why = refusal()) {
        warn(why);
        return false;
    }
    // The direct prototype replaces the built-in one; a prototype of the
    // user's own is kept, and it must have the marker.
    static std::string path;
    path = opts.given & GIVEN_PROTO ? opts.protoname : rootmap("/etc/direct.c");
    if (!hasmarker(path.c_str())) {
        warn("the prototype has no place for the state code");
        return false;
    }
    opts.protoname = path.c_str();
    return true;
}

void writestates() { Writer().write(); }
