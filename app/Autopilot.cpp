#include "app/Autopilot.h"

#include "app/ConsoleLookup.h"
#include "contracts/SavedGame.h"
#include "engine/core/Reflection.h"
#include "engine/input/Input.h"
#include "engine/ui/RectArea.h"
#include "engine/ui/Widgets.h"

namespace app {

namespace {
// A tap that did not close the dialog (it landed while something covered the button) is tried
// again after this many frames: about as long as a person waits before tapping again.
constexpr std::uint64_t frames_before_another_tap = 30;
}  // namespace

std::vector<std::string> Autopilot::look() {
    std::vector<std::string> events;
    look_at_scene(events);
    look_at_dialog(events);
    answer_consent();
    look_at_bar(events);
    return events;
}

void Autopilot::look_at_scene(std::vector<std::string>& events) {
    const std::string& name = world_.active_scene().name();
    if (scene_ == name) return;
    scene_ = name;
    dialog_showing_ = false;
    bar_reported_ = false;
    tapped_at_frame_.reset();
    events.push_back("scene loaded: " + name);
}

void Autopilot::look_at_dialog(std::vector<std::string>& events) {
    const bool showing = active_object("dialog") != nullptr;
    if (showing == dialog_showing_) return;
    dialog_showing_ = showing;
    events.push_back(showing ? "consent asked" : "consent answered: " + stored_answer());
}

void Autopilot::answer_consent() {
    engine::SceneObject* agree = active_object("agree_button");
    if (!agree) return;
    const auto frame = world_.clock().frame_count();
    if (tapped_at_frame_ && frame - *tapped_at_frame_ < frames_before_another_tap) return;
    const auto* area = agree->get<engine::RectArea>();
    if (!area) return;
    world_.input().queue_tap(area->screen_rect().center());
    tapped_at_frame_ = frame;
}

void Autopilot::look_at_bar(std::vector<std::string>& events) {
    if (bar_reported_ || !bar_is_full()) return;
    bar_reported_ = true;
    events.push_back("bar full");
}

// The bar is full when its image shows all of itself, or when the loading panel says it has
// stopped filling.
bool Autopilot::bar_is_full() const {
    if (const engine::SceneObject* bar = active_object("buttonToLoad")) {
        const auto* image = bar->get<engine::Image>();
        if (image && image->fill_amount >= 1.0f) return true;
    }
    const engine::TypeInfo* loading = engine::TypeRegistry::instance().find("fake_loading");
    const engine::FieldInfo* running = loading ? loading->find_field("canRun") : nullptr;
    if (!running) return false;
    for (const engine::Component* panel :
         world_.find_components_of(*loading, engine::Search::active_only)) {
        if (running->read(panel).as_bool() == false) return true;
    }
    return false;
}

std::string Autopilot::stored_answer() const {
    if (!saved::PlayerConsent.present(world_.prefs())) return "none stored";
    return saved::PlayerConsent.get(world_.prefs()) == 1 ? "agree" : "decline";
}

engine::SceneObject* Autopilot::active_object(std::string_view name) const {
    std::string why;
    engine::SceneObject* object = find_object(world_, name, why);
    return object && object->active_in_hierarchy() ? object : nullptr;
}

}  // namespace app
