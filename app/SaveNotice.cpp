#include "app/SaveNotice.h"

#include "engine/core/World.h"
#include "scenes/common/UiKit.h"

namespace app {

namespace {
// Above every canvas a scene builds.
constexpr int notice_sort_order = 1000;
}  // namespace

ENGINE_DESCRIBE(SaveNotice) {
    t.field("label", &SaveNotice::label);
}

void SaveNotice::show() {
    if (!label) return;
    const std::string warning = world().prefs().warning();
    if (label->text != warning) label->text = warning;
    if (label->object().active_self() == warning.empty())
        label->object().set_active(!warning.empty());
}

void add_save_notice(engine::World& world) {
    engine::SceneObject& canvas =
        ui_kit::canvas(world.survivors(), "save_notice", notice_sort_order);
    engine::Text& text = ui_kit::text(canvas, "save_notice_text", "", {0, 330}, {1240, 40}, 24);
    text.color = {1.0f, 0.8f, 0.2f, 1.0f};
    // It tells; it never stands in the way of a touch.
    text.touch_target = false;
    canvas.add<SaveNotice>().label = &text;
}

}  // namespace app
