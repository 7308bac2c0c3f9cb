/*
 * Presses the prompt's close button when this object activates, doing nothing if the prompt is
 * unset, already hidden or lacks that child.
 */
#include "scenes/common/ClosesOnShow.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/PointerRouter.h"

ENGINE_DESCRIBE(ClosesOnShow) {
    t.field(ENGINE_NAMED(prompt)).field(ENGINE_NAMED(close_button));
}

void ClosesOnShow::activated() {
    if (!prompt || !prompt->active_in_hierarchy()) return;
    if (engine::SceneObject* button = prompt->find_child(close_button)) engine::press(*button);
}
