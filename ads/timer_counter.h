#pragma once

#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"

// A countdown badge: from `total_time` seconds of real time (the clock runs on while the game
// is paused) down to 0, shown as whole seconds and as the fill of its own image; at 0 it hides
// itself.
class timer_counter : public engine::Component {
public:
    ENGINE_DESCRIBED(timer_counter)

    float total_time = 5.0f;
    engine::Ref<engine::Text> counter_text;

    void activated() override;
    void frame() override;
    void deactivated() override;

private:
    double now() const;

    float max_time_ = 0.0f;
    float remaining_ = 0.0f;
    double end_time_ = 0.0;
    engine::Ref<engine::Image> fill_image_;
};
