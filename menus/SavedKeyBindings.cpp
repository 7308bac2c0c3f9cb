/*
 * Moves key bindings between the save and the input system: load() builds a table and installs it,
 * save() writes out the table in use, and the component calls load() when it starts.
 */
#include "menus/SavedKeyBindings.h"

#include "contracts/SavedGame.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace key_bindings {

void load(engine::World& world) {
    // Starting from the defaults gives every slot a key before the saved text is laid over it.
    engine::BindingTable table = engine::BindingTable::defaults();
    const std::string saved = saved::key_bindings.get(world.prefs());
    for (const std::string& fault : table.restore_keys(saved)) {
        world.log().error(std::string("saved keys: ") + fault + "; that slot keeps its key");
    }
    world.input().set_bindings(std::move(table));
}

void save(engine::World& world) {
    saved::key_bindings.set(world.prefs(), world.input().bindings().saved_keys());
}

void restore_defaults(engine::World& world) {
    // The new table must be installed first, since save() reads the bindings back from the input
    // system.
    world.input().set_bindings(engine::BindingTable::defaults());
    save(world);
}

}  // namespace key_bindings

ENGINE_DESCRIBE(SavedKeyBindings) {}

void SavedKeyBindings::started() {
    key_bindings::load(world());
}
