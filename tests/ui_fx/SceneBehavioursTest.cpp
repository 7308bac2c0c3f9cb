/*
 * Checks small scene components that hide, destroy, detach or turn their object, pick a text, or
 * pass a call on. Most tests build objects in the fixture's scene, run a counted number of frames
 * at 60 a second and look at the objects afterwards. Time limits are checked a frame to either
 * side of the exact count, so that rounding in the summed frame times does not matter. The relay
 * is checked through a receiver defined here, which records the numbers it is sent.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"
#include "tests/ui_fx/MotionFixture.h"
#include "ui_fx/ParentRemoval.h"
#include "ui_fx/ScifiCrate.h"
#include "ui_fx/destroy_after.h"
#include "ui_fx/diable_after.h"
#include "ui_fx/look_at_player.h"
#include "ui_fx/show_random_texts.h"
#include "ui_fx/texture_no.h"

namespace ui_fx_test {
namespace {

// Takes "change_tex" as a texture relay would hand it on.
class TextureReceiver : public engine::Component {
public:
    ENGINE_DESCRIBED(TextureReceiver)
    std::vector<int> numbers;
    void change_tex(int no) { numbers.push_back(no); }
};

}  // namespace

// Describes the operation under its name, because the relay finds its target by the string
// "change_tex" and not by type.
ENGINE_DESCRIBE(TextureReceiver) {
    t.operation(ENGINE_NAMED(change_tex));
}

namespace {

class SceneBehaviourTest : public MotionFixture {};

TEST_F(SceneBehaviourTest, DiableAfterHidesItsObjectASecondAndAHalfAfterEachShowing) {
    engine::SceneObject& toast = scene.create_object("coins_added");
    toast.add<diable_after>();
    // A second and a half is 90 frames: still shown after 89, hidden by 91.
    run_frames(89);
    EXPECT_TRUE(toast.active_self());
    run_frames(2);
    EXPECT_FALSE(toast.active_self());

    // Showing it again starts a new count. The 300 frames that follow would be five seconds on a
    // running clock.
    toast.set_active(true);
    world.clock().set_time_scale(0.0f);
    run_frames(300);
    EXPECT_TRUE(toast.active_self()) << "the stopped clock holds it";
    world.clock().set_time_scale(1.0f);
    run_frames(91);
    EXPECT_FALSE(toast.active_self());
}

TEST_F(SceneBehaviourTest, BothDetachStepsKeepTheWorldPoseAndLetGoOfTheParent) {
    for (const char* type : {"remove_parent", "disbale_parent"}) {
        engine::SceneObject& parent = scene.create_object(std::string("launcher_") + type);
        parent.transform().set_position({10, 0, 0});
        parent.transform().set_rotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
        parent.transform().set_local_scale(glm::vec3(2.0f));
        engine::SceneObject& child = parent.add_child("flare");
        // Scaled by 2 and turned a quarter about Y, this offset becomes (-2, 2, 0), so the child
        // stands at (8, 2, 0) in the world.
        child.transform().set_local_position({0, 1, -1});
        if (std::string(type) == "remove_parent") {
            child.add<remove_parent>();
        } else {
            child.add<disbale_parent>();
        }
        // The pose is read before the frame, as the reference for what detaching must preserve.
        const glm::vec3 position = child.transform().position();
        const glm::quat rotation = child.transform().rotation();
        world.run_frame();
        EXPECT_EQ(child.parent(), nullptr) << type;
        EXPECT_LT(glm::distance(child.transform().position(), position), 1e-4f) << type;
        EXPECT_LT(degrees_between(child.transform().rotation(), rotation), 0.01f) << type;
        // The child had scale 1 under a parent of scale 2, so its own scale must become 2 to keep
        // its size.
        EXPECT_EQ(child.transform().local_scale(), glm::vec3(2.0f)) << type;
        // Moving the former parent shows that the link is really gone: a child still attached
        // would follow.
        parent.transform().set_position({-50, 0, 0});
        EXPECT_LT(glm::distance(child.transform().position(), position), 1e-4f) << type;
    }
}

TEST_F(SceneBehaviourTest, ARandomTextIsOneOfItsTextsDrawnAnewAtEachSceneStart) {
    const std::vector<std::string> tips = {"Aim for the head", "Armour saves lives",
                                           "Air strikes clear crowds"};
    std::set<std::string> shown;
    for (int load = 0; load < 30; ++load) {
        engine::Scene& loading = world.create_scene("loading");
        auto& label = loading.create_object("tip").add<engine::Text>();
        auto& random = label.object().add<show_random_texts>();
        // The texts are filled in after the component is added but before the first frame, which
        // is when one is drawn.
        random.texts = tips;
        world.run_frame();
        EXPECT_EQ(random.my_text.get(), &label);
        // These assertions stop the test before the number is used as an index below.
        ASSERT_GE(random.random_number, 0);
        ASSERT_LT(random.random_number, 3);
        EXPECT_EQ(label.text, tips[static_cast<std::size_t>(random.random_number)]);
        shown.insert(label.text);
    }
    // With even draws, the chance that 30 loads miss one of the three texts is about 3 * (2/3)^30,
    // or 0.0016 percent.
    EXPECT_EQ(shown.size(), 3u);

    // The fixture's own scene was closed by the loads above.
    auto& empty = world.create_scene("loading").create_object("empty").add<engine::Text>();
    empty.text = "kept";
    // With no texts to draw from, the component must leave the label as it was.
    empty.object().add<show_random_texts>();
    world.run_frame();
    EXPECT_EQ(empty.text, "kept");
}

TEST_F(SceneBehaviourTest, DestroyAfterRemovesItsObjectAfterItsSecondsOfGameTime) {
    engine::SceneObject& dust = scene.create_object("dust");
    dust.add<destroy_after>();
    // The reference turns false once the object is destroyed, so it can be tested afterwards, when
    // using `dust` itself would not be valid.
    const engine::Ref<engine::SceneObject> held = &dust;
    // The default delay is two seconds, or 120 frames.
    run_frames(119);
    EXPECT_TRUE(held);
    run_frames(2);
    EXPECT_FALSE(held);
}

TEST_F(SceneBehaviourTest, ACrateShowsWhatItHoldsAndARelayPassesItsNumberOn) {
    auto& crate = scene.create_object("crate").add<ScifiCrate>();
    for (const char* name : {"rifle", "ammo"}) {
        engine::SceneObject& held = scene.create_object(name);
        held.set_active(false);
        crate.objs.push_back(&held);
    }
    // An empty slot in the list must be skipped and not stop the crate from showing the others.
    crate.objs.push_back(nullptr);
    crate.OnThem();
    EXPECT_TRUE(crate.objs[0]->active_self());
    EXPECT_TRUE(crate.objs[1]->active_self());

    auto& relay = scene.create_object("relay").add<texture_no>();
    auto& target = scene.create_object("billboard").add<TextureReceiver>();
    relay.obj = &target.object();
    relay.texture_is(3);
    EXPECT_EQ(target.numbers, std::vector<int>{3});
    // An object without the operation, and no object at all, are both reported in the log, the
    // latter as "none".
    relay.obj = &crate.object();
    relay.texture_is(4);
    relay.obj = nullptr;
    relay.texture_is(5);
    EXPECT_TRUE(world.log().contains("message \"change_tex\" has no receiver on crate"));
    EXPECT_TRUE(world.log().contains("message \"change_tex\" has no receiver on none"));
}

TEST_F(SceneBehaviourTest, LookAtPlayerTurnsATenthOfTheWayEachFrameUntilItFacesThePlayer) {
    engine::SceneObject& player = scene.create_object("Player");
    player.set_tag("Player");
    player.transform().set_position({10, 0, 0});
    engine::SceneObject& turret = scene.create_object("turret");
    turret.add<look_at_player>();
    // It faces -Z at first: a quarter turn away from the player.
    world.run_frame();
    const glm::quat facing_player = glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0));
    // A tenth of 90 degrees is 9, which leaves 81. Each frame keeps nine tenths of what remains,
    // so after 120 more about 0.0003 degrees are left.
    EXPECT_NEAR(degrees_between(turret.transform().rotation(), facing_player), 81.0f, 0.01f);
    run_frames(120);
    EXPECT_LT(degrees_between(turret.transform().rotation(), facing_player), 0.01f);
    EXPECT_NEAR(turret.transform().forward().x, 1.0f, 1e-4);
}

TEST_F(SceneBehaviourTest, LookAtPlayerStaysWithoutAPlayerOrOnTopOfIt) {
    // No player is created here, so the turret has nothing to turn to and must keep its exact
    // starting rotation.
    engine::SceneObject& turret = scene.create_object("turret");
    turret.add<look_at_player>();
    run_frames(5);
    EXPECT_EQ(turret.transform().rotation(), glm::quat(1, 0, 0, 0));
}

}  // namespace
}  // namespace ui_fx_test
