#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Reflection.h"

// Slides a page background in when the page changes: from the right for "next", from the left
// for "pre". It moves on unscaled time, like the rest of the interface.
class PageSlide : public engine::Component {
public:
    ENGINE_DESCRIBED(PageSlide)

    // Reference-canvas pixels the background starts away from its place, and how long it takes.
    float slide_distance = 400.0f;
    float slide_seconds = 0.25f;

    void created() override;
    void frame() override;

    void set_trigger(const std::string& trigger);
    const std::string& last_trigger() const { return last_trigger_; }

private:
    void place(float offset);

    std::string last_trigger_;
    glm::vec3 rest_position_{0.0f};
    float start_offset_ = 0.0f;
    float elapsed_ = 0.0f;
};
