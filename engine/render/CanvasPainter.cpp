/*
 * Turns the world's laid-out widgets into flat shapes and lettering. `paint` notes the scale and
 * the hovered object for its helpers, sorts the canvases and walks each one's object tree, handing
 * every object it reaches to `paint_object`. The shapes collect in one `FlatPainter` batch opened
 * before the first canvas and closed after the last, so what is painted later lies on top.
 * `canvas_covered` stands apart and only looks for an opaque full-size panel.
 */
#include "engine/render/CanvasPainter.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/World.h"
#include "engine/render/LabelPainting.h"
#include "engine/ui/RectArea.h"
#include "engine/ui/Widgets.h"

namespace engine::render {

namespace {

constexpr Color accent{0.95f, 0.72f, 0.2f, 1.0f};
constexpr float small_corner = 4.0f;

// One unit of slack lets a panel that rounding left slightly short still count as full size.
bool covers_canvas(const ScreenRect& rect) {
    return rect.width >= reference_width - 1 && rect.height >= reference_height - 1;
}

// The search starts at the object itself, so an object that carries a canvas belongs to its own
// and not to one further up.
const Canvas* nearest_canvas(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->parent()) {
        if (auto* canvas = above->get<Canvas>()) return canvas;
    }
    return nullptr;
}

// How the object's turn in the world shows on the canvas, about the middle of its rectangle.
FlatTurn turn_of(const SceneObject& object, const ScreenRect& rect) {
    const glm::quat rotation = object.transform().rotation();
    FlatTurn turn;
    turn.centre = rect.center();
    // Dropping z from the turned axes flattens them onto the canvas. A turn of 60 degrees about y
    // makes `across` (0.5, 0), which shows the widget at half its width.
    turn.across = glm::vec2(rotation * glm::vec3(1, 0, 0));
    turn.up = glm::vec2(rotation * glm::vec3(0, 1, 0));
    return turn;
}

// Buttons stand out from the panels they sit on.
FlatQuad face_of(const Image& image, const ScreenRect& rect, bool hovered) {
    if (const auto* button = image.sibling<Button>()) {
        return button_face(rect, image.color, button->interactable, hovered);
    }
    FlatQuad quad;
    quad.rect = rect;
    quad.top = quad.bottom = image.color;
    // A full-size panel keeps square corners, or what lies behind it would show through at the
    // canvas's corners.
    if (!covers_canvas(rect)) quad.corner_radius = small_corner;
    return quad;
}

}  // namespace

void CanvasPainter::paint(World& world, float pixels_per_unit, const SceneObject* hovered,
                          const Skip& skip) {
    pixels_per_unit_ = pixels_per_unit;
    hovered_ = hovered;
    std::vector<Canvas*> canvases = world.find_components<Canvas>();
    // A stable sort keeps canvases of equal order in the order the world listed them, so their
    // overlap doesn't change through sorting.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sort_order < b->sort_order;
    });
    flat_.begin();
    for (const Canvas* canvas : canvases) {
        // A `std::function` because the walk calls itself by name for the children.
        std::function<void(const SceneObject&)> walk = [&](const SceneObject& object) {
            // Returning here leaves out the whole subtree. `skip` is tested first because calling
            // an empty `std::function` throws.
            if (!object.active_self() || object.is_gone() || (skip && skip(object))) return;
            // A nested canvas is painted in its own turn.
            if (nearest_canvas(object) != canvas) return;
            // The parent goes before its children, which therefore show on top of it.
            paint_object(object);
            for (const SceneObject* child : object.children()) walk(*child);
        };
        walk(canvas->object());
    }
    flat_.end();
    text_.end_frame();
}

bool CanvasPainter::canvas_covered(World& world) {
    for (const Image* image : world.find_components<Image>()) {
        // A sprite may have see-through pixels of its own, so an opaque colour isn't enough to
        // count it as covering.
        if (image->color.a < 1.0f || image->sprite) continue;
        const auto* area = image->sibling<RectArea>();
        if (area && covers_canvas(area->screen_rect())) return true;
    }
    return false;
}

void CanvasPainter::paint_object(const SceneObject& object) {
    // The painters below use the object's `RectArea` without a check and rely on this one.
    if (!object.get<RectArea>()) return;
    paint_image(object);
    paint_raw_image(object);
    paint_slider(object);
    paint_toggle(object);
    paint_text(object);
}

namespace {

// The sprite's rectangle as fractions of its texture; the whole picture for a sprite that names
// a picture file or has no rectangle.
glm::vec4 sprite_uv(const Sprite& sprite) {
    const auto& texture = sprite.texture();
    const PixelRect& area = sprite.area();
    // Also keeps the divisions below from dividing by zero.
    if (!texture || area.width <= 0 || area.height <= 0 || texture->width() <= 0 ||
        texture->height() <= 0) {
        return {0, 0, 1, 1};
    }
    const float width = static_cast<float>(texture->width());
    const float height = static_cast<float>(texture->height());
    // A 64 by 32 area at (64, 0) in a 256 by 128 texture gives (0.25, 0, 0.5, 0.25).
    return {area.x / width, area.y / height, (area.x + area.width) / width,
            (area.y + area.height) / height};
}

}  // namespace

