/*
 * Turns the words of one console line into an action on the game and a Reply. run looks the
 * command up in a static table, checks the number of arguments and whether the game must be
 * launched, and then calls the handler, which may index the arguments the table guarantees.
 * Handlers work on the session's world or window, and those that let game time pass do so through
 * step, which lets the autopilot act before each frame. Helpers that can fail fill a why text,
 * which the handler returns as an error reply.
 */
#include "app/ConsoleCommands.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "app/ConsoleLookup.h"
#include "engine/audio/AudioOutput.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Widgets.h"
#include "services/Analytics.h"

namespace app {

namespace {

// Seconds of the clock's unscaled game time, while default_web_wait below is in seconds of real
// time.
constexpr double default_scene_wait = 60.0;
// The clock adds float steps, so "S seconds have passed" allows for their rounding.
constexpr double time_tolerance = 1e-6;
constexpr int frames_per_tap = 2;
constexpr double default_web_wait = 10.0;
// A reply is taken up the frame after it arrives, and may lead to new requests.
constexpr int frames_without_requests = 3;
constexpr std::string_view pref_usage =
    "pref has KEY | pref get KEY | pref set int|float|string KEY VALUE";

// The types that take "an" are listed by name, so "int" gives "an int" and "float" gives "a
// float". A new type name that starts with a vowel has to be added here.
std::string with_article(std::string_view type_name) {
    const bool vowel = type_name == "int" || type_name == "object" || type_name == "asset";
    return (vowel ? "an " : "a ") + std::string(type_name);
}

// Both ends of the range are allowed. The test is a negated "inside the range" so that NaN, which
// fails both comparisons, is refused; testing for "below 0 or above most" would let it through.
std::optional<double> read_duration(const Word& word, double most) {
    const auto seconds = read_double(word.text);
    if (!seconds || !(*seconds >= 0 && *seconds <= most)) return std::nullopt;
    return seconds;
}

// Takes the same limit that was given to read_duration, or the message would name a range other
// than the one applied.
std::string duration_error(std::string_view command, double most, const Word& word) {
    return std::string(command) + " takes a number of seconds from 0 to " +
           engine::format_float(static_cast<float>(most)) + ", not " + word.text;
}

Reply not_saved(const std::string& key, const engine::PreferenceStore& store) {
    return Reply::error(key + " was not saved, it holds for this run only (" +
                        store.last_failure() + ")");
}

// What the immediate-mode GUI drew in the last frame under the name, if anything: the console
// reaches its labels and buttons by name as it reaches the canvas's objects.
const engine::GuiItem* drawn_item(const engine::World& world, const std::string& name) {
    // Without a GUI the answer is null, which callers treat like a name that was not drawn.
    const auto* gui = world.existing_service<engine::ImmediateGui>();
    return gui ? gui->find(name) : nullptr;
}

// The closing "end" is added even when there are no entries, so an empty listing prints that one
// line and a reader can tell that it is complete.
Reply lines_then_end(std::vector<std::string> lines) {
    lines.push_back("end");
    return {std::move(lines), false};
}

}  // namespace

// Each row holds the name, the usage text, the fewest and most arguments (not counting the name),
// whether the game must be launched, and the handler. A handler reads its first arguments
// unchecked on the strength of the minimum, so lowering a minimum means adding a check there.
// Where the forms of a command differ in length, as with pref and its 2 to 4 arguments, the row
// gives the outer limits and the handler checks each form.
const std::vector<ConsoleCommands::Command>& ConsoleCommands::commands() {
    using C = ConsoleCommands;
    // Built on the first call and shared from then on. The names and usages are views, so they
    // must point at text that lives as long as the program, as literals do.
    static const std::vector<Command> table = {
        {"reset", "reset", 0, 0, false, &C::reset},
        {"launch", "launch [development]", 0, 1, false, &C::launch},
        {"frames", "frames N", 1, 1, true, &C::frames},
        {"seconds", "seconds S", 1, 1, true, &C::seconds},
        {"wait-scene", "wait-scene NAME [S]", 1, 2, true, &C::wait_scene},
        {"scene", "scene", 0, 0, true, &C::scene},
        {"call", "call TYPE OPERATION [ARG]", 2, 3, true, &C::call},
        {"get", "get TYPE.FIELD", 1, 1, false, &C::get},
        {"set", "set TYPE.FIELD VALUE", 2, 2, false, &C::set},
        {"active", "active OBJ", 1, 1, true, &C::active},
        {"activate", "activate OBJ", 1, 1, true, &C::activate},
        {"deactivate", "deactivate OBJ", 1, 1, true, &C::deactivate},
        {"text", "text OBJ", 1, 1, true, &C::text},
        {"fill", "fill OBJ", 1, 1, true, &C::fill},
        {"press", "press OBJ", 1, 1, true, &C::press},
        {"tap", "tap X Y", 2, 2, true, &C::tap},
        {"pref", pref_usage, 2, 4, false, &C::pref},
        {"prefs", "prefs", 0, 0, false, &C::prefs},
        {"timescale", "timescale", 0, 0, false, &C::timescale},
        {"log", "log", 0, 0, false, &C::log},
        {"sounds", "sounds", 0, 0, false, &C::sounds},
        {"analytics", "analytics", 0, 0, false, &C::analytics},
        {"wait-web", "wait-web [S]", 0, 1, true, &C::wait_web},
        {"network", "network on|off", 1, 1, false, &C::network},
        {"platform", "platform android|ios|editor|desktop", 1, 1, false, &C::platform},
        {"today", "today YYYY-MM-DD", 1, 1, false, &C::today},
        {"seed", "seed N", 1, 1, false, &C::seed},
        {"autopilot", "autopilot on [human|precise] | autopilot off", 1, 2, true, &C::autopilot},
        {"screenshot", "screenshot FILE", 1, 1, true, &C::screenshot},
        {"ad", "ad playing|details|shown|ready|fill|close|end ...", 1, 2, true, &C::ad},
    };
    return table;
}

std::string ConsoleCommands::command_names() {
    std::string names;
    for (const Command& command : commands()) {
        names += (names.empty() ? "" : ", ") + std::string(command.name);
    }
    // These two are added by hand because the console handles them itself and they have no row in
    // the table.
    return names + ", expect, expect-error";
}

// The checks go from name to argument count to launch, so a command typed wrongly before launch
// answers with its usage rather than asking for a launch. The arguments are a view of the caller's
// words and must not be kept after the call.
Reply ConsoleCommands::run(std::span<const Word> words) {
    if (words.empty()) return Reply::error("no command");
    const std::string& name = words.front().text;
    const auto& table = commands();
    const auto command =
        std::find_if(table.begin(), table.end(), [&](const Command& c) { return c.name == name; });
    if (command == table.end()) {
        return Reply::error("unknown command " + name + "; the commands are " + command_names());
    }
    const Args args = words.subspan(1);
    if (args.size() < command->min_args || args.size() > command->max_args) {
        return Reply::error("usage: " + std::string(command->usage));
    }
    if (command->needs_launch && !session_.launched()) {
        return Reply::error(name + " needs a running game; launch it first");
    }
    return (this->*command->run)(args);
}

// The condition is tested before the time, so one that already holds costs no frame, and one that
// comes true in the last frame still counts. With 0 seconds no frame runs. For 1 second the end
// lies at 0.999999 from now: steps that add up to 0.9999999 through rounding are enough, and no
// extra frame is run.
bool ConsoleCommands::run_until(double seconds, const std::function<bool()>& done) {
    const engine::Clock& clock = world().clock();
    const double end = clock.unscaled_time_precise() + seconds - time_tolerance;
    while (!done()) {
        if (clock.unscaled_time_precise() >= end) return false;
        step();
    }
    return true;
}

Reply ConsoleCommands::reset(Args) {
    if (session_.launched()) return Reply::error("reset works only before launch");
    engine::PreferenceStore& store = world().prefs();
    const bool emptied = store.clear();
    // Runs even if the store could not be emptied on disk, so the rest of the reset still takes
    // place; the reply then tells that the old save is still there.
    engine::reset_run_statics();
    if (!emptied) {
        return Reply::error("the save was emptied for this run only, not on disk (" +
                            store.last_failure() + ")");
    }
    return Reply::ok();
}

Reply ConsoleCommands::launch(Args args) {
    if (!args.empty() && args[0].text != "development") {
        return Reply::error("usage: launch [development]");
    }
    if (session_.launched()) return Reply::error("the game is already launched");
    // Set before the launch, so that the game already finds the flag when it starts.
    if (!args.empty()) world().app().set_development_build(true);
    std::string why;
    if (!session_.launch(why)) return Reply::error(why);
    return Reply::ok();
}

Reply ConsoleCommands::frames(Args args) {
    const auto count = read_int(args[0].text);
    if (!count || *count < 0 || *count > limits_.most_frames) {
        return Reply::error("frames takes a whole number from 0 to " +
                            std::to_string(limits_.most_frames) + ", not " + args[0].text);
    }
    // Each frame goes through step, so an autopilot that is on plays during them. A count of 0
    // runs nothing and still answers ok.
    for (int i = 0; i < *count; ++i) step();
    return Reply::ok();
}

Reply ConsoleCommands::seconds(Args args) {
    const auto duration = read_duration(args[0], limits_.most_seconds);
    if (!duration) return Reply::error(duration_error("seconds", limits_.most_seconds, args[0]));
    // The condition never holds, so the time alone ends the run and the false result is the normal
    // outcome.
    run_until(*duration, [] { return false; });
    return Reply::ok();
}

Reply ConsoleCommands::wait_scene(Args args) {
    const std::string& name = args[0].text;
    // Checked first so that a mistyped name fails at once instead of after the whole wait, 60
    // seconds of game time by default.
    if (!world().build_list().find(name)) {
        return Reply::error("no scene named " + name + " in the build list");
    }
    const auto limit =
        args.size() > 1 ? read_duration(args[1], limits_.most_seconds) : default_scene_wait;
    // args[1] exists here: without it the limit is the default, which is never empty.
    if (!limit) return Reply::error(duration_error("wait-scene", limits_.most_seconds, args[1]));
    if (!run_until(*limit, [&] { return world().active_scene().name() == name; })) {
        return Reply::error(name + " not reached within " +
                            engine::format_float(static_cast<float>(*limit)) +
                            " s; the active scene is " + world().active_scene().name());
    }
    return Reply::ok();
}

Reply ConsoleCommands::scene(Args) {
    return Reply::answer(world().active_scene().name());
}

Reply ConsoleCommands::call(Args args) {
    std::string why;
    engine::Component* component = find_component(world(), args[0].text, why);
    if (!component) return Reply::error(why);
    const std::string& name = args[1].text;
    const engine::OperationInfo* operation = component->type().find_operation(name);
    if (!operation) return Reply::error(component->type().name + " has no operation " + name);
    // The argument is settled before the operation is called, so a missing or surplus one leaves
    // the component untouched.
    const auto argument = call_argument(*operation, args.subspan(2), why);
    if (!argument) return Reply::error(why);
    const engine::CallResult result = operation->call(*component, *argument);
    if (!result.ok) return Reply::error(result.error);
    // An operation that gives back nothing prints "ok", so each call that succeeds still answers
    // with a line.
    return result.answer.is_empty() ? Reply::ok() : Reply::answer(result.answer.to_text());
}

// Null means an error, explained in why; an empty Value means that the operation rightly gets no
// argument. An operation with an "int" parameter called without one answers that it "takes an
// int". Whether the argument fits the parameter's type is not compared here, so the caller still
// has to look at the result of the call.
std::optional<engine::Value> ConsoleCommands::call_argument(const engine::OperationInfo& operation,
                                                            Args args, std::string& why) {
    if (operation.parameter.empty()) {
        if (args.empty()) return engine::Value();
        why = operation.name + " takes no argument";
        return std::nullopt;
    }
    if (args.empty()) {
        why = operation.name + " takes " + with_article(operation.parameter);
        return std::nullopt;
    }
    return read_argument(world(), args[0], why);
}

Reply ConsoleCommands::get(Args args) {
    std::string why;
    const auto target = find_field(world(), args[0].text, why);
    if (!target) return Reply::error(why);
    return Reply::answer(target->read().to_text());
}

Reply ConsoleCommands::set(Args args) {
    std::string why;
    const auto target = find_field(world(), args[0].text, why);
    if (!target) return Reply::error(why);
    const auto value = read_argument(world(), args[1], why);
    if (!value) return Reply::error(why);
    // The write itself tells whether the value fits the field. If it is refused, the reply names
    // the field's type and the kind of value that was given.
    if (!target->field->write(target->owner, *value)) {
        return Reply::error(args[0].text + " holds " + with_article(target->field->type_name) +
                            ", not " + value->kind_name());
    }
    return Reply::ok();
}

Reply ConsoleCommands::active(Args args) {
    std::string why;
    const engine::SceneObject* object = find_target(world(), args[0].text, why);
    if (!object) return Reply::error(why);
    return Reply::answer(object->active_in_hierarchy() ? "true" : "false");
}

Reply ConsoleCommands::activate(Args args) {
    return set_active(args, true);
}

Reply ConsoleCommands::deactivate(Args args) {
    return set_active(args, false);
}

// Runs no frame, so whatever the game does about the change in its next frame waits for a command
// that lets time pass.
Reply ConsoleCommands::set_active(Args args, bool active) {
    std::string why;
    engine::SceneObject* object = find_target(world(), args[0].text, why);
    if (!object) return Reply::error(why);
    object->set_active(active);
    return Reply::ok();
}

Reply ConsoleCommands::text(Args args) {
    std::string why;
    const engine::SceneObject* object = find_target(world(), args[0].text, why);
    // A scene object goes before a drawn item of the same name; the drawn one is looked up when no
    // object is found. If neither exists, the reason from find_target is the answer.
    if (!object) {
        const engine::GuiItem* item = drawn_item(world(), args[0].text);
        return item ? Reply::answer(engine::quote(item->text)) : Reply::error(why);
    }
    const auto* widget = object->get<engine::Text>();
    if (!widget) return Reply::error(object->name() + " has no text widget");
    return Reply::answer(engine::quote(widget->text));
}

Reply ConsoleCommands::fill(Args args) {
    std::string why;
    const engine::SceneObject* object = find_target(world(), args[0].text, why);
    if (!object) return Reply::error(why);
    const auto* image = object->get<engine::Image>();
    if (!image) return Reply::error(object->name() + " has no image");
    return Reply::answer(engine::format_float(image->fill_amount));
}

Reply ConsoleCommands::press(Args args) {
    std::string why;
    engine::SceneObject* object = find_target(world(), args[0].text, why);
    // An unknown name is reported before the ad is considered, so a typing error is not hidden
    // behind the message about the ad.
    if (!object && !drawn_item(world(), args[0].text)) return Reply::error(why);
    // A full-screen ad takes every touch until it has gone.
    if (world().game_held()) {
        return Reply::error("a video ad covers the screen; close it (ad close) or end it first");
    }
    // With no object, the check above has proved that a drawn item bears this name. That path runs
    // two frames, while pressing a scene object runs none here.
    if (!object) return press_drawn(args[0].text);
    if (!engine::press(*object, &why)) return Reply::error(object->name() + ": " + why);
    return Reply::ok();
}

// A drawn button learns of its press when it is declared again, in the next frame, and what the
// press opens is drawn in the frame after: two frames, as a tap takes.
Reply ConsoleCommands::press_drawn(const std::string& name) {
    std::string why;
    if (!world().service<engine::ImmediateGui>().press(name, &why)) {
        return Reply::error(name + ": " + why);
    }
    for (int i = 0; i < frames_per_tap; ++i) step();
    return Reply::ok();
}

Reply ConsoleCommands::tap(Args args) {
    const auto x = read_float(args[0].text);
    const auto y = read_float(args[1].text);
    // Infinity and NaN are refused as well as text that is no number, since neither is a point on
    // the canvas.
    if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y)) {
        return Reply::error("tap needs two numbers: X Y on the 1280x720 canvas");
    }
    // The tap is only queued here; the frames that follow are what let the game take it up before
    // the command returns.
    world().input().queue_tap({*x, *y});
    for (int i = 0; i < frames_per_tap; ++i) step();
    return Reply::ok();
}

