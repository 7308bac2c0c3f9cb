#pragma once

#include <memory>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/scenes/Template.h"

// An optional fixed start position for a level, with the extras of escape missions: the
// gentleman figures that appear one per frame once the scene asks for them.
class array_start_pos : public engine::Component {
public:
    ENGINE_DESCRIBED(array_start_pos)

    engine::Ref<engine::SceneObject> player_start_pos;
    bool is_escape_mission = false;
    std::vector<engine::Ref<engine::SceneObject>> gentle_man_pos_escape_mission;
    // Templates are scene content built in code, so the field is set by the scene builder.
    std::shared_ptr<const engine::Template> gentleman_prefab;
    int spwan_gentle_man_escape_mission = 0;
    int temp_var = 0;
    bool yes_spawn = false;

    void created() override;
    void frame() override;

    void spawn_gentle_man();

private:
    void spawn_next_gentleman();
};
