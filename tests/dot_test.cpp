// The DFA as a Graphviz graph (-G): the whole graph of small hand-worked
// automata, its rendering by dot, the edge labels, the file name beside the
// scanner, and that the scanner and the listing stay as they are.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/run.h"

namespace {

struct Graph {
    std::string spec, dot;
    std::string err = ""; // what lex says on standard error
};

// Worked by hand from the subset construction and the choice of defaults.
const Graph graphs[] = {
    // Start pairs 0 (INITIAL), 1 (INITIAL at a line start, which also has
    // ^c) and 2, 3 (Q, one state). State 1 is where a/b's trailing context
    // starts. State 3 moves on a as state 0 does, so it takes 0 as its
    // default and keeps only c: the graph shows the move on a all the same.
    // Q's class leaves out only x, so its label is the complement.
    {"%x Q\n%%\na/b\t;\n^c\t;\n<Q>[^x]\t;\n",
     "digraph dfa {\n"
     "\trankdir=LR;\n"
     "\tnode [shape=ellipse];\n"
     "\tstart0 [shape=plaintext, label=\"<INITIAL>\"];\n"
     "\tstart0 -> 0;\n"
     "\tstart3 [shape=plaintext, label=\"<INITIAL>^\"];\n"
     "\tstart3 -> 3;\n"
     "\tstart5 [shape=plaintext, label=\"<Q>\\n<Q>^\"];\n"
     "\tstart5 -> 5;\n"
     "\t0 [label=\"0\"];\n"
     "\t1 [style=filled, fillcolor=lightgrey, label=\"1\\nlook-ahead 0\"];\n"
     "\t2 [peripheries=2, label=\"2\\nrule 0\"];\n"
     "\t3 [label=\"3\"];\n"
     "\t4 [peripheries=2, label=\"4\\nrule 1\"];\n"
     "\t5 [label=\"5\"];\n"
     "\t6 [peripheries=2, label=\"6\\nrule 2\"];\n"
     "\t0 -> 1 [label=\"a\"];\n"
     "\t1 -> 2 [label=\"b\"];\n"
     "\t3 -> 1 [label=\"a\"];\n"
     "\t3 -> 4 [label=\"c\"];\n"
     "\t3 -> 0 [style=dashed, constraint=false];\n"
     "\t5 -> 6 [label=\"[^x]\"];\n"
     "}\n"},
    // Q's start state 3 moves on a-i as state 0 does but not on j: it takes
    // 0 as its default and cancels j in a slot of its own, so no edge on j
    // leaves it.
    {"%s Q\n%%\n<INITIAL>j\t;\n[a-i]\t;\n",
     "digraph dfa {\n"
     "\trankdir=LR;\n"
     "\tnode [shape=ellipse];\n"
     "\tstart0 [shape=plaintext, label=\"<INITIAL>\\n<INITIAL>^\"];\n"
     "\tstart0 -> 0;\n"
     "\tstart3 [shape=plaintext, label=\"<Q>\\n<Q>^\"];\n"
     "\tstart3 -> 3;\n"
     "\t0 [label=\"0\"];\n"
     "\t1 [peripheries=2, label=\"1\\nrule 0\"];\n"
     "\t2 [peripheries=2, label=\"2\\nrule 1\"];\n"
     "\t3 [label=\"3\"];\n"
     "\t0 -> 1 [label=\"j\"];\n"
     "\t0 -> 2 [label=\"[a-i]\"];\n"
     "\t3 -> 2 [label=\"[a-i]\"];\n"
     "\t3 -> 0 [style=dashed, constraint=false];\n"
     "}\n"},
    // Two rules accepted in one state, and a trailing context that can be
    // empty: state 1, after the a, is where the context of a/b* starts;
    // state 2, inside b*, accepts rule 0 without being a start of its
    // context. State 2 moves on b as state 1 does, so all it has is its
    // default, and its loop on b is drawn from it.
    {"%%\na/b*\t;\na\t;\n",
     "digraph dfa {\n"
     "\trankdir=LR;\n"
     "\tnode [shape=ellipse];\n"
     "\tstart0 [shape=plaintext, label=\"<INITIAL>\\n<INITIAL>^\"];\n"
     "\tstart0 -> 0;\n"
     "\t0 [label=\"0\"];\n"
     "\t1 [peripheries=2, style=filled, fillcolor=lightgrey, "
     "label=\"1\\nrule 0 1\\nlook-ahead 0\"];\n"
     "\t2 [peripheries=2, label=\"2\\nrule 0\"];\n"
     "\t0 -> 1 [label=\"a\"];\n"
     "\t1 -> 2 [label=\"b\"];\n"
     "\t2 -> 2 [label=\"b\"];\n"
     "\t2 -> 1 [style=dashed, constraint=false];\n"
     "}\n",
     // The a of rule 1 is also the a of rule 0 with an empty context.
     "a.l 3: (Warning) rule can never be matched: the rule at line 2 takes all its text\n"},
};

std::string between(const std::string &s, size_t from, const std::string &open,
                    const std::string &close, size_t *end = nullptr) {
    size_t a = s.find(open, from);
    if (a == std::string::npos) return "";
    a += open.size();
    size_t b = s.find(close, a);
    if (end) *end = b;
    return s.substr(a, b - a);
}

// What dot drew: for every node and edge group of the SVG, its title with
// the number of outlines, whether the line is dashed, and the texts.
std::map<std::string, std::string> drawn(const std::string &svg) {
    std::map<std::string, std::string> items;
    for (size_t at = svg.find("<g id="); at != std::string::npos; at = svg.find("<g id=", at + 1)) {
        size_t stop = svg.find("</g>", at);
        std::string group = svg.substr(at, stop - at);
        std::string cls = between(group, 0, "class=\"", "\"");
        if (cls != "node" && cls != "edge") continue;
        std::string title = between(group, 0, "<title>", "</title>");
        std::string what = cls;
        int outlines = 0;
        for (size_t e = group.find("<ellipse"); e != std::string::npos;
             e = group.find("<ellipse", e + 1))
            outlines++;
        if (outlines) what += " " + std::to_string(outlines);
        if (group.find("stroke-dasharray") != std::string::npos) what += " dashed";
        size_t end = 0;
        for (size_t t = group.find("<text"); t != std::string::npos; t = group.find("<text", end)) {
            what += " |" + between(group, t, ">", "</text>", &end);
        }
        items[title] = what;
    }
    return items;
}

bool havedot() { return sh("command -v dot").status == 0; }

// The label of the one edge from state 0 to state 1 in the graph of spec.
std::string firstlabel(const std::string &spec, const std::vector<std::string> &flags = {}) {
    Scratch s;
    s.write("a.l", spec);
    std::vector<std::string> args = flags;
    args.insert(args.end(), {"-G", "a.l"});
    RunResult r = runlex(args, s.dir);
    if (r.status != 0) return "status " + std::to_string(r.status) + ": " + r.err;
    std::string dot = s.read("lex_yy.dot");
    return between(dot, 0, "\t0 -> 1 [label=\"", "\"];\n");
}

} // namespace

