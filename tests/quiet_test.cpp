// Quiet actions: which rules' actions the generator finds unable to observe
// the token's text, on specifications read in-process.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "driver/driver.h"
#include "generator/backend.h"
#include "generator/generator.h"
#include "reader/reader.h"
#include "support/fixtures.h"
#include "support/run.h"

namespace {

// One rule of the specification: its expression (nullptr: one of its own),
// its action, and whether it is quiet; an end-of-input rule has no answer.
struct Row {
    const char *expr;
    const char *action;
    int quiet; // 1, 0, or -1 for an end-of-input rule
};

class Quiet : public ::testing::Test {
  public:
    Scratch dir;
    void SetUp() override { ASSERT_EQ(chdir(dir.dir.c_str()), 0); }
    // Reads head, the rows as rules, and tail as the user code, and checks
    // every rule's answer.
    void check(const std::string &head, const std::vector<Row> &rows, const std::string &tail) {
        std::string text = head + "%%\n";
        std::string want;
        int n = 0;
        for (const Row &r : rows) {
            text += (r.expr ? std::string(r.expr) : "x" + std::to_string(n++)) + "\t" + r.action + "\n";
            if (r.quiet >= 0) want += char('0' + r.quiet);
        }
        text += "%%\n" + tail;
        dir.write("s.l", text);
        testing::internal::CaptureStderr();
        bool ok = readspec({"s.l"}, rundiag, runledger, opts, limits, spacenfa(),
                           backendfor(opts.language).syntax, readspecvalue, nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        ASSERT_TRUE(ok);
        std::string got;
        for (const quietrule &q : quietrules(readspecvalue, opts))
            got += q.quiet ? '1' : '0';
        EXPECT_EQ(got, want) << text;
    }
};

const char *const HEAD = "%x X\n%{\n#define N f()\n%}\n";

TEST_F(Quiet, ActionsInC) {
    check(HEAD,
          {
              // Computing on names of its own, BEGIN and empty actions.
              {nullptr, "{ ++n[3]; }", 1},
              {nullptr, ";", 1},
              {nullptr, "{ ++n; BEGIN X; }", 1},
              {nullptr, "BEGIN(X);", 1},
              {nullptr, "{ if (n > 2) m = sizeof(n); else while (k) --k; }", 1},
              {nullptr, "{ int i;\n  for (i = 0; i < 3; i++) t += i; }", 1},
              // What is skipped: comments, quoted text, character constants.
              {nullptr, "/* return */ x++;", 1},
              {nullptr, "{ s = \"(yytext\"; c = '('; }", 1},
              {nullptr, "{ s = L\"ECHO\"; } // return yyleng", 1},
              // Ways out, calls, and the scanner's names.
              {nullptr, "return ID;", 0},
              {nullptr, "{ goto out; out: ; }", 0},
              {nullptr, "count();", 0},
              {nullptr, "(*fp)(n);", 0},
              {nullptr, "{ t = v[1](2); }", 0},
              {nullptr, "ECHO;", 0},
              {nullptr, "{ yyleng; }", 0},
              {nullptr, "YY_BREAK", 0},
              {nullptr, "{ p = input; }", 0},
              {nullptr, "unput('x');", 0},
              {nullptr, "{ REJECT; }", 0},
              {nullptr, "{ T t(3); }", 0},
              {nullptr, "{ n = 12_km; }", 0},
              // The macros that the code defines, here and after the rules.
              {nullptr, "N;", 0},
              {nullptr, "M;", 0},
              {nullptr, "K;", 1},
              {nullptr, "{ c = $x; }", 0},
              // What hides a name: a splice makes yytext, a preprocessor line.
              {nullptr, "{ y\\\nytext; }", 0},
              {nullptr, "{\n#if 1\n n++;\n#endif\n}", 0},
              // Shared actions: as quiet as the next action of a rule's own.
              {nullptr, "|", 1},
              {nullptr, "|", 1},
              {nullptr, "++n;", 1},
              {nullptr, "|", 0},
              {nullptr, "return 1;", 0},
              {nullptr, "|", 0},
              {"<<EOF>>", "return 0;", -1},
              {nullptr, ";", 1},
              {nullptr, "|", 0},
          },
          "#define M g\n");
}

// Names that begin with the prefix are the scanner's; those with yy too.
TEST_F(Quiet, PrefixedNames) {
    opts.prefix = "zz";
    check("", {{nullptr, "{ zzleng; }", 0}, {nullptr, "{ yyx = 1; }", 0}, {nullptr, "{ z = 1; }", 1}},
          "");
}

// What the scanner asks the compiler: whether a name of a quiet action is a
// macro (of a header). Keywords, BEGIN and the start conditions are not
// asked about; a name is asked once.
TEST_F(Quiet, GuardsNameWhatAHeaderMayDefine) {
    dir.write("s.l", "%x X\n%%\n"
                     "a\t{ ++n[3]; }\n"
                     "b\t;\n"
                     "c\t{ ++n; BEGIN X; }\n"
                     "d\t{ if (n > 2) m = sizeof(n); else m = INITIAL; }\n"
                     "e\t{ int i; for (i = 0; i < 3; i++) t[K] += i; }\n"
                     "f\t{ s = L\"yytext\"; }\n"
                     "g\treturn 1;\n"
                     "h\t|\n"
                     "i\t{ unsigned long v = ~0ul; k += (int)v; }\n");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(readspec({"s.l"}, rundiag, runledger, opts, limits, spacenfa(),
                         backendfor(opts.language).syntax, readspecvalue, nullptr));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    std::vector<std::string> want = {"defined(n)",
                                     "",
                                     "defined(n)",
                                     "defined(n) || defined(m)",
                                     "defined(i) || defined(t) || defined(K)",
                                     "defined(s) || defined(L)",
                                     "",
                                     "defined(v) || defined(k)",
                                     "defined(v) || defined(k)"};
    std::vector<std::string> got;
    for (const quietrule &q : quietrules(readspecvalue, opts))
        got.push_back(q.guard);
    EXPECT_EQ(got, want);
}

TEST_F(Quiet, NothingIsQuietInPascal) {
    opts.language = LANG_PASCAL;
    check("", {{nullptr, "n := n + 1;", 0}, {nullptr, ";", 0}}, "");
}

} // namespace
