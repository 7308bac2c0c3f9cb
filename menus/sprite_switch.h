#pragma once

#include <string>

#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"

// The picture of a mute button: `image_2` while its setting is muted, `image_1` otherwise.
// The scene tells each button which setting it shows at start; the toggles then say it again.
class sprite_switch : public engine::Component {
    ENGINE_DESCRIBED(sprite_switch)

    engine::SpriteRef image_1;
    engine::SpriteRef image_2;
    engine::Ref<engine::Image> image_com;
    // "Music" or "Sound": the entry this button shows.
    std::string setting_key = "Music";

    void started() override;

    void sprite_swap();
    void sprite_swap2();

private:
    void show_setting(const std::string& key);
};
