// The build produces the program where the tests expect it.
#include "support/run.h"
#include <gtest/gtest.h>

TEST(Build, ProgramExists) {
    RunResult r = run("/bin/sh", {"-c", "test -x '" + lexbinary() + "'"});
    EXPECT_EQ(r.status, 0);
}
