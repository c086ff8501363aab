// The character source of the reader: the input files read one after another
// as one stream, the one-character push-back slot and the stack of {NAME}
// expansions in front of them. Used by the token scanner, the class reader,
// the definition actions and the action-file copiers.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "reader/reader.h"

int scanmode = SCAN_NAMES;
std::string tokbuf;
int tokval, toklen;
bool tokoverflow;

static std::vector<std::string> inputs; // input names in command-line order
static size_t nextinput;                // index of the next name to open
static FILE *input;                     // stream being read, or none
static int slot;                        // push-back slot; 0 = empty
static bool exhausted;                  // every input has been read
static int lastfilechar = -1;           // last byte given from the files, -1 none
static std::string replaytext;          // characters read ahead and given back
static size_t replaypos;                // next of them
static bool replaylines;                // a newline among them counts again
// The last character nextchar returned and the one before it; a character
// put back is taken as not yet read.
static int lastread = '\n', beforelast = '\n';

void setinput(int count, char **names) {
    inputs.clear();
    for (int i = 0; i < count; i++)
        inputs.push_back(names[i]);
    if (inputs.empty()) inputs.push_back("-");
    nextinput = 0;
    input = nullptr;
    slot = 0;
    exhausted = false;
    lastfilechar = -1;
    lastread = beforelast = '\n';
    replaytext.clear();
    replaypos = 0;
}

bool nextfile() {
    if (nextinput >= inputs.size()) return false;
    const std::string &name = inputs[nextinput++];
    curline = 1;
    if (name == "-") {
        curname = "stdin";
        input = stdin;
        return true;
    }
    input = fopen(name.c_str(), "r");
    if (!input) fatal("%s: cannot open input file: %s", name.c_str(), strerror(errno));
    curname = name;
    return true;
}

void pushback(int c) {
    slot = c;
    lastread = beforelast;
}

int charbefore() { return beforelast; }

void giveback(const std::string &text, bool lines, int before) {
    lastread = before;
    replaytext = text + replaytext.substr(replaypos);
    replaypos = 0;
    replaylines = lines;
    if (lines)
        for (char c : text)
            if (c == '\n') curline--;
}

// The next character of the innermost expansion, popping the expansions that
// are used up; -1 when no expansion is left. A NUL ends a value, as it would
// end the copied text.
static int expchar() {
    while (expstack) {
        Definition *d = expstack;
        if (d->readpos < d->text.size() && d->text[d->readpos] != '\0')
            return (unsigned char)d->text[d->readpos++];
        expstack = d->outer;
        d->outer = nullptr;
        d->expanding = false;
        expansionend(d);
    }
    return -1;
}

// The next byte of the input files, going on to the next file at the end of
// each; -1 for good once the last has ended. The files are read as a text
// file is in the host's text mode: a CR right before a LF is dropped. When
// the last line has no newline, one is supplied after it.
static int filechar() {
    while (!exhausted) {
        int c = input ? getc(input) : EOF;
        if (c == '\r') {
            int d = getc(input);
            if (d == '\n')
                c = d;
            else if (d != EOF)
                ungetc(d, input);
        }
        if (c != EOF) {
            if (c == '\n') curline++;
            lastfilechar = c;
            return c;
        }
        // A directory opens like a file and fails at the first read.
        if (input && ferror(input))
            fatal("%s: cannot read input file: %s",
                  input == stdin ? "stdin" : inputs[nextinput - 1].c_str(), strerror(errno));
        if (input && input != stdin) fclose(input);
        input = nullptr;
        if (!nextfile()) exhausted = true;
    }
    if (lastfilechar != -1 && lastfilechar != '\n') {
        lastfilechar = '\n';
        curline++;
        return '\n';
    }
    return -1;
}

static int readchar();

int nextchar() {
    beforelast = lastread;
    lastread = readchar();
    return lastread;
}

static int readchar() {
    if (slot != 0) {
        int c = slot;
        slot = 0;
        return c;
    }
    if (replaypos < replaytext.size()) {
        int c = (unsigned char)replaytext[replaypos++];
        if (c == '\n' && replaylines) curline++;
        return c;
    }
    if (expstack)
        if (int c = expchar(); c >= 0) return c;
    return filechar();
}
