#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iostream>
#include <regex>
#include <string>
#include <vector>

#include "tests/scenes/SourceScan.h"

namespace {

// Reaching a component by a reflected name belongs to the edges only: the console and the
// autopilot (app/), the scene builders' bindings (scenes/) and the engine that resolves them.
// Everywhere else partners are found by interface and messages are sent as declared constants.
TEST(ReflectedNames, AreCalledOnlyAtTheEdges) {
    static const std::regex by_name_call(
        R"(\b(component_named|call_operation|set_field|find_components_named|call_first_named|)"
        R"(call_on_first|find_operation|find_field|send_message)\s*\(|TypeRegistry::instance\(\)|)"
        R"(\bcall_after\s*\([^;]*,\s*")");
    const std::vector<std::string> calls = source_lines_matching(by_name_call);
    std::cout << calls.size() << " calls by reflected name outside the edges\n";
    EXPECT_THAT(calls, testing::IsEmpty());
}

// The saved game's keys are spelt in its catalogue only; everyone else reads and writes the
// entries declared there.
TEST(SavedGameKeys, AreSpeltOnlyInTheCatalogue) {
    static const std::regex literal_key(
        R"(\.(has|get_int|get_float|get_string|set_int|set_float|set_string)\(\s*")");
    const std::vector<std::string> uses =
        source_lines_matching(literal_key, {"contracts/SavedGame.h", "contracts/SavedGame.cpp"});
    EXPECT_THAT(uses, testing::IsEmpty());
}

// Tags too come from one list (the kit is given them by the scene that sets it up).
TEST(Tags, AreSpeltOnlyInTheirList) {
    static const std::regex literal_tag(R"((with_tag|set_tag)\(\s*"|tag\(\) == ")");
    EXPECT_THAT(source_lines_matching(literal_tag), testing::IsEmpty());
}

// A description names each member once (ENGINE_NAMED), so the name and the member cannot drift.
TEST(Descriptions, NameEachMemberOnce) {
    static const std::regex name_written_twice(R"re("(\w+)",\s*&[\w:]+::\1\))re");
    EXPECT_THAT(source_lines_matching(name_written_twice), testing::IsEmpty());
}

}  // namespace
