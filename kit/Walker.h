#pragma once

#include <map>

#include <glm/glm.hpp>

#include "engine/core/Reflection.h"

namespace kit::walker_messages {
// The zoom slider took a finger (its id), which must not move the player meanwhile, and let it go.
inline constexpr engine::Message<int> do_not_move{"do_not_move"};
inline constexpr engine::Message<> now_move{"now_move"};
}  // namespace kit::walker_messages

namespace kit {

// Moves and turns the player, on the player's root object: the move actions walk, jump jumps,
// crouch toggles crouching, and the look actions or a finger dragged on the right half of the
// screen turn the view. The root turns left and right;
// the child "camera" tilts up and down. Movement slides along the map's colliders.
class Walker : public engine::Component {
public:
    ENGINE_DESCRIBED(Walker)

    static constexpr float body_radius = 0.4f;
    static constexpr float standing_eye_height = 1.6f;
    static constexpr float crouching_eye_height = 1.0f;

    float walk_speed = 9.5f;
    float crouch_speed_factor = 0.5f;
    float jump_speed = 5.5f;
    float gravity = 20.0f;
    // Degrees turned per unit of a look action, per frame.
    float look_speed = 2.0f;
    // Degrees turned per reference-canvas pixel a finger drags.
    float touch_look_speed = 0.15f;
    float max_pitch = 80.0f;
    // False while another control (the zoom slider) owns a finger: touches do not turn the view.
    bool can_look = true;
    bool is_crouching = false;

    void started() override;
    void frame() override;

    // Answers "do_not_move" with the finger the zoom slider took, and "now_move" when it lets go.
    void do_not_move(int finger_id);
    void now_move();

    bool is_grounded() const { return grounded_; }
    float yaw() const { return yaw_; }
    // Turns the view by degrees, as the look axes do.
    void turn(float yaw_degrees, float pitch_degrees);

private:
    glm::vec3 wanted_direction() const;
    void walk(float step);
    void fall(float step);
    void look();
    glm::vec2 touch_look_drag();
    void apply_view();

    float yaw_ = 0.0f;
    float pitch_ = 0.0f;
    float vertical_speed_ = 0.0f;
    bool grounded_ = false;
    int ignored_finger_ = -1;
    std::map<int, glm::vec2> look_fingers_;
};

}  // namespace kit
