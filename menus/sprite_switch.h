#pragma once

#include <string>

#include "contracts/SavedGame.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"

// What a mute button's picture answers when its toggle changes the music or the sound setting.
namespace mute_button {
inline constexpr engine::Message<> sprite_swap{"sprite_swap"};
inline constexpr engine::Message<> sprite_swap2{"sprite_swap2"};
}  // namespace mute_button

// The picture of a mute button: `image_2` while its setting is muted, `image_1` otherwise.
// The scene tells each button which setting it shows at start; the toggles then say it again.
class sprite_switch : public engine::Component {
public:
    ENGINE_DESCRIBED(sprite_switch)

    engine::SpriteRef image_1;
    engine::SpriteRef image_2;
    engine::Ref<engine::Image> image_com;
    // The key of the mute entry this button shows: "Music" or "Sound".
    std::string setting_key{saved::Music.key()};

    void started() override;

    void sprite_swap();
    void sprite_swap2();

private:
    template <class Setting>
    void show_setting(const Setting& setting);
};
