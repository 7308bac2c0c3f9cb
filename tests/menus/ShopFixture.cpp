/*
 * Builds a menu scene with a click-counting camera and gives shop tests short ways to add
 * displays, labels and children and to read texts and the log. New objects hang under one root
 * object named "menu". The lookups go through the whole world, so they also find what the tested
 * code created.
 */
#include "ShopFixture.h"

#include <stdexcept>

#include "engine/prefs/PreferenceStore.h"
#include "engine/scenes/Camera.h"

ENGINE_DESCRIBE(ClickCounter) {
    t.operation(ENGINE_NAMED(Click));
}

ENGINE_DESCRIBE(LoadingRecorder) {
    t.operation(ENGINE_NAMED(start_loading)).operation(ENGINE_NAMED(start_loading_loaded));
}

ENGINE_DESCRIBE(ReturnRecorder) {
    t.operation(ENGINE_NAMED(set_prev_panel));
}

// The header's member order matters here: world is built first, then scene from its own
// initialiser, and root last, because it is created in that scene.
ShopScene::ShopScene(std::unique_ptr<engine::PreferenceStore> prefs)
    : world(std::move(prefs)), root(scene.create_object("menu")) {
    auto& camera = scene.create_object("main_camera");
    camera.add<engine::Camera>();
    sound = &camera.add<ClickCounter>();
}

show_values& ShopScene::display(value_type type, const std::string& name) {
    // Held inactive until its type and text are set, so the display starts fully wired. It is
    // active on return, but no frame has been run yet.
    auto& holder = child(name, false);
    auto& shown = holder.add<show_values>();
    shown.shown_type = type;
    shown.text = &holder.add<engine::Text>();
    holder.set_active(true);
    return shown;
}

engine::Ref<engine::Text> ShopScene::label(engine::SceneObject& parent, const std::string& name,
                                           const std::string& text) {
    auto& widget = parent.add_child(name).add<engine::Text>();
    widget.text = text;
    return &widget;
}

engine::SceneObject& ShopScene::child(const std::string& name, bool active) {
    auto& made = root.add_child(name);
    made.set_active(active);
    return made;
}

std::string ShopScene::text_of(const std::string& name) {
    engine::SceneObject* found = world.find_object(name);
    // A misspelt name ends the test with the name in the message, instead of looking like an empty
    // text.
    if (!found || !found->get<engine::Text>()) throw std::invalid_argument("no text " + name);
    return found->get<engine::Text>()->text;
}

bool ShopScene::logged(const std::string& line) {
    for (const auto& written : world.log().lines()) {
        // The whole line has to match, not just a part of it.
        if (written.text == line) return true;
    }
    return false;
}

bool ShopScene::logged_errors() {
    for (const auto& written : world.log().lines()) {
        if (written.level == engine::LogLevel::error) return true;
    }
    return false;
}
