#pragma once

#include "engine/core/Reflection.h"

// When the scene starts, takes its object out of its parent to stand on its own in the scene,
// where it was in the world: built beside what places it, it no longer moves with it.
class DetachFromParent : public engine::Component {
public:
    void started() override;
};

// disbale_parent and remove_parent are the same step under the two names scenes use.
class disbale_parent : public DetachFromParent {
public:
    ENGINE_DESCRIBED(disbale_parent)
};

class remove_parent : public DetachFromParent {
public:
    ENGINE_DESCRIBED(remove_parent)
};
