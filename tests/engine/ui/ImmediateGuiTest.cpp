/*
 * Checks a GUI that is declared afresh in each frame by components with a draw_gui method, instead
 * of being kept as scene objects. A drawer names its items as it declares them, and a button's
 * call returns true when it has been pressed, so the reaction happens in the middle of drawing.
 * The tests press by pointer or by name, run a frame, then look at the items declared in it and at
 * the drawer's own state. The last ones check how the GUI shares the pointer with the canvas
 * beneath it.
 */
#include "engine/ui/ImmediateGui.h"

#include <gtest/gtest.h>

#include "engine/ui/PointerRouter.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui_test {

// A small screen drawn in immediate mode: a panel with a title, a count and a button that
// counts its presses.
class CountingScreen : public Component, public GuiDrawer {
public:
    ENGINE_DESCRIBED(CountingScreen)

    int presses = 0;

    // With two kinds of screen in one world this is called more than once, so a repeated call has
    // to be harmless.
    void created() override { start_immediate_gui(world()); }
    void draw_gui(GuiFrame& gui) override {
        gui.box("panel", {440, 260, 400, 200}, "Counter");
        gui.label("count", rect_from_top(460, 300, 360, 40), std::to_string(presses),
                  {30, TextAlignment::left, colors::red});
        // The label above has already been declared with the old count when this adds one, so the
        // new number shows a frame later.
        if (gui.button("add", {540, 280, 200, 60}, "Add")) ++presses;
    }
};

ENGINE_DESCRIBE(CountingScreen) {
    t.field(ENGINE_NAMED(presses));
}

// A button that opens another screen, and one that closes its own.
class OpeningScreen : public Component, public GuiDrawer {
public:
    ENGINE_DESCRIBED(OpeningScreen)

    Ref<SceneObject> opens;

    void created() override { start_immediate_gui(world()); }
    void draw_gui(GuiFrame& gui) override {
        // opens has to be set before this button is pressed, since it is followed without a check.
        if (gui.button("open", {0, 0, 100, 100}, "Open")) opens->set_active(true);
        if (gui.button("close", {0, 200, 100, 100}, "Close")) object().set_active(false);
    }
};

ENGINE_DESCRIBE(OpeningScreen) {
    t.field(ENGINE_NAMED(opens));
}

namespace {

// The middle of the "add" button: 540 + 200 / 2 and 280 + 60 / 2.
constexpr glm::vec2 on_button{640, 310};

class ImmediateGuiTest : public UiFixture {
protected:
    // The screen members are set up before this body runs, so this frame already draws them and
    // the tests start with items to look at.
    ImmediateGuiTest() { run_frames(1); }

    ImmediateGui& gui() { return world.service<ImmediateGui>(); }
    void pointer(PointerPhase phase, glm::vec2 at) { world.input().queue_pointer({0, at, phase}); }

    SceneObject& screen_object = scene.create_object("screen");
    CountingScreen& screen = screen_object.add<CountingScreen>();
};

TEST_F(ImmediateGuiTest, KeepsTheFramesItemsInDrawingOrderWhereTheyWereDeclared) {
    const auto& items = gui().items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].kind, GuiItem::Kind::box);
    EXPECT_EQ(items[0].text, "Counter");
    EXPECT_EQ(items[2].kind, GuiItem::Kind::button);

    // Measured from the top: 300 down from the top edge, 40 high, so its bottom is at 380.
    const GuiItem* count = gui().find("count");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->kind, GuiItem::Kind::label);
    EXPECT_FLOAT_EQ(count->rect.x, 460);
    EXPECT_FLOAT_EQ(count->rect.y, 380);
    EXPECT_FLOAT_EQ(count->rect.height, 40);
    EXPECT_EQ(count->text, "0");
    EXPECT_EQ(count->font_size, 30);
    EXPECT_EQ(count->alignment, TextAlignment::left);
    EXPECT_EQ(count->color, colors::red);

    // The button is drawn over the panel, the panel over the empty screen around it.
    EXPECT_EQ(gui().item_at(on_button)->name, "add");
    // Inside the panel, which starts at (440, 260), but left of the button, which starts at x =
    // 540.
    EXPECT_EQ(gui().item_at({450, 270})->name, "panel");
    EXPECT_EQ(gui().item_at({100, 100}), nullptr);
}

TEST_F(ImmediateGuiTest, APointerThatGoesDownAndUpOnTheButtonPressesItOnce) {
    tap_and_run(on_button);
    EXPECT_EQ(screen.presses, 1);
    run_frames(3);
    EXPECT_EQ(screen.presses, 1);
    // The label says so in the frame after the press.
    EXPECT_EQ(gui().find("count")->text, "1");
}

