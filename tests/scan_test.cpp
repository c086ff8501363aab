// The character source, the token scanner and the stores of the definitions
// section, driven directly on small input files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "reader/reader.h"
#include "support/fixtures.h"
#include "support/run.h"

namespace {

class Reader : public ::testing::Test {
  public:
    Scratch dir;
    void SetUp() override {
        ASSERT_EQ(chdir(dir.dir.c_str()), 0);
        identitytrans();
    }
    // The input files a.l, b.l, ... holding the given texts, opened as the
    // reader's entry opens them.
    void input(const std::vector<std::string> &texts) {
        ASSERT_TRUE(openinputs(dir, texts, names));
    }
    void input(const std::string &text) { input(std::vector<std::string>{text}); }
    std::vector<std::string> names;
};

void define(const char *name, const std::string &value) {
    Definition *d = rd().lookupdef(name);
    d->value = value;
    d->hasvalue = true;
}

std::string visible(const std::string &s) {
    std::string out;
    for (unsigned char c : s) {
        char buf[8];
        snprintf(buf, sizeof buf, c >= 32 && c < 127 ? "%c" : "\\x%02x", c);
        out += buf;
    }
    return out;
}

// One token as text: NAME:x, NUM:12 (with "!" when it overflowed),
// STR:"x", CCL:k, DECL:c, the keywords by name, NL, BL, single characters
// as themselves.
std::string show(int t) {
    switch (t) {
    case '\n':
        return "NL";
    case ' ':
        return "BL";
    case SECTION:
        return "SECTION";
    case LCODE:
        return "LCODE";
    case RCODE:
        return "RCODE";
    case START:
        return "START";
    case XSTART:
        return "XSTART";
    case TRANS:
        return "TRANS";
    case ARRAY:
        return "ARRAY";
    case POINTER:
        return "POINTER";
    case NAME:
        return "NAME:" + visible(rd().tokbuf);
    case NUMBER:
        return "NUM:" + std::to_string(rd().tokval) + (rd().tokoverflow ? "!" : "");
    case CCLASS:
        return "CCL:" + std::to_string(rd().tokval);
    case STRING:
        return "STR:\"" + visible(rd().tokbuf.substr(0, size_t(rd().toklen))) + "\"";
    case DECL:
        return "DECL:" + (rd().tokval > 32 && rd().tokval < 127 ? std::string(1, char(rd().tokval))
                                                                : std::to_string(rd().tokval));
    }
    return std::string(1, char(t));
}

// Every token up to the end of input, blank-separated.
std::string tokens(int mode) {
    rd().scanmode = mode;
    std::string out;
    for (int t; (t = rd().gettoken()) != -1;)
        out += (out.empty() ? "" : " ") + show(t);
    return out;
}

struct Case {
    const char *in;
    const char *tokens;
    const char *messages;
};

// Each case is scanned from a fresh file a.l in the given mode.
void check(Reader &r, int mode, const std::vector<Case> &cases) {
    for (const Case &c : cases) {
        SCOPED_TRACE(c.in);
        r.input(c.in);
        testing::internal::CaptureStderr();
        std::string got = tokens(mode);
        EXPECT_EQ(got, c.tokens);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.messages);
    }
}

TEST_F(Reader, NameModeTokens) {
    check(*this, SCAN_NAMES,
          {
              {"%start A B\n%s A\tB\n", "START BL NAME:A BL NAME:B NL START BL NAME:A BL NAME:B NL",
               ""},
              {"%xfoo %X\n", "XSTART NAME:foo BL XSTART NL", ""},
              {"%t 100\n%T\n", "DECL:t BL NUM:100 NL TRANS NL", ""},
              {"%p 3000\n%pointer\n%position\n%pq",
               "DECL:p BL NUM:3000 NL POINTER NL POINTER NL DECL:p NAME:q NL", ""},
              {"%array\n%a 2000\n%ab1", "ARRAY NL ARRAY BL NUM:2000 NL ARRAY NUM:1 NL", ""},
              {"%%\n%{%}%Sx%", "SECTION NL LCODE RCODE START DECL:10", ""},
              {"%\n%e", "DECL:10 DECL:e NL", ""},
              {"12abc _x1 = 09 a\x81\xa5_9",
               "NUM:12 BL NAME:_x1 BL = BL NUM:9 BL NAME:a\\x81\\xa5_9 NL", ""},
              {"a,}{2 /x", "NAME:a , } { NUM:2 BL / NAME:x NL", ""},
              {"a  \t \n \nb \t", "NAME:a NL NL NAME:b NL", ""},
              {"x/* c *** d **/y", "NAME:x NAME:y NL", ""},
              {"32767 00032767 32768 65536 99999x\n",
               "NUM:32767 BL NUM:32767 BL NUM:-32768 BL NUM:0! BL NUM:-31073! NL",
               "a.l 1: number too large: 65536\n"
               "a.l 2: number too large: 99999\n"},
              {"a\n/* x\n y", "NAME:a NL BL", "a.l 2: End of file in comment\n"},
          });
}

