/*
 * Fills a bar by the clock's scaled steps and, once the time is over, has the preloading scene
 * release the menu load.
 */
#include "startup/fake_loading.h"

#include "engine/core/World.h"
#include "startup/preloadingscene.h"

ENGINE_DESCRIBE(fake_loading) {
    t.field(ENGINE_NAMED(timeToLoad))
        .field(ENGINE_NAMED(buttonToLoad))
        .field(ENGINE_NAMED(canRun))
        .field(ENGINE_NAMED(originalTime))
        .field(ENGINE_NAMED(preloadingscene_script))
        .operation(ENGINE_NAMED(AssignImage));
}

void fake_loading::activated() {
    AssignImage(nullptr);
    // The duration must be copied before timeToLoad is zeroed, because from here on that field
    // counts the elapsed time.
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
    // Clearing canRun first makes now_start() run once per filling.
    if (timeToLoad > originalTime) {
        canRun = false;
        if (preloadingscene_script) preloadingscene_script->now_start();
    }
}
