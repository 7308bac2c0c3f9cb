#include "engine/ui/ImmediateGui.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

void GuiFrame::box(std::string name, ScreenRect rect, std::string title, Color fill) {
    items_.push_back({GuiItem::Kind::box, std::move(name), rect, std::move(title), 24,
                      TextAlignment::center, fill});
}

void GuiFrame::label(std::string name, ScreenRect rect, std::string text, LabelStyle style) {
    items_.push_back({GuiItem::Kind::label, std::move(name), rect, std::move(text), style.font_size,
                      style.alignment, style.color});
}

bool GuiFrame::button(std::string name, ScreenRect rect, std::string text, Color face,
                      int font_size) {
    // A press is taken by the first declaration of its name only.
    const auto pressed = pressed_.find(name);
    const bool was_pressed = pressed != pressed_.end();
    if (was_pressed) pressed_.erase(pressed);
    items_.push_back({GuiItem::Kind::button, std::move(name), rect, std::move(text), font_size,
                      TextAlignment::center, face});
    return was_pressed;
}

ImmediateGui::ImmediateGui(World& world) : world_(world) {
    // After the components' frame steps and their late steps, so that what is drawn is the
    // frame's final state.
    world.frame_phases().add(FramePhase::late_frame, "immediate gui", [this] { run_frame(); });
}

const GuiItem* ImmediateGui::find(std::string_view name) const {
    const auto found = std::find_if(items_.begin(), items_.end(),
                                    [name](const GuiItem& item) { return item.name == name; });
    return found == items_.end() ? nullptr : &*found;
}

const GuiItem* ImmediateGui::item_at(glm::vec2 point) const {
    const auto found = std::find_if(items_.rbegin(), items_.rend(), [point](const GuiItem& item) {
        return item.rect.contains(point);
    });
    return found == items_.rend() ? nullptr : &*found;
}

bool ImmediateGui::press(std::string_view name, std::string* why) {
    const GuiItem* item = find(name);
    const char* reason = !item                                 ? "is not drawn"
                         : item->kind != GuiItem::Kind::button ? "is not a button"
                                                               : nullptr;
    if (reason) {
        if (why) *why = reason;
        return false;
    }
    pressed_.emplace(name);
    return true;
}

void ImmediateGui::follow_pointers() {
    for (const PointerEvent& event : world_.input().pointer_events()) {
        const GuiItem* under = item_at(event.position);
        const bool on_button = under && under->kind == GuiItem::Kind::button;
        if (event.phase == PointerPhase::down) {
            if (on_button) {
                pressing_[event.id] = under->name;
            } else {
                pressing_.erase(event.id);
            }
        } else if (event.phase == PointerPhase::up) {
            const auto went_down = pressing_.find(event.id);
            if (went_down == pressing_.end()) continue;
            if (on_button && under->name == went_down->second) pressed_.insert(under->name);
            pressing_.erase(went_down);
        }
    }
}

std::vector<GuiDrawer*> ImmediateGui::drawers() const {
    return world_.find_components<GuiDrawer>();
}

void ImmediateGui::run_frame() {
    follow_pointers();
    GuiFrame frame(pressed_);
    std::vector<DrawnBy> drawn;
    // A second round draws the screens that a button of the first one opened, so that a screen
    // shows, and can be touched, from the frame it opens in.
    for (int round = 0; round < 2; ++round) {
        for (GuiDrawer* drawer : drawers()) {
            const auto done = [drawer](const DrawnBy& by) { return by.drawer == drawer; };
            if (std::any_of(drawn.begin(), drawn.end(), done)) continue;
            const std::size_t first = frame.item_count();
            drawer->draw_gui(frame);
            drawn.push_back({drawer, first, frame.item_count()});
        }
    }
    items_ = still_shown(frame.take_items(), drawn);
    // A press for a button that was not drawn again is gone with it.
    pressed_.clear();
}

// What a drawer declared before a press in the same frame closed it is not shown.
std::vector<GuiItem> ImmediateGui::still_shown(std::vector<GuiItem> items,
                                               const std::vector<DrawnBy>& drawn) const {
    const std::vector<GuiDrawer*> active = drawers();
    std::vector<GuiItem> shown;
    for (const DrawnBy& by : drawn) {
        if (std::find(active.begin(), active.end(), by.drawer) == active.end()) continue;
        for (std::size_t item = by.first; item < by.end; ++item) {
            shown.push_back(std::move(items[item]));
        }
    }
    return shown;
}

void start_immediate_gui(World& world) {
    world.service<ImmediateGui>();
}

ScreenRect rect_from_top(float x, float y, float width, float height) {
    return {x, reference_height - y - height, width, height};
}

}  // namespace engine
