#pragma once

#include "engine/core/Reflection.h"
#include "engine/ui/Graphics.h"

#include <string>

namespace kit::player_messages {
// A med kit is used on the player.
inline constexpr engine::Message<> use_medic_kit{"use_medic_kit"};
}  // namespace kit::player_messages

namespace kit {

// The player's hit points, on the player's root object. The starting value is the stored armour
// (the save's entry armour_key); the maximum is twice that, so med kits can raise the player
// above the start.
// Worn armour takes damage before the hit points do, until it is used up.
class PlayerHealth : public engine::Component {
public:
    ENGINE_DESCRIBED(PlayerHealth)

    static constexpr float default_armour = 100.0f;
    static constexpr float pain_fade_length = 0.75f;
    static constexpr engine::Color pain_color{0.8f, 0.0f, 0.0f, 1.0f};

    float hit_points = default_armour;
    float max_hit_points = 2 * default_armour;
    // What worn armour has left to absorb, and what it absorbed when whole; 0 without armour.
    float armour = 0.0f;
    float max_armour = 0.0f;
    // The object whose component implements PlayerDeathHandler.
    engine::Ref<engine::SceneObject> game_manager;
    // The object whose component implements PainDisplay.
    engine::Ref<engine::SceneObject> pain_fade;
    // Set by the scene that builds the player (see GameNames).
    std::string armour_key;

    void started() override;

    void take_damage(float amount);
    void wear_armour(float points);
    void heal(float amount);
    // Answers the "use_medic_kit" message: a kit restores half the maximum.
    void use_medic_kit();

    bool is_dead() const { return dead_; }
    // Of the starting hit points, so a healed player can read above 100.
    float health_percent() const;

private:
    void show_pain();
    void die();

    float starting_hit_points_ = default_armour;
    bool dead_ = false;
};

}  // namespace kit
