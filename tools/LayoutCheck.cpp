/*
 * Opens the game's scenes in its languages and looks for widgets and labels that collide, spill
 * out or do not fit. check_game_layout() goes through scenes and languages, check_scene() opens
 * the hidden panels in turn, and check_state() passes what is showing to layout_problems() for the
 * checked window sizes. Rectangles are compared in canvas units; only the text is measured in
 * window pixels and then scaled back. A panel is opened and closed again around its check, so the
 * next one starts from the scene as it was.
 */
#include "tools/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "contracts/SceneNames.h"
#include "engine/core/Reflection.h"
#include "engine/core/TreeOrder.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scenes/BuildList.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectArea.h"
#include "engine/ui/Widgets.h"
#include "scenes/GameScenes.h"
#include "scenes/GameTypes.h"
#include "scenes/common/GameLanguages.h"

namespace {

using engine::SceneObject;
using engine::ScreenRect;

// Half a canvas pixel of slack for edges that only touch.
constexpr float slack = 0.5f;
// The banner is looked up by this name. In a world without such an object the check of the
// banner's strip is left out.
constexpr const char* banner_name = "house_banner";

// Gives the length two spans share on one axis, and a negative number for a gap. Spans 0 to 100
// and 90 to 120 give 100 - 90 = 10; spans that only touch give 0.
float overlap(float a_from, float a_size, float b_from, float b_size) {
    return std::min(a_from + a_size, b_from + b_size) - std::max(a_from, b_from);
}

// Both axes must share more than the slack: two widgets side by side in a row overlap fully in
// height but not in width, and do not count.
bool intersect(const ScreenRect& a, const ScreenRect& b) {
    return overlap(a.x, a.width, b.x, b.width) > slack &&
           overlap(a.y, a.height, b.y, b.height) > slack;
}

bool inside_canvas(const ScreenRect& rect) {
    return rect.x >= -slack && rect.y >= -slack &&
           rect.x + rect.width <= engine::reference_width + slack &&
           rect.y + rect.height <= engine::reference_height + slack;
}

// An object counts as within itself, which callers rely on when they exempt an object along with
// its descendants.
bool is_within(const SceneObject& object, const SceneObject& ancestor) {
    for (const SceneObject* above = &object; above; above = above->parent()) {
        if (above == &ancestor) return true;
    }
    return false;
}

// Adds the object's own text and that of its child named "label", so that a button can be
// recognised by its words as well as its path.
std::string described(const SceneObject& object) {
    std::string name = object.path();
    if (const auto* text = object.get<engine::Text>()) name += " \"" + text->text + "\"";
    if (const SceneObject* label = object.find_child("label")) {
        if (const auto* text = label->get<engine::Text>()) name += " \"" + text->text + "\"";
    }
    return name;
}

// The object must have a RectArea. pressable_widgets() lets through only objects that do.
ScreenRect rect_of(const SceneObject& object) {
    return object.get<engine::RectArea>()->screen_rect();
}

// Widgets a touch reaches: showing, usable and not under anything drawn above them.
std::vector<SceneObject*> pressable_widgets(engine::World& world) {
    std::vector<SceneObject*> widgets;
    for (engine::Selectable* widget : world.find_components<engine::Selectable>()) {
        SceneObject& object = widget->object();
        const auto* area = object.get<engine::RectArea>();
        if (!widget->interactable || !area) continue;
        const ScreenRect rect = area->screen_rect();
        if (rect.width <= slack || rect.height <= slack) continue;
        // Only the centre is probed. A widget covered at its centre is dropped even if an edge
        // stays free, and one covered only at an edge is kept and compared with its neighbours.
        if (engine::widget_at(world, rect.center()) == &object) widgets.push_back(&object);
    }
    return widgets;
}

bool shows(engine::World& world, const SceneObject& object) {
    return !engine::covered(world, object);
}

// Where the label's ink lies once laid into its box, on the canvas.
struct DrawnLabel {
    SceneObject* object;
    ScreenRect ink;
    bool shortened;
};

std::optional<DrawnLabel> drawn_label(SceneObject& object, float scale,
                                      const engine::FontMeasure& measure) {
    const auto* text = object.get<engine::Text>();
    const auto* area = object.get<engine::RectArea>();
    // An empty or fully transparent text leaves no ink, so it can neither collide nor overflow.
    if (!text || !area || text->text.empty() || text->color.a <= 0.0f) return std::nullopt;
    const ScreenRect box = area->screen_rect();
    // Text is fitted at the whole pixel size the window would draw, never below 1. A font size of
    // 30 at scale 0.5 is fitted at 15 pixels.
    const int pixel_size = std::max(1, static_cast<int>(std::lround(text->font_size * scale)));
    // The casts drop fractions, so the room is never taken as larger than the box.
    const glm::ivec2 room{static_cast<int>(box.width * scale),
                          static_cast<int>(box.height * scale)};
    const engine::FittedText fitted = engine::fit_text(text->text, pixel_size, room, measure);
    // Back to canvas units, so labels compare the same way at any window size: 100 pixels at scale
    // 0.5 are 200 units.
    const glm::vec2 size = glm::vec2(fitted.size) / scale;
    // The alignment decides which side of the box the ink keeps to. Vertically the ink is centred
    // in all cases.
    const float x = text->alignment == engine::TextAlignment::left    ? box.x
                    : text->alignment == engine::TextAlignment::right ? box.x + box.width - size.x
                                                                      : box.center().x - size.x / 2;
    return DrawnLabel{&object, {x, box.center().y - size.y / 2, size.x, size.y}, fitted.shortened};
}

std::vector<DrawnLabel> shown_labels(engine::World& world, float scale,
                                     const engine::FontMeasure& measure) {
    std::vector<DrawnLabel> labels;
    for (engine::Text* text : world.find_components<engine::Text>()) {
        if (!shows(world, text->object())) continue;
        if (auto label = drawn_label(text->object(), scale, measure)) labels.push_back(*label);
    }
    return labels;
}

void check_widgets(engine::World& world, std::vector<std::string>& problems) {
    const std::vector<SceneObject*> widgets = pressable_widgets(world);
    // The banner may come up at any moment wherever it is not covered.
    const SceneObject* banner = world.find_object(banner_name, engine::Search::include_inactive);
    std::optional<ScreenRect> strip;
    if (banner && shows(world, *banner)) {
        const ScreenRect place = banner->get<engine::RectArea>()->layout_rect();
        // The strip runs the full width from the foot of the canvas up to the banner's top edge,
        // including any gap below the banner: a banner at y 10 with height 90 blocks 0 to 100.
        strip = ScreenRect{0, 0, engine::reference_width, place.y + place.height};
    }
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const ScreenRect rect = rect_of(*widgets[i]);
        if (!inside_canvas(rect)) {
            problems.push_back(described(*widgets[i]) + " lies outside the canvas");
        }
        // Widgets that belong to the banner are meant to lie in the strip.
        if (strip && !is_within(*widgets[i], *banner) && intersect(rect, *strip)) {
            problems.push_back(described(*widgets[i]) + " lies under the banner's strip");
        }
        // Starting after i compares a pair once and never a widget with itself. A widget nested in
        // another shares its area by design and is passed over.
        for (std::size_t j = i + 1; j < widgets.size(); ++j) {
            if (is_within(*widgets[i], *widgets[j]) || is_within(*widgets[j], *widgets[i]))
                continue;
            if (intersect(rect, rect_of(*widgets[j]))) {
                problems.push_back(described(*widgets[i]) + " overlaps " + described(*widgets[j]));
            }
        }
    }
}

