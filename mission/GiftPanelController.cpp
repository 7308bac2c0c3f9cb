/*
 * Shows Crate when the panel activates and, after `time` seconds, switches off this object's own
 * AnimationController before enabling the crate's.
 */
#include "mission/GiftPanelController.h"

#include "engine/anim/AnimationController.h"

ENGINE_DESCRIBE(GiftPanelController) {
    t.field(ENGINE_NAMED(Crate)).field(ENGINE_NAMED(time)).operation(ENGINE_NAMED(OpenCrate));
}

void GiftPanelController::activated() {
    if (Crate) Crate->set_active(true);
    call_after(time, [this] { OpenCrate(); });
}

void GiftPanelController::OpenCrate() {
    // The entrance animation stops even when no Crate is assigned.
    if (auto* entrance = sibling<engine::AnimationController>()) entrance->set_enabled(false);
    if (!Crate) return;
    if (auto* opening = Crate->get<engine::AnimationController>()) opening->set_enabled(true);
}