TEST_F(Reader, ExpressionModeTokens) {
    check(*this, SCAN_EXPR,
          {
              // '<' opens a start-condition prefix only first on a line; '>' and
              // ',' are characters (the prefix and a count are read in name mode).
              {"$()*+/<>?^|ab", "$ ( ) * + / STR:\"<\" STR:\">\" ? ^ | STR:\"a\" STR:\"b\" NL", ""},
              {"<a>\n<<\n \"<\"<",
               "< STR:\"a\" STR:\">\" NL < STR:\"<\" NL BL STR:\"<\" STR:\"<\" NL", ""},
              {"/* c */<a\nb/**/<", "< STR:\"a\" NL STR:\"b\" STR:\"<\" NL", ""},
              {"a,b}%%%{{2}", "STR:\"a\" STR:\",\" STR:\"b\" } SECTION LCODE { STR:\"2\" } NL", ""},
              {"\\,\\101\\1010\\8\\777\\n\\q\\x41\\xg1\\",
               "STR:\",\" STR:\"A\" STR:\"A\" STR:\"0\" STR:\"8\" STR:\"\\xff\" STR:\"\\x0a\" "
               "STR:\"q\" STR:\"A\" STR:\"x\" STR:\"g\" STR:\"1\" STR:\"\\xff\"",
               "a.l 1: (Warning) octal escape \\777 above \\377 taken as \\377\n"},
              {"\"a\\\"b,\" \"\"", "STR:\"a\"b,\" BL STR:\"\" NL", ""},
              {"\"x\\\ny\n\"", "STR:\"xy\\x0a\" NL", ""},
              {"\"\\x4\"z", "STR:\"\\x04\" STR:\"z\" NL", ""},
              {"\"\\0a\\\\\"", "STR:\"\\x00a\\\" NL", ""},
              {". [ab] a/*x*/b \t\n", "CCL:0 BL CCL:0 BL STR:\"a\" STR:\"b\" NL", ""},
              {"\"abc", "STR:\"abc\\x0a\"", "a.l 2: End of file in string\n"},
              {"x\n[ab", "STR:\"x\" NL CCL:1",
               "a.l 3: End of file in string\n"}, // the class holds the newline,
          });
}

TEST_F(Reader, StringCharactersAreTranslated) {
    for (int c : {'a', 'b', 'c'})
        transtab[c] = 0;
    transtab['a'] = 5;
    input("\"ab\"c\\a");
    EXPECT_EQ(tokens(SCAN_EXPR), "STR:\"\\x05\\x00\" STR:\"\\x00\" STR:\"\\x07\" NL");
}

TEST_F(Reader, DefinitionReferences) {
    define("A", "x{B}y");
    define("B", "p q");
    define("R", "a{R}b");
    define("D", "[0-9]+  ");
    define("F", "\xff");
    rd().lookupdef("U"); // mentioned, never defined
    check(*this, SCAN_NAMES,
          {
              {"{A}", "NAME:x NAME:p BL NAME:qy NL", ""},
              {"{R} {R}", "NAME:a NAME:b BL NAME:a NAME:b NL",
               "a.l 1: nested {R} expansion\na.l 1: nested {R} expansion\n"},
              {"{U}z {V}", "NAME:z BL NL", "a.l 1: U not defined\na.l 1: V not defined\n"},
              {"{B x}{B-", "NAME:x } NL", "a.l 1: bad {NAME} syntax\na.l 1: bad {NAME} syntax\n"},
              {"{F}", "\xff NL", ""},
          });
    check(*this, SCAN_EXPR,
          {
              {"{D}x  y\n", "CCL:0 + BL STR:\"x\" BL STR:\"y\" NL", ""},
              {"{F}{_}", "STR:\"\\xff\" NL", "a.l 1: _ not defined\n"},
          });
}

