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

void releasespaces() {
    if (!nfaspace) return;
    for (int s = 0; s < dfanext; s++)
        tablefree(dfaspace[s].nfaset);
    tablefree(dfaspace);
    tablefree(nfaspace);
    for (MoveEntry *&b : moveblocks) {
        tablefree(b);
        b = nullptr;
    }
}

nfabuild &nb() {
    static nfabuild b(runnfa, readspecvalue, limits, rundiag, runledger);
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

void row(int s, int32_t base, const std::vector<std::pair<int, int>> &moves) {
    dfaspace[s].base = base;
    int32_t prev = -1;
    for (auto [c, t] : moves) {
        int32_t i = base + c;
        moveat(uint32_t(i)) = MoveEntry{t, s, -1};
        if (prev < 0)
            dfaspace[s].firstmove = i;
        else
            moveat(uint32_t(prev)).link = i;
        prev = i;
        if (i > nxtmax) nxtmax = i;
    }
}
