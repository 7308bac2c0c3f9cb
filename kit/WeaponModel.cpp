/*
 * Picks the drawn model by copying weapon_number into variant on refresh.
 */
#include "kit/WeaponModel.h"

namespace kit {

ENGINE_DESCRIBE(WeaponModel) {
    t.field(ENGINE_NAMED(weapon_number));
}

void WeaponModel::refresh() {
    model = "weapon";
    variant = weapon_number;
    on_stage = true;
}

}  // namespace kit
