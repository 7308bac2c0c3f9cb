/*
 * Checks how pointer events find a canvas widget and what they do to it. Hit testing picks the
 * topmost touch target by canvas sort order and then tree order, and from there the widget that
 * reacts. A press is remembered per pointer from down to up, which is how buttons click, toggles
 * flip and sliders follow a drag. Pressing a button from code takes another way that ignores what
 * covers it. The last tests tie clicks to the fire action, so that the input that pressed a button
 * does not also shoot.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>
#include <functional>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui_test {
namespace {

constexpr glm::vec2 centre{640, 360};

class HitTesting : public UiFixture {};

TEST_F(HitTesting, LaterInTreeOrderIsOnTop) {
    add_button(canvas, "under", centre);
    // Shifted by 50, both buttons still cover the centre, while a strip on the left belongs to the
    // lower one alone.
    Button& over = add_button(canvas, "over", centre + glm::vec2(50, 0));

    EXPECT_EQ(widget_at(world, centre), &over.object());
    tap_and_run(centre);
    EXPECT_EQ(clicks_of("over"), 1);
    EXPECT_EQ(clicks_of("under"), 0);
    // Where only the lower one reaches, it is the one that clicks.
    tap_and_run(centre - glm::vec2(90, 0));
    EXPECT_EQ(clicks_of("under"), 1);
    EXPECT_EQ(clicks_of("over"), 1);
}

// Touches reach widgets only below a canvas, so the world's frames route them once one wakes,
// right after the frame's input.
TEST(PointerRoutingTest, StartsWithTheFirstCanvasThatWakes) {
    World world;
    Scene& scene = world.create_scene("ui");
    SceneObject& canvas = scene.create_object("canvas");
    // Switched off before the canvas is added, so that adding it does not wake it.
    canvas.set_active(false);
    canvas.add<Canvas>();
    // Asks for the phase names again at each call, so it sees a phase added since the last one.
    const auto routes = [&world] {
        const auto names = world.frame_phases().names();
        return std::find(names.begin(), names.end(), "pointer routing") != names.end();
    };
    world.run_frame();
    EXPECT_FALSE(routes());

    canvas.set_active(true);
    // The phase is there as soon as the canvas wakes, before another frame has run.
    ASSERT_TRUE(routes());
    EXPECT_EQ(world.frame_phases().names().at(2), "pointer routing");
    EXPECT_EQ(world.frame_phases().names().at(1), "input");
}

TEST_F(HitTesting, NothingUnderThePointClicksNothing) {
    add_button(canvas, "button", centre);
    EXPECT_EQ(widget_at(world, {10, 10}), nullptr);
    EXPECT_EQ(touch_target_at(world, {10, 10}), nullptr);
    tap_and_run({10, 10});
    EXPECT_EQ(clicks_of("button"), 0);
}

// One way to take the top widget out of the touch's path. The name becomes part of the test's
// name, so it must be unique and made of letters, digits and underscores.
struct Removal {
    const char* name;
    std::function<void(SceneObject& top, SceneObject& holder)> apply;
};

class HiddenTopWidget : public HitTesting, public ::testing::WithParamInterface<Removal> {};

TEST_P(HiddenTopWidget, TouchReachesTheWidgetBelow) {
    add_button(canvas, "below", centre);
    SceneObject& holder = canvas.add_child("holder");
    // Fills the canvas, so that centre means the same point inside the holder as outside it.
    holder.add<RectArea>().stretch();
    Button& top = add_button(holder, "top", centre);
    // Applied once both buttons exist and before the tap, so the top one would take the touch if
    // the removal had no effect.
    GetParam().apply(top.object(), holder);

    tap_and_run(centre);
    EXPECT_EQ(clicks_of("below"), 1);
    EXPECT_EQ(clicks_of("top"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HiddenTopWidget,
    ::testing::Values(
        Removal{"inactive", [](SceneObject& top, SceneObject&) { top.set_active(false); }},
        Removal{"parent_inactive",
                [](SceneObject&, SceneObject& holder) { holder.set_active(false); }},
        Removal{"destroyed", [](SceneObject& top, SceneObject&) { top.destroy(); }},
        Removal{"not_a_touch_target",
                [](SceneObject& top, SceneObject&) { top.get<Image>()->touch_target = false; }}),
    [](const auto& entry) { return std::string(entry.param.name); });

TEST_F(HitTesting, HigherSortOrderCanvasWinsWhateverTheTreeOrder) {
    // Created before "hud", so tree order alone would put it underneath; its sort order of 5
    // against 1 has to outweigh that.
    SceneObject& popup = add_canvas("popup", 5);
    add_button(popup, "on_popup", centre);
    SceneObject& hud = add_canvas("hud", 1);
    add_button(hud, "on_hud", centre);

    tap_and_run(centre);
    EXPECT_EQ(clicks_of("on_popup"), 1);
    EXPECT_EQ(clicks_of("on_hud"), 0);
}

TEST_F(HitTesting, EqualSortOrderLaterCanvasWins) {
    add_button(canvas, "first", centre);
    // With equal sort orders the decision falls back to tree order, as it does for widgets within
    // one canvas.
    SceneObject& second = add_canvas("second", 0);
    add_button(second, "second_button", centre);

    tap_and_run(centre);
    EXPECT_EQ(clicks_of("second_button"), 1);
    EXPECT_EQ(clicks_of("first"), 0);
}

TEST_F(HitTesting, NestedCanvasIsOrderedByItsOwnSortOrder) {
    SceneObject& nested = canvas.add_child("nested");
    // A nested canvas does not inherit its parent's place: -1 puts it below the outer canvas's own
    // widgets.
    nested.add<Canvas>().sort_order = -1;
    nested.add<RectArea>().stretch();
    add_button(nested, "in_nested", centre);
    add_button(canvas, "in_outer", centre);

    tap_and_run(centre);
    EXPECT_EQ(clicks_of("in_outer"), 1);
    EXPECT_EQ(clicks_of("in_nested"), 0);
}

TEST_F(HitTesting, NonInteractableButtonNeitherClicksNorLetsTheTouchThrough) {
    add_button(canvas, "below", centre);
    Button& top = add_button(canvas, "top", centre);
    top.interactable = false;

    // The lookup still returns a button that cannot be used, which is why the touch stops there
    // and does not fall through.
    EXPECT_EQ(widget_at(world, centre), &top.object());
    tap_and_run(centre);
    EXPECT_EQ(clicks_of("top"), 0);
    EXPECT_EQ(clicks_of("below"), 0);
}

TEST_F(HitTesting, PanelWithoutWidgetSwallowsTouches) {
    add_button(canvas, "below", centre);
    SceneObject& panel = add_panel(canvas, "pause_panel", centre, {600, 400});

    // The two lookups part here: the panel is what the touch hits, but neither it nor a parent is
    // a widget that could react.
    EXPECT_EQ(touch_target_at(world, centre), &panel);
    EXPECT_EQ(widget_at(world, centre), nullptr);
    tap_and_run(centre);
    EXPECT_EQ(clicks_of("below"), 0);
}

TEST_F(HitTesting, LabelOnAButtonClicksTheButton) {
    Button& button = add_button(canvas, "play", centre);
    SceneObject& label = button.object().add_child("label");
    label.add<RectArea>().stretch();
    label.add<Text>().text = "PLAY";

    // The touch hits the label, and the widget is then found on its parent, so text on a button
    // does not block it.
    EXPECT_EQ(touch_target_at(world, centre), &label);
    EXPECT_EQ(widget_at(world, centre), &button.object());
    tap_and_run(centre);
    EXPECT_EQ(clicks_of("play"), 1);
}

class Tapping : public UiFixture {};

TEST_F(Tapping, TapClicksOnceOnTheSecondFrame) {
    add_button(canvas, "button", centre);
    // A queued tap is spread over two frames, down in the first and up in the second, and the
    // click comes with the up.
    world.input().queue_tap(centre);

    world.run_frame();
    EXPECT_EQ(clicks_of("button"), 0);
    world.run_frame();
    EXPECT_EQ(clicks_of("button"), 1);
    run_frames(3);
    EXPECT_EQ(clicks_of("button"), 1);
}

TEST_F(Tapping, UpOnAnotherButtonClicksNothing) {
    add_button(canvas, "left", {300, 360});
    add_button(canvas, "right", {900, 360});
    world.input().queue_pointer({0, {300, 360}, PointerPhase::down});
    world.run_frame();
    // The press belongs to the button that got the down, so an up over another button clicks
    // neither.
    world.input().queue_pointer({0, {900, 360}, PointerPhase::up});
    world.run_frame();

    EXPECT_EQ(clicks_of("left"), 0);
    EXPECT_EQ(clicks_of("right"), 0);
}

TEST_F(Tapping, DraggingOffAndBackOnStillClicks) {
    add_button(canvas, "button", centre);
    world.input().queue_pointer({0, centre, PointerPhase::down});
    // Down and move are handled in the same frame. Leaving the button does not cancel its press,
    // as the place of the up decides.
    world.input().queue_pointer({0, {10, 10}, PointerPhase::moved});
    world.run_frame();
    world.input().queue_pointer({0, centre, PointerPhase::up});
    world.run_frame();
    EXPECT_EQ(clicks_of("button"), 1);
}

TEST_F(Tapping, ButtonSwitchedOffWhilePressedDoesNotClick) {
    Button& button = add_button(canvas, "button", centre);
    world.input().queue_tap(centre);
    world.run_frame();
    // Falls between the tap's down and its up, so the up finds the button inactive. Switching it
    // on again shows that the press was not saved for later.
    button.object().set_active(false);
    world.run_frame();
    button.object().set_active(true);
    run_frames(2);
    EXPECT_EQ(clicks_of("button"), 0);
}

TEST_F(Tapping, EachPointerKeepsItsOwnPress) {
    add_button(canvas, "left", {300, 360});
    add_button(canvas, "right", {900, 360});
    Input& input = world.input();
    input.queue_pointer({0, {300, 360}, PointerPhase::down});
    input.queue_pointer({1, {900, 360}, PointerPhase::down});
    world.run_frame();
    // The pointers are lifted in the opposite order to their downs, so presses matched by order
    // and not by pointer number would click nothing.
    input.queue_pointer({1, {900, 360}, PointerPhase::up});
    input.queue_pointer({0, {300, 360}, PointerPhase::up});
    world.run_frame();

    EXPECT_EQ(clicks_of("left"), 1);
    EXPECT_EQ(clicks_of("right"), 1);
}

TEST_F(Tapping, UpWithoutADownClicksNothing) {
    add_button(canvas, "button", centre);
    world.input().queue_pointer({0, centre, PointerPhase::up});
    world.run_frame();
    EXPECT_EQ(clicks_of("button"), 0);
}

TEST_F(Tapping, ToggleFlipsOnEachTap) {
    SceneObject& object = add_panel(canvas, "sound_toggle", centre, {100, 100});
    auto& toggle = object.add<Toggle>();
    std::vector<bool> heard;
    // The listener gets the new value, once per flip, hence true and then false.
    toggle.on_value_changed.add([&](bool on) { heard.push_back(on); });

    tap_and_run(centre);
    EXPECT_TRUE(toggle.is_on);
    tap_and_run(centre);
    EXPECT_FALSE(toggle.is_on);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

class SliderDragging : public UiFixture {
protected:
    // 400 wide from x = 440 to 840, for values 0..100.
    Slider& make_slider() {
        SceneObject& object = add_panel(canvas, "volume", centre, {400, 40});
        auto& slider = object.add<Slider>();
        // One unit of value is 4 wide, so x gives (x - 440) / 4.
        slider.max_value = 100;
        return slider;
    }
    void pointer(PointerPhase phase, float x) {
        world.input().queue_pointer({0, {x, 360}, phase});
        world.run_frame();
    }
};

TEST_F(SliderDragging, FollowsThePointerFromDownThroughEveryMove) {
    Slider& slider = make_slider();
    // (540 - 440) / 4 is 25: the down itself already moves the value, without waiting for a drag.
    // Likewise 740 gives 75.
    pointer(PointerPhase::down, 540);
    EXPECT_FLOAT_EQ(slider.value(), 25);
    pointer(PointerPhase::moved, 740);
    EXPECT_FLOAT_EQ(slider.value(), 75);
    // Past the ends the value stays at the range's limits.
    pointer(PointerPhase::moved, 1200);
    EXPECT_FLOAT_EQ(slider.value(), 100);
    pointer(PointerPhase::moved, 0);
    EXPECT_FLOAT_EQ(slider.value(), 0);
    pointer(PointerPhase::up, 0);
    // The drag ended with the up; if the slider still followed, 640 would set it to 50.
    pointer(PointerPhase::moved, 640);
    EXPECT_FLOAT_EQ(slider.value(), 0);
}

TEST_F(SliderDragging, NonInteractableSliderKeepsItsValue) {
    Slider& slider = make_slider();
    slider.set_value(10);
    slider.interactable = false;
    // On a usable slider this would give 75, and the move after it 90.
    pointer(PointerPhase::down, 740);
    pointer(PointerPhase::moved, 800);
    EXPECT_FLOAT_EQ(slider.value(), 10);
}

TEST_F(SliderDragging, DragStartedElsewhereLeavesTheSliderAlone) {
    Slider& slider = make_slider();
    // Left of the slider, which starts at 440. Moving onto it with the pointer already down does
    // not take hold of it.
    pointer(PointerPhase::down, 100);
    pointer(PointerPhase::moved, 740);
    EXPECT_FLOAT_EQ(slider.value(), 0);
}

// prepare puts the button in the state under test, and why is the exact reason press must give,
// empty when it succeeds.
struct PressCase {
    const char* name;
    std::function<void(Button&)> prepare;
    bool pressed;
    const char* why;
};

class Pressing : public UiFixture, public ::testing::WithParamInterface<PressCase> {};

TEST_P(Pressing, ClicksOrSaysWhyNot) {
    // Covered by a panel: press goes to the button all the same.
    Button& button = add_button(canvas, "button", centre);
    add_panel(canvas, "cover", centre, {600, 400});
    // One case destroys the button's object here and the test goes on using it, so destroy must
    // not free it at once.
    GetParam().prepare(button);

    std::string why;
    EXPECT_EQ(press(button.object(), &why), GetParam().pressed);
    EXPECT_EQ(why, GetParam().why);
    // No frame has run since press, so the click has to happen inside the call.
    EXPECT_EQ(clicks_of("button"), GetParam().pressed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Pressing,
    ::testing::Values(
        PressCase{"usable", [](Button&) {}, true, ""},
        PressCase{"inactive", [](Button& b) { b.object().set_active(false); }, false, "not active"},
        PressCase{"destroyed", [](Button& b) { b.object().destroy(); }, false, "not active"},
        PressCase{"not_interactable", [](Button& b) { b.interactable = false; }, false,
                  "not interactable"}),
    [](const auto& entry) { return std::string(entry.param.name); });

TEST_F(UiFixture, PressOnAnObjectWithoutAButtonFails) {
    SceneObject& panel = add_panel(canvas, "panel", centre, {100, 100});
    std::string why;
    EXPECT_FALSE(press(panel, &why));
    EXPECT_EQ(why, "has no button");
    // The reason is optional, and callers who don't need it may leave it out.
    EXPECT_FALSE(press(panel));
}

// The way the START of a mission is pressed, with whatever else holds the fire action meanwhile:
// the window's mouse button, a gamepad's trigger, the autopilot's hand, or nothing.
struct ClickCase {
    const char* name;
    // Called with true to press the fire input and with false to let it go.
    std::function<void(Input&, bool)> hold_fire;
    bool by_press;  // the console's press, instead of a tap
};

// GoogleTest finds this through the type's namespace and prints the case by name in its messages,
// instead of as raw bytes.
void PrintTo(const ClickCase& c, std::ostream* out) {
    *out << c.name;
}

class ClickIsNoShot : public UiFixture, public ::testing::WithParamInterface<ClickCase> {
protected:
    // A tap clicks while its frames run, but press clicks at once, so a frame is run after it to
    // let the input catch up. A failed ASSERT here leaves just this helper; the click count
    // checked by the caller is what stops the test.
    void click_start(Button& start) {
        if (GetParam().by_press) {
            ASSERT_TRUE(press(start.object()));
            world.run_frame();
        } else {
            tap_and_run(centre);
        }
    }
};

TEST_P(ClickIsNoShot, UntilTheFireInputIsLetGoAndPressedAgain) {
    Button& start = add_button(canvas, "start", centre);
    Input& input = world.input();
    // Fire is held before the click, so without the rule under test the action would read as held
    // right after it.
    GetParam().hold_fire(input, true);
    click_start(start);
    ASSERT_EQ(clicks_of("start"), 1);
    EXPECT_FALSE(input.action_held(Action::fire));
    // Holding on for longer does not turn the click into a shot; the block has no time limit while
    // the input stays down.
    run_frames(60);
    EXPECT_FALSE(input.action_held(Action::fire)) << "still the press that started it";
    GetParam().hold_fire(input, false);
    // Release and new press get a frame each, so that the input is seen up in between.
    run_frames(1);
    GetParam().hold_fire(input, true);
    run_frames(1);
    EXPECT_TRUE(input.action_held(Action::fire));
    // The new press also counts as a fresh one, not as the old hold showing through.
    EXPECT_TRUE(input.action_pressed(Action::fire));
}

// Between them the cases reach fire through a key event, an axis and a driven action. For the last
// two kinds the bool turns into 1 or 0. The autopilot and console cases hold fire alike and differ
// in how START is clicked.
INSTANTIATE_TEST_SUITE_P(
    Drivers, ClickIsNoShot,
    ::testing::Values(
        ClickCase{"mouse_button", [](Input& in, bool down) { in.queue_key("mouse0", down); },
                  false},
        ClickCase{"trigger", [](Input& in, bool down) { in.set_axis("pad_right_trigger", down); },
                  false},
        ClickCase{"autopilot", [](Input& in, bool down) { in.drive(Action::fire, down); }, false},
        ClickCase{"console_press", [](Input& in, bool down) { in.drive(Action::fire, down); },
                  true}),
    [](const auto& entry) { return std::string(entry.param.name); });

// The second click of a double-click on START lands in the fight; it is part of the click.
TEST_F(UiFixture, ADoubleClicksSecondPressIsNoShotEither) {
    add_button(canvas, "start", centre);
    Input& input = world.input();
    tap_and_run(centre);
    // A new press right after the click, held for three frames, and still counted as part of it
    // although the button saw no second tap.
    input.queue_key("mouse0", true);
    run_frames(3);
    EXPECT_FALSE(input.action_held(Action::fire));
    input.queue_key("mouse0", false);
    // Twenty frames at 60 a second are the third of a second named below, by which time a new
    // press counts as a shot again.
    run_frames(20);
    input.queue_key("mouse0", true);
    run_frames(1);
    EXPECT_TRUE(input.action_held(Action::fire)) << "a third of a second later it is a shot";
}

// A tap that presses nothing, on a touch screen, holds nothing back.
TEST_F(UiFixture, ATapBesideEveryButtonHoldsNoFireBack) {
    add_button(canvas, "start", centre);
    Input& input = world.input();
    input.drive(Action::fire, 1.0f);
    // Far from the button, so nothing is clicked and the fire input, held since before the tap,
    // stays in force.
    tap_and_run({10, 10});
    EXPECT_TRUE(input.action_held(Action::fire));
}

}  // namespace
}  // namespace engine::ui_test
