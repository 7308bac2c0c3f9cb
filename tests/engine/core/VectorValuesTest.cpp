/*
 * Checks that vector fields read through reflection as lists of numbers, and that writing takes
 * only a list of the field's own length made of numbers alone.
 */
#include <gtest/gtest.h>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace {

class Marker : public engine::Component {
public:
    ENGINE_DESCRIBED(Marker)
    glm::vec2 anchor{0.5f, 0.5f};
    glm::vec3 position{1, 2, 3};
};

ENGINE_DESCRIBE(Marker) {
    t.field(ENGINE_NAMED(anchor)).field(ENGINE_NAMED(position));
}

TEST(VectorValues, ReadAsListsAndTakeListsOfTheirLength) {
    engine::World world;
    auto& marker = world.create_scene("s").create_object("m").add<Marker>();
    const engine::TypeInfo& type = marker.type();
    EXPECT_EQ(type.find_field("position")->read(&marker).to_text(), "[1, 2, 3]");

    struct Case {
        engine::Value value;
        bool taken;
    };
    using List = engine::Value::List;
    for (const Case& c :
         {Case{List{4, 0.25f}, true}, Case{List{1.0f, 2.0f, 3.0f}, false}, Case{List{1.0f}, false},
          Case{List{1.0f, "x"}, false}, Case{engine::Value(3), false}}) {
        // Put back for each case, so a refused write must leave the whole field as it was: the
        // list of 1 and "x" may not leave its 1 behind.
        marker.anchor = {0.5f, 0.5f};
        EXPECT_EQ(type.find_field("anchor")->write(&marker, c.value), c.taken) << c.value.to_text();
        EXPECT_EQ(marker.anchor, c.taken ? glm::vec2(4, 0.25f) : glm::vec2(0.5f, 0.5f));
    }
}

}  // namespace
