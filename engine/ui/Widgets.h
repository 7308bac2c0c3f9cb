#pragma once

#include <string>

#include "engine/core/Reflection.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/UiValues.h"

namespace engine {

enum class RenderMode { screen_overlay, screen_camera, world_space };

// The root of an interface tree. Canvases with a higher sort order draw (and catch touches)
// above the others.
class Canvas : public Component {
public:
    ENGINE_DESCRIBED(Canvas)
    RenderMode render_mode = RenderMode::screen_overlay;
    int sort_order = 0;

    // Touches can only reach widgets below a canvas: the first one switches the routing on.
    void activated() override;
};

// Something drawn: it has a colour and, when it is a touch target, catches touches over it.
class Graphic : public Component {
public:
    ENGINE_DESCRIBED(Graphic)
    Color color = colors::white;
    bool touch_target = true;
};

enum class TextAlignment { left, center, right };

class Text : public Graphic {
public:
    ENGINE_DESCRIBED(Text)
    std::string text;
    int font_size = 28;
    TextAlignment alignment = TextAlignment::center;
};

enum class FillMethod { horizontal, vertical, radial };

class Image : public Graphic {
public:
    ENGINE_DESCRIBED(Image)
    SpriteRef sprite;
    // 0..1: how much of the image shows, for progress bars and cool-downs.
    float fill_amount = 1.0f;
    FillMethod fill_method = FillMethod::horizontal;
};

class RawImage : public Graphic {
public:
    ENGINE_DESCRIBED(RawImage)
    TextureRef texture;
};

// A widget the player can use; a widget that is not interactable ignores touches.
class Selectable : public Component {
public:
    ENGINE_DESCRIBED(Selectable)
    bool interactable = true;
};

class Button : public Selectable {
public:
    ENGINE_DESCRIBED(Button)
    Listeners<> on_click;
    // What a tap on the button does: tells every listener.
    void click();
};

class Toggle : public Selectable {
public:
    ENGINE_DESCRIBED(Toggle)
    bool is_on = false;
    Listeners<bool> on_value_changed;
    void set_is_on(bool on);
    void flip() { set_is_on(!is_on); }
};

class Slider : public Selectable {
public:
    ENGINE_DESCRIBED(Slider)
    float min_value = 0.0f;
    float max_value = 1.0f;
    bool whole_numbers = false;
    Listeners<float> on_value_changed;

    float value() const { return value_; }
    // Clamped to the range (and rounded for whole numbers); listeners hear of real changes.
    void set_value(float value);
    void set_value_quietly(float value);

private:
    float fit(float value) const;
    float value_ = 0.0f;
};

}  // namespace engine
