#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Graphics.h"
#include "engine/ui/RectArea.h"
#include "engine/ui/Widgets.h"

namespace engine {

class World;

// One thing a drawing component declared in a frame, on the reference canvas.
struct GuiItem {
    enum class Kind { box, label, button };
    Kind kind = Kind::box;
    // What the console and tests call it by; unique among a frame's items.
    std::string name;
    ScreenRect rect;
    std::string text;
    int font_size = 24;
    TextAlignment alignment = TextAlignment::center;
    // The box's fill, the label's letters, the button's face.
    Color color = colors::white;
};

// A label's looks: the size of its letters, where they sit in the rectangle, their colour.
struct LabelStyle {
    int font_size = 24;
    TextAlignment alignment = TextAlignment::center;
    Color color = colors::white;
};

// What a drawing component declares on during its call: each call adds an item that is drawn
// above the ones before it. A button answers at once whether it was pressed since the frame
// before, so the caller acts on the press where it declares the button.
class GuiFrame {
public:
    explicit GuiFrame(std::set<std::string, std::less<>>& pressed) : pressed_(pressed) {}

    // A panel: a filled rectangle with its title, if any, along its top edge.
    void box(std::string name, ScreenRect rect, std::string title = {},
             Color fill = {0.05f, 0.06f, 0.08f, 0.92f});
    void label(std::string name, ScreenRect rect, std::string text, LabelStyle style = {});
    bool button(std::string name, ScreenRect rect, std::string text,
                Color face = {0.2f, 0.45f, 0.25f, 1}, int font_size = 26);

    std::size_t item_count() const { return items_.size(); }
    std::vector<GuiItem> take_items() { return std::move(items_); }

private:
    std::set<std::string, std::less<>>& pressed_;
    std::vector<GuiItem> items_;
};

// A component that draws itself with the immediate-mode GUI. While it is active in the
// hierarchy its `draw_gui` runs once a frame, after every component's frame step, so it sees
// the frame's state; it starts the GUI with `start_immediate_gui` when it is created.
class GuiDrawer {
public:
    virtual ~GuiDrawer() = default;
    virtual void draw_gui(GuiFrame& gui) = 0;
};

// The world's immediate-mode GUI: each frame it hands the frame's pointer events to the buttons
// drawn the frame before (a button is pressed when a pointer goes down and up on it), then asks
// every active drawer to declare this frame's items, which it keeps for the window to draw, for
// the console to read and press, and for the canvas's pointer routing, which leaves a point the
// GUI covers to the GUI.
class ImmediateGui {
public:
    explicit ImmediateGui(World& world);

    // The last frame's items, bottom first.
    const std::vector<GuiItem>& items() const { return items_; }
    const GuiItem* find(std::string_view name) const;
    // The topmost item over the point, or nullptr.
    const GuiItem* item_at(glm::vec2 point) const;

    // Presses the named button at its next declaration, as a tap on it would; false with the
    // reason ("is not drawn", "is not a button") when nothing could take the press.
    bool press(std::string_view name, std::string* why = nullptr);

private:
    // The items one drawer declared, [first, end) of the frame's.
    struct DrawnBy {
        GuiDrawer* drawer;
        std::size_t first;
        std::size_t end;
    };

    std::vector<GuiDrawer*> drawers() const;
    void run_frame();
    void follow_pointers();
    std::vector<GuiItem> still_shown(std::vector<GuiItem> items,
                                     const std::vector<DrawnBy>& drawn) const;

    World& world_;
    std::vector<GuiItem> items_;
    // The button each pointer went down on, from its down to its up.
    std::map<int, std::string> pressing_;
    std::set<std::string, std::less<>> pressed_;
};

// From now on every frame runs the immediate-mode GUI; starting it again changes nothing.
void start_immediate_gui(World& world);

// Rectangles measured as the screen is read, from the top-left corner down: x from the left
// edge, y from the top edge to the rectangle's top.
ScreenRect rect_from_top(float x, float y, float width, float height);

}  // namespace engine
