/*
 * Steps asynchronous scene loads frame by frame to pin down how progress climbs, how holding
 * activation delays the switch, and what outlives the old scene. The fixture registers scenes
 * whose build function puts one recording object in the new scene. That object and the old scene's
 * recorder write to one shared journal, so its entries show the order in which objects are torn
 * down, created and run. Taking the journal also empties it, so tests take it just before the
 * frames they want to examine.
 */
#include "engine/scenes/SceneLoad.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/scenes/BuildList.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace engine::core_test {
namespace {

class SceneLoadTest : public EngineTest {
protected:
    void SetUp() override {
        // "mission" needs four frames of preparation and "instant" none; the frame counts in the
        // tests below follow from these numbers.
        add_scene("mission", 4);
        add_scene("instant", 0);
        scene.create_object("old").add<Recorder>(journal, "old");
        // Drops what creating "old" recorded, so a test's journal starts with its own frames.
        journal.take();
    }

    void add_scene(const std::string& name, int preparation_frames) {
        // The build function runs later, when the load switches, so it keeps its own copy of the
        // name; it reaches the journal through this, so the fixture must still exist then.
        world.build_list().add(
            name,
            [this, name](Scene& built) { built.create_object(name).add<Recorder>(journal, name); },
            preparation_frames);
    }
};

TEST_F(SceneLoadTest, ProgressRisesToExactlyNineTenthsWhileActivationIsHeld) {
    std::shared_ptr<SceneLoad> load = world.load_scene_async("mission");
    ASSERT_NE(load, nullptr);
    // Has to come before the fifth frame, in which an unheld "mission" would switch by itself.
    load->set_activation_allowed(false);
    EXPECT_EQ(load->progress(), 0.0f);

    float previous = 0.0f;
    // Three of the four preparation frames: progress must grow in each and stay short of 0.9,
    // which the fourth reaches.
    for (int frame = 1; frame <= 3; ++frame) {
        run_frames(1);
        EXPECT_GT(load->progress(), previous) << "frame " << frame;
        EXPECT_LT(load->progress(), 0.9f) << "frame " << frame;
        previous = load->progress();
    }
    run_frames(1);
    EXPECT_EQ(load->progress(), 0.9f);

    run_frames(30);
    EXPECT_EQ(load->progress(), 0.9f) << "rests at 0.9 while held";
    EXPECT_FALSE(load->is_done());
    EXPECT_EQ(world.active_scene().name(), "test");
    const Steps steps = journal.take();
    // 3 + 1 + 30 frames have run, each with one "old.frame" entry.
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "old.frame"), 34) << "the old scene runs on";
    EXPECT_THAT(steps, ::testing::Not(::testing::Contains("mission.created")));
}

TEST_F(SceneLoadTest, AllowingActivationSwitchesAtStartOfNextFrame) {
    std::shared_ptr<SceneLoad> load = world.load_scene_async("mission");
    load->set_activation_allowed(false);
    run_frames(10);
    // Ten frames are more than the four needed, so the load is now ready and waiting; emptying the
    // journal leaves just the switching frame to compare.
    journal.take();

    load->set_activation_allowed(true);
    EXPECT_FALSE(load->is_done());
    EXPECT_EQ(world.active_scene().name(), "test");

    run_frames(1);
    EXPECT_TRUE(load->is_done());
    EXPECT_EQ(world.active_scene().name(), "mission");
    // The old scene is gone before the new one is created, and the new object gets its first full
    // frame in the frame of the switch.
    EXPECT_EQ(journal.take(),
              (Steps{"old.deactivated", "old.destroyed", "mission.created", "mission.activated",
                     "mission.started", "mission.frame", "mission.late_frame"}));
}

TEST_F(SceneLoadTest, NoPreparationMeansNineTenthsAtOnce) {
    std::shared_ptr<SceneLoad> load = world.load_scene_async("instant");
    load->set_activation_allowed(false);
    EXPECT_EQ(load->progress(), 0.9f);
    run_frames(3);
    EXPECT_EQ(world.active_scene().name(), "test");
    load->set_activation_allowed(true);
    run_frames(1);
    EXPECT_EQ(world.active_scene().name(), "instant");
    EXPECT_TRUE(load->is_done());
}

TEST_F(SceneLoadTest, UnheldLoadSwitchesOnceReady) {
    std::shared_ptr<SceneLoad> load = world.load_scene_async("mission");
    // Four frames finish the preparation; the fifth makes the switch.
    run_frames(4);
    EXPECT_EQ(world.active_scene().name(), "test");
    run_frames(1);
    EXPECT_EQ(world.active_scene().name(), "mission");
    EXPECT_TRUE(load->is_done());
}

// Waits for a load the way the loading screen does, from a sequence on an object that survives.
class LoadWatcher : public Recorder {
public:
    explicit LoadWatcher(Journal& journal) : Recorder(journal, "watcher") {}
    // The load is taken by value so that the suspended sequence holds its own share of it after
    // the caller's temporary is gone.
    Sequence watch(std::shared_ptr<SceneLoad> load) {
        co_await wait_for(load);
        note("load done in " + world().active_scene().name());
    }
};

TEST_F(SceneLoadTest, SurvivorsStayWhileOtherObjectsAreDestroyed) {
    SceneObject& ads = scene.create_object("ads_obj");
    ads.set_tag("ads_obj");
    LoadWatcher& watcher = ads.add<LoadWatcher>(journal);
    SceneObject& banner = ads.add_child("banner");
    banner.add<Recorder>(journal, "banner");
    // The mark is set on the child, yet its parent moves to the survivors too, as the checks below
    // show.
    banner.keep_across_loads();
    const Ref<SceneObject> ads_ref = &ads;
    run_frames(1);
    journal.take();

    watcher.start_sequence(watcher.watch(world.load_scene_async("instant")));
    run_frames(1);

    // The survivors run before the new scene's object, and the waiting sequence resumes between
    // the frame and late_frame steps, when the new scene is already active.
    EXPECT_EQ(journal.take(),
              (Steps{"old.deactivated", "old.destroyed", "instant.created", "instant.activated",
                     "instant.started", "watcher.frame", "banner.frame", "instant.frame",
                     "watcher.load done in instant", "watcher.late_frame", "banner.late_frame",
                     "instant.late_frame"}));
    EXPECT_TRUE(ads_ref);
    EXPECT_EQ(&ads.scene(), &world.survivors());
    EXPECT_EQ(&banner.scene(), &world.survivors());
    EXPECT_EQ(world.find_with_tag("ads_obj"), &ads);

    world.load_scene("mission");
    run_frames(1);
    EXPECT_TRUE(ads_ref) << "survives every later load too";
    EXPECT_EQ(world.find_object("instant"), nullptr);
}

}  // namespace
}  // namespace engine::core_test
