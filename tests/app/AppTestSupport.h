#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/core/Reflection.h"
#include "engine/scenes/BuildList.h"
#include "engine/ui/Widgets.h"

namespace app_test {

// A folder of its own for one test's save, removed afterwards.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::vector<std::string> lines_of(const std::string& text);

// Something of every kind the console reaches: plain fields, an object reference, a list, a
// static, and operations with and without an argument or an answer.
class probe : public engine::Component {
public:
    ENGINE_DESCRIBED(probe)

    int count = 6;
    float ratio = 0.5f;
    std::string label = "text";
    bool flag = true;
    engine::Ref<engine::SceneObject> target;
    std::vector<int> list{1, 2};
    int frames_seen = 0;
    int bumped_at_frame = -1;
    static int total;
    static void reset_run() { total = 0; }

    void frame() override { ++frames_seen; }

    void bump();
    void add(int amount) { count += amount; }
    void rename(std::string name) { label = std::move(name); }
    void pick(engine::SceneObject* object) { target = object; }
    int doubled() const { return count * 2; }
    void load_second();
    void shout();
    void beep();
};

class counter : public engine::Component {
public:
    ENGINE_DESCRIBED(counter)
    int clicks = 0;
    void click_once() { ++clicks; }
};

// The start of a game in miniature: a consent dialog whose agree button opens a loading panel,
// whose bar fills over `frames_to_fill` frames and then loads "main_menu". A stored
// "PlayerConsent" skips the dialog.
class fake_start : public engine::Component {
public:
    ENGINE_DESCRIBED(fake_start)
    engine::Ref<engine::SceneObject> dialog;
    engine::Ref<engine::SceneObject> loading_panel;
    void started() override;
    void agree();
};

class fake_bar : public engine::Component {
public:
    ENGINE_DESCRIBED(fake_bar)
    engine::Ref<engine::Image> bar;
    int frames_to_fill = 60;
    int frames_filled = 0;
    void frame() override;
};

// "fake_preloading" and "main_menu". With `covered`, an overlay hides the agree button for the
// first 20 frames, so a tap then lands on the overlay.
void add_fake_start_scenes(engine::BuildList& build_list, bool covered = false);

// "first": the objects the console tests look at; "second": a scene to travel to.
void add_console_scenes(engine::BuildList& build_list);

}  // namespace app_test
