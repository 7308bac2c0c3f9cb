#pragma once

#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"

class preloadingscene;

// The first loading bar of the game: fills over a fixed time of scaled seconds, then lets the
// menu scene, loading in the background all along, replace the preloading scene.
class fake_loading : public engine::Component {
public:
    ENGINE_DESCRIBED(fake_loading)

    float timeToLoad = 5.0f;
    engine::Ref<engine::Image> buttonToLoad;
    bool canRun = true;
    float originalTime = 0.0f;
    engine::Ref<preloadingscene> preloadingscene_script;

    void activated() override;
    void frame() override;

    void AssignImage(engine::SceneObject* unused);
};
