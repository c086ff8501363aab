// The specification as read: the value the reader fills and the later
// stages read, and readspec, which fills it.
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "reader/state.h"

int spec::eoflabel(int cond) const {
    int own = size_t(cond) < eofcond.size() ? eofcond[size_t(cond)] : 0;
    int label = own ? own : eofdefault;
    return label ? label : -1;
}

static bool identchar(int c) { return isalnum(c) || c == '_'; }

bool spec::mentions(const char *word, bool nocase) const {
    size_t len = strlen(word), size = code.size();
    const char *text = code.data();
    for (size_t i = 0; i + len <= size; i++) {
        if (i > 0 && identchar(static_cast<unsigned char>(text[i - 1]))) continue;
        size_t k = 0;
        while (k < len &&
               (nocase ? tolower(static_cast<unsigned char>(text[i + k])) == tolower(word[k])
                       : text[i + k] == word[k]))
            k++;
        if (k == len && (i + len == size || !identchar(static_cast<unsigned char>(text[i + len]))))
            return true;
    }
    return false;
}

bool readspec(const std::vector<std::string> &names, diag &d, ledger &l, RunOptions &o,
              TableLimits &lim, nfabuilder &n, const codesyntax &syn, spec &s,
              const std::function<void(const char *)> &moveheader) {
    reader r(d, l, o, lim, n, s, syn);
    r.moveheader = moveheader;
    r.setinput(names);
    r.nextfile();
    int result = r.parsespec();
    return result == 0 && d.errors == 0;
}
