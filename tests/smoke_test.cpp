// The build produces the program where the tests expect it.
#include <gtest/gtest.h>
#include "support/run.h"

TEST(Build, ProgramExists) {
    RunResult r = run("/bin/sh", {"-c", "test -x '" + lexbinary() + "'"});
    EXPECT_EQ(r.status, 0);
}
