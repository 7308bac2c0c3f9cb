/*
 * Describes WeaponModel's one field to the engine's reflection.
 */
#include "kit/WeaponModel.h"

namespace kit {

ENGINE_DESCRIBE(WeaponModel) {
    t.field(ENGINE_NAMED(weapon_number));
}

}  // namespace kit
