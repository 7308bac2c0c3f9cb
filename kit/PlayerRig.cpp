/*
 * Assembles the player as a small tree: body, health, movement and looks on the root, the camera
 * at eye height, and the weapon objects under the camera so that they move with the view. Names
 * from the game are copied into the components that look things up by them.
 */
#include "kit/PlayerRig.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/looks/EyeLook.h"
#include "engine/physics/Collider.h"
#include "engine/scenes/Camera.h"
#include "kit/PlayerHealth.h"
#include "kit/PlayerLooks.h"
#include "kit/Walker.h"
#include "kit/WeaponSlots.h"

namespace kit {
namespace {

constexpr float player_height = 1.8f;
constexpr float player_radius = 0.4f;

Weapon& add_weapon(engine::SceneObject& camera, std::size_t slot, int weapon_number) {
    engine::SceneObject& holder = camera.add_child("weapon_" + std::to_string(slot));
    holder.set_layer(player_layer);
    // Until something activates the holder, the looks treat its weapon as not in hand.
    holder.set_active(false);
    auto& weapon = holder.add<Weapon>();
    weapon.weapon_number = weapon_number;
    return weapon;
}

}  // namespace

engine::SceneObject& build_player(engine::SceneObject& root, const GameNames& names,
                                  const std::vector<int>& gift_slots) {
    root.set_tag(names.player_tag);
    root.set_layer(player_layer);
    auto& capsule = root.add<engine::CapsuleCollider>();
    capsule.radius = player_radius;
    capsule.height = player_height;
    // Raised by half its height, 0.9, so that the root's origin is at the feet.
    capsule.centre = {0.0f, player_height / 2, 0.0f};
    root.add<PlayerHealth>().armour_key = names.player_armour_key;
    root.add<Walker>();
    auto& slots = root.add<WeaponSlots>();
    slots.current_weapon_tag = names.current_weapon_tag;
    slots.selected_weapon_key = names.selected_weapon_key;
    slots.upgrade_key = names.upgrade_key;
    root.add<HeldWeapon>();
    root.add<FightMarks>();

    engine::SceneObject& camera = root.add_child("camera");
    camera.set_layer(player_layer);
    camera.transform().set_local_position({0.0f, Walker::standing_eye_height, 0.0f});
    camera.add<engine::Camera>();
    camera.add<engine::EyeLook>();

    // The shop's weapon is chosen when the player starts; weapon 1 until then.
    slots.weapons.push_back(&add_weapon(camera, 0, 1));
    // Slot 0 is already filled, so element 0 is skipped. {0, 4, 0} gives weapon numbers 1, 4 and
    // 0; the last still gets an object, which keeps list positions equal to slot numbers.
    for (std::size_t slot = 1; slot < gift_slots.size(); ++slot) {
        slots.weapons.push_back(&add_weapon(camera, slot, gift_slots[slot]));
    }
    return root;
}

}  // namespace kit
