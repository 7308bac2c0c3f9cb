/*
 * Copies the preference store's warning into a text line on a canvas of its own, checking again
 * each frame, so the line appears, changes and vanishes with the warning.
 */
#include "engine/ui/SaveNotice.h"

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/RectArea.h"

namespace engine {

namespace {
// Above every canvas a scene builds.
constexpr int notice_sort_order = 1000;
}  // namespace

ENGINE_DESCRIBE(SaveNotice) {
    t.field(ENGINE_NAMED(label));
}

void SaveNotice::show() {
    if (!label) return;
    const std::string warning = world().prefs().warning();
    if (label->text != warning) label->text = warning;
    // Equal values mean the line is shown with nothing to say or hidden with a warning; only then
    // does its active state flip.
    if (label->object().active_self() == warning.empty()) {
        label->object().set_active(!warning.empty());
    }
}

void add_save_notice(World& world) {
    SceneObject& canvas = world.survivors().create_object("save_notice");
    canvas.add<Canvas>().sort_order = notice_sort_order;
    canvas.add<RectArea>().stretch();
    SceneObject& line = canvas.add_child("save_notice_text");
    line.add<RectArea>().place({0, 330}, {1240, 40});
    Text& text = line.add<Text>();
    text.font_size = 24;
    text.color = {1.0f, 0.8f, 0.2f, 1.0f};
    // It tells; it never stands in the way of a touch.
    text.touch_target = false;
    canvas.add<SaveNotice>().label = &text;
}

}  // namespace engine
