/*
 * Hands each of the kit's component types to the engine's registry in a single call.
 */
#include "kit/RegisterTypes.h"

#include "kit/AirStrikeJet.h"
#include "kit/ApproachGrid.h"
#include "kit/EnemyAI.h"
#include "kit/EnemyHealth.h"
#include "kit/EnemyLook.h"
#include "kit/JetLook.h"
#include "kit/PlayerHealth.h"
#include "kit/PlayerLooks.h"
#include "kit/Radar.h"
#include "kit/RadarLook.h"
#include "kit/VehicleAI.h"
#include "kit/Walker.h"
#include "kit/Weapon.h"
#include "kit/WeaponModel.h"
#include "kit/WeaponSlots.h"

namespace kit {

// A new component needs its header included above and a line here before it is known by name. The
// lines are in alphabetical order, which makes a gap easy to spot; FightMarks and HeldWeapon both
// come from PlayerLooks.h.
void register_kit_types() {
    engine::register_type<AirStrikeJet>();
    engine::register_type<ApproachGrid>();
    engine::register_type<EnemyAI>();
    engine::register_type<EnemyHealth>();
    engine::register_type<EnemyLook>();
    engine::register_type<FightMarks>();
    engine::register_type<HeldWeapon>();
    engine::register_type<JetLook>();
    engine::register_type<PlayerHealth>();
    engine::register_type<Radar>();
    engine::register_type<RadarLook>();
    engine::register_type<VehicleAI>();
    engine::register_type<Walker>();
    engine::register_type<Weapon>();
    engine::register_type<WeaponModel>();
    engine::register_type<WeaponSlots>();
}

}  // namespace kit
