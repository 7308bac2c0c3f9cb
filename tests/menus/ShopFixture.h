#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Widgets.h"
#include "menus/show_values.h"

// Stands in for the interface sound player on the main camera: counts the clicks it hears.
class ClickCounter : public engine::Component {
public:
    ENGINE_DESCRIBED(ClickCounter)
    int clicks = 0;
    void Click() { ++clicks; }
};

// Stands in for the loading screen: remembers what it was asked to load.
class LoadingRecorder : public engine::Component {
public:
    ENGINE_DESCRIBED(LoadingRecorder)
    std::vector<std::string> requests;
    void start_loading(std::string scene) { requests.push_back(scene); }
    void start_loading_loaded() { requests.push_back("<reload>"); }
};

// Stands in for a panel that is told where to return.
class ReturnRecorder : public engine::Component {
public:
    ENGINE_DESCRIBED(ReturnRecorder)
    engine::Ref<engine::SceneObject> prev_panel;
    void set_prev_panel(engine::SceneObject* panel) { prev_panel = panel; }
};

// A menu scene with a main camera that hears clicks, and helpers for the displays and widgets
// the shop tests look at.
struct ShopScene {
    // On a store in memory, or on the one given (a save on a file).
    explicit ShopScene(std::unique_ptr<engine::PreferenceStore> prefs = nullptr);

    // A coin or count display under the scene's root.
    show_values& display(value_type type, const std::string& name);
    engine::Ref<engine::Text> label(engine::SceneObject& parent, const std::string& name,
                                    const std::string& text = "");
    engine::SceneObject& child(const std::string& name, bool active = true);
    std::string text_of(const std::string& name);
    bool logged(const std::string& line);
    bool logged_errors();

    engine::World world;
    engine::Scene& scene = world.create_scene("main_menu");
    engine::SceneObject& root;
    ClickCounter* sound = nullptr;
};
