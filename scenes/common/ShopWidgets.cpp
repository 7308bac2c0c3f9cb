/*
 * Builds the value texts of the shop screens and hangs their pictures under them as children, so a
 * picture moves and hides with its text.
 */
#include "scenes/common/ShopWidgets.h"

#include "engine/ui/Widgets.h"
#include "scenes/common/Motions.h"
#include "scenes/common/PriceCoin.h"
#include "scenes/common/UiKit.h"

namespace shop_widgets {

show_values& display(engine::SceneObject& parent, std::string name, value_type shown,
                     glm::vec2 at) {
    engine::Text& label = ui_kit::text(parent, std::move(name), "0", at, {200, 40}, 30);
    auto& values = label.object().add<show_values>();
    values.shown_type = shown;
    values.text = &label;
    // The remaining value types get no picture.
    if (shown == value_type::coins) {
        motions::spin(
            ui_kit::picture(label.object(), "coin_icon", "coin", {-90, 0}, {32, 32}).object());
    } else if (shown == value_type::medic || shown == value_type::airstrike) {
        ui_kit::picture(label.object(), "item_icon",
                        shown == value_type::medic ? "med_kit" : "air_strike", {-70, 0}, {44, 44});
    }
    return values;
}

void coin_by(engine::Text& price, float left) {
    // `left` is a distance, so it is negated: 60 puts the coin's centre at x = -60 from the
    // price's. PriceCoin has to sit on the picture's own object, because it fades the Image beside
    // it.
    ui_kit::picture(price.object(), "coin_icon", "coin", {-left, 0}, {28, 28})
        .object()
        .add<PriceCoin>()
        .price = &price;
}

}  // namespace shop_widgets
