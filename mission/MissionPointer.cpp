#include "mission/MissionPointer.h"

#include "engine/core/World.h"
#include "mission/InGameGUI.h"
#include "startup/GameTags.h"

ENGINE_DESCRIBE(MissionPointer) {}

void MissionPointer::refresh() {
    const auto* gui = sibling<InGameGUI>();
    holds = gui && !gui->is_game_ended && world().clock().time_scale() > 0.0f &&
            world().find_with_tag(tags::Player) != nullptr;
}
