#pragma once

#include <string>
#include <type_traits>

#include <glm/glm.hpp>

#include "engine/core/Scene.h"
#include "engine/core/Value.h"
#include "engine/input/Actions.h"
#include "engine/ui/ActionButton.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Widgets.h"

// Building blocks for interface content. Offsets and sizes are on the 1280x720 reference canvas,
// from the centre of the parent.
namespace ui_kit {

engine::SceneObject& canvas(engine::Scene& scene, std::string name, int sort_order = 0);
// A full-screen panel with a backdrop that catches touches meant for what lies under it.
engine::SceneObject& panel(engine::SceneObject& parent, std::string name,
                           engine::Color backdrop = {0, 0, 0, 0.8f});
// Words a player reads, authored in English: the label shows them in the selected language.
engine::Text& text(engine::SceneObject& parent, std::string name, std::string words,
                   glm::vec2 offset, glm::vec2 size, int font_size = 28);
// A value a component writes (a count, a price, a size): shown as it is in every language.
engine::Text& readout(engine::SceneObject& parent, std::string name, std::string value,
                      glm::vec2 offset, glm::vec2 size, int font_size = 28);
engine::Image& image(engine::SceneObject& parent, std::string name, glm::vec2 offset,
                     glm::vec2 size, engine::Color tint = engine::colors::white);
// One of the game's pictures (a file of the art folder, named without its extension), shown as
// it was drawn; touches pass through it to what lies behind.
engine::Image& picture(engine::SceneObject& parent, std::string name, const std::string& file,
                       glm::vec2 offset, glm::vec2 size);
// A button with a label and no binding yet.
engine::Button& button(engine::SceneObject& parent, std::string name, std::string label,
                       glm::vec2 offset, glm::vec2 size);
// A button with a label, bound by name to an operation on the target object, for a target whose
// type the builder does not have at hand.
engine::Button& button(engine::SceneObject& parent, std::string name, std::string label,
                       glm::vec2 offset, glm::vec2 size, engine::SceneObject& target,
                       std::string operation, engine::Value argument = {});
// A button with a label, bound to an operation of the receiver: the compiler checks the
// argument, and the binding keeps the name the receiver's description gives the operation.
template <class Receiver, class Operation, class... Argument>
requires std::is_member_function_pointer_v<Operation> engine::Button& button(
    engine::SceneObject& parent, std::string name, std::string label, glm::vec2 offset,
    glm::vec2 size, Receiver& receiver, Operation operation, const Argument&... argument) {
    engine::Button& made = button(parent, std::move(name), std::move(label), offset, size);
    made.on_click.bind(receiver, operation, argument...);
    return made;
}

// A tutorial hint: the touch words on a touch screen, the key words with the bound keys named
// where the player has keys.
engine::Text& controls_hint(engine::SceneObject& parent, std::string touch_words,
                            std::string key_words);
// Gives a button a key: the action (a name of the binding table) presses it as a tap does, and
// a caption in its top corner names the key where the player has keys.
engine::ActionButton& key_for(engine::Button& button, engine::Action action);

}  // namespace ui_kit
