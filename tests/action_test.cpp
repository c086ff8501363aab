// The action file: the exact bytes that the code copiers put into it, for C,
// C++ and Turbo Pascal, and its in-memory streams.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "driver/driver.h"
#include "reader/reader.h"
#include "support/fixtures.h"
#include "support/run.h"

namespace {

std::string readall(FILE *f) {
    std::string s;
    for (int c; (c = getc(f)) != EOF;)
        s += char(c);
    return s;
}

class Action : public ::testing::Test {
  public:
    Scratch dir;
    std::vector<std::string> names;
    void SetUp() override { ASSERT_EQ(chdir(dir.dir.c_str()), 0); }
    // The texts as the input files a.l, b.l, ...; no code yet; the first
    // skip characters already read (as the token before the copy).
    void input(const std::vector<std::string> &texts, int skip) {
        ASSERT_TRUE(openinputs(dir, texts, names));
        rd().s.code.clear();
        for (int i = 0; i < skip; i++)
            rd().nextchar();
    }
    std::string written() { return rd().s.code; }
};

struct Case {
    TargetLanguage language;
    const char *in;
    const char *out; // the bytes written
    int next;        // the character left in the source
    const char *messages;
};

// Runs copy on each case's input, after skipping skip characters.
void check(Action &a, void (reader::*copy)(), int skip, const std::vector<Case> &cases) {
    for (const Case &c : cases) {
        SCOPED_TRACE(c.in);
        opts.language = c.language;
        a.input({c.in}, skip);
        testing::internal::CaptureStderr();
        (rd().*copy)();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.messages);
        EXPECT_EQ(a.written(), c.out);
        EXPECT_EQ(rd().nextchar(), c.next);
    }
}

const char *const EOFACTION = "a.l 1: End of file in action\n";

TEST_F(Action, ActionsInC) {
    check(
        *this, &reader::copyaction, 0,
        {
            {LANG_C, "return 1;\nx", "\treturn 1;\n", 'x', ""},
            {LANG_C, "a;\n", "\ta;\n", -1, ""},
            {LANG_C, "a;\n\tb;\n c;\nx", "\ta;\n\tb;\n c;\n", 'x', ""},
            {LANG_C, "{ a;\nb; }\nx", "\t{ a;\nb; }\n", 'x', ""},
            {LANG_C, "} a;\nx", "\t} a;\n", 'x', ""},
            // Braces in quoted text and comments do not count.
            {LANG_C, "{ s = \"}\";\nt; }\nx", "\t{ s = \"}\";\nt; }\n", 'x', ""},
            {LANG_C, "{ c = '}';\nt; }\nx", "\t{ c = '}';\nt; }\n", 'x', ""},
            {LANG_C, "{ /* } */\nt; }\nx", "\t{ /* } */\nt; }\n", 'x', ""},
            {LANG_C, "s = \"a\\\"{\";\nx", "\ts = \"a\\\"{\";\n", 'x', ""},
            {LANG_C, "a / b; c = '\\'';\nx", "\ta / b; c = '\\'';\n", 'x', ""},
            // Newlines inside a comment do not end the action; "/*/" opens only.
            {LANG_C, "a; /* x\ny */ b;\nx", "\ta; /* x\ny */ b;\n", 'x', ""},
            {LANG_C, "a; /*/ b\n*/ c;\nx", "\ta; /*/ b\n*/ c;\n", 'x', ""},
            {LANG_C, "a; /* x **/\nx", "\ta; /* x **/\n", 'x', ""},
            // C++ frames actions as C does.
            {LANG_CPP, "/* { */\nx", "\t/* { */\n", 'x', ""},
            // A // comment runs to the end of its line; what is in it means nothing.
            {LANG_C, "{ n++; } // don't\nx", "\t{ n++; } // don't\n", 'x', ""},
            {LANG_C, "a; // { \"\nx", "\ta; // { \"\n", 'x', ""},
            {LANG_C, "a; // /* x\nx", "\ta; // /* x\n", 'x', ""},
            {LANG_CPP, "{ a; // }\nb; }\nx", "\t{ a; // }\nb; }\n", 'x', ""},
            {LANG_C, "a; // x \\\n{\nx", "\ta; // x \\\n{\n", 'x', ""}, // continued by a backslash
            // ... but not inside quoted text or a /* */ comment.
            {LANG_C, "s = \"//\"; {\nb; }\nx", "\ts = \"//\"; {\nb; }\n", 'x', ""},
            {LANG_C, "/* // */ {\nb; }\nx", "\t/* // */ {\nb; }\n", 'x', ""},
            // A last line without a newline reads as if it had one.
            {LANG_C, "return 1;", "\treturn 1;\n", -1, ""},
            {LANG_C, "{ a;\nb;\n", "\t{ a;\nb;\n", -1, EOFACTION},
            {LANG_C, "s = \"x\n", "\ts = \"x\n", -1, EOFACTION},
            {LANG_C, "a /* x\n", "\ta /* x\n", -1, EOFACTION},
            {LANG_C, "a /", "\ta /\n", -1, ""},
            {LANG_C, "s = \"a\\", "\ts = \"a\\\n", -1, EOFACTION},
        });
}

