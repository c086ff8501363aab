// The specification as read: the value the reader fills and the later
// stages read, and readspec, which fills it.
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "reader/state.h"

spec readspecvalue;
std::vector<RuleEntry> &ruletab = readspecvalue.rules;
std::vector<StartCondition> &starttab = readspecvalue.conds;
std::vector<CharClass> &classtab = readspecvalue.classes;
int &classcount = readspecvalue.classcount;
uint8_t (&transtab)[256] = readspecvalue.trans;
bool &transgiven = readspecvalue.transgiven;
int &lacount = readspecvalue.lacount;
bool &rulesreached = readspecvalue.rulesreached;
int32_t (&sectionpos)[SECT_END + 1] = readspecvalue.sectionpos;

spec::~spec() {
    for (uint8_t *set : ownsets)
        free(set);
}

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

// transitional: the read streams over the code and the copies they read.
namespace {
struct CodeReader {
    FILE *stream;
    char *bytes;
};
struct CodeReaders {
    std::vector<CodeReader> list;
    ~CodeReaders() {
        for (CodeReader &r : list) {
            fclose(r.stream);
            free(r.bytes);
        }
    }
};
CodeReaders codereaders; // transitional
} // namespace

FILE *actreader() {
    const std::string &code = readspecvalue.code;
    // A copy, so that later writes cannot move the bytes under the reader;
    // one spare byte keeps the buffer non-empty for fmemopen.
    char *bytes = static_cast<char *>(malloc(code.size() + 1));
    if (!bytes) return nullptr;
    memcpy(bytes, code.data(), code.size());
    FILE *f = fmemopen(bytes, code.size(), "r");
    if (!f && code.empty())
        f = fopen("/dev/null", "r"); // an empty stream where fmemopen refuses size 0
    if (!f) {
        free(bytes);
        return nullptr;
    }
    codereaders.list.push_back({f, bytes});
    return f;
}
