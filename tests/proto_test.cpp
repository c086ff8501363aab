// The assembly of the prototypes from the engine source: each line goes to
// the prototypes its gutter names, blocks are written again where asked.
#include <gtest/gtest.h>

#include "support/run.h"

namespace {

RunResult assemble(const Scratch &s, const std::string &source, const std::string &letter) {
    s.write("engine.in", source);
    return sh("cmake -DSOURCE=engine.in -DLETTER=" + letter + " -DOUTPUT=out -P " + sourcedir() +
                  "/proto/assemble.cmake",
              s.dir);
}

TEST(Proto, GutterChoosesThePrototypes) {
    const std::string source = "% the engine's own comment\n"
                               "    all\n"
                               "c   c only\n"
                               " +  c++ only\n"
                               "  d direct only\n"
                               "c d c and direct\n"
                               "c+  c and c++\n"
                               "c+d all again\n"
                               " + jc++ both ways\n"
                               "  djwritten as code\n"
                               "   jdirect c++ only\n"
                               "\n"
                               " +\n"
                               "c   \n"
                               "%block two\n"
                               "c+  first\n"
                               "    second\n"
                               "%end\n"
                               "  d between\n"
                               "%again two\n";
    struct Case {
        std::string letter, want;
    } cases[] = {
        {"c",
         "all\nc only\nc and direct\nc and c++\nall again\n\n\nfirst\nsecond\nfirst\nsecond\n"},
        {"+", "all\nc++ only\nc and c++\nall again\nc++ both ways\n\n\nfirst\nsecond\nfirst\nsecond\n"},
        {"d", "all\ndirect only\nc and direct\nall again\nwritten as code\n\nsecond\nbetween\nsecond\n"},
        {"j", "all\nc++ both ways\nwritten as code\ndirect c++ only\n\nsecond\nsecond\n"},
    };
    for (const Case &c : cases) {
        Scratch s;
        RunResult r = assemble(s, source, c.letter);
        ASSERT_EQ(r.status, 0) << c.letter << ": " << r.err;
        EXPECT_EQ(s.read("out"), c.want) << c.letter;
    }
}

TEST(Proto, MalformedSourceStopsTheAssembly) {
    struct Case {
        std::string source, letter, message;
    } cases[] = {
        {"    a\n%include x\n", "c", "engine.in:2: unknown directive '%include x'"},
        {"    a\nxy  b\n", "c", "engine.in:2: the gutter 'xy"},
        {"d   a\n", "c", "engine.in:1: the gutter 'd"},
        {"j   a\n", "j", "engine.in:1: the gutter 'j"},
        {"    a\n    b", "c", "engine.in:2: the last line has no newline"},
        {"    a\n", "x", "LETTER is c, +, d or j, not 'x'"},
    };
    for (const Case &c : cases) {
        Scratch s;
        RunResult r = assemble(s, c.source, c.letter);
        EXPECT_NE(r.status, 0) << c.source;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.source << r.err;
        EXPECT_FALSE(s.exists("out")) << c.source;
    }
}

} // namespace
