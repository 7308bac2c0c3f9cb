#include "startup/fake_loading.h"

#include "engine/core/World.h"
#include "startup/preloadingscene.h"

ENGINE_DESCRIBE(fake_loading) {
    t.field("timeToLoad", &fake_loading::timeToLoad)
        .field("buttonToLoad", &fake_loading::buttonToLoad)
        .field("canRun", &fake_loading::canRun)
        .field("originalTime", &fake_loading::originalTime)
        .field("preloadingscene_script", &fake_loading::preloadingscene_script)
        .operation("AssignImage", &fake_loading::AssignImage);
}

void fake_loading::activated() {
    AssignImage(nullptr);
    originalTime = timeToLoad;
    timeToLoad = 0.0f;
}

void fake_loading::AssignImage(engine::SceneObject*) {
    if (buttonToLoad) buttonToLoad->fill_amount = 0.0f;
    canRun = true;
}

void fake_loading::frame() {
    if (!canRun) return;
    timeToLoad += world().clock().scaled_step();
    if (buttonToLoad) buttonToLoad->fill_amount = timeToLoad / originalTime;
    if (timeToLoad > originalTime) {
        canRun = false;
        if (preloadingscene_script) preloadingscene_script->now_start();
    }
}