void check_labels(engine::World& world, float scale, const engine::FontMeasure& measure,
                  std::vector<std::string>& problems) {
    const std::vector<DrawnLabel> labels = shown_labels(world, scale, measure);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels[i].shortened) {
            problems.push_back(described(*labels[i].object) + " does not fit its box");
        }
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            // The ink is compared, not the boxes, so generous boxes may overlap as long as the
            // words stay apart.
            if (intersect(labels[i].ink, labels[j].ink)) {
                problems.push_back(described(*labels[i].object) + " is drawn over " +
                                   described(*labels[j].object));
            }
        }
    }
}

}  // namespace

std::vector<std::string> layout_problems(engine::World& world, glm::ivec2 window,
                                         const engine::FontMeasure& measure) {
    // The smaller ratio keeps the whole canvas inside the window: a window twice as wide as the
    // reference but of the same height gives min(2, 1) = 1.
    const float scale = std::min(static_cast<float>(window.x) / engine::reference_width,
                                 static_cast<float>(window.y) / engine::reference_height);
    std::vector<std::string> problems;
    // Takes no scale, so a misplaced widget is reported again for every window size checked.
    check_widgets(world, problems);
    check_labels(world, scale, measure, problems);
    return problems;
}

namespace {

std::string size_name(glm::ivec2 size) {
    return std::to_string(size.x) + "x" + std::to_string(size.y);
}

void check_state(engine::World& world, const std::string& where, const engine::FontMeasure& measure,
                 std::vector<std::string>& problems) {
    for (const glm::ivec2 size : checked_window_sizes) {
        for (const std::string& problem : layout_problems(world, size, measure)) {
            problems.push_back(where + ", " + size_name(size) + ": " + problem);
        }
    }
}

bool on_a_canvas(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->parent()) {
        if (above->get<engine::Canvas>()) return true;
    }
    return false;
}

std::vector<engine::Ref<SceneObject>> hidden_panels(engine::World& world) {
    std::vector<engine::Ref<SceneObject>> hidden;
    world.for_each_object(
        [&](SceneObject& object) {
            // Looks at the object's own switch: one that is hidden only because its parent is off
            // is not listed, and shows when the parent is opened.
            if (!object.active_self() && object.get<engine::RectArea>() && on_a_canvas(object)) {
                hidden.emplace_back(&object);
            }
        },
        engine::Search::include_inactive);
    return hidden;
}

