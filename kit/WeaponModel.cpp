#include "kit/WeaponModel.h"

namespace kit {

ENGINE_DESCRIBE(WeaponModel) {
    t.field("weapon_number", &WeaponModel::weapon_number);
}

}  // namespace kit
