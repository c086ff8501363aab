// The table ledger: the counted allocator every generator table comes from.
// Each table is charged at a nominal size per element, one element more
// than it holds, and refused when 16-bit indices cannot address it; -v
// reports the total. The ledger owns what it hands out: whatever is not
// freed before is released with it, at the end of the run.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_set>

#include "base/diag.h"
#include "base/options.h"

struct ledger {
    explicit ledger(diag &d) : d(d) {}
    ledger(const ledger &) = delete;
    ledger &operator=(const ledger &) = delete;
    ~ledger();
    diag &d;
    int32_t bytes = 0; // bytes charged so far
    // Prints the statistics on the way out when memory runs out (set by the
    // driver, which knows the spaces; none: only the two messages).
    std::function<void()> stats;

    // Zero-filled block of count elements, charged as (count + 1) x size
    // bytes and refused above TABLE_COUNT_MAX elements. realsize is the size
    // of the element really allocated when the record in memory differs from
    // its nominal size (0: size).
    void *alloc(uint32_t count, uint16_t size, const char *name, size_t realsize = 0);
    // Charge and check only: for records that the caller constructs itself.
    void charge(uint32_t count, uint16_t size, const char *name);
    // Grows a table from alloc from count to newcount elements, the new ones
    // zero-filled, and charges the newcount - count elements added.
    void *grow(void *p, uint32_t count, uint32_t newcount, uint16_t size, const char *name,
               size_t realsize = 0);
    // Zero-filled storage of realbytes bytes, charged as count elements of
    // size bytes: for a block whose nominal and real layouts differ.
    void *block(size_t realbytes, uint32_t count, uint16_t size, const char *name);
    void free(void *p);
    // Out-of-memory end: message, statistics, fatal "cannot continue".
    [[noreturn]] void nomemory(const char *name);

  private:
    std::unordered_set<void *> held; // every block handed out and not yet freed
};
