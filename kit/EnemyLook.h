#pragma once

#include "engine/core/Reflection.h"
#include "engine/looks/FigureLook.h"

namespace kit {

// How an enemy soldier is drawn: its figure follows the body and head the physics places, strides
// as it moves, raises its rifle while it fights and flashes as it shoots. The stride is kept
// from one drawn frame to the next.
class EnemyLook : public engine::FigureLook {
public:
    ENGINE_DESCRIBED(EnemyLook)

    void refresh() override;

private:
    void walk(const glm::vec3& feet_now);

    float stride_phase_ = 0.0f;
    float stride_speed_ = 0.0f;
    bool walked_before_ = false;
};

}  // namespace kit
