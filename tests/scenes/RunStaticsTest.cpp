/*
 * Walks the type registry to check that values in static fields do not carry over from one run to
 * the next. One test demands a reset hook from each registered type that has a static field. The
 * other changes the statics it can, calls the shared reset and compares them with what it read
 * before. Both register the game types first, since the registry is all they look at.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "scenes/GameTypes.h"

namespace {

using ::testing::IsEmpty;

bool has_static_field(const engine::TypeInfo& type) {
    for (const engine::FieldInfo& field : type.fields) {
        if (field.is_static) return true;
    }
    return false;
}

// A value of the same kind as `value` that differs from it; none for kinds a test cannot make up
// (objects, assets, lists).
std::optional<engine::Value> other_than(const engine::Value& value) {
    // The result must differ from the input, or a reset could not be told from no change: true
    // gives false, 3 gives 4, "a" gives "ax".
    if (const bool* flag = value.get_if<bool>()) return engine::Value(!*flag);
    if (const int* number = value.get_if<int>()) return engine::Value(*number + 1);
    if (const float* number = value.get_if<float>()) return engine::Value(*number + 1.0f);
    if (const std::string* text = value.get_if<std::string>()) return engine::Value(*text + "x");
    return std::nullopt;
}

TEST(RunStatics, EveryGameTypeWithRunWideStaticsHasAReset) {
    register_game_types();
    std::vector<std::string> without_reset;
    for (const engine::TypeInfo* type : engine::TypeRegistry::instance().all()) {
        if (has_static_field(*type) && !type->reset_run) without_reset.push_back(type->name);
    }
    EXPECT_THAT(without_reset, IsEmpty());
}

TEST(RunStatics, TheOneResetPutsBackEveryStaticARunChanged) {
    register_game_types();
    // Puts the statics at their launch values first, so that at_launch does not record what an
    // earlier test left behind.
    engine::reset_run_statics();
    struct Changed {
        std::string name;
        const engine::FieldInfo* field;
        std::string at_launch;
    };
    std::vector<Changed> changed;
    for (const engine::TypeInfo* type : engine::TypeRegistry::instance().all()) {
        for (const engine::FieldInfo& field : type->fields) {
            if (!field.is_static) continue;
            const engine::Value at_launch = field.read(nullptr);
            const auto other = other_than(at_launch);
            // Fields with no made-up value, or whose write is refused, stay out of the list,
            // because nothing was changed that a reset could put back.
            if (!other || !field.write(nullptr, *other)) continue;
            changed.push_back({type->name + "." + field.name, &field, at_launch.to_text()});
        }
    }
    // With an empty list the last check would pass without having tested a field.
    ASSERT_FALSE(changed.empty());

    engine::reset_run_statics();

    std::vector<std::string> not_reset;
    for (const Changed& entry : changed) {
        if (entry.field->read(nullptr).to_text() != entry.at_launch)
            not_reset.push_back(entry.name);
    }
    EXPECT_THAT(not_reset, IsEmpty());
}

}  // namespace
