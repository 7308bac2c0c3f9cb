#pragma once

#include "engine/core/Reflection.h"

namespace engine {
class World;
}

// The keyboard and mouse keys the player chose in the settings, kept in the save's
// "key_bindings" entry as the binding table's own text. The gamepad's buttons are not the
// player's to move.
namespace key_bindings {

// Puts the saved keys on the game's defaults. The lines of a damaged entry that name no key of a
// slot are passed over, each with an error line; the others hold.
void load(engine::World& world);
void save(engine::World& world);
// Back to the keys the game came with, saved at once.
void restore_defaults(engine::World& world);

}  // namespace key_bindings

// Takes the saved keys into the game when its scene starts.
class SavedKeyBindings : public engine::Component {
public:
    ENGINE_DESCRIBED(SavedKeyBindings)

    void started() override;
};
