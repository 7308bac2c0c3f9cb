#pragma once

#include "engine/core/Reflection.h"

// The gift crate of a reward panel: shown when the panel opens, and opened `time` seconds later,
// when the crate's opening animation takes over from the panel's entrance.
class GiftPanelController : public engine::Component {
public:
    ENGINE_DESCRIBED(GiftPanelController)

    engine::Ref<engine::SceneObject> Crate;
    float time = 0.0f;

    void activated() override;
    void OpenCrate();
};
