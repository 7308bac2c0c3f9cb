/*
 * Loads a JSON object from a file and copies text entries out of it, reporting trouble in a
 * caller's string.
 */
#include "kit/DataTable.h"

#include <fstream>

namespace kit {

nlohmann::json read_data_table(const std::filesystem::path& file, const std::string& what,
                               std::string& problem) {
    std::ifstream in(file);
    if (!in) {
        problem = "cannot be opened";
        return nullptr;
    }
    // With exceptions off, malformed text yields a discarded value, which is no object either, so
    // the test below catches both.
    nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
    if (!parsed.is_object()) {
        problem = "is not a table of " + what;
        return nullptr;
    }
    return parsed;
}

void take_text(const nlohmann::json& table, const char* key, std::string& value,
               std::string& problem, const char* missing) {
    const auto entry = table.find(key);
    if (entry != table.end() && entry->is_string()) {
        value = entry->get<std::string>();
        return;
    }
    // Only the first bad entry adds the wording; later calls with the same string add a comma.
    problem += problem.empty() ? missing : ", ";
    problem += key;
}

}  // namespace kit
