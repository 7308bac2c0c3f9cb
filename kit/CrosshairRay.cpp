#include "kit/CrosshairRay.h"

#include "engine/core/World.h"
#include "engine/scenes/Camera.h"

namespace kit {

// The renderer centres the view on the camera's facing, so the screen's centre lies straight
// ahead of it.
std::optional<AimRay> crosshair_ray(const engine::World& world) {
    const engine::Camera* camera = world.main_camera();
    if (!camera) return std::nullopt;
    const engine::Transform& where = camera->object().transform();
    return AimRay{where.position(), where.forward()};
}

}  // namespace kit
