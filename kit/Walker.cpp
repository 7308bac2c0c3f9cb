#include "kit/Walker.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsSpace.h"
#include "engine/ui/RectArea.h"
#include "kit/Weapon.h"

namespace kit {
namespace {

constexpr glm::vec3 up{0, 1, 0};
// How far below the feet the ground may lie for the walker to count as standing on it.
constexpr float ground_probe = 0.05f;
// Everything but the player's own capsule stops the walker.
constexpr std::uint32_t walk_mask = engine::mask_without(player_layer);

}  // namespace

ENGINE_DESCRIBE(Walker) {
    t.field(ENGINE_NAMED(walk_speed))
        .field(ENGINE_NAMED(crouch_speed_factor))
        .field(ENGINE_NAMED(jump_speed))
        .field(ENGINE_NAMED(gravity))
        .field(ENGINE_NAMED(look_speed))
        .field(ENGINE_NAMED(touch_look_speed))
        .field(ENGINE_NAMED(can_look))
        .field(ENGINE_NAMED(is_crouching))
        .receives(walker_messages::do_not_move, &Walker::do_not_move)
        .receives(walker_messages::now_move, &Walker::now_move)
        .operation(ENGINE_NAMED(is_grounded));
}

// The spawn point may have turned the player: keep its heading as the starting yaw.
void Walker::started() {
    const glm::vec3 facing = object().transform().forward();
    yaw_ = glm::degrees(std::atan2(-facing.x, -facing.z));
    apply_view();
}

void Walker::frame() {
    const float step = world().clock().scaled_step();
    if (step <= 0.0f) return;
    if (world().input().action_pressed(engine::Action::crouch)) is_crouching = !is_crouching;
    look();
    walk(step);
    fall(step);
    apply_view();
}

void Walker::do_not_move(int finger_id) {
    can_look = false;
    ignored_finger_ = finger_id;
    look_fingers_.erase(finger_id);
}

void Walker::now_move() {
    can_look = true;
    ignored_finger_ = -1;
}

void Walker::turn(float yaw_degrees, float pitch_degrees) {
    yaw_ = std::remainder(yaw_ - yaw_degrees, 360.0f);
    pitch_ = std::clamp(pitch_ + pitch_degrees, -max_pitch, max_pitch);
}

glm::vec3 Walker::wanted_direction() const {
    const engine::Input& input = world().input();
    glm::vec3 local{input.action_value(engine::Action::move_right), 0.0f,
                    -input.action_value(engine::Action::move_forward)};
    if (glm::length(local) > 1.0f) local = glm::normalize(local);
    return glm::angleAxis(glm::radians(yaw_), up) * local;
}

// The walker is a sphere resting on the ground at the player's feet.
void Walker::walk(float step) {
    const float speed = walk_speed * (is_crouching ? crouch_speed_factor : 1.0f);
    const glm::vec3 wanted = wanted_direction() * speed * step;
    if (glm::length(wanted) <= 0.0f) return;
    auto& space = world().service<engine::PhysicsSpace>();
    const glm::vec3 feet = object().transform().position();
    const glm::vec3 centre = feet + up * body_radius;
    const glm::vec3 reached = space.slide_move(centre, wanted, body_radius, walk_mask);
    object().transform().set_position(reached - up * body_radius);
}

void Walker::fall(float step) {
    if (grounded_ && world().input().action_pressed(engine::Action::jump)) {
        vertical_speed_ = jump_speed;
    }
    vertical_speed_ -= gravity * step;
    auto& space = world().service<engine::PhysicsSpace>();
    const glm::vec3 centre = object().transform().position() + up * body_radius;
    const glm::vec3 wanted = up * vertical_speed_ * step;
    const glm::vec3 reached = space.slide_move(centre, wanted, body_radius, walk_mask);
    // Held back on the way up: a ceiling ends the jump.
    if (vertical_speed_ > 0.0f && reached.y - centre.y < wanted.y - 1e-4f) vertical_speed_ = 0.0f;
    object().transform().set_position(reached - up * body_radius);
    grounded_ = vertical_speed_ <= 0.0f &&
                space.sphere_sweep(reached, reached - up * ground_probe, body_radius, walk_mask);
    if (grounded_) vertical_speed_ = 0.0f;
}

void Walker::look() {
    const engine::Input& input = world().input();
    glm::vec2 degrees = glm::vec2(input.action_value(engine::Action::look_right),
                                  input.action_value(engine::Action::look_up)) *
                        look_speed;
    degrees += touch_look_drag() * touch_look_speed;
    turn(degrees.x, degrees.y);
}

// Fingers that went down on the right half of the screen turn the view as they drag; the left
// half belongs to the joystick, and the zoom slider's finger is never a look finger.
glm::vec2 Walker::touch_look_drag() {
    std::map<int, glm::vec2> still_down;
    glm::vec2 drag{0.0f};
    for (const engine::Touch& touch : world().input().touches()) {
        const auto known = look_fingers_.find(touch.id);
        const bool starts_look = touch.began_this_frame &&
                                 touch.position.x > engine::reference_width / 2 && can_look &&
                                 touch.id != ignored_finger_;
        if (known != look_fingers_.end()) {
            if (can_look) drag += touch.position - known->second;
            still_down[touch.id] = touch.position;
        } else if (starts_look) {
            still_down[touch.id] = touch.position;
        }
    }
    look_fingers_ = std::move(still_down);
    return drag;
}

void Walker::apply_view() {
    object().transform().set_rotation(glm::angleAxis(glm::radians(yaw_), up));
    engine::SceneObject* camera = object().find_child("camera");
    if (!camera) return;
    camera->transform().set_local_rotation(
        glm::angleAxis(glm::radians(pitch_), glm::vec3(1, 0, 0)));
    const float eye = is_crouching ? crouching_eye_height : standing_eye_height;
    camera->transform().set_local_position({0.0f, eye, 0.0f});
}

}  // namespace kit
