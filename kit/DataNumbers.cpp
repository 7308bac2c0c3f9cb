/*
 * Takes numbers out of parsed JSON only after checking them against limits, and throws a
 * DataNumberError when one does not fit. The member versions look the key up first and then hand
 * its value to the number versions, so both refuse a bad value with the same text. The range tests
 * work on the 64-bit or double value, and the narrowing to int or float comes only after they
 * pass.
 */
#include "kit/DataNumbers.h"

#include <cmath>
#include <cstdint>
#include <sstream>

namespace kit {
namespace {

using nlohmann::json;

// The value as the file wrote it, cut short when it is a long text. Lists and objects are only
// named: writing one out would walk however deep the file nests them.
std::string shown(const json& value) {
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    constexpr std::size_t longest = 40;
    std::string text = value.dump();
    if (text.size() > longest) text = text.substr(0, longest) + "...";
    return text;
}

// A stream prints six significant digits at most and drops trailing zeros, so 0.5 reads "0.5"
// where std::to_string would give "0.500000".
std::string number_text(double number) {
    std::ostringstream text;
    text << number;
    return text.str();
}

[[noreturn]] void refuse(const json& value, std::string_view entry, std::string_view key,
                         const std::string& wanted) {
    throw DataNumberError(std::string(entry) + ": \"" + std::string(key) + "\" is " + shown(value) +
                          ", not " + wanted);
}

bool whole_within(const json& value, WholeRange range) {
    // Unsigned values have their own branch because one above the signed 64-bit maximum would turn
    // negative if read as int64. A negative max refuses them all and a min of 0 or less lets them
    // all through, so neither limit is cast to unsigned while negative.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return range.max >= 0 && number <= static_cast<std::uint64_t>(range.max) &&
               (range.min <= 0 || number >= static_cast<std::uint64_t>(range.min));
    }
    // A value written as 3.0 is stored as floating point and is refused, as are texts, booleans
    // and null.
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    return number >= range.min && number <= range.max;
}

bool real_within(const json& value, RealRange range) {
    // Booleans are not numbers here, though the JSON library would read them as 0 and 1.
    if (!value.is_number()) return false;
    const double number = value.get<double>();
    if (!std::isfinite(number) || number > range.max) return false;
    // With a min of 0, the value 0 passes only when above_min is false; max itself is allowed
    // either way.
    return range.above_min ? number > range.min : number >= range.min;
}

const json& member(const json& object, const char* key, std::string_view entry) {
    // Both tests come before at(), so a wrong type or an absent key gives this error and not one
    // of the JSON library's own.
    if (!object.is_object() || !object.contains(key)) {
        throw DataNumberError(std::string(entry) + ": missing \"" + key + "\"");
    }
    return object.at(key);
}

}  // namespace

int checked_number(const json& value, WholeRange range, std::string_view entry,
                   std::string_view key) {
    if (!whole_within(value, range)) {
        refuse(value, entry, key,
               "a whole number from " + std::to_string(range.min) + " to " +
                   std::to_string(range.max));
    }
    // The range check has passed, so the cast keeps the value as long as the caller's limits
    // themselves fit an int.
    return static_cast<int>(value.get<std::int64_t>());
}

float checked_number(const json& value, RealRange range, std::string_view entry,
                     std::string_view key) {
    if (!real_within(value, range)) {
        refuse(value, entry, key,
               std::string("a number ") + (range.above_min ? "above " : "from ") +
                   number_text(range.min) + " to " + number_text(range.max));
    }
    return static_cast<float>(value.get<double>());
}

int checked_member(const json& object, const char* key, WholeRange range, std::string_view entry) {
    return checked_number(member(object, key, entry), range, entry, key);
}

float checked_member(const json& object, const char* key, RealRange range, std::string_view entry) {
    return checked_number(member(object, key, entry), range, entry, key);
}

}  // namespace kit
