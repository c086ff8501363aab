// The table ledger.
#include "base/ledger.h"

#include <cstdlib>
#include <cstring>

namespace {

// Checks a table of count x size bytes and returns the bytes it is charged:
// one element more than is allocated. A table is refused only when 16-bit
// indices cannot address its elements; the bytes of the largest (65536 x
// 65535 with the spare element) still fit unsigned 32 bits.
uint32_t tablecheck(diag &d, uint32_t count, uint16_t size, const char *name) {
    uint64_t bytes = (uint64_t(count) + 1) * size;
    if (count > TABLE_COUNT_MAX)
        d.fatal("Table for %s too large for machine (%lld bytes)", name,
                static_cast<long long>(bytes));
    return uint32_t(bytes);
}

} // namespace

// Zero-filled storage, or the out-of-memory end of the run. An empty table
// still gets one byte so that a limit of 0 is not taken for exhausted memory.
void *ledger::block(size_t realbytes, uint32_t count, uint16_t size, const char *name) {
    uint32_t b = tablecheck(d, count, size, name);
    void *p = calloc(realbytes ? realbytes : 1, 1);
    if (!p) nomemory(name);
    held.insert(p);
    bytes = int32_t(uint32_t(bytes) + b);
    return p;
}

void *ledger::alloc(uint32_t count, uint16_t size, const char *name, size_t realsize) {
    return block(size_t(count) * (realsize ? realsize : size), count, size, name);
}

void ledger::charge(uint32_t count, uint16_t size, const char *name) {
    bytes = int32_t(uint32_t(bytes) + tablecheck(d, count, size, name));
}

void *ledger::grow(void *p, uint32_t count, uint32_t newcount, uint16_t size, const char *name,
                   size_t realsize) {
    tablecheck(d, newcount, size, name);
    size_t elem = realsize ? realsize : size;
    size_t want = size_t(newcount) * elem;
    // The old address leaves the ledger before realloc may free it: its
    // value must not be used afterwards.
    held.erase(p);
    auto *q = static_cast<unsigned char *>(realloc(p, want ? want : 1));
    if (!q) {
        held.insert(p);
        nomemory(name);
    }
    held.insert(q);
    memset(q + size_t(count) * elem, 0, size_t(newcount - count) * elem);
    bytes = int32_t(uint32_t(bytes) + (newcount - count) * uint32_t(size));
    return q;
}

void ledger::free(void *p) {
    held.erase(p);
    std::free(p);
}

ledger::~ledger() {
    for (void *p : held)
        std::free(p);
}

void ledger::nomemory(const char *name) {
    fprintf(stderr, "No more memory for %s\n", name);
    if (stats) stats();
    d.fatal("cannot continue");
}
