#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/scenes/SceneLoad.h"
#include "engine/ui/Widgets.h"

// What the loading screen panel answers: load a scene by name, or the active scene again.
namespace loading_screen {
inline constexpr engine::Message<std::string> start_loading{"start_loading"};
inline constexpr engine::Message<> start_loading_loaded{"start_loading_loaded"};
}  // namespace loading_screen

// The loading screen between scenes: loads the requested scene in the background, shows the
// progress with a bar, a percentage and a row of dots, holds the finished load at "99%" for a
// moment and then lets the new scene replace this one.
class loading_text : public engine::Component {
public:
    ENGINE_DESCRIBED(loading_text)

    // Shown, translated, once the scene is ready; the language files carry it as a key.
    static constexpr const char* done_text = "Done";

    engine::Ref<engine::Text> loading_string;
    std::vector<engine::Ref<engine::SceneObject>> objs;
    engine::Ref<engine::Text> percentage_loaded;
    engine::Ref<engine::Image> loading_bar;
    int changer = 0;
    int looper = 0;
    bool loaded = false;
    int counter = 0;

    void activated() override;
    void frame() override;

    void start_loading(std::string scene);
    void start_loading_loaded();

    // The whole percent shown for a load progress below 0.9.
    static int percent_shown(float progress);

private:
    static constexpr int frames_per_dot_step = 8;
    static constexpr int frames_held_at_99 = 15;

    engine::Sequence AsynchronousLoad(std::string scene);
    // One frame of the sequence; true once the load has been released.
    bool show_progress(engine::SceneLoad& load);
    void redraw_dots();
};
