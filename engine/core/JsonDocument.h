#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// A data file's JSON text, parsed without throwing.
struct JsonDocument {
    // Discarded when `fault` is set.
    nlohmann::json value;
    // "is not JSON (at byte 17)", "repeats the key "levels"", or empty.
    std::string fault;
};

// The library keeps the last of two entries an object gives the same key, so a data file could
// lose an entry without a word: such a document is refused here, naming the key.
JsonDocument parse_json_document(std::string_view text);

}  // namespace engine
