/*
 * Casts a ray through the crosshair each frame and, by the tag of what it hits, colours the
 * crosshair and fires the weapon held by the WeaponSlots on the same object. When auto-shoot is
 * off, or the ray meets nothing, the frame ends early and the crosshair keeps its last colour.
 */
#include "mission/MakeCrossHairRed.h"

#include "contracts/GameTags.h"
#include "engine/core/World.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsSpace.h"
#include "engine/ui/RectArea.h"
#include "kit/CrosshairRay.h"
#include "kit/Weapon.h"
#include "kit/WeaponSlots.h"

ENGINE_DESCRIBE(MakeCrossHairRed) {
    t.field(ENGINE_NAMED(range))
        .field(ENGINE_NAMED(_CrossHairImage))
        .field(ENGINE_NAMED(screen_width_mid))
        .field(ENGINE_NAMED(screen_height_mid))
        .field(ENGINE_NAMED(IsAutoShootAllowed));
}

namespace {

// The ray may hit a child part of an enemy, such as a limb, while the tag is looked for on the
// root.
engine::SceneObject& top_most_ancestor(engine::SceneObject& object) {
    engine::SceneObject* top = &object;
    while (top->parent()) top = top->parent();
    return *top;
}

}  // namespace

void MakeCrossHairRed::started() {
    screen_width_mid = static_cast<float>(static_cast<int>(engine::reference_width) / 2);
    screen_height_mid = static_cast<float>(static_cast<int>(engine::reference_height) / 2);
}

void MakeCrossHairRed::frame() {
    const auto ray = kit::crosshair_ray(world());
    if (!ray || !IsAutoShootAllowed) return;
    // Leaving out the player's layer keeps the ray from stopping at the player's own body.
    const auto hit = world().service<engine::PhysicsSpace>().ray_cast(
        ray->origin, ray->direction, range, engine::mask_without(kit::player_layer));
    if (!hit || !hit->object) return;
    const bool on_enemy = top_most_ancestor(*hit->object).tag() == tags::Flesh;
    if (_CrossHairImage)
        _CrossHairImage->color = on_enemy ? engine::colors::red : engine::colors::white;
    if (on_enemy) fire_current_weapon();
}

void MakeCrossHairRed::fire_current_weapon() const {
    // Without weapon slots or a current weapon nothing is fired.
    const auto* slots = sibling<kit::WeaponSlots>();
    if (kit::Weapon* weapon = slots ? slots->current_weapon() : nullptr) weapon->fire();
}
