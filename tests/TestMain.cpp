#include <gtest/gtest.h>

#include "tests/TestedTypes.h"

// Every test program registers the types its folder may look up by name before any test runs,
// as the game does at start.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    register_tested_types();
    return RUN_ALL_TESTS();
}
