#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/ui/Widgets.h"
#include "menus/show_values.h"

// Widgets every shop screen shares.
namespace shop_widgets {

// A text that shows the stored coin balance or an item count, refreshed after every change; the
// coin balance has a turning coin beside it, a count of med kits or air strikes the item's picture.
show_values& display(engine::SceneObject& parent, std::string name, value_type shown, glm::vec2 at);
// The coin beside a price, `left` canvas units left of the price's centre, shown while the text
// holds a price.
void coin_by(engine::Text& price, float left);

}  // namespace shop_widgets