TEST(Dot, WholeGraphOfSmallAutomata) {
    for (const Graph &g : graphs) {
        Scratch s;
        s.write("a.l", g.spec);
        RunResult r = runlex({"-G", "a.l"}, s.dir);
        EXPECT_EQ(r.status, 0) << g.spec << r.err;
        EXPECT_EQ(r.err, g.err) << g.spec;
        EXPECT_EQ(s.read("lex_yy.dot"), g.dot) << g.spec;
    }
}

TEST(Dot, RendersWithGraphviz) {
    if (!havedot()) GTEST_SKIP() << "dot (Debian package graphviz) is not installed";
    Scratch s;
    s.write("a.l", graphs[0].spec);
    ASSERT_EQ(runlex({"-G", "a.l"}, s.dir).status, 0);
    RunResult r = sh("dot -Tsvg lex_yy.dot", s.dir);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // Titles as SVG writes them: "->" becomes "&#45;&gt;".
    const std::map<std::string, std::string> expected = {
        {"start0", "node |&lt;INITIAL&gt;"},
        {"start3", "node |&lt;INITIAL&gt;^"},
        {"start5", "node |&lt;Q&gt; |&lt;Q&gt;^"},
        {"0", "node 1 |0"},
        {"1", "node 1 |1 |look&#45;ahead 0"},
        {"2", "node 2 |2 |rule 0"},
        {"3", "node 1 |3"},
        {"4", "node 2 |4 |rule 1"},
        {"5", "node 1 |5"},
        {"6", "node 2 |6 |rule 2"},
        {"start0&#45;&gt;0", "edge"},
        {"start3&#45;&gt;3", "edge"},
        {"start5&#45;&gt;5", "edge"},
        {"0&#45;&gt;1", "edge |a"},
        {"1&#45;&gt;2", "edge |b"},
        {"3&#45;&gt;1", "edge |a"},
        {"3&#45;&gt;4", "edge |c"},
        {"3&#45;&gt;0", "edge dashed"},
        {"5&#45;&gt;6", "edge |[^x]"},
    };
    EXPECT_EQ(drawn(r.out), expected);
}