TEST_F(Action, ActionsInTurboPascal) {
    check(*this, &reader::copyaction, 0,
          {
              {LANG_PASCAL, "{ writeln('x'); }\nx", "\t writeln('x'); \n", 'x', ""},
              {LANG_PASCAL, "{ a;\nb; }\nx", "\t a;\nb; \n", 'x', ""},
              {LANG_PASCAL, "writeln('{');\nx", "\twriteln('{');\n", 'x', ""},
              {LANG_PASCAL, "a; (* { *)\nx", "\ta; (* { *)\n", 'x', ""},
              {LANG_PASCAL, "a (*) b\n*) c;\nx", "\ta (*) b\n*) c;\n", 'x', ""},
              {LANG_PASCAL, "a /* } */ (b)\nx", "\ta /*  */ (b)\n", 'x', ""},
              // Quoted text has no backslash escapes, '' is a quote, " is a character.
              {LANG_PASCAL, "writeln('C:\\');\nx", "\twriteln('C:\\');\n", 'x', ""},
              {LANG_PASCAL, "writeln('it''s {');\nx", "\twriteln('it''s {');\n", 'x', ""},
              {LANG_PASCAL, "{ a \" b }\nx", "\t a \" b \n", 'x', ""},
              // A // comment runs to the end of its line, as Free Pascal reads it in
              // its Turbo Pascal mode; no backslash continues it.
              {LANG_PASCAL, "a // }\nb;\nx", "\ta // }\n", 'b', ""},
              {LANG_PASCAL, "begin write('x') end; // don't\nx",
               "\tbegin write('x') end; // don't\n", 'x', ""},
              {LANG_PASCAL, "a; // see {below\nx", "\ta; // see {below\n", 'x', ""},
              {LANG_PASCAL, "a; // x \\\nb;\nx", "\ta; // x \\\n", 'b', ""},
              {LANG_PASCAL, "{ writeln('//');\nb; }\nx", "\t writeln('//');\nb; \n", 'x', ""},
              {LANG_PASCAL, "a / (* // *) b;\nx", "\ta / (* // *) b;\n", 'x', ""},
              {LANG_PASCAL, "begin\n  a;\n  end;", "\tbegin\n  a;\n  end;\n", -1, ""},
          });
}

TEST_F(Action, CodeBlocks) {
    // After the "%{" that has been read as a token.
    check(*this, &reader::copycode, 2,
          {
              {LANG_C, "%{\nint i;\n%}\nx", "#line 1 \"a.l\"\n\nint i;\n", '\n', ""},
              {LANG_C, "%{ int i; %} y", "#line 1 \"a.l\"\n int i; ", ' ', ""},
              {LANG_C, "%{ a %d %%}z", "#line 1 \"a.l\"\n a %d %", 'z', ""},
              {LANG_C, "%{ s = \"%}\"; %}", "#line 1 \"a.l\"\n s = \"", '"', ""},
              {LANG_PASCAL, "%{ var i: integer; %}", "{LINE 1 a.l}\n var i: integer; ", '\n', ""},
          });
    opts.nolines = true;
    check(*this, &reader::copycode, 2, {{LANG_C, "%{x%}", "x", '\n', ""}});
}

TEST_F(Action, CodeBlockDirectiveNamesItsLine) {
    input({"\n\n%{x\n%}"}, 4);
    rd().copycode();
    EXPECT_EQ(written(), "#line 3 \"a.l\"\nx\n");
}

TEST_F(Action, EndOfInputInCodeBlockEndsTheRun) {
    input({"\n%{\nint i;\n"}, 3);
    EXPECT_EXIT(stopped([&] { rd().copycode(); }), testing::ExitedWithCode(1),
                "^a.l 2: Incomplete %\\{ declaration\n$");
}

TEST_F(Action, UserCode) {
    // After the second "%%".
    check(*this, &reader::copyusercode, 2,
          {
              {LANG_C, "%% rest\nint main;\n", "#line 2 \"a.l\"\nint main;\n", -1, ""},
              {LANG_C, "%%\n", "#line 2 \"a.l\"\n", -1, ""},
              {LANG_PASCAL, "%%\nbegin end.", "{LINE 2 a.l}\nbegin end.\n", -1, ""},
              {LANG_C, "%%", "#line 2 \"a.l\"\n", -1, ""},
          });
    opts.language = LANG_C;
    input({"%%\nx\n", "y"}, 2);
    rd().copyusercode();
    EXPECT_EQ(written(), "#line 2 \"a.l\"\nx\ny\n");
    opts.nolines = true;
    input({"%%\nx"}, 2);
    rd().copyusercode();
    EXPECT_EQ(written(), "x\n");
}

TEST_F(Action, Streams) {
    std::string &code = readspecvalue.code;
    EXPECT_EQ(code.size(), 0u);
    EXPECT_EQ(readall(actreader()), ""); // empty code reads as empty
    code += "abc";
    EXPECT_EQ(code.size(), 3u);
    FILE *first = actreader();
    code += "de";
    EXPECT_EQ(code.size(), 5u);
    // Each reader starts at the beginning and holds what had been written.
    EXPECT_EQ(readall(actreader()), "abcde");
    EXPECT_EQ(readall(first), "abc");
}

} // namespace
