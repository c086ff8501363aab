// Test support: shared fixtures (see fixtures.h).
#include "support/fixtures.h"

#include "driver/driver.h"
#include "generator/backend.h"
#include "reader/reader.h"

bool openinputs(const Scratch &dir, const std::vector<std::string> &texts,
                std::vector<std::string> &names) {
    names.clear();
    for (size_t i = 0; i < texts.size(); i++) {
        names.push_back(std::string(1, char('a' + i)) + ".l");
        dir.write(names.back(), texts[i]);
    }
    usesyntax();
    rd().setinput(names);
    return rd().nextfile();
}

static codesyntax testsyntax;

void usesyntax() { testsyntax = backendfor(opts.language).syntax; }

reader &rd() {
    static reader r(rundiag, runledger, opts, limits, spacenfa(), readspecvalue, testsyntax);
    if (!testsyntax.linefmt) usesyntax();
    return r;
}

void identitytrans() {
    for (int i = 0; i < 256; i++)
        transtab[i] = uint8_t(i);
}

nfa tn;
dfa td;
movespace tm;

void makespaces() {
    nb().start();
    td.states = static_cast<DfaState *>(
        tablealloc(limits.dfalimit, DFA_STATE_BYTES, "dfa nodes (%n)", sizeof(DfaState)));
    td.count = 0;
    tm.reserve(limits.movelimit, runledger);
}

void releasespaces() {
    if (!tn.nodes) return;
    for (int s = 0; s < td.count; s++)
        tablefree(td.states[s].nfaset);
    tablefree(td.states);
    tablefree(tn.nodes);
    td.states = nullptr;
    tn.nodes = nullptr;
    for (MoveEntry *&b : tm.blocks) {
        tablefree(b);
        b = nullptr;
    }
}

nfabuild &nb() {
    static nfabuild b(tn, readspecvalue, limits, rundiag, runledger);
    return b;
}

NfaFragment *str(const char *s) {
    return nb().str(reinterpret_cast<const unsigned char *>(s), int(std::string(s).size()));
}

NfaFragment *cat(NfaFragment *a, NfaFragment *b) {
    nb().concat(a, b);
    nb().release(b);
    return a;
}

void row(dfa &a, movespace &m, int s, int32_t base, const std::vector<std::pair<int, int>> &moves) {
    a.states[s].base = base;
    int32_t prev = -1;
    for (auto [c, t] : moves) {
        int32_t i = base + c;
        m.at(uint32_t(i)) = MoveEntry{t, s, -1};
        if (prev < 0)
            a.states[s].firstmove = i;
        else
            m.at(uint32_t(prev)).link = i;
        prev = i;
        if (i > m.nxtmax) m.nxtmax = i;
    }
}
