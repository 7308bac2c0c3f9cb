/*
 * Checks that a message sent to an object by name calls the matching operations of its components,
 * and what is reported when that fails. The test components describe their operations under
 * ENGINE_DESCRIBE; a message comes in through send_message or through a component's typed send(),
 * and the operation it reaches leaves a line in the journal. Failures show up in error_lines(), so
 * most tests check both lists to tell a silent miss from a reported one.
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
using ::testing::HasSubstr;

// Notes every message it receives, with the argument it came with.
class Listener : public Component {
public:
    ENGINE_DESCRIBED(Listener)
    Listener(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    void Click() { journal_.note(label_ + ".Click"); }
    void game_is_ended(bool won) {
        journal_.note(label_ + ".game_is_ended " + (won ? "won" : "lost"));
    }
    // A null panel is allowed and noted as "none".
    void set_prev_panel(SceneObject* panel) {
        journal_.note(label_ + ".set_prev_panel " + (panel ? panel->name() : "none"));
    }

private:
    Journal& journal_;
    std::string label_;
};

ENGINE_DESCRIBE(Listener) {
    t.operation(ENGINE_NAMED(Click))
        .operation(ENGINE_NAMED(game_is_ended))
        .operation(ENGINE_NAMED(set_prev_panel));
}

// Answers a message of the same name, too.
class OtherListener : public Component {
public:
    ENGINE_DESCRIBED(OtherListener)
    explicit OtherListener(Journal& journal) : journal_(journal) {}
    void Click() { journal_.note("other.Click"); }

private:
    Journal& journal_;
};

ENGINE_DESCRIBE(OtherListener) {
    t.operation(ENGINE_NAMED(Click));
}

// The text is what ties the message to an operation, so it must equal the name the receivers
// describe; the template argument fixes the type of the argument sent along.
constexpr Message<bool> game_is_ended{"game_is_ended"};
constexpr Message<> click{"Click"};

// Declares that it sends "game_is_ended", and sends "Click" without declaring it.
class Announcer : public Component {
public:
    ENGINE_DESCRIBED(Announcer)
    void announce(SceneObject* to) { send(to, game_is_ended, true, Delivery::receiver_required); }
    void blurt(SceneObject* to) { send(to, click); }
};

ENGINE_DESCRIBE(Announcer) {
    // Leaves out click on purpose, which is what makes blurt() produce a report.
    t.sends(game_is_ended, own_object);
}

class MessageTest : public EngineTest {
protected:
    // The scene belongs to the base fixture, which is built before this member, so it can be used
    // here.
    SceneObject& camera = scene.create_object("Main Camera");
};

TEST_F(MessageTest, ReachesEveryMatchingOperationOnTheObjectInOrder) {
    camera.add<Listener>(journal, "first");
    camera.add<Recorder>(journal, "deaf");
    camera.add<OtherListener>(journal);
    camera.add<Listener>(journal, "last");
    camera.add_child("child").add<Listener>(journal, "child");
    journal.take();

    camera.send_message("Click", {}, Delivery::receiver_required);
    // The calls follow the order in which the components were added. The Recorder has no Click and
    // is passed over without an error, and the child's listener stays silent because a message
    // does not go down to children.
    EXPECT_EQ(journal.take(), (Steps{"first.Click", "other.Click", "last.Click"}));
    camera.send_message("game_is_ended", true);
    // OtherListener describes no game_is_ended, so only the two Listeners answer.
    EXPECT_EQ(journal.take(), (Steps{"first.game_is_ended won", "last.game_is_ended won"}));
    SceneObject& panel = scene.create_object("shop_panel");
    camera.send_message("set_prev_panel", &panel);
    EXPECT_EQ(journal.take(),
              (Steps{"first.set_prev_panel shop_panel", "last.set_prev_panel shop_panel"}));
    EXPECT_EQ(error_lines(), Steps{});
}

TEST_F(MessageTest, ComponentSendsADeclaredMessageWithItsTypedArgument) {
    camera.add<Listener>(journal, "listener");
    auto& announcer = scene.create_object("outcome").add<Announcer>();
    announcer.announce(&camera);
    // With a null target nothing is delivered or reported, even though announce() asks for a
    // required receiver.
    announcer.announce(nullptr);
    EXPECT_EQ(journal.take(), Steps{"listener.game_is_ended won"});
    EXPECT_EQ(error_lines(), Steps{});
}

TEST_F(MessageTest, MessageTheSenderDoesNotDeclareIsDeliveredAndReported) {
    camera.add<Listener>(journal, "listener");
    scene.create_object("outcome").add<Announcer>().blurt(&camera);
    EXPECT_EQ(journal.take(), Steps{"listener.Click"});
    // The missing declaration does not stop the message; the listener has run and the sender is
    // named in the report.
    EXPECT_THAT(error_lines(), ElementsAre("Announcer sends \"Click\" without declaring it"));
}

struct ReceiverCase {
    std::string name;
    // "listener", "deaf" (components without the operation), "inactive", "inactive_parent",
    // "destroyed_listener"
    std::string setup;
    Delivery delivery;
    Steps expected_calls;
    Steps expected_errors;
};

class ReceiverTest : public MessageTest, public ::testing::WithParamInterface<ReceiverCase> {};

TEST_P(ReceiverTest, MissingReceiverIsAnErrorOnlyWhenRequired) {
    const ReceiverCase& c = GetParam();
    SceneObject& parent = scene.create_object("hud");
    // Carries the name that no_receiver expects; the fixture's own camera takes no part in this
    // test.
    SceneObject& target = parent.add_child("Main Camera");
    target.add<Recorder>(journal, "deaf");
    // The inactive cases do have a listener, so their silence comes from the sleeping object and
    // not from a missing operation.
    if (c.setup != "deaf") target.add<Listener>(journal, "listener");
    if (c.setup == "inactive") target.set_active(false);
    // The target's own flag stays on here, yet under a sleeping parent it still counts as having
    // no receiver.
    if (c.setup == "inactive_parent") parent.set_active(false);
    journal.take();

    target.send_message("Click", {}, c.delivery);

    EXPECT_EQ(journal.take(), c.expected_calls);
    EXPECT_EQ(error_lines(), c.expected_errors);
}

// Shared by the three required cases that find nobody: a missing operation, a sleeping object and
// a sleeping parent are reported in the same words.
const Steps no_receiver = {"message \"Click\" has no receiver on Main Camera"};

INSTANTIATE_TEST_SUITE_P(
    Receivers, ReceiverTest,
    ::testing::Values(
        ReceiverCase{
            "FoundRequired", "listener", Delivery::receiver_required, {"listener.Click"}, {}},
        ReceiverCase{"FoundOptional", "listener", Delivery::optional, {"listener.Click"}, {}},
        ReceiverCase{"NoOperationRequired", "deaf", Delivery::receiver_required, {}, no_receiver},
        ReceiverCase{"NoOperationOptional", "deaf", Delivery::optional, {}, {}},
        ReceiverCase{"InactiveRequired", "inactive", Delivery::receiver_required, {}, no_receiver},
        ReceiverCase{"InactiveOptional", "inactive", Delivery::optional, {}, {}},
        ReceiverCase{"InactiveParentRequired",
                     "inactive_parent",
                     Delivery::receiver_required,
                     {},
                     no_receiver}),
    CaseName());

TEST_F(MessageTest, DestroyedReceiverCountsAsNone) {
    camera.add<Listener>(journal, "listener");
    camera.destroy();
    journal.take();
    // No frame has run since destroy(), so the object can still be named in the error, but its
    // listener no longer receives.
    camera.send_message("Click", {}, Delivery::receiver_required);
    EXPECT_EQ(journal.take(), Steps{});
    EXPECT_THAT(error_lines(), ElementsAre("message \"Click\" has no receiver on Main Camera"));
}

TEST_F(MessageTest, ArgumentOfWrongKindIsReportedAndNotDelivered) {
    camera.add<Listener>(journal, "listener");
    camera.send_message("game_is_ended", "yes", Delivery::receiver_required);
    EXPECT_EQ(journal.take(), Steps{});
    // An assertion, because the lines below index the first entry. Exactly one line also means
    // that the refused argument is not reported a second time as a missing receiver, although one
    // was required. Reading error_lines() does not empty it, so it can be asked again.
    ASSERT_EQ(error_lines().size(), 1u);
    EXPECT_THAT(error_lines()[0], HasSubstr("game_is_ended"));
    EXPECT_THAT(error_lines()[0], HasSubstr("Main Camera"));
    EXPECT_THAT(error_lines()[0], HasSubstr("a string"));
}

}  // namespace
}  // namespace engine::core_test
