#include "app/desktop/ShopStage.h"

#include <glm/gtc/matrix_transform.hpp>

#include "app/desktop/FreshLooks.h"
#include "app/desktop/WeaponShape.h"
#include "engine/scenes/Camera.h"
#include "engine/ui/RectArea.h"

namespace desktop {

namespace {

constexpr float aspect = engine::reference_width / engine::reference_height;
// The weapon's length on the stage, in metres, against its length in hand.
constexpr float model_scale = 1.6f;
constexpr float floor_height = -1.1f;
// How far behind the weapon the light falls on the backdrop.
constexpr float spot_distance = 4.0f;

// A dim studio: a backdrop from near black above to slate at the floor line, the floor lost in
// the same haze, and a bright key light from the upper left in front, so dark steel shows.
engine::render::Lighting studio_light() {
    engine::render::Lighting light;
    light.sun_direction = glm::normalize(glm::vec3(-0.5f, 0.7f, 0.6f));
    light.sun_color = {1.5f, 1.4f, 1.25f};
    light.sky_ambient = {0.6f, 0.63f, 0.7f};
    light.ground_ambient = {0.12f, 0.12f, 0.13f};
    light.zenith = {0.03f, 0.04f, 0.05f};
    light.horizon = {0.13f, 0.15f, 0.17f};
    light.fog_density = 0.12f;
    return light;
}

engine::render::ViewPoint camera_view(const engine::Camera& camera) {
    const glm::mat4 eye = camera.object().transform().to_world();
    engine::render::ViewPoint view;
    view.view = glm::inverse(eye);
    view.projection = glm::perspective(glm::radians(camera.field_of_view), aspect, 0.05f, 200.0f);
    view.eye = glm::vec3(eye[3]);
    return view;
}

// A soft pool of light on the backdrop, straight behind the weapon as the camera sees it.
void add_spotlight(const Palette& palette, DrawList& list, glm::vec3 eye, glm::vec3 weapon) {
    const float depth = glm::distance(eye, weapon);
    const glm::vec3 at = eye + (weapon - eye) * ((depth + spot_distance) / depth);
    add(list, *palette.card, box_at(glm::mat4(1.0f), at, {8.0f, 4.5f, 1.0f}),
        palette.soft_glow({0.45f, 0.5f, 0.6f}, 0.45f));
}

}  // namespace

std::vector<const engine::ModelLook*> ShopStage::models_on_show(const engine::World& world) {
    std::vector<const engine::ModelLook*> on_stage;
    for (const engine::ModelLook* model : fresh_looks<engine::ModelLook>(world)) {
        if (model->on_stage && model->model == "weapon") on_stage.push_back(model);
    }
    return on_stage;
}

void ShopStage::draw(const engine::World& world,
                     const std::vector<const engine::ModelLook*>& models,
                     engine::render::SceneRenderer& renderer, const Palette& palette,
                     DrawList& list) const {
    const engine::Camera* camera = world.main_camera();
    if (!camera) return;
    const engine::render::ViewPoint view = camera_view(*camera);
    const engine::render::Lighting light = studio_light();
    list.clear();
    add(list, *palette.box, box_at(glm::mat4(1.0f), {0, floor_height - 0.05f, -20}, {60, 0.1f, 60}),
        palette.surface("concrete", {0.5f, 0.5f}, glm::vec3(0.35f)));
    for (const engine::ModelLook* model : models) {
        const engine::Transform& place = model->object().transform();
        add_spotlight(palette, list, view.eye, place.position());
        // The barrel along the object's +X, the weapon turning about its middle.
        const WeaponShape shape = shape_of(model->variant);
        glm::mat4 frame = glm::rotate(place.to_world(), glm::radians(-90.0f), {0, 1, 0});
        frame = glm::scale(frame, glm::vec3(model_scale));
        frame = glm::translate(frame, {0, 0, -shape.middle()});
        add_weapon(palette, list, frame, model->variant);
    }
    renderer.draw(view, light, list, engine::render::SceneRenderer::Backdrop::sky);
}

}  // namespace desktop
