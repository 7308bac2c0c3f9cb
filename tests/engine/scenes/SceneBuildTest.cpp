/*
 * Checks how a world turns entries of its build list into live scenes, and in what order the
 * objects wake. The fixture registers "arena" with a builder that runs only when a test opens or
 * loads that scene. Recorders on its objects write each step they go through to one shared
 * journal, and the tests compare that text with the expected order. Taking the journal also
 * empties it, so each comparison covers only what happened since the last take.
 */
#include "engine/scenes/BuildList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/scenes/Template.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace engine::core_test {
namespace {

using ::testing::ElementsAre;

// Notes from created() whether an object built after its own is already there.
class Looker : public Recorder {
public:
    Looker(Journal& journal, std::string sought) : Recorder(journal, "looker"), sought_(sought) {}
    void created() override {
        // Were created() called straight from add(), this would note "created alone", since the
        // builder makes the sought object only in a later statement.
        note(world().find_object(sought_) ? "created sees " + sought_ : "created alone");
    }

private:
    std::string sought_;
};

class SceneBuildTest : public EngineTest {
protected:
    void SetUp() override {
        world.build_list().add("arena", [this](Scene& arena) {
            SceneObject& first = arena.create_object("first");
            first.add<Recorder>(journal, "first");
            first.add<Looker>(journal, "last");
            first.add_child("child").add<Recorder>(journal, "child");
            SceneObject& sleeping = arena.create_object("sleeping");
            sleeping.add<Recorder>(journal, "sleeping");
            // Switched off after its recorder was added, yet no "sleeping" step appears in
            // arena_opening: what counts is the state once the builder has finished.
            sleeping.set_active(false);
            arena.create_object("last").add<Recorder>(journal, "last");
        });
    }

    // What every active object of "arena" goes through when the scene opens.
    const Steps arena_opening = {"first.created",    "first.activated", "looker.created sees last",
                                 "looker.activated", "child.created",   "child.activated",
                                 "last.created",     "last.activated",  "first.started",
                                 "looker.started",   "child.started",   "last.started"};
};

TEST_F(SceneBuildTest, BuildListNamesScenesInOrder) {
    BuildList& list = world.build_list();
    // The negative preparation count is stored as 0, as the check on preparation_frames below
    // shows.
    list.add(
        "main_menu", [](Scene&) {}, -5);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(list.at(0)->name, "arena");
    EXPECT_EQ(list.index_of("main_menu"), 1);
    EXPECT_EQ(list.find("main_menu")->preparation_frames, 0);
    // Text is matched against names only: "1" finds nothing although main_menu has index 1.
    EXPECT_EQ(list.index_of("1"), -1);
    EXPECT_EQ(list.find("1"), nullptr);
    EXPECT_EQ(list.at(2), nullptr);
    EXPECT_EQ(list.at(-1), nullptr);
}

TEST_F(SceneBuildTest, OpeningBuildsAllThenWakesInTreeOrderThenStartsAll) {
    world.open_scene_now("arena");
    EXPECT_EQ(journal.take(), arena_opening);
    EXPECT_EQ(world.active_scene().name(), "arena");
    EXPECT_EQ(world.active_scene().build_index(), 0);

    // The started steps were already noted during opening, so this frame adds none; every frame
    // step comes before the first late_frame.
    run_frames(1);
    EXPECT_EQ(journal.take(),
              (Steps{"first.frame", "looker.frame", "child.frame", "last.frame", "first.late_frame",
                     "looker.late_frame", "child.late_frame", "last.late_frame"}));
}

TEST_F(SceneBuildTest, ObjectBuiltInactiveWaitsUntilActivated) {
    world.open_scene_now("arena");
    journal.take();
    world.find_object("sleeping")->set_active(true);
    // Created and activated come from within set_active itself; started waits for the next frame.
    EXPECT_EQ(journal.take(), (Steps{"sleeping.created", "sleeping.activated"}));
    run_frames(1);
    EXPECT_THAT(journal.take(), ::testing::Contains("sleeping.started"));
}

TEST_F(SceneBuildTest, LoadSwitchesAtStartOfNextFrameAfterClosingTheOldScene) {
    scene.create_object("old").add<Recorder>(journal, "old");
    journal.take();
    ASSERT_TRUE(world.load_scene("arena"));
    EXPECT_EQ(journal.take(), Steps{}) << "nothing happens before the next frame";

    run_frames(1);
    // The old scene is closed before the new one wakes, and the new one gets its first frame in
    // the same run: 2 + 12 + 8 = 22 steps.
    Steps expected = {"old.deactivated", "old.destroyed"};
    expected.insert(expected.end(), arena_opening.begin(), arena_opening.end());
    for (const char* step :
         {"first.frame", "looker.frame", "child.frame", "last.frame", "first.late_frame",
          "looker.late_frame", "child.late_frame", "last.late_frame"}) {
        expected.push_back(step);
    }
    EXPECT_EQ(journal.take(), expected);
    EXPECT_EQ(world.find_object("old"), nullptr);
}

TEST_F(SceneBuildTest, LoadByNumberAndUnknownScenes) {
    EXPECT_TRUE(world.load_scene(0));
    run_frames(1);
    EXPECT_EQ(world.active_scene().name(), "arena");

    EXPECT_FALSE(world.load_scene("nowhere"));
    EXPECT_FALSE(world.load_scene(3));
    world.open_scene_now("nowhere");
    EXPECT_EQ(world.load_scene_async("nowhere"), nullptr);
    // One line for each of the four refused calls, in call order.
    EXPECT_THAT(error_lines(), ElementsAre("no scene named \"nowhere\" in the build list",
                                           "no scene number 3 in the build list",
                                           "no scene named \"nowhere\" in the build list",
                                           "no scene named \"nowhere\" in the build list"));
    // A refused load must leave nothing pending that this frame would switch to.
    run_frames(1);
    EXPECT_EQ(world.active_scene().name(), "arena");
}

// The game keeps its ads object from the scene that first builds it; it must wake like every
// other object of that scene.
TEST_F(SceneBuildTest, ObjectKeptAcrossLoadsWhileBuildingWakesWithTheScene) {
    world.build_list().add("preloading", [this](Scene& preloading) {
        SceneObject& ads = preloading.create_object("ads_obj");
        ads.add<Recorder>(journal, "ads");
        ads.keep_across_loads();
    });
    world.open_scene_now("preloading");
    EXPECT_EQ(journal.take(), (Steps{"ads.created", "ads.activated", "ads.started"}));
    // Though "preloading" built it, the object now belongs to the survivors' scene; the addresses
    // are compared, so it must be that very scene.
    EXPECT_EQ(&world.find_object("ads_obj")->scene(), &world.survivors());
}

TEST_F(SceneBuildTest, TemplateInstantiatedWhileBuildingWaitsForTheWholeScene) {
    const Template sentry{"sentry",
                          [this](SceneObject& root) { root.add<Looker>(journal, "tower"); }};
    // The builder holds sentry by reference, so it may run only while this test body does;
    // open_scene_now runs it before returning.
    world.build_list().add("outpost", [&](Scene& outpost) {
        world.instantiate(sentry, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        outpost.create_object("tower");
    });
    world.open_scene_now("outpost");
    EXPECT_EQ(journal.take(),
              (Steps{"looker.created sees tower", "looker.activated", "looker.started"}));
}

}  // namespace
}  // namespace engine::core_test
