/*
 * Builds the rate button, whose rate_us_check holds both pictures and the icon that shows them,
 * and the object that carries the Share component.
 */
#include "scenes/common/RateAndShare.h"

#include <memory>

#include "engine/ui/Widgets.h"
#include "menus/Share.h"
#include "menus/rate_us_check.h"
#include "scenes/common/UiKit.h"

namespace rate_and_share {

engine::SceneObject& rate_button(engine::SceneObject& parent, std::string name, glm::vec2 at,
                                 glm::vec2 size) {
    engine::Button& button = ui_kit::button(parent, std::move(name), "", at, size);
    auto& check = button.object().add<rate_us_check>();
    check.rate_us = std::make_shared<engine::Sprite>("rate_us");
    check.more_Games = std::make_shared<engine::Sprite>("more_games");
    // The icon is inset by 10 at each side and 5 at top and bottom: a 200x80 button gets a 180x70
    // picture.
    check.icon = &ui_kit::image(button.object(), "icon", {0, 0}, size - glm::vec2(20, 10));
    check.icon->sprite = check.rate_us;
    check.icon->touch_target = false;
    return button.object();
}

void add_share(engine::Scene& scene) {
    scene.create_object("share").add<Share>();
}

}  // namespace rate_and_share
