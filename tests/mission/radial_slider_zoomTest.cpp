/*
 * Drives a radial_slider_zoom through queued touches in a small engine world and checks what it
 * stores, draws and sends. The slider turns the finger's distance below its anchor into a value,
 * fills the bar and turns the knob by it, and messages two listeners that write down what they
 * hear. Heights grow upward, so a falling y is a drag down and raises the value.
 */
#include "mission/radial_slider_zoom.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/RectArea.h"

namespace {

// Records the messages the slider sends to the player and the weapon.
class ZoomListener : public engine::Component {
public:
    ENGINE_DESCRIBED(ZoomListener)
    std::vector<std::string> heard;
    std::vector<float> values;
    void do_not_move(int finger) { heard.push_back("do_not_move " + std::to_string(finger)); }
    void now_move() { heard.push_back("now_move"); }
    void fov_radial_slider_value(float value) { values.push_back(value); }
};

ENGINE_DESCRIBE(ZoomListener) {
    // The slider cannot know this test's type, so its messages reach these methods through the
    // names registered here.
    t.operation(ENGINE_NAMED(do_not_move))
        .operation(ENGINE_NAMED(now_move))
        .operation(ENGINE_NAMED(fov_radial_slider_value));
}

// The slider sits at the right edge of the canvas, from y = 100 to y = 500.
struct ZoomFixture {
    ZoomFixture() {
        auto& canvas = scene.create_object("hud");
        canvas.add<engine::Canvas>();
        auto& slider_object = canvas.add_child("zoom_slider");
        slider_object.add<engine::RectArea>().place({560.0f, -60.0f}, {100.0f, 400.0f});
        slider_object.add<engine::Image>();
        auto& knob = slider_object.add_child("knob");
        bar = &slider_object.add_child("bar").add<engine::Image>();
        bar->touch_target = false;
        auto& player_object = scene.create_object("player");
        player_object.set_tag("Player");
        player = &player_object.add<ZoomListener>();
        auto& gun_object = scene.create_object("gun");
        gun_object.set_tag("gun");
        gun = &gun_object.add<ZoomListener>();
        slider = &slider_object.add<radial_slider_zoom>();
        slider->_bar = bar;
        slider->button = &knob;
        // One frame runs after bar and button are set, so the slider is up before a test queues
        // its first touch.
        world.run_frame();
    }

    // Runs a frame for every event, so that down, moved and up are each handled in a frame of
    // their own. The default x lies on the slider, while 300 lies well off it.
    void pointer(int id, float y, engine::PointerPhase phase, float x = 1210.0f) {
        world.input().queue_pointer({id, {x, y}, phase});
        world.run_frame();
    }

    float knob_degrees() const {
        const glm::quat rotation = slider->button->transform().local_rotation();
        return glm::degrees(glm::roll(rotation));
    }

    engine::World world;
    // Declared after world because members are initialized in order, and before the constructor's
    // body, which fills the scene.
    engine::Scene& scene = world.create_scene("1");
    radial_slider_zoom* slider = nullptr;
    engine::Image* bar = nullptr;
    ZoomListener* player = nullptr;
    ZoomListener* gun = nullptr;
};

// The slider is 400 high, so 100 down from the anchor at 400 gives 25 out of 100. The full arc is
// 155 degrees: a quarter of it is 38.75, which is 155 / 1440 of a circle for the bar and a
// negative turn for the knob. The single value at the gun shows that the down event alone reports
// nothing.
TEST(radial_slider_zoom, ADragDownFromTheAnchorZoomsAndDrawsTheArc) {
    ZoomFixture f;
    f.pointer(3, 400.0f, engine::PointerPhase::down);
    f.pointer(3, 300.0f, engine::PointerPhase::moved);
    EXPECT_FLOAT_EQ(f.slider->_value, 25.0f);
    EXPECT_NEAR(f.bar->fill_amount, 155.0f / 1440.0f, 1e-6);
    EXPECT_NEAR(f.knob_degrees(), -38.75f, 1e-3);
    EXPECT_EQ(f.gun->values, std::vector<float>{25.0f});
    EXPECT_EQ(f.player->heard, std::vector<std::string>{"do_not_move 3"});
}

TEST(radial_slider_zoom, LiftingTheFingerLetsThePlayerMoveOnceAndKeepsTheAnchor) {
    ZoomFixture f;
    f.pointer(3, 400.0f, engine::PointerPhase::down);
    f.pointer(3, 300.0f, engine::PointerPhase::moved);
    f.pointer(3, 300.0f, engine::PointerPhase::up);
    // A further frame without touches would reveal a now_move sent twice.
    f.world.run_frame();
    EXPECT_EQ(f.player->heard, (std::vector<std::string>{"do_not_move 3", "now_move"}));
    EXPECT_EQ(f.slider->slider_finger_id, -1);
    // The second finger is measured from the first one's anchor: 400 - 200 is half the height,
    // hence 50. An anchor taken anew at 200 would give 0.
    f.pointer(4, 200.0f, engine::PointerPhase::down);
    f.pointer(4, 200.0f, engine::PointerPhase::moved);
    EXPECT_FLOAT_EQ(f.slider->_value, 50.0f);
}

TEST(radial_slider_zoom, TouchesElsewhereAreIgnored) {
    ZoomFixture f;
    f.pointer(1, 400.0f, engine::PointerPhase::down, 300.0f);
    f.pointer(1, 200.0f, engine::PointerPhase::moved, 300.0f);
    EXPECT_TRUE(f.player->heard.empty());
    EXPECT_TRUE(f.gun->values.empty());
    EXPECT_FALSE(f.slider->touch_start);
}

TEST(radial_slider_zoom, DraggingAboveTheAnchorReportsButDoesNotDraw) {
    ZoomFixture f;
    f.pointer(3, 400.0f, engine::PointerPhase::down);
    f.pointer(3, 300.0f, engine::PointerPhase::moved);
    // The finger is now 100 above the anchor, so the value is -25. The gun hears it, while the bar
    // keeps the fill drawn for 25.
    f.pointer(3, 500.0f, engine::PointerPhase::moved);
    EXPECT_EQ(f.gun->values, (std::vector<float>{25.0f, -25.0f}));
    EXPECT_NEAR(f.bar->fill_amount, 155.0f / 1440.0f, 1e-6);
}

TEST(radial_slider_zoom, WithoutAGunTheStepSendsNothing) {
    ZoomFixture f;
    f.gun->object().set_active(false);
    f.pointer(3, 400.0f, engine::PointerPhase::down);
    f.pointer(3, 300.0f, engine::PointerPhase::moved);
    EXPECT_FLOAT_EQ(f.slider->_value, 25.0f);
    EXPECT_TRUE(f.gun->values.empty());
}

TEST(radial_slider_zoom, ValuesOutsideTheArcLeaveTheDrawingAlone) {
    ZoomFixture f;
    f.slider->value_change(40.0f);
    const float fill = f.bar->fill_amount;
    // The upper bound is exclusive: 100 itself must leave the fill as 40 drew it.
    for (float outside : {100.0f, 150.0f, -0.5f}) {
        f.slider->value_change(outside);
        EXPECT_EQ(f.bar->fill_amount, fill) << outside;
    }
}

}  // namespace
