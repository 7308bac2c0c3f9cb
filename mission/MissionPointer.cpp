#include "mission/MissionPointer.h"

#include "contracts/GameTags.h"
#include "engine/core/World.h"
#include "engine/ui/PointerPanel.h"
#include "mission/InGameGUI.h"

ENGINE_DESCRIBE(MissionPointer) {}

// A panel or an offer with buttons showing frees the pointer to press them.
void MissionPointer::refresh() {
    const auto* gui = sibling<InGameGUI>();
    holds = gui && !gui->is_game_ended && world().clock().time_scale() > 0.0f &&
            world().find_with_tag(tags::Player) != nullptr &&
            world().find_component<engine::PointerPanel>() == nullptr;
}
