#pragma once

#include <functional>

#include "engine/render/FlatPainter.h"
#include "engine/render/TextPainter.h"
#include "engine/render/TextureStore.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace engine::render {

// Paints every active canvas of the world as it is laid out: canvases in sort order, and in
// each its images, raw images and texts in tree order, with buttons, toggles and sliders drawn
// over their own images. The reference canvas fills the viewport, so `pixels_per_unit` is the
// viewport's width over 1280; texts are made at that scale so they stay sharp.
class CanvasPainter {
public:
    CanvasPainter(FlatPainter& flat, TextPainter& text, TextureStore& textures)
        : flat_(flat), text_(text), textures_(textures) {}

    // Objects (with what is under them) that this screen leaves out, such as touch controls
    // where there is no touch screen.
    using Skip = std::function<bool(const SceneObject&)>;

    // The widget under the mouse shows lighter.
    void paint(World& world, float pixels_per_unit, const SceneObject* hovered = nullptr,
               const Skip& skip = {});

    // Whether an opaque panel covers the whole canvas, so nothing drawn under it would show.
    static bool canvas_covered(World& world);

private:
    void paint_object(const SceneObject& object);
    void paint_image(const SceneObject& object);
    void paint_raw_image(const SceneObject& object);
    void paint_text(const SceneObject& object);
    void paint_slider(const SceneObject& object);
    void paint_toggle(const SceneObject& object);

    FlatPainter& flat_;
    TextPainter& text_;
    TextureStore& textures_;
    float pixels_per_unit_ = 1.0f;
    const SceneObject* hovered_ = nullptr;
};

}  // namespace engine::render
