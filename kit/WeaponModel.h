#pragma once

#include "engine/core/Reflection.h"
#include "engine/looks/ModelLook.h"

namespace kit {

// A weapon on show out of anyone's hands, as on the shop's turntable: the window draws weapon
// `weapon_number` on its stage where the object stands, its barrel along the object's own +X and
// its middle on the object's position, so turning the object turns the weapon about its centre.
class WeaponModel : public engine::ModelLook {
public:
    ENGINE_DESCRIBED(WeaponModel)

    int weapon_number = 1;

    void refresh() override;
};

}  // namespace kit
