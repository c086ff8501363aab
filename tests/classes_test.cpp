// Bracket expressions, the class of '.', and the deduplicating class table.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "driver/driver.h"
#include "reader/reader.h"
#include "support/fixtures.h"
#include "support/run.h"

namespace {

class Classes : public ::testing::Test {
  public:
    Scratch dir;
    void SetUp() override {
        ASSERT_EQ(chdir(dir.dir.c_str()), 0);
        identitytrans();
    }
    // The text after a '[' as the whole input, in the file a.l.
    void input(const std::string &text) {
        dir.write("a.l", text);
        rd().setinput({"a.l"});
        ASSERT_TRUE(rd().nextfile());
    }
};

std::string code(int c) {
    return c > 32 && c < 127 ? std::string(1, char(c)) : "#" + std::to_string(c);
}

// The members of class k as runs: "a-c #10 z".
std::string members(int k) {
    std::string out;
    for (int c = 0; c < 256; c++) {
        if (!inclass(k, c)) continue;
        int last = c;
        while (last < 255 && inclass(k, last + 1))
            last++;
        out += (out.empty() ? "" : " ") + code(c) + (last > c ? "-" + code(last) : "");
        c = last;
    }
    return out;
}

const char *const WARNING = "a.l 1: (Warning) possibly non-portable character class\n";

TEST_F(Classes, BracketExpressions) {
    struct Case {
        const char *in; // after the '['
        const char *members;
        const char *messages;
        int next; // the character left after the class
    };
    const std::vector<Case> cases = {
        {"abc]", "a-c", "", '\n'},
        {"-a]", "- a", "", '\n'},
        {"a-]", "- a", "", '\n'},
        {"a\\-z]", "- a z", "", '\n'},
        {"a-c-e]", "- a-c e", "", '\n'},
        {"5-\\9]", "5-9", "", '\n'},
        {"z-a]", "z", "", '\n'},
        {"a-Z]", "a", WARNING, '\n'},
        {"0-z]", "0-z", WARNING, '\n'},
        {"+-/]", "+-/", WARNING, '\n'},
        {"\\x81-\\xa0]", "#129-#160", "", '\n'},
        {"\\x80-\\x81]", "#128-#129", WARNING, '\n'},
        {"^a]", "#0-` b-#255", "", '\n'},
        {"^]", "#0-#255", "", '\n'},
        {"^^]", "#0-] _-#255", "", '\n'},
        {"\\^a]", "^ a", "", '\n'},
        {"]a]", "", "", 'a'},
        {"\\n\\t\\x41]", "#9-#10 A", "", '\n'},
        {"\\]]x", "]", "", 'x'},
        {"ab", "#10 a-b", "a.l 2: End of file in string\n", -1}, // "ab\n" at the end
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.in);
        input(c.in);
        testing::internal::CaptureStderr();
        int k = rd().bracketclass();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.messages);
        EXPECT_EQ(members(k), c.members);
        EXPECT_EQ(rd().nextchar(), c.next);
    }
}

// Class names in the C locale: ASCII members only, mixed with characters and
// ranges, negated with the rest; "[:" that does not form a name is read as
// characters.
TEST_F(Classes, NamedClasses) {
    struct Case {
        const char *in; // after the '['
        const char *members;
        const char *messages;
        int next;
    };
    const std::vector<Case> cases = {
        {"[:alpha:]]", "A-Z a-z", "", '\n'},
        {"[:digit:]]", "0-9", "", '\n'},
        {"[:alnum:]]", "0-9 A-Z a-z", "", '\n'},
        {"[:upper:]]", "A-Z", "", '\n'},
        {"[:lower:]]", "a-z", "", '\n'},
        {"[:space:]]", "#9-#13 #32", "", '\n'},
        {"[:blank:]]", "#9 #32", "", '\n'},
        {"[:punct:]]", "!-/ :-@ [-` {-~", "", '\n'},
        {"[:print:]]", "#32-~", "", '\n'},
        {"[:graph:]]", "!-~", "", '\n'},
        {"[:cntrl:]]", "#0-#31 #127", "", '\n'},
        {"[:xdigit:]]", "0-9 A-F a-f", "", '\n'},
        {"_[:alpha:]]", "A-Z _ a-z", "", '\n'},
        {"[:upper:]0-3x]", "0-3 A-Z x", "", '\n'},
        {"^[:digit:]]", "#0-/ :-#255", "", '\n'},
        {"^[:space:][:punct:]]", "#0-#8 #14-#31 0-9 A-Z a-z #127-#255", "", '\n'},
        {"[:digit:]-z]", "- 0-9 z", "", '\n'}, // the '-' after a name is a character
        {"a[:b]", ": [ a-b", "", '\n'},
        {"[:alpha]x]", ": [ a h l p", "", 'x'},
        {"[:alpha:x]", ": [ a h l p x", "", '\n'},
        {"[:]]", ": [", "", ']'},
        {"\\[:digit:]]", ": [ d g i t", "", ']'}, // an escaped '[' opens no name
        {"[:foo:]a]", "a", "a.l 1: unknown character class [:foo:]\n", '\n'},
        {"[:Alpha:]]", "", "a.l 1: unknown character class [:Alpha:]\n", '\n'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.in);
        input(c.in);
        testing::internal::CaptureStderr();
        int k = rd().bracketclass();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.messages);
        EXPECT_EQ(members(k), c.members);
        EXPECT_EQ(rd().nextchar(), c.next);
    }
}

