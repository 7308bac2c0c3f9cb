/*
 * Checks the world's look-ups by tag, by component type and by name or path. The fixture builds
 * one scene with active, switched-off, nested, destroyed and kept objects, and the tests compare
 * the names of what is found with what should be visible. Several tests then retag, move, rename,
 * add or destroy objects and ask again, because a result must follow such changes at once. Where
 * the order is checked, the kept object is first taken out of the result, which leaves plain tree
 * order within the scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace engine::core_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class Marker : public Component {
public:
    ENGINE_DESCRIBED(Marker)
};

ENGINE_DESCRIBE(Marker) {}

class SpecialMarker : public Marker {
public:
    ENGINE_DESCRIBED(SpecialMarker)
};

ENGINE_DESCRIBE(SpecialMarker) {
    // This link lets a search for Marker's reflected type find a SpecialMarker as well.
    t.based_on<Marker>();
}

template <class T>
std::vector<std::string> owners(const std::vector<T*>& found) {
    std::vector<std::string> names;
    for (const T* item : found) {
        // A component is named after the object it sits on, while an object gives its own name.
        // The choice is made at compile time so that each branch only has to compile for its own
        // kind of item.
        if constexpr (std::is_base_of_v<Component, T>) {
            names.push_back(item->object().name());
        } else {
            names.push_back(item->name());
        }
    }
    return names;
}

// One object of each kind the look-ups must tell apart, all tagged "gun" and carrying a marker:
// active roots and children, an object switched off, a child of a switched-off parent, a
// destroyed object, and an object that survives scene loads.
class FindTest : public EngineTest {
protected:
    void SetUp() override {
        add("first");
        // The nested child does not go through add(), so it gets its tag and marker by hand. It
        // carries only a SpecialMarker, which means that finding it as a Marker proves derived
        // types are matched.
        add("holder").add_child("nested");
        scene.find("holder/nested")->set_tag("gun");
        scene.find("holder/nested")->add<SpecialMarker>();
        add("off").set_active(false);
        SceneObject& off_parent = add("off_parent");
        // Only the parent is switched off. The child added next keeps its own switch on and is
        // inactive purely because of its parent.
        off_parent.set_active(false);
        SceneObject& under_off = off_parent.add_child("under_off");
        under_off.set_tag("gun");
        under_off.add<Marker>();
        add("destroyed").destroy();
        add("survivor").keep_across_loads();
    }

    SceneObject& add(const std::string& name) {
        SceneObject& object = scene.create_object(name);
        object.set_tag("gun");
        object.add<Marker>();
        return object;
    }
};

TEST_F(FindTest, TagLookUpSeesActiveObjectsOfEveryOpenScene) {
    // Left out are "off", "off_parent", "under_off" and "destroyed", although they carry the tag
    // too. The order is not checked because the kept object has no agreed place among the scene's
    // own.
    EXPECT_THAT(owners(world.find_all_with_tag("gun")),
                UnorderedElementsAre("first", "holder", "nested", "survivor"));
    EXPECT_THAT(owners(world.find_all_with_tag("nobody")), IsEmpty());
    EXPECT_EQ(world.find_with_tag("nobody"), nullptr);
    ASSERT_NE(world.find_with_tag("gun"), nullptr);
}

TEST_F(FindTest, TagLookUpGoesInTreeOrderWithinScene) {
    // Retagging the kept object takes it out of the result, so the exact order of the rest can be
    // checked.
    world.find_object("survivor")->set_tag("Untagged");
    EXPECT_THAT(owners(world.find_all_with_tag("gun")), ElementsAre("first", "holder", "nested"));
    EXPECT_EQ(world.find_with_tag("gun")->name(), "first");
}

// Tags are indexed, so the index must follow every change of an object's tag, place and life.
TEST_F(FindTest, TagLookUpFollowsRetaggingMovesAndReleases) {
    world.find_object("survivor")->set_tag("Untagged");
    scene.find("first")->set_tag("pistol");
    EXPECT_THAT(owners(world.find_all_with_tag("gun")), ElementsAre("holder", "nested"));
    EXPECT_THAT(owners(world.find_all_with_tag("pistol")), ElementsAre("first"));

    // A move takes the whole subtree along, so "nested" must still be found after its parent.
    scene.find("holder")->set_parent(scene.find("first"));
    EXPECT_THAT(owners(world.find_all_with_tag("gun")), ElementsAre("holder", "nested"));
    // This object gets the tag back last but stands first in the tree, so it must be returned
    // first. An index kept in order of tagging would return "holder".
    scene.find("first")->set_tag("gun");
    EXPECT_EQ(world.find_with_tag("gun")->name(), "first");

    // By now "holder" and "nested" sit below this object, so all three leave the result together.
    scene.find("first")->destroy();
    EXPECT_THAT(owners(world.find_all_with_tag("gun")), IsEmpty()) << "gone with their parent";
    // The frame releases the memory of the destroyed objects. Asking again shows that the index
    // keeps no entry for them.
    world.run_frame();
    EXPECT_THAT(owners(world.find_all_with_tag("gun")), IsEmpty());
    SceneObject& newcomer = scene.create_object("newcomer");
    newcomer.set_tag("gun");
    EXPECT_EQ(world.find_with_tag("gun"), &newcomer);
}

TEST_F(FindTest, TypeLookUpSeesActiveOnlyUnlessAskedForAll) {
    EXPECT_THAT(owners(world.find_components<Marker>()),
                UnorderedElementsAre("first", "holder", "nested", "survivor"));
    EXPECT_THAT(owners(world.find_components<Marker>(Search::include_inactive)),
                UnorderedElementsAre("first", "holder", "nested", "off", "off_parent", "under_off",
                                     "survivor"));
    EXPECT_THAT(owners(world.find_components<SpecialMarker>()), ElementsAre("nested"));
    EXPECT_EQ(world.find_component<Recorder>(), nullptr);
}

// Each kind of component asked for is indexed from then on, so the index must follow every
// component added, every object moved and every object released.
TEST_F(FindTest, TypeLookUpFollowsAddsMovesAndReleases) {
    // Without the kept object the remaining markers have one fixed order, which the checks below
    // rely on.
    world.find_object("survivor")->destroy();
    EXPECT_THAT(owners(world.find_components<Marker>()), ElementsAre("first", "holder", "nested"));
    // Asking by template type and by reflected type before the changes means that both ways must
    // keep up with what follows.
    EXPECT_THAT(owners(world.find_components_of(Marker::reflected_type(), Search::active_only)),
                ElementsAre("first", "holder", "nested"));

    // Added after the others, but as a child of "first" it must be listed between "first" and
    // "holder".
    scene.find("first")->add_child("late").add<SpecialMarker>();
    scene.create_object("last").add<Marker>();
    EXPECT_THAT(owners(world.find_components<Marker>()),
                ElementsAre("first", "late", "holder", "nested", "last"));
    EXPECT_THAT(owners(world.find_components<SpecialMarker>()), ElementsAre("late", "nested"));

    // After the move "holder" and "nested" stand below "last", so destroying "first" takes only
    // "first" and "late" away.
    scene.find("holder")->set_parent(scene.find("last"));
    scene.find("first")->destroy();
    EXPECT_THAT(owners(world.find_components<Marker>()), ElementsAre("last", "holder", "nested"));
    world.run_frame();
    EXPECT_THAT(owners(world.find_components<Marker>()), ElementsAre("last", "holder", "nested"));
    EXPECT_THAT(owners(world.find_components_of(Marker::reflected_type(), Search::active_only)),
                ElementsAre("last", "holder", "nested"));
    EXPECT_THAT(owners(world.find_components<SpecialMarker>()), ElementsAre("nested"));
}

TEST_F(FindTest, ReflectedTypeLookUpMatchesDerivedTypes) {
    EXPECT_THAT(owners(world.find_components_of(Marker::reflected_type(), Search::active_only)),
                UnorderedElementsAre("first", "holder", "nested", "survivor"));
    EXPECT_THAT(
        owners(world.find_components_of(SpecialMarker::reflected_type(), Search::include_inactive)),
        ElementsAre("nested"));
}

TEST_F(FindTest, ObjectLookUpByNameOrPath) {
    struct Case {
        std::string name;
        Search search;
        bool found;
    };
    // A path must match to its end: "holder/missing" finds nothing and does not fall back to
    // "holder". A destroyed object is not found even when inactive ones are asked for.
    const std::vector<Case> cases = {
        {"first", Search::active_only, true},
        {"nested", Search::active_only, true},
        {"holder/nested", Search::active_only, true},
        {"off", Search::active_only, false},
        {"off", Search::include_inactive, true},
        {"off_parent/under_off", Search::active_only, false},
        {"off_parent/under_off", Search::include_inactive, true},
        {"under_off", Search::include_inactive, true},
        {"destroyed", Search::include_inactive, false},
        {"survivor", Search::active_only, true},
        {"holder/missing", Search::include_inactive, false},
    };
    for (const Case& c : cases) {
        SceneObject* found = world.find_object(c.name, c.search);
        EXPECT_EQ(found != nullptr, c.found) << c.name;
        if (found) {
            // The case may hold a full path while an object knows only its own name, so
            // "holder/nested" is compared by its ending.
            EXPECT_TRUE(c.name.ends_with(found->name())) << c.name;
        }
    }
}

TEST_F(FindTest, NameLookUpFollowsRenamingAndTakesTheFirstInTreeOrder) {
    scene.find("first")->set_name("renamed");
    EXPECT_EQ(world.find_object("first"), nullptr);
    EXPECT_EQ(world.find_object("renamed"), scene.find("renamed"));

    SceneObject& later = scene.create_object("twin");
    // Created second, but it stands under "holder" and so comes before the root "twin" in the
    // tree. The look-up goes by that place and not by age.
    SceneObject& earlier = scene.find("holder")->add_child("twin");
    EXPECT_EQ(world.find_object("twin"), &earlier);
    earlier.set_active(false);
    // With the earlier twin asleep the active-only search moves on to the next match, while the
    // wider search still stops at the first.
    EXPECT_EQ(world.find_object("twin", Search::active_only), &later);
    EXPECT_EQ(world.find_object("twin", Search::include_inactive), &earlier);
}

}  // namespace
}  // namespace engine::core_test