TEST_F(Reader, EscapedCharacters) {
    struct Esc {
        const char *in;
        int term;
        std::vector<int> codes; // up to and including the first -1
        int next;               // the character left in the source
        const char *messages;
    };
    const std::vector<Esc> cases = {
        {"\\101\\1010", -1, {65}, '\\', ""},
        {"\\1234]", ']', {83, '4', -1}, '\n', ""},
        {"\\12x]", ']', {10, 'x', -1}, '\n', ""},
        {"\\777\\8\\-\\]]",
         ']',
         {255, 256 + '8', 256 + '-', 256 + ']', -1},
         '\n',
         "a.l 1: (Warning) octal escape \\777 above \\377 taken as \\377\n"},
        {"\\377\\400]",
         ']',
         {255, 0, -1},
         '\n',
         "a.l 1: (Warning) octal escape \\400 above \\377 taken as \\0\n"},
        {"\\a\\b\\f\\n\\r\\t\\v\"", '"', {7, 8, 12, 10, 13, 9, 11, -1}, '\n', ""},
        // one or two hexadecimal digits; \x without one is the character x
        {"\\x4\"x", '"', {4, -1}, 'x', ""},
        {"\\x4g\\x41\\x\"", '"', {4, 'g', 0x41, 256 + 'x', -1}, '\n', ""},
        // the input ends as if its last line had a newline
        {"\\xAf\\x", '"', {0xaf, 256 + 'x', '\n', -1}, -1, "a.l 2: End of file in string\n"},
        {"a\\\n\\\nb\n", '\n', {'a', 'b', -1}, -1, ""},
        {"\\", '"', {-1}, -1, "a.l 2: End of file in string\n"}, // joined with the newline
    };
    for (const Esc &e : cases) {
        SCOPED_TRACE(e.in);
        input(e.in);
        testing::internal::CaptureStderr();
        std::vector<int> got;
        do
            got.push_back(rd().escchar(e.term));
        while (got.back() != -1 && got.size() < e.codes.size());
        EXPECT_EQ(got, e.codes);
        EXPECT_EQ(rd().nextchar(), e.next);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), e.messages);
    }
}

TEST_F(Reader, EndOfInputInsideAnEscapedText) {
    input("ab");
    testing::internal::CaptureStderr();
    EXPECT_EQ(rd().escchar('"'), 'a');
    EXPECT_EQ(rd().escchar('"'), 'b');
    EXPECT_EQ(rd().escchar('"'), '\n'); // the last line reads as if it had one
    EXPECT_EQ(rd().escchar('"'), -1);
    EXPECT_EQ(rd().escchar(-1), -1); // no terminator: the end is not reported
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "a.l 2: End of file in string\n");
}

TEST_F(Reader, RestOfLine) {
    input("abc \t/*x*/ {D}\nnext");
    EXPECT_STREQ(rd().restofline(), "abc \t/*x*/ {D}");
    EXPECT_EQ(curline, 2);
    testing::internal::CaptureStderr();
    EXPECT_STREQ(rd().restofline(), "next"); // the last line reads as if it had a newline
    EXPECT_EQ(curline, 3);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    testing::internal::CaptureStderr();
    EXPECT_STREQ(rd().restofline(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "a.l 3: unexpected EOF\n");
}

TEST_F(Reader, CharacterSource) {
    input(std::vector<std::string>{"%s A", "", "B\n\n"});
    EXPECT_EQ(curname, "a.l");
    EXPECT_EQ(rd().nextchar(), '%');
    rd().pushback('x');
    rd().pushback('y'); // the slot holds one character
    EXPECT_EQ(rd().nextchar(), 'y');
    rd().pushback(0); // 0 is the empty slot
    EXPECT_EQ(rd().nextchar(), 's');
    // The files run together as one text; each restarts the line count.
    EXPECT_EQ(tokens(SCAN_NAMES), "BL NAME:AB NL NL");
    EXPECT_EQ(curname, "c.l");
    EXPECT_EQ(curline, 3);
    EXPECT_EQ(rd().nextchar(), -1);
    EXPECT_EQ(rd().nextchar(), -1);
    EXPECT_FALSE(rd().nextfile());
}

TEST_F(Reader, ExpandedTextDoesNotCountLines) {
    define("N", "a\nb");
    input("{N}\n");
    EXPECT_EQ(tokens(SCAN_NAMES), "NAME:a NL NAME:b NL");
    EXPECT_EQ(curline, 2);
    EXPECT_EQ(rd().expstack, nullptr);
}

TEST_F(Reader, MissingInputFileIsFatal) {
    rd().setinput({"nope.l"});
    EXPECT_EXIT(stopped([&] { rd().nextfile(); }), testing::ExitedWithCode(1),
                "^nope.l: cannot open input file: No such file or directory\n$");
}

// --- the stores of the definitions section ------------------------------

TEST_F(Reader, DefinitionValues) {
    // As the grammar does it: NAME and blank, then the rest of the line.
    rd().scanmode = SCAN_NAMES;
    input("D  ab\n{D}*\n");
    ASSERT_EQ(rd().gettoken(), NAME);
    ASSERT_EQ(rd().gettoken(), ' ');
    rd().definition(rd().tokbuf);
    EXPECT_EQ(rd().lookupdef("D")->value, "ab");
    EXPECT_EQ(tokens(SCAN_EXPR), "STR:\"a\" STR:\"b\" * NL");

    input("D [0-9]+  \nE ");
    testing::internal::CaptureStderr();
    rd().scanmode = SCAN_NAMES;
    ASSERT_EQ(rd().gettoken(), NAME);
    ASSERT_EQ(rd().gettoken(), ' ');
    rd().definition(rd().tokbuf);
    EXPECT_EQ(rd().lookupdef("D")->value, "[0-9]+  ");
    // The blank and the newline supplied after the last line form a newline;
    // a definition read at the end of the input is empty.
    ASSERT_EQ(rd().gettoken(), NAME);
    ASSERT_EQ(rd().gettoken(), '\n');
    rd().definition(rd().tokbuf);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "a.l 1: (Warning) redefined D\n"
                                                      "a.l 3: unexpected EOF\n"
                                                      "a.l 3: (Warning) empty definition of E\n");
    EXPECT_EQ(errcount, 1);
    EXPECT_TRUE(rd().lookupdef("E")->hasvalue);
    // Records are found by exact name; the newest is first.
    EXPECT_EQ(rd().deflist->name, "E");
    EXPECT_EQ(rd().deflist->next->name, "D");
    EXPECT_FALSE(rd().lookupdef("d")->hasvalue);
}