Reply ConsoleCommands::pref(Args args) {
    const std::string& action = args[0].text;
    const engine::PreferenceStore& store = world().prefs();
    // Passed on before the count is checked, because set takes three more words while has and get
    // take exactly one key.
    if (action == "set") return pref_set(args.subspan(1));
    if (args.size() != 2 || (action != "has" && action != "get")) {
        return Reply::error("usage: " + std::string(pref_usage));
    }
    const std::string& key = args[1].text;
    if (action == "has") return Reply::answer(store.has(key) ? "true" : "false");
    // Searches the entries instead of asking for a value by type, since the command does not say
    // which type the key holds. A missing key answers "absent", which is not a failure.
    for (const engine::PrefEntry& entry : store.entries()) {
        if (entry.key == key) return Reply::answer(pref_text(entry));
    }
    return Reply::answer("absent");
}

// The word "set" is already cut off: "pref set int lives 3" arrives as "int", "lives" and "3". The
// type word picks the setter, and numbers are read before anything is stored, so a bad number
// leaves the store as it was.
Reply ConsoleCommands::pref_set(Args args) {
    if (args.size() != 3) return Reply::error("usage: pref set int|float|string KEY VALUE");
    const std::string& type = args[0].text;
    const std::string& key = args[1].text;
    const std::string& value = args[2].text;
    engine::PreferenceStore& store = world().prefs();
    bool saved = false;
    if (type == "string") {
        saved = store.set_string(key, value);
    } else if (type == "int") {
        const auto number = read_int(value);
        if (!number) return Reply::error("pref set int needs a whole number, not " + value);
        saved = store.set_int(key, *number);
    } else if (type == "float") {
        const auto number = read_float(value);
        if (!number) return Reply::error("pref set float needs a number, not " + value);
        saved = store.set_float(key, *number);
    } else {
        return Reply::error("pref set takes int, float or string, not " + type);
    }
    // "ok" means saved: a value kept only in memory is gone when the game ends.
    if (!saved) return not_saved(key, store);
    return Reply::ok();
}

