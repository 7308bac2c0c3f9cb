#pragma once

#include "engine/core/Reflection.h"

// Scene wiring for an object that belongs with a panel but cannot live under it (a model in the
// world beside an interface panel): `companion` is shown exactly while this object is.
class ShownWith : public engine::Component {
public:
    ENGINE_DESCRIBED(ShownWith)

    engine::Ref<engine::SceneObject> companion;

    void activated() override;
    void deactivated() override;
};
