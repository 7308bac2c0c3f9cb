// The saved keys of the settings on arbitrary text, read onto the game's default table: whatever
// the text, no key may drive two slots, and what the table then saves must read back to itself.

#include <cstdlib>
#include <map>
#include <string>

#include "engine/input/Actions.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

bool one_slot_a_key(const engine::BindingTable& table) {
    std::map<std::string, int> slots;
    for (const engine::Binding& binding : table.bindings()) {
        const bool keyboard = engine::is_key_source(binding.source) &&
                              !engine::is_pad_source(binding.source) && binding.scale != 0.0f;
        if (keyboard && ++slots[binding.source] > 1) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::BindingTable table = engine::BindingTable::defaults();
    table.restore_keys(fuzz::text_of(data, size));
    if (!one_slot_a_key(table)) std::abort();
    engine::BindingTable again = engine::BindingTable::defaults();
    if (!again.restore_keys(table.saved_keys()).empty() || again.bindings() != table.bindings()) {
        std::abort();
    }
    return 0;
}
