#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/World.h"

namespace app {

// A player's fingers on the screen: taps a widget by name when it is showing, and gives the
// game time to answer before the next tap.
class ScreenHands {
public:
    explicit ScreenHands(engine::World& world) : world_(world) {}

    bool is_active(std::string_view name) const;
    // True when the widget is showing (whether or not this frame could tap it yet).
    bool tap_when_active(std::string_view name);
    // The same for a widget found by its path below a showing object, where a name alone (such
    // as "back_button") is shared by several panels.
    bool tap_when_active(std::string_view owner, std::string_view path);
    bool ready() const;

private:
    bool tap(engine::SceneObject* object);

    static constexpr int frames_between_taps = 20;

    engine::World& world_;
    std::optional<std::uint64_t> last_tap_frame_;
};

}  // namespace app
