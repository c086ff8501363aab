// The output files of a run, as the stages that write them see them: each
// is opened by name and closed (or dropped) through the run's list, which
// decides when the new files replace their targets (driver/output.cpp).
#pragma once
#include <cstdio>

class outputs {
  public:
    // fatal "Cannot open file '%s': reason"
    virtual FILE *open(const char *path) = 0;
    // Flush (and close) with a write check: fatal "Write error on %s: reason".
    virtual void flush(FILE *f, const char *shown) = 0;
    virtual void close(FILE *f, const char *shown) = 0;
    // Closes an output that is no longer wanted; its target stays as it was.
    virtual void drop(FILE *f) = 0;

  protected:
    ~outputs() = default;
};
