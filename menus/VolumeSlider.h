#pragma once

#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"

// A settings slider that mirrors one stored volume (0..1) and the run-wide copy the sound
// components follow. The music and effects sliders differ only in the entry and the copy.
class VolumeSlider : public engine::Component {
public:
    engine::Ref<engine::Slider> sen_slider;

    void activated() override;
    void started() override;

    void set_value();
    void on_slider_change();

protected:
    VolumeSlider(const char* key, float& run_volume) : key_(key), run_volume_(run_volume) {}
    void volume_up();
    void volume_down();

private:
    const char* key_;
    float& run_volume_;
};
