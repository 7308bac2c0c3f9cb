/*
 * Builds a label with a show_values component that knows which stored value to show and which text
 * to write it to.
 */
#include "scenes/common/ShopWidgets.h"

#include "engine/ui/Widgets.h"
#include "scenes/common/Motions.h"
#include "scenes/common/UiKit.h"

namespace shop_widgets {

show_values& display(engine::SceneObject& parent, std::string name, value_type shown,
                     glm::vec2 at) {
    engine::Text& label = ui_kit::text(parent, std::move(name), "0", at, {200, 40}, 30);
    auto& values = label.object().add<show_values>();
    values.shown_type = shown;
    values.text = &label;
    if (shown == value_type::coins) {
        // The coin is a child of the label, so it moves and hides with it. Centred at -90 and 32
        // wide, it spans -106 to -74, over the label's left edge at -100.
        engine::Image& coin =
            ui_kit::image(label.object(), "coin_icon", {-90, 0}, {32, 32}, engine::colors::white);
        coin.sprite = std::make_shared<engine::Sprite>("coin");
        coin.touch_target = false;
        motions::spin(coin.object());
    }
    return values;
}

}  // namespace shop_widgets