Reply ConsoleCommands::prefs(Args) {
    std::vector<std::string> lines;
    for (const engine::PrefEntry& entry : world().prefs().entries()) {
        lines.push_back(entry.key + " = " + pref_text(entry));
    }
    return lines_then_end(std::move(lines));
}

Reply ConsoleCommands::timescale(Args) {
    return Reply::answer(engine::format_float(world().clock().time_scale()));
}

Reply ConsoleCommands::log(Args) {
    std::vector<std::string> lines;
    for (const engine::LogLine& line : world().log().take_unread()) lines.push_back(log_text(line));
    return lines_then_end(std::move(lines));
}

Reply ConsoleCommands::sounds(Args) {
    // The cast is also the test: the record of sounds belongs to SilentAudio, and with another
    // output the pointer is null and the command fails.
    auto* record = dynamic_cast<engine::SilentAudio*>(&world().audio());
    if (!record) return Reply::error("this run plays its sounds and keeps no record of them");
    std::vector<std::string> lines;
    for (const engine::PlayedSound& sound : record->take_unread()) {
        lines.push_back(sound_text(sound));
    }
    return lines_then_end(std::move(lines));
}

Reply ConsoleCommands::analytics(Args) {
    std::vector<std::string> lines;
    for (const services::AnalyticsEvent& event :
         world().service<services::Analytics>().take_unread()) {
        // Gives lines of the form "name parameter=value", for instance "level_start level=3".
        lines.push_back(event.name + " " + event.parameter + "=" + std::to_string(event.value));
    }
    return lines_then_end(std::move(lines));
}

