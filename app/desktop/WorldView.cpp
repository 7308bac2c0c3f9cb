/*
 * Turns the world's looks into draw lists and renders them, trying the first-person eye first,
 * then the shop stage, then the circling backdrop, so one picture wins each frame. The passes
 * share list_, so each one here clears it before filling it and has it drawn before the next
 * reuses it. The weapon in hand is a second pass over the finished scene, with its own depth,
 * projection and lighting.
 */
#include "app/desktop/WorldView.h"

#include <cmath>

#include "app/desktop/BoxShapes.h"
#include "app/desktop/Effects.h"
#include "app/desktop/Figures.h"
#include "app/desktop/FreshLooks.h"
#include "app/desktop/MapPicture.h"
#include "app/desktop/WeaponInView.h"
#include "engine/looks/BackdropLook.h"
#include "engine/looks/EyeLook.h"
#include "engine/looks/HeldWeaponLook.h"
#include "engine/scenes/Camera.h"
#include "engine/ui/RectArea.h"

namespace desktop {

namespace {

constexpr float aspect = engine::reference_width / engine::reference_height;
constexpr float weapon_field_of_view = 55.0f;

// The first-person eye the scene is seen through, while its camera is showing.
const engine::SceneObject* first_person_eye(const engine::World& world) {
    // An eye counts only with a camera beside it, which is what lets draw_through_eye read the
    // field of view without a null check. The first match wins.
    for (const engine::EyeLook* eye : world.find_components<engine::EyeLook>()) {
        if (eye->sibling<engine::Camera>()) return &eye->object();
    }
    return nullptr;
}

// The view matrix is the inverse of the eye's placement, and the placement's fourth column is the
// eye's position.
engine::render::ViewPoint view_from(const glm::mat4& eye_to_world, float field_of_view) {
    engine::render::ViewPoint view;
    view.view = glm::inverse(eye_to_world);
    view.projection = glm::perspective(glm::radians(field_of_view), aspect, 0.05f, 700.0f);
    view.eye = glm::vec3(eye_to_world[3]);
    return view;
}

}  // namespace

WorldView::WorldView(engine::render::TextureStore& textures, std::string& why)
    : renderer_(why), palette_(textures) {
    light_.sun_direction = glm::normalize(glm::vec3(0.45f, 0.75f, 0.3f));
}

void WorldView::draw(const engine::World& world) {
    if (const engine::SceneObject* eye = first_person_eye(world)) {
        draw_through_eye(world, *eye);
        return;
    }
    if (const auto models = ShopStage::models_on_show(world); !models.empty()) {
        shop_.draw(world, models, renderer_, palette_, list_);
        return;
    }
    draw_backdrop(world);
}

void WorldView::draw_through_eye(const engine::World& world, const engine::SceneObject& eye) {
    glm::mat4 eye_frame = eye.transform().to_world();
    // At a shake of 1 the eye pitches by up to 0.02 radians, about 1.1 degrees, and rolls by up to
    // 0.015. The factor 1.3 keeps the two swings out of step, so the motion does not look like a
    // plain circle.
    if (const float shake = blast_shake(world); shake > 0.0f) {
        const float t = world.clock().unscaled_time() * 60.0f;
        eye_frame = glm::rotate(eye_frame, 0.02f * shake * std::sin(t), {1, 0, 0});
        eye_frame = glm::rotate(eye_frame, 0.015f * shake * std::cos(t * 1.3f), {0, 0, 1});
    }
    // Built after the shake, so the scene, the effects and the sun on the weapon all follow the
    // shaken eye.
    const engine::render::ViewPoint view =
        view_from(eye_frame, eye.get<engine::Camera>()->field_of_view);
    list_.clear();
    map_.add_map(world, palette_, list_);
    draw_figures(world, palette_, list_);
    draw_box_looks(world, palette_, list_);
    draw_effects(world, palette_, view.eye, list_);
    renderer_.draw(view, light_, list_, engine::render::SceneRenderer::Backdrop::sky);
    draw_weapon_in_hand(world, view);
}

// The weapon is drawn in the eye's own space, with the sun turned into it.
void WorldView::draw_weapon_in_hand(const engine::World& world,
                                    const engine::render::ViewPoint& view) {
    list_.clear();
    for (const engine::HeldWeaponLook* held : fresh_looks<engine::HeldWeaponLook>(world)) {
        draw_weapon_in_view(*held, palette_, list_);
    }
    // With no weapon to show, the depth clear and the second pass are skipped.
    if (list_.empty()) return;
    // Without this, scenery closer than the weapon would cover it; the colours already drawn stay.
    engine::render::SceneRenderer::clear_depth();
    engine::render::Lighting held_light = light_;
    // The 3x3 part of the view keeps its rotation and drops its translation, which must not move a
    // direction.
    held_light.sun_direction = glm::mat3(view.view) * light_.sun_direction;
    held_light.fog_density = 0.0f;
    engine::render::ViewPoint hand = view_from(glm::mat4(1.0f), weapon_field_of_view);
    // Replaces the projection from view_from, whose near plane of 0.05 could cut into a weapon
    // held this close. The fixed field of view keeps the weapon's size independent of the eye
    // camera's.
    hand.projection = glm::perspective(glm::radians(weapon_field_of_view), aspect, 0.01f, 10.0f);
    renderer_.draw(hand, held_light, list_);
}

void WorldView::draw_backdrop(const engine::World& world) {
    // At 0.05 radians per unit of clock time, a full circle takes about 126 units, 70 out from the
    // centre and 22 up.
    const float turn = world.clock().unscaled_time() * 0.05f;
    const glm::vec3 eye{std::cos(turn) * 70.0f, 22.0f, std::sin(turn) * 70.0f};
    // lookAt gives world-to-eye, while view_from expects eye-to-world and inverts it again.
    const glm::mat4 eye_frame =
        glm::inverse(glm::lookAt(eye, glm::vec3(0.0f, 2.0f, 0.0f), glm::vec3(0, 1, 0)));
    const engine::render::ViewPoint view = view_from(eye_frame, 60.0f);
    list_.clear();
    for (const engine::BackdropLook* backdrop : fresh_looks<engine::BackdropLook>(world)) {
        map_.add_scenery(backdrop->boxes, palette_, list_);
    }
    renderer_.draw(view, light_, list_, engine::render::SceneRenderer::Backdrop::sky);
}

}  // namespace desktop