void CanvasPainter::paint_image(const SceneObject& object) {
    const auto* image = object.get<Image>();
    if (!image || image->color.a <= 0.0f) return;
    const ScreenRect rect = object.get<RectArea>()->screen_rect();
    FlatQuad quad = face_of(*image, rect, &object == hovered_);
    // Taken from the full rectangle before any fill cuts it, so a partly filled image still turns
    // about the middle of the whole widget.
    quad.turn = turn_of(object, rect);
    if (image->sprite) {
        // Without a texture the quad keeps its rounded corners and is painted in plain colour.
        quad.texture = textures_.sprite(*image->sprite);
        quad.uv = sprite_uv(*image->sprite);
        // A picture keeps its own outline.
        if (quad.texture) quad.corner_radius = 0.0f;
    }
    const float fill = std::clamp(image->fill_amount, 0.0f, 1.0f);
    if (fill <= 0.0f) return;
    // A full image is one plain quad whatever its fill method, so a full radial one keeps its
    // rounded corners too.
    if (fill >= 1.0f) {
        flat_.quad(quad);
        return;
    }
    switch (image->fill_method) {
        case FillMethod::horizontal:
            // The rectangle and its part of the picture shrink together, so the picture is cut and
            // not squeezed. At 0.25 a 200 wide image shows its left 50 units and the left quarter
            // of its picture.
            quad.rect.width *= fill;
            quad.uv.z = glm::mix(quad.uv.x, quad.uv.z, fill);
            flat_.quad(quad);
            break;
        case FillMethod::vertical:
            quad.rect.height *= fill;
            quad.uv.w = glm::mix(quad.uv.y, quad.uv.w, fill);
            // The cut edge takes the colour the full gradient has at that height: red running from
            // 0.2 to 1.0 and filled to 0.5 ends at 0.6.
            quad.top = Color{glm::mix(quad.bottom.r, quad.top.r, fill),
                             glm::mix(quad.bottom.g, quad.top.g, fill),
                             glm::mix(quad.bottom.b, quad.top.b, fill), quad.top.a};
            flat_.quad(quad);
            break;
        case FillMethod::radial:
            flat_.radial(quad, fill);
            break;
    }
}

void CanvasPainter::paint_raw_image(const SceneObject& object) {
    const auto* raw = object.get<RawImage>();
    if (!raw || raw->color.a <= 0.0f) return;
    FlatQuad quad;
    quad.rect = object.get<RectArea>()->screen_rect();
    quad.turn = turn_of(object, quad.rect);
    quad.top = quad.bottom = raw->color;
    quad.texture = textures_.texture(raw->texture);
    flat_.quad(quad);
}

void CanvasPainter::paint_text(const SceneObject& object) {
    const auto* text = object.get<Text>();
    if (!text) return;
    const ScreenRect rect = object.get<RectArea>()->screen_rect();
    paint_lettering(flat_, text_, text->text, rect, {text->font_size, text->alignment, text->color},
                    pixels_per_unit_, turn_of(object, rect));
}

void CanvasPainter::paint_slider(const SceneObject& object) {
    const auto* slider = object.get<Slider>();
    if (!slider) return;
    const ScreenRect rect = object.get<RectArea>()->screen_rect();
    const float span = slider->max_value - slider->min_value;
    // An empty or reversed range gives 0 instead of a division by zero. A value of 2.5 between 0
    // and 10 gives 0.25.
    const float fraction =
        span > 0.0f ? std::clamp((slider->value() - slider->min_value) / span, 0.0f, 1.0f) : 0.0f;
    FlatQuad bar;
    bar.rect = {rect.x, rect.y + rect.height * 0.3f, rect.width * fraction, rect.height * 0.4f};
    bar.top = shade(accent, 1.15f);
    bar.bottom = shade(accent, 0.85f);
    bar.corner_radius = bar.rect.height / 2;
    flat_.quad(bar);
    const glm::vec2 knob{rect.x + rect.width * fraction, rect.y + rect.height / 2};
    // The knob is taller than the widget: at height 40 its radius is 26, so it reaches 6 units
    // past the top and the bottom.
    const float radius = rect.height * 0.65f;
    flat_.ring(knob, 0.0f, radius, Color{0, 0, 0, 0.35f});
    // Two units smaller than the dark disc beneath, which stays visible as a rim.
    flat_.ring(knob, 0.0f, radius - 2.0f,
               &object == hovered_ ? colors::white : Color{0.92f, 0.92f, 0.92f, 1});
}

void CanvasPainter::paint_toggle(const SceneObject& object) {
    const auto* toggle = object.get<Toggle>();
    if (!toggle) return;
    const ScreenRect rect = object.get<RectArea>()->screen_rect();
    // In a 200 by 40 rectangle the box is 24 wide and sits 8 units in from the left, the bottom
    // and the top.
    const float side = std::min(rect.height, rect.width) * 0.6f;
    FlatQuad box;
    box.rect = {rect.x + rect.height * 0.2f, rect.y + (rect.height - side) / 2, side, side};
    box.top = box.bottom = Color{1, 1, 1, 0.9f};
    box.corner_radius = side * 0.2f;
    flat_.quad(box);
    if (!toggle->is_on) return;
    // Copied from the box to keep its corner radius. For a box of 24 the mark is inset by 5.28 on
    // each side, which leaves 13.44.
    FlatQuad mark = box;
    const float inset = side * 0.22f;
    mark.rect = {box.rect.x + inset, box.rect.y + inset, side - 2 * inset, side - 2 * inset};
    mark.top = mark.bottom = accent;
    flat_.quad(mark);
}

}  // namespace engine::render
