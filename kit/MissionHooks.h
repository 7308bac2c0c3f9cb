#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Graphics.h"

namespace kit {

// What the kit calls back into the mission without knowing its components: the mission's
// components implement these, and the kit finds them on the objects it is given or looks up.

// The mission outcome controller: told once when the player dies.
class PlayerDeathHandler {
public:
    virtual void CallGameFail() = 0;

protected:
    ~PlayerDeathHandler() = default;
};

// The wave system: told once for every enemy that dies a ragdoll death.
class EnemyDeathHandler {
public:
    virtual void EnemyDiedNew() = 0;

protected:
    ~EnemyDeathHandler() = default;
};

// The full-screen pain overlay: the sequence it returns runs on that same component.
class PainDisplay {
public:
    virtual engine::Sequence FadeIn(engine::Color color, float fadeLength) = 0;

protected:
    ~PainDisplay() = default;
};

// The first component of an object that implements a hook, or nullptr (also for no object).
template <class Hook>
Hook* find_hook(const engine::SceneObject* object) {
    if (!object || object->is_gone()) return nullptr;
    for (const auto& component : object->components()) {
        if (component->is_gone()) continue;
        if (auto* hook = dynamic_cast<Hook*>(component.get())) return hook;
    }
    return nullptr;
}

}  // namespace kit
