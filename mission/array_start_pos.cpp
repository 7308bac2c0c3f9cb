/*
 * Moves the tagged player to a fixed start position at creation and later spawns figures on
 * request, one a frame. A request only raises yes_spawn; the frame step does the work until
 * temp_var, the index of the next position, reaches the wanted count.
 */
#include "mission/array_start_pos.h"

#include "contracts/GameTags.h"
#include "engine/core/World.h"

ENGINE_DESCRIBE(array_start_pos) {
    t.field(ENGINE_NAMED(player_start_pos))
        .field(ENGINE_NAMED(is_escape_mission))
        .field(ENGINE_NAMED(gentle_man_pos_escape_mission))
        .field(ENGINE_NAMED(spwan_gentle_man_escape_mission))
        .field(ENGINE_NAMED(temp_var))
        .field(ENGINE_NAMED(yes_spawn))
        .operation(ENGINE_NAMED(spawn_gentle_man));
}

void array_start_pos::created() {
    engine::SceneObject* player = world().find_with_tag(tags::Player);
    if (player && player_start_pos) {
        player->transform().set_position(player_start_pos->transform().position());
    }
}

void array_start_pos::spawn_gentle_man() {
    yes_spawn = true;
}

void array_start_pos::frame() {
    if (!yes_spawn) return;
    // With a count of 3, three frames fill positions 0, 1 and 2 and the fourth clears the flag.
    // The index is not reset, so repeating the request then spawns nothing more.
    if (temp_var == spwan_gentle_man_escape_mission) {
        yes_spawn = false;
        return;
    }
    spawn_next_gentleman();
}

// One figure a frame, at the next of the mission's positions.
void array_start_pos::spawn_next_gentleman() {
    const auto index = static_cast<std::size_t>(temp_var);
    if (temp_var < 0 || index >= gentle_man_pos_escape_mission.size()) {
        world().log().error("array_start_pos: more gentlemen asked for than positions given");
        yes_spawn = false;
        return;
    }
    if (!gentleman_prefab) {
        world().log().error("array_start_pos: no gentleman template to spawn");
        yes_spawn = false;
        return;
    }
    // An empty entry spawns nothing but still uses up its turn.
    if (const auto& position = gentle_man_pos_escape_mission[index]) {
        world().instantiate(*gentleman_prefab, position->transform().position(),
                            glm::quat{1.0f, 0.0f, 0.0f, 0.0f});
    }
    ++temp_var;
}
