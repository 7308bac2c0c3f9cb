/*
 * Exercises the listener lists of widget events such as on_click and on_value_changed. A list
 * takes plain functions and bindings, where a binding names a described operation on some object.
 * When the widget fires, a binding passes its fixed argument if it has one and otherwise the
 * widget's value. A binding that cannot be carried out logs an error and lets the rest run. The
 * tests read the calls from a UiProbe on the target and count errors in the world's log.
 */
#include "engine/ui/Listeners.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

namespace engine::ui_test {
namespace {

class ListenersTest : public UiFixture {
protected:
    // Made in the scene and not under the canvas: the target of a binding need not be a widget.
    SceneObject& target = scene.create_object("target");
    UiProbe& probe = target.add<UiProbe>();
    SceneObject& widget = canvas.add_child("widget");

    // Counts errors from the whole log and not just those of the listeners, so an unexpected error
    // from elsewhere also fails a test that compares the count.
    std::size_t error_count() {
        std::size_t errors = 0;
        for (const LogLine& line : world.log().lines()) {
            if (line.level == LogLevel::error) ++errors;
        }
        return errors;
    }
};

TEST_F(ListenersTest, FunctionsHearTheClickInTheOrderAdded) {
    auto& button = widget.add<Button>();
    std::vector<int> order;
    button.on_click.add([&] { order.push_back(1); });
    button.on_click.add([&] { order.push_back(2); });
    button.click();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(ListenersTest, BindingCallsTheNamedOperationWithItsFixedArgument) {
    auto& button = widget.add<Button>();
    button.on_click.bind(target, "ping");
    // take_word needs a word and a click carries no value, so the argument has to be fixed in the
    // binding.
    button.on_click.bind(target, "take_word", "shop_panel");
    button.click();

    EXPECT_EQ(probe.pings, 1);
    ASSERT_EQ(probe.received.size(), 1u);
    EXPECT_EQ(probe.received[0].as_string(), "shop_panel");
    EXPECT_EQ(error_count(), 0u);
}

TEST_F(ListenersTest, BindingWithoutArgumentPassesTheWidgetsValue) {
    auto& slider = widget.add<Slider>();
    slider.on_value_changed.bind(target, "take_number");
    auto& toggle = canvas.add_child("toggle").add<Toggle>();
    toggle.on_value_changed.bind(target, "take_flag");

    slider.set_value(0.25f);
    toggle.set_is_on(true);

    // One call from each widget, in the order they were changed, and each value keeps its kind: a
    // float from the slider, a bool from the toggle.
    ASSERT_EQ(probe.received.size(), 2u);
    EXPECT_EQ(probe.received[0].as_float(), 0.25f);
    EXPECT_EQ(probe.received[1].as_bool(), true);
}

TEST_F(ListenersTest, FixedArgumentWinsOverTheWidgetsValue) {
    auto& slider = widget.add<Slider>();
    // Makes room for a value of 3, which differs from the fixed 7, so the result tells which of
    // the two was passed.
    slider.max_value = 10;
    slider.on_value_changed.bind(target, "take_number", 7);
    slider.set_value(3);
    ASSERT_EQ(probe.received.size(), 1u);
    // The argument was bound as the int 7 and is read back here as a float.
    EXPECT_EQ(probe.received[0].as_float(), 7.0f);
}

TEST_F(ListenersTest, BindingMadeFromTheOperationCallsItUnderItsDescribedName) {
    auto& button = widget.add<Button>();
    button.on_click.bind(probe, &UiProbe::ping);
    button.on_click.bind(probe, &UiProbe::take_word, std::string("shop_panel"));
    auto& slider = canvas.add_child("slider").add<Slider>();
    slider.on_value_changed.bind(probe, &UiProbe::take_number);

    button.click();
    slider.set_value(0.5f);

    // A binding made from a member pointer stores the operation's described name, the same text a
    // binding by name would hold.
    ASSERT_EQ(button.on_click.bindings().size(), 2u);
    EXPECT_EQ(button.on_click.bindings()[0].operation, "ping");
    EXPECT_EQ(button.on_click.bindings()[1].operation, "take_word");
    EXPECT_EQ(probe.pings, 1);
    ASSERT_EQ(probe.received.size(), 2u);
    EXPECT_EQ(probe.received[0].as_string(), "shop_panel");
    EXPECT_EQ(probe.received[1].as_float(), 0.5f);
    EXPECT_EQ(error_count(), 0u);
}

TEST_F(ListenersTest, BindingMadeFromAnUndescribedOperationFailsWhenUsed) {
    auto& button = widget.add<Button>();
    // The description has no name for this member, so the binding carries a phrase in its place.
    // The phrase then turns up in the error below as the operation that target lacks.
    button.on_click.bind(probe, &UiProbe::unlisted);
    button.click();
    EXPECT_EQ(probe.pings, 0);
    EXPECT_TRUE(
        world.log().contains("widget: target has no operation an operation UiProbe does "
                             "not describe"));
}

struct BrokenBinding {
    const char* name;
    const char* operation;
    Value argument;
    // When set, the target is destroyed after the binding is made and before the click.
    bool destroy_target;
    const char* error;
};

class BrokenBindings : public ListenersTest, public ::testing::WithParamInterface<BrokenBinding> {};

TEST_P(BrokenBindings, LogAnErrorAndLetTheOtherListenersRun) {
    const BrokenBinding& c = GetParam();
    auto& button = widget.add<Button>();
    SceneObject& other = scene.create_object("other");
    auto& other_probe = other.add<UiProbe>();
    button.on_click.bind(target, c.operation, c.argument);
    // Bound after the broken binding, so its ping proves that the error did not cut the round
    // short.
    button.on_click.bind(other, "ping");
    if (c.destroy_target) target.destroy();
    world.run_frame();

    button.click();

    EXPECT_EQ(error_count(), 1u);
    EXPECT_TRUE(world.log().contains(c.error)) << world.log().lines().back().text;
    EXPECT_EQ(other_probe.pings, 1);
}

// Covers the three ways a binding can fail here: its object is gone, the object has no such
// operation, or the argument is of the wrong kind.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenBindings,
    ::testing::Values(
        BrokenBinding{"gone_target", "ping", {}, true, "widget: the object bound to ping is gone"},
        BrokenBinding{
            "missing_operation", "explode", {}, false, "widget: target has no operation explode"},
        BrokenBinding{"wrong_argument", "take_flag", Value("yes"), false,
                      "widget: take_flag takes a bool, not a string"}),
    [](const auto& entry) { return std::string(entry.param.name); });

TEST_F(ListenersTest, ListenerMayRebindItsButtonDuringTheClick) {
    auto& button = widget.add<Button>();
    int second = 0;
    // Changes the list while it is being run. The click under way keeps to the listeners it began
    // with, so ping is still called and the function added here waits for the next click.
    button.on_click.add([&] {
        button.on_click.clear();
        button.on_click.add([&] { ++second; });
    });
    button.on_click.bind(target, "ping");

    button.click();
    EXPECT_EQ(probe.pings, 1);
    EXPECT_EQ(second, 0);
    button.click();
    // The binding was cleared during the first click, so the second one reaches only the new
    // function.
    EXPECT_EQ(probe.pings, 1);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace engine::ui_test
