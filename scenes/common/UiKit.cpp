/*
 * Assembles interface widgets from a child object, a RectArea and a graphic. The functions build
 * on one another: text goes through readout, picture and the plain button through image, and the
 * bound buttons through the plain one, so a change to a lower one reaches those above it. Most
 * return the component a caller is likely to adjust, whose object() leads to the rest of the
 * widget. The child name "label" is part of the contract, as other code finds a button's text by
 * it.
 */
#include "scenes/common/UiKit.h"

#include "engine/ui/RectArea.h"
#include "engine/ui/Widgets.h"
#include "language/ControlsHint.h"
#include "language/Langauge_Changer_UI_Text.h"

namespace ui_kit {

engine::SceneObject& canvas(engine::Scene& scene, std::string name, int sort_order) {
    engine::SceneObject& root = scene.create_object(std::move(name));
    root.add<engine::Canvas>().sort_order = sort_order;
    root.add<engine::RectArea>().stretch();
    return root;
}

engine::SceneObject& panel(engine::SceneObject& parent, std::string name, engine::Color backdrop) {
    engine::SceneObject& object = parent.add_child(std::move(name));
    object.add<engine::RectArea>().stretch();
    // The image's touch_target is left as it is, unlike in readout and picture, so even a clear
    // backdrop catches touches. A page that must let them through has to switch it off.
    object.add<engine::Image>().color = backdrop;
    return object;
}

engine::Text& readout(engine::SceneObject& parent, std::string name, std::string value,
                      glm::vec2 offset, glm::vec2 size, int font_size) {
    engine::SceneObject& object = parent.add_child(std::move(name));
    object.add<engine::RectArea>().place(offset, size);
    auto& label = object.add<engine::Text>();
    label.text = std::move(value);
    label.font_size = font_size;
    // Labels never block the touches meant for the button they sit on.
    label.touch_target = false;
    return label;
}

engine::Text& text(engine::SceneObject& parent, std::string name, std::string words,
                   glm::vec2 offset, glm::vec2 size, int font_size) {
    // Asked before the call below, which moves `words` away and leaves nothing reliable to test.
    const bool translated = Langauge_Changer_UI_Text::worth_translating(words);
    engine::Text& label =
        readout(parent, std::move(name), std::move(words), offset, size, font_size);
    if (translated) label.object().add<Langauge_Changer_UI_Text>();
    return label;
}

engine::Image& image(engine::SceneObject& parent, std::string name, glm::vec2 offset,
                     glm::vec2 size, engine::Color tint) {
    engine::SceneObject& object = parent.add_child(std::move(name));
    object.add<engine::RectArea>().place(offset, size);
    auto& picture = object.add<engine::Image>();
    picture.color = tint;
    return picture;
}

engine::Image& picture(engine::SceneObject& parent, std::string name, const std::string& file,
                       glm::vec2 offset, glm::vec2 size) {
    // No tint is passed, and the default white leaves the picture's own colours unchanged.
    engine::Image& shown = image(parent, std::move(name), offset, size);
    shown.sprite = std::make_shared<engine::Sprite>(file);
    shown.touch_target = false;
    return shown;
}

engine::Button& button(engine::SceneObject& parent, std::string name, std::string label,
                       glm::vec2 offset, glm::vec2 size) {
    engine::Image& face = image(parent, std::move(name), offset, size, {0.2f, 0.45f, 0.2f, 1});
    engine::SceneObject& object = face.object();
    // The label covers the whole face, but it is no touch target, so taps reach the button.
    // key_for and the item store look this child up by its name.
    text(object, "label", std::move(label), {0, 0}, size);
    return object.add<engine::Button>();
}

engine::Button& button(engine::SceneObject& parent, std::string name, std::string label,
                       glm::vec2 offset, glm::vec2 size, engine::SceneObject& target,
                       std::string operation, engine::Value argument) {
    engine::Button& pressable = button(parent, std::move(name), std::move(label), offset, size);
    // The operation is only a string here, so the compiler cannot catch a misspelt name as it does
    // with the template in the header.
    pressable.on_click.bind(target, std::move(operation), std::move(argument));
    return pressable;
}

engine::Text& controls_hint(engine::SceneObject& parent, std::string touch_words,
                            std::string key_words) {
    // Uses readout and not text, so no Langauge_Changer_UI_Text is attached to a label that has a
    // ControlsHint. `touch_words` is copied here because it is still needed below.
    engine::Text& label = readout(parent, "hint", touch_words, {0, 195}, {1000, 70});
    auto& hint = label.object().add<ControlsHint>();
    hint.touch_words = std::move(touch_words);
    hint.key_words = std::move(key_words);
    return label;
}

engine::ActionButton& key_for(engine::Button& button, engine::Action action) {
    engine::SceneObject& object = button.object();
    // Taken from the button's RectArea, so the button must already have its final size; a later
    // resize would not move the caption or the label. The width must exceed caption_width for the
    // label to keep any room.
    const glm::vec2 size = object.get<engine::RectArea>()->size;
    // The key stands in a strip at the button's left end, and the label keeps the rest.
    constexpr float caption_width = 44;
    // For a button 440 wide the caption's centre is (44 - 440) / 2 = -198, so it spans -220 to
    // -176. The label then moves to x = 22 with a width of 396 and spans -176 to 220, so the two
    // meet without overlapping.
    engine::Text& caption = readout(object, "key_caption", "", {(caption_width - size.x) / 2, 0},
                                    {caption_width, size.y}, 15);
    caption.color = {1.0f, 0.9f, 0.5f, 1.0f};
    // A button without such a child still gets its caption and its key.
    if (engine::SceneObject* label = object.find_child("label")) {
        label->get<engine::RectArea>()->place({caption_width / 2, 0},
                                              {size.x - caption_width, size.y});
    }
    auto& shortcut = object.add<engine::ActionButton>();
    shortcut.action = std::string(engine::action_name(action));
    // The caption is created empty and handed to the shortcut, which keeps a reference to it.
    shortcut.key_caption = &caption;
    return shortcut;
}

}  // namespace ui_kit