TEST(Dot, EdgeLabelsCompactTheCharacters) {
    struct Case {
        std::string pattern, label; // label as it stands in the dot file
        std::vector<std::string> flags;
    };
    const Case cases[] = {
        {"[a-z]", "[a-z]", {}},
        {"[ab]", "[ab]", {}}, // two in a row are not a range
        {"[abcx]", "[a-cx]", {}},
        {"\\n", "\\\\n", {}},                 // the file doubles the backslash
        {"[ ]", "[ ]", {}},                   // a blank alone stays visible
        {"\\.", "\\\\.", {}},                 // an operator alone is escaped
        {"\\\"", "\\\\\\\"", {}},             // \" in the file as \\\"
        {"[-^]", "[\\\\-\\\\^]", {}},         // inside brackets - and ^ are escaped
        {"[\\\\\\]]", "[\\\\\\\\\\\\]]", {}}, // backslash and ] too
        {"[\\0011]", "[\\\\0011]", {}},       // octal in three digits: \001, then 1
        {"\\177", "\\\\177", {}},
        {".", "[^\\\\n]", {}},
        {"[^\"\\n]", "[^\\\\n\\\"]", {}}, // the complement, in code order
        {"[\\0-?]", "[\\\\000-?]", {}},   // half of the codes: still the members
        {"[\\0-@]", "[^A-\\\\177]", {}},  // one more: the complement
        {"[^a]", "[^a]", {"-a"}},         // 8-bit tables: 255 of 256 codes
        {"[^a]", "[^a]", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(firstlabel("%%\n" + c.pattern + "\t;\n", c.flags), c.label) << c.pattern;
}

TEST(Dot, WrittenBesideTheScanner) {
    struct Case {
        std::vector<std::string> args;
        std::string dot;
    };
    const Case cases[] = {
        {{"-G"}, "lex_yy.dot"},
        {{"-G", "-o", "sub/scan.c"}, "sub/scan.dot"},
        {{"-LC", "-G"}, "lex_yy.dot"},
        {{"-LP", "-G", "-o", "scan.pas"}, "scan.dot"},
        {{"-G", "-o", "scan"}, "scan.dot"},             // no extension to replace
        {{"-G", "-o", "sub.d/scan"}, "sub.d/scan.dot"}, // a dot in a directory is none
        {{"-G", "-o", "a.b.c"}, "a.b.dot"},
        {{"-Gt"}, "lex_yy.dot"}, // scanner on standard output
    };
    for (const Case &c : cases) {
        Scratch s;
        ASSERT_EQ(sh("mkdir sub sub.d", s.dir).status, 0);
        s.write("a.l", "%%\nx\t;\n");
        std::vector<std::string> args = c.args;
        args.push_back("a.l");
        RunResult r = runlex(args, s.dir);
        EXPECT_EQ(r.status, 0) << c.dot << r.err;
        EXPECT_EQ(s.read(c.dot).substr(0, 13), "digraph dfa {") << c.dot;
    }
}

TEST(Dot, ScannerAndListingStayTheSame) {
    for (const std::string lang : {"-c", "-LC", "-LP"}) {
        Scratch plain, dot;
        for (const Scratch *s : {&plain, &dot})
            s->write("a.l", graphs[0].spec);
        ASSERT_EQ(runlex({lang, "-T", "-o", "out", "a.l"}, plain.dir).status, 0);
        RunResult r = runlex({lang, "-T", "-G", "-o", "out", "a.l"}, dot.dir);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(dot.read("out"), plain.read("out")) << lang;
        EXPECT_EQ(dot.read("l.out"), plain.read("l.out")) << lang;
        if (lang == "-LC") {
            EXPECT_EQ(dot.read("lex_yy.hpp"), plain.read("lex_yy.hpp"));
        }
        EXPECT_TRUE(dot.exists("out.dot")) << lang;
    }
}

TEST(Dot, GraphThatCannotBeOpenedIsFatalAndLeavesNoScanner) {
    Scratch s;
    s.write("a.l", "%%\nx\t;\n");
    ASSERT_EQ(sh("mkdir scan.dot", s.dir).status, 0);
    RunResult r = runlex({"-G", "-o", "scan.c", "a.l"}, s.dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Cannot open file 'scan.dot': Is a directory\n");
    EXPECT_FALSE(s.exists("scan.c"));
}
