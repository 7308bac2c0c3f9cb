#pragma once

#include "engine/core/Reflection.h"

// Passes a texture number on to `obj` as the message "change_tex", which must find a receiver.
class texture_no : public engine::Component {
public:
    ENGINE_DESCRIBED(texture_no)

    engine::Ref<engine::SceneObject> obj;

    void texture_is(int no);
};