// Downloads take real time while frames take none: the frames wait for the replies, and for the
// requests those replies lead to.
Reply ConsoleCommands::wait_web(Args args) {
    const auto limit =
        args.empty() ? default_web_wait : read_duration(args[0], limits_.most_seconds);
    if (!limit) return Reply::error(duration_error("wait-web", limits_.most_seconds, args[0]));
    // Measured on the steady clock, so a change of the system's time neither shortens nor
    // lengthens the wait.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::duration<double>(*limit);
    engine::WebQuietFrames quiet(world().web());
    int quiet_frames = 0;
    while (quiet_frames < frames_without_requests) {
        if (std::chrono::steady_clock::now() > give_up) {
            return Reply::error("web requests still open after " +
                                engine::format_float(static_cast<float>(*limit)) + " s");
        }
        // Each pass observes the requests and then runs a frame, in which the game can take up
        // replies and send new requests. How many passes it takes depends on how fast the replies
        // come, so the game time that goes by here can differ between runs.
        quiet_frames = quiet.observe();
        step();
        // Gives the downloads some real time between frames and keeps the loop from spinning at
        // full speed.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return Reply::ok();
}

Reply ConsoleCommands::network(Args args) {
    const std::string& state = args[0].text;
    // Both words are checked first; otherwise the comparison below would take any typing error for
    // "off".
    if (state != "on" && state != "off") return Reply::error("usage: network on|off");
    world().app().set_network_reachable(state == "on");
    return Reply::ok();
}

Reply ConsoleCommands::platform(Args args) {
    const auto platform = engine::platform_from_name(args[0].text);
    if (!platform) {
        return Reply::error("unknown platform " + args[0].text +
                            "; it is android, ios, editor or desktop");
    }
    world().app().set_platform(*platform);
    return Reply::ok();
}

Reply ConsoleCommands::today(Args args) {
    const auto date = engine::parse_date(args[0].text);
    if (!date) return Reply::error("today needs a real date as YYYY-MM-DD, not " + args[0].text);
    world().app().set_today(*date);
    return Reply::ok();
}

Reply ConsoleCommands::seed(Args args) {
    const auto seed = read_seed(args[0].text);
    if (!seed) return Reply::error("seed needs a whole number, 0 or more");
    // From here on the same seed gives the same series of numbers, provided the game draws them in
    // the same order. Numbers drawn earlier are not affected, so a script sets the seed before the
    // part it wants to repeat.
    world().random().reseed(*seed);
    return Reply::ok();
}

}  // namespace app

