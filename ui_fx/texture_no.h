#pragma once

#include "engine/core/Reflection.h"

// What a texture relay hands on: the number of the texture to show. No component of the game
// answers it; a scene that uses the relay gives its object a receiver.
namespace texture_messages {
inline constexpr engine::Message<int> change_tex{"change_tex"};
}  // namespace texture_messages

// Passes a texture number on to `obj` as the message "change_tex", which must find a receiver.
class texture_no : public engine::Component {
public:
    ENGINE_DESCRIBED(texture_no)

    engine::Ref<engine::SceneObject> obj;

    void texture_is(int no);
};
