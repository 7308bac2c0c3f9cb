/*
 * Exercises check_open_scenes, which reports whether widget bindings, clip events and declared
 * messages in a world's open scenes would reach an operation taking the right argument. Small
 * components first describe what they receive and send. CheckedScene then combines them into a
 * world without problems, and one test counts what was resolved there. The table of broken cases
 * makes one change to a fresh CheckedScene at a time and expects a single problem text for it.
 */
#include "engine/scenes/SceneCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/scenes/Camera.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The type in the angle brackets is what the message carries: a string for open_panel, nothing for
// chime. The check compares it with the parameter of the receiving operation.
constexpr Message<std::string> open_panel{"open_panel"};
constexpr Message<> chime{"chime"};

// Offers one operation taking a string, one taking nothing and one taking an int, so that fitting
// and unfitting arguments can be bound to it. The bodies are empty because the tests look at the
// report alone.
class Receiver : public Component {
public:
    ENGINE_DESCRIBED(Receiver)
    void open(std::string) {}
    void ring() {}
    void count(int) {}
};

ENGINE_DESCRIBE(Receiver) {
    // A received message is described under the message's name, so bindings and clip events reach
    // ring as "chime". count has no message and goes by its own name.
    t.receives(open_panel, &Receiver::open)
        .receives(chime, &Receiver::ring)
        .operation(ENGINE_NAMED(count));
}

// Answers "open_panel" by name, with an argument the message does not carry.
class MistakenReceiver : public Component {
public:
    ENGINE_DESCRIBED(MistakenReceiver)
    void open_panel(int) {}
};

ENGINE_DESCRIBE(MistakenReceiver) {
    // Described as a plain operation, not through receives, but the shared name is enough for the
    // check to match it and compare int with string.
    t.operation(ENGINE_NAMED(open_panel));
}

// Sends one message to each kind of target.
class Sender : public Component {
public:
    ENGINE_DESCRIBED(Sender)
    Ref<SceneObject> panel;
    // Left empty by CheckedScene, which Partner::optional allows. The option excuses only an
    // absent object: once this is set, the target needs a receiver like any other.
    Ref<SceneObject> partner;
    // Given by the scene, as the kit is given the game's tags.
    std::string chime_tag = "chimes";
    // The chime goes to the object passed in here. The check learns which objects those are from
    // the bindings that call pressed with a fixed argument.
    void pressed(SceneObject*) {}
};

ENGINE_DESCRIBE(Sender) {
    // Each sends names a message and the way its target is found: through a field, by a fixed tag,
    // by a tag held in a member, as the sender's own object, as the main camera, or as the
    // argument of an operation.
    t.field(ENGINE_NAMED(panel))
        .operation(ENGINE_NAMED(pressed))
        .sends(open_panel, ENGINE_NAMED(panel))
        .sends(chime, ENGINE_NAMED(partner), Partner::optional)
        .sends(chime, tagged("bell"))
        .sends(chime, tag_in(&Sender::chime_tag))
        .sends(chime, own_object)
        .sends(chime, to_main_camera)
        .sends(chime, argument_of(&Sender::pressed));
}

// A scene where every binding and message reaches a fitting receiver; each broken case below
// changes one thing in it.
struct CheckedScene {
    CheckedScene() {
        receiver.add<Receiver>();
        camera.add<Camera>();
        // Needed because Sender chimes to the main camera; a Camera alone would have no operation
        // for the message.
        camera.add<Receiver>();
        bell.set_tag("bell");
        bell.add<Receiver>();
        // Serves two of the sender's routes at once: the message to its own object, and the one to
        // the tag in chime_tag, which the next line gives to the same object.
        sender_object.add<Receiver>();
        sender_object.set_tag("chimes");
        sender.panel = &receiver;
        button.on_click.bind(receiver, "count", 3);
        // The fixed argument must itself carry a Receiver, since pressed sends the chime on to it.
        button.on_click.bind(sender_object, "pressed", &receiver);
        // chime takes nothing, and the slider's own float does not count as a mismatch there. A
        // fixed argument bound to chime does, as a case in the table shows.
        slider.on_value_changed.bind(receiver, "chime");
        auto wave = std::make_shared<AnimationClip>("wave", 1.0f);
        wave->add_event(0.5f, "chime");
        // Clip events are looked up on the object that holds the Animation, so this one finds
        // "chime" on receiver.
        receiver.add<Animation>().clips.push_back(wave);
    }

    // Members are initialised in the order they are declared and before the constructor body, so
    // the world must come first, then the scene, then the objects, with sender_object ahead of
    // sender.
    World world;
    Scene& scene = world.create_scene("check");
    SceneObject& receiver = scene.create_object("receiver");
    SceneObject& camera = scene.create_object("camera");
    SceneObject& bell = scene.create_object("bell");
    SceneObject& sender_object = scene.create_object("sender");
    Sender& sender = sender_object.add<Sender>();
    Button& button = scene.create_object("button").add<Button>();
    Slider& slider = scene.create_object("slider").add<Slider>();
};