namespace app {

// The autopilot looks before the frame runs, so what it does counts in that same frame. The step
// has a fixed length, so the game time a number of frames covers does not depend on the speed of
// the machine. A command that called run_frame directly would leave the autopilot out.
void ConsoleCommands::step() {
    if (autopilot_) {
        for (const std::string& event : autopilot_->look()) world().log().debug(event);
    }
    session_.run_frame(engine::Clock::headless_step);
}

Reply ConsoleCommands::screenshot(Args args) {
    // Null when the run has no window, and then there is nothing to take a picture of.
    FrontEnd* window = session_.front_end();
    if (!window) return Reply::error("no window to take a picture of (run with --window)");
    std::string why;
    if (!window->screenshot(std::filesystem::path(args[0].text), why)) return Reply::error(why);
    return Reply::ok();
}

// The autopilot's mission lines go to the log, so each command still prints one line. It plays
// as the command line said unless the command names a mode; turning it on again with another
// mode hands the controls to a fresh autopilot.
Reply ConsoleCommands::autopilot(Args args) {
    const std::string_view choice = args[0].text;
    // "autopilot off human" has one word too many for this branch and ends in the usage error
    // below, leaving the autopilot on.
    if (choice == "off" && args.size() == 1) {
        autopilot_.reset();
        return Reply::ok();
    }
    if (choice != "on") return Reply::error("usage: autopilot on [human|precise] | autopilot off");
    // The mode is worked out in full before the autopilot is touched, so an unknown mode name
    // leaves the current one playing.
    PilotMode mode = session_.pilot_mode();
    if (args.size() == 2) {
        const auto named = pilot_mode_from_name(args[1].text);
        if (!named) return Reply::error("autopilot plays human or precise, not " + args[1].text);
        mode = *named;
    }
    // Asking again for the mode already in use keeps the autopilot and whatever it has in
    // progress. The mode outlives "autopilot off", so the pointer has to be tested as well: on,
    // off and on again in one mode makes a new autopilot.
    if (!autopilot_ || autopilot_mode_ != mode) {
        autopilot_ = std::make_unique<MissionAutopilot>(world(), mode);
        autopilot_mode_ = mode;
    }
    return Reply::ok();
}

}  // namespace app
