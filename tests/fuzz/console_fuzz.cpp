// The automation console's command reader on the real game: each input is a script of lines,
// run on a fresh session with a save in memory and small limits on game time, so an input
// costs at most a few hundred frames.

#include <cstdlib>
#include <sstream>
#include <vector>

#include "app/Console.h"
#include "app/GameSession.h"
#include "engine/core/Reflection.h"
#include "scenes/GameScenes.h"
#include "scenes/GameTypes.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr app::ConsoleLimits fuzz_limits{600, 10.0};

// The run-wide statics as the game starts with them, put back after every input: one input's
// `set` of a static must not reach the next.
class Statics {
public:
    Statics() {
        for (const engine::TypeInfo* type : engine::TypeRegistry::instance().all()) {
            for (const engine::FieldInfo& field : type->fields) {
                if (field.is_static) saved_.push_back({&field, field.read(nullptr)});
            }
        }
    }
    void restore() const {
        for (const auto& [field, value] : saved_) field->write(nullptr, value);
    }

private:
    std::vector<std::pair<const engine::FieldInfo*, engine::Value>> saved_;
};

const Statics& statics() {
    static const Statics at_start = [] {
        // No save folder can be found: the session keeps its save in memory.
        unsetenv("HOME");
        unsetenv("XDG_DATA_HOME");
        register_game_types();
        return Statics();
    }();
    return at_start;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Statics& start = statics();
    {
        app::SessionSettings settings;
        settings.seed = 1;
        app::GameSession session(settings, add_game_scenes);
        std::ostringstream out;
        app::Console console(session, out, fuzz_limits);
        std::istringstream script{std::string(fuzz::text_of(data, size))};
        console.run(script);
    }
    start.restore();
    return 0;
}
