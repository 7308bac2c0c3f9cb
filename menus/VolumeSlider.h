#pragma once

#include "contracts/SavedGame.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"

// A settings slider that mirrors one stored volume (0..1) and the run-wide copy the sound
// components follow. The music and effects sliders differ only in the entry and the copy.
class VolumeSlider : public engine::Component {
public:
    ENGINE_DESCRIBED(VolumeSlider)

    engine::Ref<engine::Slider> sen_slider;

    void activated() override;
    void started() override;

    void set_value();
    void on_slider_change();

protected:
    VolumeSlider(const saved::Fixed<float>& setting, float& run_volume)
        : setting_(setting), run_volume_(run_volume) {}
    void volume_up();
    void volume_down();

private:
    const saved::Fixed<float>& setting_;
    float& run_volume_;
};
