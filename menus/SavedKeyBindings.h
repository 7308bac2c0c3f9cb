#pragma once

#include "engine/core/Reflection.h"

namespace engine {
class World;
}

// The keyboard and mouse keys the player chose in the settings, kept in the save as the binding
// table's own text under `saved_entry`. The gamepad's buttons are not the player's to move.
namespace key_bindings {

// An entry of the desktop controls, none of the game's own.
inline constexpr const char* saved_entry = "key_bindings";

// Puts the saved keys on the game's defaults. The lines of a damaged entry that name no key of a
// slot are passed over, each with an error line; the others hold.
void load(engine::World& world);
void save(engine::World& world);
// Back to the keys the game came with, saved at once.
void restore_defaults(engine::World& world);

}  // namespace key_bindings

// Takes the saved keys into the game when its scene starts.
class SavedKeyBindings : public engine::Component {
    ENGINE_DESCRIBED(SavedKeyBindings)

    void started() override;
};