TEST_F(Classes, NamedClassesGoThroughTheTranslation) {
    for (uint8_t &t : transtab)
        t = 0;
    transtab['0'] = 1;
    transtab['5'] = 2;
    transtab['x'] = 3;
    input("[:digit:]]");
    EXPECT_EQ(members(rd().bracketclass()), "#0-#2");
}

TEST_F(Classes, RangesRunOverInputCodesThroughTheTranslation) {
    for (uint8_t &t : transtab)
        t = 0;
    transtab['a'] = 5;
    transtab['b'] = 3;
    transtab['c'] = 9;
    input("a-c][^a-c][x]");
    EXPECT_EQ(members(rd().bracketclass()), "#3 #5 #9");
    ASSERT_EQ(rd().nextchar(), '[');
    EXPECT_EQ(members(rd().bracketclass()), "#0-#2 #4 #6-#8 #10-#255");
    ASSERT_EQ(rd().nextchar(), '[');
    EXPECT_EQ(members(rd().bracketclass()), "#0");
}

TEST_F(Classes, EqualClassesShareOneEntry) {
    limits.maxchar = 255;
    rd().dotclass(classcount);
    EXPECT_EQ(classcount, 1);
    input("abc][cba][a-c][^\\n][a-c]");
    EXPECT_EQ(rd().bracketclass(), 1);
    for (int k : {1, 1, 0, 1}) {
        ASSERT_EQ(rd().nextchar(), '[');
        EXPECT_EQ(rd().bracketclass(), k);
    }
    EXPECT_EQ(classcount, 2);
}

TEST_F(Classes, ClassOfDot) {
    struct Case {
        int maxchar;
        std::vector<int> trans; // (input, code) pairs of a %T table; empty: identity
        const char *members;
    };
    const std::vector<Case> cases = {
        {127, {}, "#0-#9 #11-#127"},
        {255, {}, "#0-#9 #11-#255"},
        {2, {'a', 1, 'b', 1, 'c', 1, '\n', 2}, "#0-#1"},
        {3, {'\n', 0, 'x', 3}, "#1-#3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.members);
        if (!c.trans.empty())
            for (uint8_t &t : transtab)
                t = 0;
        for (size_t i = 0; i < c.trans.size(); i += 2)
            transtab[c.trans[i]] = uint8_t(c.trans[i + 1]);
        limits.maxchar = c.maxchar;
        classcount = 0;
        rd().dotclass(0);
        EXPECT_EQ(classcount, 1);
        EXPECT_EQ(members(0), c.members);
    }
}

// The table grows past its first 200 entries; the index of a node's class is
// 16 bits, so at 65535 classes a new one is too many.
TEST_F(Classes, TableGrowsUpToTheClassIndex) {
    auto numbered = [](int k) {
        CharClass cc = {};
        for (int b = 0; b < 4; b++)
            cc.bits[b] = uint8_t(k >> (8 * b));
        return cc;
    };
    rd().dotclass(0);
    for (int k = 1; k < 1000; k++)
        ASSERT_EQ(rd().addclass(numbered(k)), k);
    EXPECT_EQ(classcount, 1000);
    EXPECT_EQ(rd().addclass(numbered(700)), 700); // a known class still needs no entry
    EXPECT_EQ(members(999), "#0-#2 #5-#9");
    classtab.resize(MAXCLASSES);
    classcount = MAXCLASSES;
    EXPECT_EXIT(stopped([&] { rd().addclass(numbered(70000)); }), testing::ExitedWithCode(1),
                "^Too many character classes \\(more that 65535\\)\n$");
}

} // namespace
