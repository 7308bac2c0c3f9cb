#include "mission/GiftPanelController.h"

#include "engine/animation/AnimationController.h"

ENGINE_DESCRIBE(GiftPanelController) {
    t.field("Crate", &GiftPanelController::Crate)
        .field("time", &GiftPanelController::time)
        .operation("OpenCrate", &GiftPanelController::OpenCrate);
}

void GiftPanelController::activated() {
    if (Crate) Crate->set_active(true);
    call_after(time, "OpenCrate");
}

void GiftPanelController::OpenCrate() {
    if (auto* entrance = sibling<engine::AnimationController>()) entrance->set_enabled(false);
    if (!Crate) return;
    if (auto* opening = Crate->get<engine::AnimationController>()) opening->set_enabled(true);
}