TEST_F(Reader, StartConditions) {
    int32_t before = bytetotal;
    rd().sckind = SC_INCLUSIVE;
    EXPECT_EQ(rd().newstartcond("INITIAL"), 0);
    EXPECT_EQ(rd().newstartcond("A"), 1);
    EXPECT_EQ(rd().newstartcond("B"), 2);
    rd().sckind = SC_EXCLUSIVE;
    EXPECT_EQ(rd().newstartcond("C"), 3);
    EXPECT_EQ(limits.nstart, 4);
    ASSERT_EQ(starttab.size(), 4u);
    EXPECT_EQ(starttab[2].name, "B");
    EXPECT_EQ(starttab[2].kind, SC_INCLUSIVE);
    EXPECT_EQ(starttab[3].kind, SC_EXCLUSIVE);
    // Charged as (count + 1) x size: a name of n characters as n + 2 bytes,
    // a set for 4 conditions as 9, a definition record as 2 x 20.
    EXPECT_EQ(bytetotal - before, 9 + 3 + 3 + 3);
    uint8_t *set = rd().newstartset();
    EXPECT_EQ(bytetotal - before, 18 + 9);
    EXPECT_EQ(std::vector<uint8_t>(set, set + 8), std::vector<uint8_t>(8, 0));
    tablefree(set);
    rd().lookupdef("X");
    EXPECT_EQ(bytetotal - before, 27 + 40);
}

TEST_F(Reader, ManyStartConditions) {
    for (int i = 0; i < 120; i++)
        EXPECT_EQ(rd().newstartcond(("S" + std::to_string(i)).c_str()), i);
    EXPECT_EQ(limits.nstart, 120);
    uint8_t *set = rd().newstartset();
    set[239] = 1; // the last byte belongs to the set
    EXPECT_EQ(starttab[119].name, "S119");
    tablefree(set);
}

TEST_F(Reader, TranslationLines) {
    for (uint8_t &t : transtab)
        t = 0;
    limits.maxchar = -1;
    // After "NUMBER blank" of each line; the last line's code is invalid, so
    // nothing of it is read.
    input("abc\n\\n\nd\\040e \na\n9x\n");
    testing::internal::CaptureStderr();
    rd().translation(1);
    rd().translation(2);
    rd().translation(4);
    rd().translation(3);
    rd().translation(300);
    rd().translation(-1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "a.l 3: duplicate translation on ' '\n"
              "a.l 4: duplicate translation on 'a'\n"
              "a.l 5: (Warning) translation code 300 not valid unsigned char\n"
              "a.l 5: (Warning) translation code -1 not valid unsigned char\n");
    EXPECT_EQ(limits.maxchar, 4);
    EXPECT_EQ(transtab['a'], 3);
    EXPECT_EQ(transtab['b'], 1);
    EXPECT_EQ(transtab['c'], 1);
    EXPECT_EQ(transtab['\n'], 2);
    EXPECT_EQ(transtab[' '], 4);
    EXPECT_EQ(transtab['d'], 4);
    EXPECT_EQ(transtab['e'], 4);
    EXPECT_EQ(transtab['f'], 0);
    EXPECT_EQ(rd().nextchar(), '9');
}

} // namespace
