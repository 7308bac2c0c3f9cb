#include "ads/HouseRotation.h"

#include <utility>

#include "ads/HouseAdLookup.h"
#include "ads/HouseAdRandom.h"
#include "engine/core/World.h"

namespace house_rotation {

int draw_game(engine::World& world) {
    return house_ad_random(world).range(1, games + 1);
}

void show_game(const engine::Ref<engine::Image>& icon, const engine::Ref<engine::Text>& name,
               const engine::SpriteRef& picture, const std::string& game_name) {
    if (icon) icon->sprite = picture;
    if (name) name->text = game_name;
}

void open_game(engine::World& world, const std::vector<std::string>& links, int slot) {
    const std::string link = slot_of(links, slot);
    if (!link.empty()) world.open_address(link);
}

// The rotation runs in a lambda's frame: clang 14 with UBSan cannot assemble it as the body of this
// function itself ("cannot represent a difference across sections").
engine::Sequence every_game_period(std::function<bool()> step) {
    return [](std::function<bool()> keep_going) -> engine::Sequence {
        while (keep_going()) co_await engine::wait_seconds(seconds_per_game);
    }(std::move(step));
}

}  // namespace house_rotation
