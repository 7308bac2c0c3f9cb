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

// The kinds of vehicle a wave can bring.
enum class VehicleKind { humvee, heli };

// The wave system: told once for every enemy soldier that dies a ragdoll death, and once for
// every enemy vehicle destroyed.
class EnemyDeathHandler {
public:
    virtual void EnemyDiedNew() = 0;
    virtual void VehicleDestroyed(VehicleKind kind) = 0;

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

// What the kit tells the mission's objects by message. The mission's components answer them.
namespace mission_messages {
// To the HUD's object: an enemy was killed by a hit to the head.
inline constexpr engine::Message<> head_shot{"head_shot"};
// To the enemy's own object: the hit points left, in percent, for a health bar on it.
inline constexpr engine::Message<int> change_health{"change_health"};
}  // namespace mission_messages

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
