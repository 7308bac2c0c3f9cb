#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/DataFile.h"

namespace kit {

// Far more than any of the game's small tables of settings and addresses takes.
constexpr std::uintmax_t largest_data_table = engine::megabytes;

// A data file that holds one JSON table (an object); a null value, with `problem` saying why,
// when the file cannot be opened ("cannot be opened"), is too large, is not JSON, repeats a key
// or holds something else ("is not a table of " + what).
nlohmann::json read_data_table(const std::filesystem::path& file, const std::string& what,
                               std::string& problem);

// Copies a text entry of the table; a missing or non-text entry leaves `value` as it is and is
// named in `problem` ("no address for a, b" with the default wording).
void take_text(const nlohmann::json& table, const char* key, std::string& value,
               std::string& problem, const char* missing = "no address for ");

}  // namespace kit
