// The level file (levels.json) as the mission scene reads it.

#include "engine/core/Log.h"
#include "mission/LevelData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::scratch_file("levels.json", fuzz::text_of(data, size));
    engine::Log log;
    const LevelTable table = load_level_table(file.string(), log);
    EnemyWaveSystem waves;
    apply_level_table(table, waves);
    return 0;
}