TEST_F(ImmediateGuiTest, APointerThatLeavesTheButtonOrMissesItPressesNothing) {
    struct Case {
        const char* what;
        glm::vec2 down;
        glm::vec2 up;
    };
    // The point (460, 440) is inside the panel, whose top is at 460, and above the button, whose
    // top is at 340.
    const Case cases[] = {
        {"down on it, up on the panel", on_button, {460, 440}},
        {"down on the panel, up on it", {460, 440}, on_button},
        {"down and up beside it", {100, 100}, {100, 100}},
    };
    for (const Case& c : cases) {
        pointer(PointerPhase::down, c.down);
        run_frames(1);
        pointer(PointerPhase::up, c.up);
        run_frames(1);
        // The screen is shared by all cases, so one stray press would show up here and in the
        // cases after it.
        EXPECT_EQ(screen.presses, 0) << c.what;
    }
}

TEST_F(ImmediateGuiTest, PressByNameReachesTheButtonAtItsNextDeclaration) {
    std::string why;
    ASSERT_TRUE(gui().press("add", &why));
    // press only notes the request; the count rises when draw_gui declares the button in the next
    // frame.
    EXPECT_EQ(screen.presses, 0);
    run_frames(1);
    EXPECT_EQ(screen.presses, 1);

    // The two refusals differ: "count" is drawn but is a label, while nothing named "buy" was
    // declared.
    EXPECT_FALSE(gui().press("count", &why));
    EXPECT_EQ(why, "is not a button");
    EXPECT_FALSE(gui().press("buy", &why));
    EXPECT_EQ(why, "is not drawn");
}

TEST_F(ImmediateGuiTest, AnInactiveDrawerDrawsNothingAndAPressForItIsDropped) {
    ASSERT_TRUE(gui().press("add"));
    // The button is not declared in the next frame, so the waiting press finds no taker. The two
    // frames after reactivation would reveal a press that had been kept.
    screen_object.set_active(false);
    run_frames(1);
    EXPECT_TRUE(gui().items().empty());
    screen_object.set_active(true);
    run_frames(2);
    EXPECT_EQ(screen.presses, 0);
}

TEST_F(ImmediateGuiTest, AScreenOpenedOrClosedByAPressShowsSoInTheFrameOfThePress) {
    screen_object.set_active(false);
    SceneObject& opener = scene.create_object("opener");
    opener.add<OpeningScreen>().opens = &screen_object;
    run_frames(1);
    EXPECT_EQ(gui().find("panel"), nullptr);
    ASSERT_TRUE(gui().press("open"));
    run_frames(1);
    // The panel must be there in the very frame that activated its object, although that object
    // was created before the opener.
    EXPECT_NE(gui().find("panel"), nullptr);

    ASSERT_TRUE(gui().press("close"));
    run_frames(1);
    // "open" is declared before "close" is pressed, yet it must be gone from the finished frame as
    // well.
    EXPECT_EQ(gui().find("open"), nullptr);
    EXPECT_NE(gui().find("panel"), nullptr);
}

TEST_F(ImmediateGuiTest, TheCanvasUnderTheGuiGetsNoTouchWhileTheRestOfItDoes) {
    // Spans 440 to 480 by 420 to 460, so it lies wholly under the GUI panel; "beside" is well
    // clear of it.
    add_button(canvas, "under_panel", {460, 440}, {40, 40});
    add_button(canvas, "beside", {100, 100}, {40, 40});
    EXPECT_EQ(widget_at(world, {460, 440}), nullptr);
    tap_and_run({460, 440});
    tap_and_run({100, 100});
    EXPECT_EQ(clicks_of("under_panel"), 0);
    EXPECT_EQ(clicks_of("beside"), 1);
}

TEST_F(ImmediateGuiTest, APointerTakenOverClicksNoCanvasWidgetWhenItGoesUp) {
    add_button(canvas, "beside", {100, 100}, {40, 40});
    pointer(PointerPhase::down, {100, 100});
    run_frames(1);
    // Taken over between down and up, so the up completes no click. The later tap shows that the
    // takeover ends with that press.
    take_over_pointer(world, 0);
    pointer(PointerPhase::up, {100, 100});
    run_frames(1);
    EXPECT_EQ(clicks_of("beside"), 0);
    tap_and_run({100, 100});
    EXPECT_EQ(clicks_of("beside"), 1);
}

}  // namespace
}  // namespace engine::ui_test
