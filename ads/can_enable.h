#pragma once

#include "engine/core/Reflection.h"

// Hides its object until the release-date gate is open, unless it may show without the date or
// is the language changer's button.
class can_enable : public engine::Component {
public:
    ENGINE_DESCRIBED(can_enable)

    bool is_language_changer_button = false;
    bool can_show_without_date = false;

    void started() override;
    void activated() override;

private:
    void hide_before_release();
};
