/*
 * Reads a JSON object from a size-limited file and picks text entries out of it, with failures put
 * into words in a string the caller owns.
 */
#include "kit/DataTable.h"

#include "engine/core/DataFile.h"
#include "engine/core/JsonDocument.h"

namespace kit {

nlohmann::json read_data_table(const std::filesystem::path& file, const std::string& what,
                               std::string& problem) {
    const engine::FileContents contents = engine::read_data_file(file, largest_data_table);
    if (!contents.bytes) {
        problem = contents.problem;
        return nullptr;
    }
    engine::JsonDocument parsed = engine::parse_json_document(*contents.bytes);
    if (!parsed.fault.empty() || !parsed.value.is_object()) {
        // A parse fault takes precedence; valid JSON such as an array gets the second wording.
        problem = parsed.fault.empty() ? "is not a table of " + what : parsed.fault;
        return nullptr;
    }
    return std::move(parsed.value);
}

void take_text(const nlohmann::json& table, const char* key, std::string& value,
               std::string& problem, const char* missing) {
    const auto entry = table.find(key);
    if (entry != table.end() && entry->is_string()) {
        value = entry->get<std::string>();
        return;
    }
    // Only the first failing key writes the lead-in, so calls sharing one initially empty
    // `problem` build a single list.
    problem += problem.empty() ? missing : ", ";
    problem += key;
}

}  // namespace kit