bool fills_the_canvas(const SceneObject& object) {
    const auto* area = object.get<engine::RectArea>();
    if (!area) return false;
    const ScreenRect rect = area->layout_rect();
    return rect.width >= engine::reference_width - slack &&
           rect.height >= engine::reference_height - slack;
}

// Being large is not enough: the graphic must also take touches and be at least partly visible to
// count as a backdrop.
bool covers_the_canvas(const SceneObject& object) {
    const auto* backdrop = object.get<engine::Graphic>();
    return backdrop && backdrop->touch_target && backdrop->color.a > 0.0f &&
           fills_the_canvas(object);
}

// What was switched to open a panel, to switch back.
struct Opened {
    // Ordered outermost first, which close() walks backwards.
    std::vector<engine::Ref<SceneObject>> shown;
    std::vector<engine::Ref<SceneObject>> hidden;
};

// Panels with a backdrop over the object: the object is checked as it shows once they have
// gone, as an offer in the fight shows once the start panel has gone.
void hide_panels_over(engine::World& world, SceneObject& object, Opened& opened) {
    for (engine::Graphic* backdrop : world.find_components<engine::Graphic>()) {
        SceneObject& panel = backdrop->object();
        // The object's own ancestors and descendants stay, since hiding an ancestor would hide the
        // object under check too.
        if (!covers_the_canvas(panel) || is_within(object, panel) || is_within(panel, object)) {
            continue;
        }
        // Only noted here. open() does the switching after the search, so nothing changes while
        // the backdrops are being gone through.
        if (engine::draws_above(panel, object)) opened.hidden.emplace_back(&panel);
    }
}

// Shows the object and whatever above it was hidden. A screen without a backdrop of its own
// takes the place of the screens beside it, as the menus switch screens, so those are hidden.
Opened open(engine::World& world, SceneObject& object) {
    Opened opened;
    for (SceneObject* above = &object; above; above = above->parent()) {
        if (!above->active_self()) opened.shown.emplace_back(above);
    }
    // The walk up found the innermost object first. Reversed, a hidden group is switched on before
    // the panel inside it.
    std::reverse(opened.shown.begin(), opened.shown.end());
    // Applies only to a direct child of a canvas: a small box deeper down leaves the screens
    // around it alone.
    if (!covers_the_canvas(object) && object.parent() && object.parent()->get<engine::Canvas>()) {
        for (SceneObject* sibling : object.parent()->children()) {
            if (sibling != &object && sibling->active_self() && fills_the_canvas(*sibling)) {
                opened.hidden.emplace_back(sibling);
            }
        }
    }
    for (auto& each : opened.shown) each->set_active(true);
    hide_panels_over(world, object, opened);
    // A screen can be noted twice, once as a sibling and once as a backdrop above. Switching it
    // the same way twice ends in the same state.
    for (auto& each : opened.hidden) each->set_active(false);
    return opened;
}

// Undoes open(), innermost object first. The references are tested because an object may have gone
// while the panel was open.
void close(Opened& opened) {
    for (auto each = opened.shown.rbegin(); each != opened.shown.rend(); ++each) {
        if (*each) (*each)->set_active(false);
    }
    for (auto& each : opened.hidden) {
        if (each) each->set_active(true);
    }
}

void check_scene(const std::string& scene, int language, const std::string& language_name,
                 const engine::FontMeasure& measure, std::vector<std::string>& problems) {
    // State kept in statics outlives a world, so it is cleared before the new one is built.
    engine::reset_run_statics();
    engine::World world;
    add_game_scenes(world.build_list());
    // Must come before the first scene is opened, so that its objects find the chosen language
    // when they start.
    world.prefs().set_int("language_selected", language);
    // The string tables' manager comes with the menu and stays for the run, as in the game.
    if (scene != scene_names::main_menu) world.open_scene_now(scene_names::main_menu);
    world.open_scene_now(scene);
    const std::string where = "scene " + scene + ", language " + language_name;
    check_state(world, where + ", panel (as it opens)", measure, problems);
    // The list is taken once, before any panel is opened. Opening one may remove or switch on
    // another, so each is tested again at its turn.
    for (engine::Ref<SceneObject>& panel : hidden_panels(world)) {
        if (!panel || panel->active_self()) continue;
        Opened opened = open(world, *panel);
        check_state(world, where + ", panel " + panel->path(), measure, problems);
        close(opened);
    }
}

}  // namespace

std::vector<std::string> check_game_layout(const engine::FontMeasure& measure) {
    register_game_types();
    engine::BuildList scenes;
    add_game_scenes(scenes);
    const std::vector<std::string>& languages = game_languages::stems();
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        for (std::size_t language = 0; language < languages.size(); ++language) {
            // Empty stems are skipped without renumbering: the language passed on is the position
            // in the full list, so a stem after a gap keeps its number.
            if (languages[language].empty()) continue;
            check_scene(scenes.at(static_cast<int>(i))->name, static_cast<int>(language),
                        languages[language], measure, problems);
        }
    }
    engine::reset_run_statics();
    return problems;
}
