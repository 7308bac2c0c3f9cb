#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/RectArea.h"
#include "engine/ui/Widgets.h"

namespace engine::ui_test {

// A component whose operations note what they were called with, for bindings to aim at.
class UiProbe : public Component {
public:
    ENGINE_DESCRIBED(UiProbe)

    int pings = 0;
    std::vector<Value> received;

    void ping() { ++pings; }
    void take_number(float number) { received.emplace_back(number); }
    void take_flag(bool flag) { received.emplace_back(flag); }
    void take_word(std::string word) { received.emplace_back(std::move(word)); }
    // Left out of the description on purpose.
    void unlisted() { ++pings; }
};

// A world with one scene holding a full-screen canvas; widgets are placed by where their centre
// falls on the 1280x720 reference canvas, whatever their parent.
class UiFixture : public ::testing::Test {
protected:
    SceneObject& add_canvas(const std::string& name, int sort_order);
    // A rectangle with an image that catches touches.
    SceneObject& add_panel(SceneObject& parent, const std::string& name, glm::vec2 centre,
                           glm::vec2 size);
    // A panel with a button that counts its clicks in clicks[name].
    Button& add_button(SceneObject& parent, const std::string& name, glm::vec2 centre,
                       glm::vec2 size = {200, 100});

    int clicks_of(const std::string& name) const;
    // A tap queued now: down on the next frame, up on the one after.
    void tap_and_run(glm::vec2 point);
    void run_frames(int count);

    World world;
    Scene& scene = world.create_scene("ui");
    SceneObject& canvas = add_canvas("canvas", 0);

private:
    std::vector<std::pair<std::string, int>> clicks_;
};

}  // namespace engine::ui_test
