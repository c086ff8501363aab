// The character source of the reader: the input files read one after another
// as one stream, the one-character push-back slot and the stack of {NAME}
// expansions in front of them. Used by the token scanner, the class reader,
// the definition actions and the action-file copiers.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "reader/state.h"

void reader::setinput(const std::vector<std::string> &names) {
    inputs = names;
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

bool reader::nextfile() {
    if (nextinput >= inputs.size()) return false;
    const std::string &name = inputs[nextinput++];
    d.line = 1;
    if (name == "-") {
        d.file = "stdin";
        input = stdin;
        return true;
    }
    input = fopen(name.c_str(), "r");
    if (!input) d.fatal("%s: cannot open input file: %s", name.c_str(), strerror(errno));
    d.file = name;
    return true;
}

void reader::pushback(int c) {
    slot = c;
    lastread = beforelast;
}

int reader::charbefore() { return beforelast; }

void reader::giveback(const std::string &text, bool lines, int before) {
    lastread = before;
    replaytext = text + replaytext.substr(replaypos);
    replaypos = 0;
    replaylines = lines;
    if (lines)
        for (char c : text)
            if (c == '\n') d.line--;
}

// The next character of the innermost expansion, popping the expansions that
// are used up; -1 when no expansion is left. A NUL ends a value, as it would
// end the copied text.
int reader::expchar() {
    while (expstack) {
        Definition *e = expstack;
        if (e->readpos < e->text.size() && e->text[e->readpos] != '\0')
            return (unsigned char)e->text[e->readpos++];
        expstack = e->outer;
        e->outer = nullptr;
        e->expanding = false;
        expansionend(e);
    }
    return -1;
}

// The next byte of the input files, going on to the next file at the end of
// each; -1 for good once the last has ended. The files are read as a text
// file is in the host's text mode: a CR right before a LF is dropped. When
// the last line has no newline, one is supplied after it.
int reader::filechar() {
    while (!exhausted) {
        int c = input ? getc(input) : EOF;
        if (c == '\r') {
            int next = getc(input);
            if (next == '\n')
                c = next;
            else if (next != EOF)
                ungetc(next, input);
        }
        if (c != EOF) {
            if (c == '\n') d.line++;
            lastfilechar = c;
            return c;
        }
        // A directory opens like a file and fails at the first read.
        if (input && ferror(input))
            d.fatal("%s: cannot read input file: %s",
                    input == stdin ? "stdin" : inputs[nextinput - 1].c_str(), strerror(errno));
        if (input && input != stdin) fclose(input);
        input = nullptr;
        if (!nextfile()) exhausted = true;
    }
    if (lastfilechar != -1 && lastfilechar != '\n') {
        lastfilechar = '\n';
        d.line++;
        return '\n';
    }
    return -1;
}

int reader::nextchar() {
    beforelast = lastread;
    lastread = readchar();
    return lastread;
}

int reader::readchar() {
    if (slot != 0) {
        int c = slot;
        slot = 0;
        return c;
    }
    if (replaypos < replaytext.size()) {
        int c = (unsigned char)replaytext[replaypos++];
        if (c == '\n' && replaylines) d.line++;
        return c;
    }
    if (expstack)
        if (int c = expchar(); c >= 0) return c;
    return filechar();
}
