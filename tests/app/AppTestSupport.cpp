/*
 * Supplies what the app tests play on: a throw-away folder for a save, small components the
 * console can reach by name, and functions that build the scenes holding them. The console scenes
 * are laid out for particular lookups and refusals, such as two objects with one name or a locked
 * button. The start scenes model a chain: the agree button or a stored consent shows the loading
 * panel, its bar fills, and the full bar loads "main_menu". References between objects are filled
 * in while a scene is being built.
 */
#include "tests/app/AppTestSupport.h"

#include <unistd.h>

#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/RectArea.h"
#include "engine/ui/Widgets.h"

namespace app_test {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tamberlo-app-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so it needs the string's own buffer. It also
    // creates the folder, so two runs at the same time get different ones.
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, remove_all reports a failed removal there instead of throwing, and an
    // exception leaving a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops the line ends: "a\n\nb\n" gives "a", "" and "b", and an empty text gives no
    // lines.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

int probe::total = 0;

// The console tests get, set and call members by the names listed here, and the "go" button binds
// to "bump" by name as well. reset_run puts the static total back to 0 for the console's reset
// command.
ENGINE_DESCRIBE(probe) {
    t.field(ENGINE_NAMED(count))
        .field(ENGINE_NAMED(ratio))
        .field(ENGINE_NAMED(label))
        .field(ENGINE_NAMED(flag))
        .field(ENGINE_NAMED(target))
        .field(ENGINE_NAMED(list))
        .field(ENGINE_NAMED(frames_seen))
        .field(ENGINE_NAMED(bumped_at_frame))
        .static_field(ENGINE_NAMED(total))
        .operation(ENGINE_NAMED(bump))
        .operation(ENGINE_NAMED(add))
        .operation(ENGINE_NAMED(rename))
        .operation(ENGINE_NAMED(pick))
        .operation(ENGINE_NAMED(doubled))
        .operation(ENGINE_NAMED(load_second))
        .operation(ENGINE_NAMED(shout))
        .operation(ENGINE_NAMED(beep))
        .run_reset(&probe::reset_run);
}

void probe::bump() {
    ++count;
    // The frame number lets a test see in which of a tap's frames the click came.
    bumped_at_frame = static_cast<int>(world().clock().frame_count());
}

void probe::load_second() {
    world().load_scene("second");
}

void probe::shout() {
    world().log().error("shouted");
}

void probe::beep() {
    // Plays through the AudioSource on the same object, so a probe that beeps needs one beside it;
    // build_first adds it to "panel".
    sibling<engine::AudioSource>()->play_one_shot(engine::make_clip("beep", 1), 0.5f);
}

ENGINE_DESCRIBE(counter) {
    t.field(ENGINE_NAMED(clicks)).operation(ENGINE_NAMED(click_once));
}

namespace {

engine::SceneObject& button(engine::SceneObject& parent, std::string name, glm::vec2 centre) {
    engine::SceneObject& object = parent.add_child(std::move(name));
    object.add<engine::RectArea>().place(centre, {200, 100});
    object.add<engine::Image>();
    object.add<engine::Button>();
    return object;
}

void build_interface(engine::SceneObject& ui, engine::SceneObject& panel) {
    ui.add<engine::Canvas>();
    ui.add<engine::RectArea>().stretch();
    engine::SceneObject& title = ui.add_child("title");
    title.add<engine::RectArea>();
    title.add<engine::Text>().text = "Hello";
    // The panel must have its probe by now, which is why build_first adds the components before it
    // calls this.
    panel.get<probe>()->target = &title;
    ui.add_child("bar").add<engine::Image>().fill_amount = 0.25f;
    button(ui, "go", {0, 0}).get<engine::Button>()->on_click.bind(panel, "bump");
    button(ui, "locked", {0, 200}).get<engine::Button>()->interactable = false;
    button(ui, "hidden_button", {0, -200}).set_active(false);
}

void build_first(engine::Scene& scene) {
    engine::SceneObject& ui = scene.create_object("ui");
    engine::SceneObject& panel = ui.add_child("panel");
    panel.add<probe>();
    panel.add<engine::AudioSource>();
    build_interface(ui, panel);
    // One twin is active at the root, the other lies under an inactive holder. The plain name is
    // expected to find the active one, the path holder/twin the inactive one.
    scene.create_object("twin");
    engine::SceneObject& holder = scene.create_object("holder");
    holder.add_child("twin");
    holder.set_active(false);
    // Two roots share a name, so neither name nor path can tell them apart and the console has to
    // refuse.
    scene.create_object("pair");
    scene.create_object("pair");
    scene.create_object("left").add<counter>();
    engine::SceneObject& right = scene.create_object("right");
    right.add<counter>();
    right.set_active(false);
}

void build_second(engine::Scene& scene) {
    scene.create_object("welcome").add<engine::Text>().text = "second";
}

}  // namespace

ENGINE_DESCRIBE(fake_start) {
    t.field(ENGINE_NAMED(dialog)).field(ENGINE_NAMED(loading_panel)).operation(ENGINE_NAMED(agree));
}

void fake_start::started() {
    // Only the presence of the key counts, so a stored 0 would skip the dialog too.
    const bool answered = world().prefs().has("PlayerConsent");
    dialog->set_active(!answered);
    loading_panel->set_active(answered);
}

void fake_start::agree() {
    world().prefs().set_int("PlayerConsent", 1);
    dialog->set_active(false);
    loading_panel->set_active(true);
}

ENGINE_DESCRIBE(fake_bar) {
    t.field(ENGINE_NAMED(frames_filled));
}

void fake_bar::frame() {
    // Once full, the bar does nothing more, so the scene is asked for only once. With 60 frames it
    // grows by 1/60 a frame and stands at exactly 1 when main_menu is loaded. With frames_to_fill
    // at 0 it returns at once and loads nothing.
    if (frames_filled == frames_to_fill) return;
    ++frames_filled;
    bar->fill_amount = static_cast<float>(frames_filled) / static_cast<float>(frames_to_fill);
    if (frames_filled == frames_to_fill) world().load_scene("main_menu");
}

namespace {

// Hides what is under it until its frames are over.
class fake_cover : public engine::Component {
public:
    int frames_left = 20;
    void frame() override {
        // The count meets 0 only on the 20th frame. A cover switched on again afterwards would
        // count on below 0 and stay.
        if (--frames_left == 0) object().set_active(false);
    }
};

void build_dialog(engine::SceneObject& ui, fake_start& start, bool covered) {
    engine::SceneObject& dialog = ui.add_child("dialog");
    dialog.add<engine::RectArea>().stretch();
    engine::SceneObject& agree = button(dialog, "agree_button", {300, -200});
    agree.get<engine::Button>()->on_click.bind(start.object(), "agree");
    if (covered) {
        // Added after the dialog, so it lies above it, and its full-size image takes a tap meant
        // for the agree button.
        engine::SceneObject& cover = ui.add_child("cover");
        cover.add<engine::RectArea>().stretch();
        cover.add<engine::Image>();
        cover.add<fake_cover>();
    }
    start.dialog = &dialog;
}

void build_loading_panel(engine::SceneObject& ui, fake_start& start) {
    engine::SceneObject& panel = ui.add_child("loading_panel");
    panel.add<engine::RectArea>().stretch();
    engine::SceneObject& bar = panel.add_child("buttonToLoad");
    bar.add<engine::RectArea>().place({0, -300}, {800, 20});
    auto& image = bar.add<engine::Image>();
    image.fill_amount = 0.0f;
    // The bar only shows progress, so it must not take taps.
    image.touch_target = false;
    panel.add<fake_bar>().bar = &image;
    panel.set_active(false);
    start.loading_panel = &panel;
}

void build_fake_preloading(engine::Scene& scene, bool covered) {
    auto& start = scene.create_object("manager").add<fake_start>();
    engine::SceneObject& ui = scene.create_object("ui");
    ui.add<engine::Canvas>();
    ui.add<engine::RectArea>().stretch();
    build_dialog(ui, start, covered);
    build_loading_panel(ui, start);
}

}  // namespace

void add_fake_start_scenes(engine::BuildList& build_list, bool covered) {
    build_list.add("fake_preloading",
                   [covered](engine::Scene& scene) { build_fake_preloading(scene, covered); });
    build_list.add("main_menu", [](engine::Scene& scene) { scene.create_object("menu"); });
}

void add_console_scenes(engine::BuildList& build_list) {
    build_list.add("first", build_first);
    build_list.add("second", build_second);
}

}  // namespace app_test
