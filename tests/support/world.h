// The tests' own run: the values that a run of lex keeps in lexmain's frame,
// as one set of objects that the unit tests fill and inspect by name, and
// small helpers that act on them (messages, table allocation, the spaces).
// Only the tests use these; the program passes its values by argument.
#pragma once
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "automaton/automaton.h"
#include "driver/driver.h"
#include "reader/reader.h"

// --- the run's settings, diagnostics and ledger ----------------------------
extern RunOptions opts;
extern TableLimits limits;
extern diag rundiag;
extern ledger runledger;
extern std::string &curname; // rundiag.file
extern int &curline;         // rundiag.line
extern uint16_t &errcount;   // rundiag.errors
extern int &parsechar;       // rundiag.lookahead
extern int32_t &bytetotal;   // runledger.bytes

// forwarders to rundiag (which takes its switches from opts)
void message(const char *fmt, ...) LEX_PRINTF(1, 2);
void messageat(const char *file, int line, const char *fmt, ...) LEX_PRINTF(3, 4);
[[noreturn]] void fatal(const char *fmt, ...) LEX_PRINTF(1, 2);
[[noreturn]] void stoprun();
void trace(const char *fmt, ...) LEX_PRINTF(1, 2);
FILE *openfile(const char *path, const char *mode, bool temporary);

// --- table spaces --------------------------------------------------------
// forwarders to runledger
void *tablealloc(uint32_t count, uint16_t size, const char *name, size_t realsize = 0);
void tablecharge(uint32_t count, uint16_t size, const char *name);
[[noreturn]] void nomemory(const char *name);
void tablefree(void *p);
// The NFA, DFA and move spaces, made by the stages' own functions.
void alloctables();
// The construction's next DFA state slot; running out stops the run.
int newstate();
void printstats(); // of the objects below
// the NFA builder over the NFA space
class nfabuilder;
nfabuilder &spacenfa();

// --- the outputs --------------------------------------------------------------
extern outputlist runoutputs;
FILE *openoutput(const char *path);
void flushoutput(FILE *f, const char *shown);
void closeoutput(FILE *f, const char *shown);
void dropoutput(FILE *f);
void cleanup(); // discards the outputs not yet renamed into place

// --- the specification --------------------------------------------------
extern spec readspecvalue;                    // the run's spec
extern std::vector<RuleEntry> &ruletab;       // readspecvalue.rules
extern std::vector<StartCondition> &starttab; // readspecvalue.conds
extern std::vector<CharClass> &classtab;      // readspecvalue.classes
extern int &classcount;                       // readspecvalue.classcount
extern uint8_t (&transtab)[256];              // readspecvalue.trans
extern bool &transgiven;                      // readspecvalue.transgiven
extern int &lacount;                          // readspecvalue.lacount
extern bool &rulesreached;                    // readspecvalue.rulesreached
extern int32_t (&sectionpos)[SECT_END + 1];   // readspecvalue.sectionpos
inline bool inclass(int k, int c) { return readspecvalue.inclass(k, c); }
inline bool haseofrules() { return readspecvalue.haseofrules(); }
inline int eoflabel(int cond) { return readspecvalue.eoflabel(cond); }
// a read stream over readspecvalue.code from the start
FILE *actreader();
// readspecvalue.mentions
inline bool actmentions(const char *word, bool nocase) {
    return readspecvalue.mentions(word, nocase);
}

// --- the automaton -------------------------------------------------------
extern nfa runnfa;                            // the run's NFA
extern NfaNode *&nfaspace;                    // runnfa.nodes
extern uint16_t &nfanext;                     // runnfa.next
extern dfa rundfa;                            // the run's DFA
extern movespace runmoves;                    // the run's move space
extern DfaState *&dfaspace;                   // rundfa.states
extern int &dfanext;                          // rundfa.count
extern int &endst;                            // rundfa.count
extern std::vector<uint16_t> &startstates;    // rundfa.starts
extern int32_t &nxtmax;                       // runmoves.nxtmax
extern MoveEntry *(&moveblocks)[MOVE_BLOCKS]; // runmoves.blocks
inline MoveEntry &moveat(uint32_t i) { return runmoves.at(i); }

extern FILE *lexout; // the listing stream, nullptr when none
