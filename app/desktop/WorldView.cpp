#include "app/desktop/WorldView.h"

#include <cmath>

#include "app/desktop/BoxShapes.h"
#include "app/desktop/MapPicture.h"
#include "engine/scenes/Camera.h"
#include "engine/ui/RectArea.h"
#include "kit/DataFiles.h"
#include "kit/WeaponSlots.h"
#include "startup/GameTags.h"

namespace desktop {

namespace {

constexpr float aspect = engine::reference_width / engine::reference_height;
constexpr float weapon_field_of_view = 55.0f;

// The player's eye: the camera under the object tagged "Player", while it is showing.
const engine::SceneObject* player_eye(const engine::World& world) {
    const engine::SceneObject* player = world.find_with_tag(tags::Player);
    const engine::SceneObject* eye = player ? player->find_child("camera") : nullptr;
    return eye && eye->active_in_hierarchy() && eye->get<engine::Camera>() ? eye : nullptr;
}

const kit::Weapon* held_weapon(const engine::World& world) {
    const engine::SceneObject* player = world.find_with_tag(tags::Player);
    const auto* slots = player ? player->get<kit::WeaponSlots>() : nullptr;
    const kit::Weapon* weapon = slots ? slots->current_weapon() : nullptr;
    return weapon && weapon->object().active_in_hierarchy() ? weapon : nullptr;
}

engine::render::ViewPoint view_from(const glm::mat4& eye_to_world, float field_of_view) {
    engine::render::ViewPoint view;
    view.view = glm::inverse(eye_to_world);
    view.projection = glm::perspective(glm::radians(field_of_view), aspect, 0.05f, 700.0f);
    view.eye = glm::vec3(eye_to_world[3]);
    return view;
}

}  // namespace

WorldView::WorldView(engine::render::TextureStore& textures, std::string& why)
    : renderer_(why), looks_(textures) {
    light_.sun_direction = glm::normalize(glm::vec3(0.45f, 0.75f, 0.3f));
}

bool WorldView::zoomed(const engine::World& world) const {
    const kit::Weapon* weapon = held_weapon(world);
    return weapon && weapon->is_zoomed();
}

void WorldView::update(const engine::World& world) {
    const kit::Weapon* weapon = held_weapon(world);
    weapon_.update(world, weapon);
    effects_.update(world, weapon);
}

void WorldView::draw(const engine::World& world) {
    if (const engine::SceneObject* eye = player_eye(world)) {
        draw_mission(world, *eye);
        return;
    }
    if (const auto models = ShopStage::models_on_show(world); !models.empty()) {
        shop_.draw(world, models, renderer_, looks_, list_);
        return;
    }
    draw_backdrop(world);
}

void WorldView::draw_mission(const engine::World& world, const engine::SceneObject& eye) {
    glm::mat4 eye_frame = eye.transform().to_world();
    if (const float shake = effects_.shake(world); shake > 0.0f) {
        const float t = world.clock().unscaled_time() * 60.0f;
        eye_frame = glm::rotate(eye_frame, 0.02f * shake * std::sin(t), {1, 0, 0});
        eye_frame = glm::rotate(eye_frame, 0.015f * shake * std::cos(t * 1.3f), {0, 0, 1});
    }
    const engine::render::ViewPoint view =
        view_from(eye_frame, eye.get<engine::Camera>()->field_of_view);
    list_.clear();
    draw_map(world, looks_, list_);
    enemies_.draw(world, looks_, list_);
    draw_box_looks(world, looks_, list_);
    effects_.draw(world, looks_, view.eye, list_);
    renderer_.draw(view, light_, list_, engine::render::SceneRenderer::Backdrop::sky);

    // The weapon is drawn in the eye's own space, with the sun turned into it.
    list_.clear();
    weapon_.draw(looks_, list_);
    if (list_.empty()) return;
    engine::render::SceneRenderer::clear_depth();
    engine::render::Lighting held_light = light_;
    held_light.sun_direction = glm::mat3(view.view) * light_.sun_direction;
    held_light.fog_density = 0.0f;
    engine::render::ViewPoint hand = view_from(glm::mat4(1.0f), weapon_field_of_view);
    hand.projection = glm::perspective(glm::radians(weapon_field_of_view), aspect, 0.01f, 10.0f);
    renderer_.draw(hand, held_light, list_);
}

void WorldView::draw_backdrop(const engine::World& world) {
    if (!backdrop_) {
        std::string error;
        const auto map = read_mission_map(kit::data_folder() / "mission_map.json", &error);
        backdrop_ = map ? map->boxes : std::vector<MapBox>{};
    }
    const float turn = world.clock().unscaled_time() * 0.05f;
    const glm::vec3 eye{std::cos(turn) * 70.0f, 22.0f, std::sin(turn) * 70.0f};
    const glm::mat4 eye_frame =
        glm::inverse(glm::lookAt(eye, glm::vec3(0.0f, 2.0f, 0.0f), glm::vec3(0, 1, 0)));
    const engine::render::ViewPoint view = view_from(eye_frame, 60.0f);
    list_.clear();
    draw_map(*backdrop_, looks_, list_);
    renderer_.draw(view, light_, list_, engine::render::SceneRenderer::Backdrop::sky);
}

}  // namespace desktop
