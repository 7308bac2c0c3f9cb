#include "engine/core/JsonDocument.h"

#include <set>
#include <vector>

namespace engine {

namespace {

using nlohmann::json;

// Follows the objects being read, innermost last, with the keys each has given so far.
class RepeatedKeyWatch {
public:
    bool operator()(int, json::parse_event_t event, json& parsed) {
        if (event == json::parse_event_t::object_start) {
            open_.emplace_back();
        } else if (event == json::parse_event_t::object_end) {
            open_.pop_back();
        } else if (event == json::parse_event_t::key && !open_.empty()) {
            std::string key = parsed.get<std::string>();
            if (!open_.back().insert(key).second && repeated_.empty()) repeated_ = std::move(key);
        }
        return true;
    }

    const std::string& repeated() const { return repeated_; }

private:
    std::vector<std::set<std::string>> open_;
    std::string repeated_;
};

JsonDocument refused(std::string fault) {
    return {json::value_t::discarded, std::move(fault)};
}

}  // namespace

JsonDocument parse_json_document(std::string_view text) {
    RepeatedKeyWatch watch;
    json value;
    try {
        // The watch is passed by reference: the parser copies what it is given.
        value = json::parse(text, std::ref(watch));
    } catch (const json::parse_error& fault) {
        return refused("is not JSON (at byte " + std::to_string(fault.byte) + ")");
    } catch (const json::exception&) {
        // A number too large for any type: the library's one other complaint while parsing.
        return refused("is not JSON (a number out of range)");
    }
    if (!watch.repeated().empty()) return refused("repeats the key \"" + watch.repeated() + "\"");
    return {std::move(value), {}};
}

}  // namespace engine
