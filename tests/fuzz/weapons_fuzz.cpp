// The weapon file (weapons.json), and the numbers the weapons then take from it.

#include "engine/core/World.h"
#include "kit/WeaponTable.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::World world;
    static kit::WeaponTable table(world);
    const auto file = fuzz::scratch_file("weapons.json", fuzz::text_of(data, size));
    if (table.load(file)) return 0;
    for (int weapon = 0; weapon <= 8; ++weapon) {
        table.stats(weapon, 1, 1, 1);
        table.stats(weapon, 1000, -5, 3);
    }
    return 0;
}
