/*
 * Builds small interface scenes and drives them with taps. Buttons add to a shared list of counts
 * as frames run. A test queues input, runs frames, then reads the counts by name.
 */
#include "tests/engine/ui/UiFixture.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine::ui_test {

ENGINE_DESCRIBE(UiProbe) {
    t.operation(ENGINE_NAMED(ping))
        .operation(ENGINE_NAMED(take_number))
        .operation(ENGINE_NAMED(take_flag))
        .operation(ENGINE_NAMED(take_word));
}

// Also runs while the fixture's members are being initialised, before clicks_ is constructed, so
// it must not touch that list.
SceneObject& UiFixture::add_canvas(const std::string& name, int sort_order) {
    SceneObject& object = scene.create_object(name);
    object.add<Canvas>().sort_order = sort_order;
    object.add<RectArea>().stretch();
    return object;
}

SceneObject& UiFixture::add_panel(SceneObject& parent, const std::string& name, glm::vec2 centre,
                                  glm::vec2 size) {
    const auto* parent_area = parent.get<RectArea>();
    const glm::vec2 parent_centre = parent_area
                                        ? parent_area->screen_rect().center()
                                        : glm::vec2(reference_width, reference_height) / 2.0f;
    SceneObject& object = parent.add_child(name);
    // The offset is relative to the parent's centre: {740, 360} under a parent centred at {640,
    // 360} becomes {100, 0}.
    object.add<RectArea>().place(centre - parent_centre, size);
    object.add<Image>();
    return object;
}

Button& UiFixture::add_button(SceneObject& parent, const std::string& name, glm::vec2 centre,
                              glm::vec2 size) {
    SceneObject& object = add_panel(parent, name, centre, size);
    auto& button = object.add<Button>();
    clicks_.emplace_back(name, 0);
    const std::size_t slot = clicks_.size() - 1;
    // Captures the index, not a reference, because adding another button can reallocate clicks_
    // and move its entries.
    button.on_click.add([this, slot] { ++clicks_[slot].second; });
    return button;
}

int UiFixture::clicks_of(const std::string& name) const {
    auto found = std::find_if(clicks_.begin(), clicks_.end(),
                              [&](const auto& entry) { return entry.first == name; });
    // -1 tells an unknown name from a button with no clicks; for a repeated name, the first one
    // added answers.
    return found == clicks_.end() ? -1 : found->second;
}

void UiFixture::tap_and_run(glm::vec2 point) {
    world.input().queue_tap(point);
    run_frames(2);
}

void UiFixture::run_frames(int count) {
    for (int i = 0; i < count; ++i) world.run_frame();
}

}  // namespace engine::ui_test
