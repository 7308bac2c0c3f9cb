#include <gtest/gtest.h>

#include "engine/core/Reflection.h"
#include "tests/TestedTypes.h"

// Every test program registers the types its folder may look up by name before any test runs,
// and starts from their run-wide statics' launch values, as the game does at start.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    register_tested_types();
    engine::reset_run_statics();
    return RUN_ALL_TESTS();
}