TEST(SceneCheck, CountsEveryBindingAndMessageThatReachesAFittingOperation) {
    CheckedScene s;
    // The bell's message must still count with its target inactive, so the search by tag has to
    // include sleeping objects.
    s.bell.set_active(false);
    const SceneCheckReport report = check_open_scenes(s.world);
    EXPECT_THAT(report.problems, IsEmpty());
    // Two on the button, one on the slider, the clip's event.
    EXPECT_EQ(report.bindings_resolved, 4);
    // The panel, the bell asleep, the sender's own object (by itself and by the tag the sender
    // holds), the camera, the pressed button's argument; the optional partner is absent.
    EXPECT_EQ(report.messages_resolved, 6);
}

// One row of the table: a change to make to a sound CheckedScene and a piece of the text it must
// produce.
struct BrokenCase {
    const char* name;
    std::function<void(CheckedScene&)> break_it;
    const char* problem;
};

class SceneCheckFaults : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(SceneCheckFaults, AreEachNamedOnce) {
    CheckedScene s;
    GetParam().break_it(s);
    const SceneCheckReport report = check_open_scenes(s.world);
    // A list of one matcher fails on no problem and also on a second one, so a new case has to
    // break a single thing.
    EXPECT_THAT(report.problems, ElementsAre(HasSubstr(GetParam().problem)));
}

// The last argument turns a row's name into the test's name, so the names must differ from each
// other and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, SceneCheckFaults,
    ::testing::Values(
        BrokenCase{"missing_operation",
                   [](CheckedScene& s) { s.button.on_click.bind(s.receiver, "explode"); },
                   "button Button.on_click -> explode: receiver has no operation explode"},
        BrokenCase{"fixed_argument_of_another_kind",
                   [](CheckedScene& s) { s.button.on_click.bind(s.receiver, "count", "3"); },
                   "count takes an int, not a string"},
        BrokenCase{"argument_to_an_operation_without_one",
                   [](CheckedScene& s) { s.button.on_click.bind(s.receiver, "chime", 1); },
                   "chime takes no argument, not an int"},
        BrokenCase{
            "widget_value_of_another_kind",
            [](CheckedScene& s) { s.slider.on_value_changed.bind(s.receiver, "open_panel"); },
            "open_panel takes a string, not a float"},
        BrokenCase{"bound_object_gone",
                   [](CheckedScene& s) {
                       SceneObject& gone = s.scene.create_object("gone");
                       s.button.on_click.bind(gone, "count", 1);
                       // Destroyed after binding: the button keeps the binding, and the check has
                       // to report it instead of passing over it.
                       gone.destroy();
                   },
                   "the bound object is gone"},
        BrokenCase{"empty_field", [](CheckedScene& s) { s.sender.panel = nullptr; },
                   "sends \"open_panel\" to the object in panel: panel holds no object"},
        BrokenCase{"optional_partner_without_receiver",
                   [](CheckedScene& s) { s.sender.partner = &s.button.object(); },
                   "sends \"chime\" to the object in partner: button has no receiver"},
        BrokenCase{"no_receiver_on_the_target",
                   [](CheckedScene& s) { s.sender.panel = &s.button.object(); },
                   "sends \"open_panel\" to the object in panel: button has no receiver"},
        BrokenCase{"receiver_taking_another_kind",
                   [](CheckedScene& s) {
                       SceneObject& mistaken = s.scene.create_object("mistaken");
                       mistaken.add<MistakenReceiver>();
                       // The target now has an operation of the right name, so the problem is the
                       // argument's kind and not a lacking receiver.
                       s.sender.panel = &mistaken;
                   },
                   "mistaken MistakenReceiver: open_panel takes an int, not a string"},
        BrokenCase{"no_tagged_object", [](CheckedScene& s) { s.bell.set_tag("Untagged"); },
                   "no object is tagged \"bell\""},
        BrokenCase{"tag_held_by_the_sender_on_no_object",
                   [](CheckedScene& s) { s.sender.chime_tag = "ghost"; },
                   "sends \"chime\" to an object tagged \"ghost\": no object is tagged \"ghost\""},
        BrokenCase{"clip_event_without_receiver",
                   [](CheckedScene& s) {
                       auto clip = std::make_shared<AnimationClip>("wave", 1.0f);
                       clip->add_event(0.5f, "waved");
                       // Joins the clip already there, whose "chime" event still resolves; only
                       // the new "waved" event is at fault.
                       s.receiver.get<Animation>()->clips.push_back(clip);
                   },
                   "receiver Animation.clip events -> waved: receiver has no operation waved"},
        BrokenCase{"no_main_camera",
                   [](CheckedScene& s) { s.camera.get<Camera>()->is_main = false; },
                   "there is no main camera"},
        BrokenCase{"argument_without_receiver",
                   [](CheckedScene& s) {
                       // Removes the sound call of pressed along with the other binding. count is
                       // then put back, which leaves the slider's object as the one argument
                       // pressed is called with.
                       s.button.on_click.clear();
                       s.button.on_click.bind(s.receiver, "count", 3);
                       s.button.on_click.bind(s.sender_object, "pressed", &s.slider.object());
                   },
                   "sends \"chime\" to the object pressed is called with: slider has no "
                   "receiver"}),
    [](const auto& entry) { return std::string(entry.param.name); });

}  // namespace
}  // namespace engine
