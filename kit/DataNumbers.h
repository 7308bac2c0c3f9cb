#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace kit {

// A number of a data file that does not fit where it goes. Its text names the entry, the value
// and the limits: "weapon 3: "clip_size" is -2147483649, not a whole number from 1 to 10000".
class DataNumberError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The limits a number of a data file must keep. They are checked on the value as the file
// wrote it, before it is converted, so that 1e308 never reaches a float and -2147483649 or
// `true` never reach an int.
struct WholeRange {
    long long min;
    long long max;
};
struct RealRange {
    double min;
    double max;
    // Whether the lowest value itself is refused: "above 0" rather than "from 0".
    bool above_min = false;
};

// `entry` says where the value stands ("weapon 3"), `key` which value it is.
int checked_number(const nlohmann::json& value, WholeRange range, std::string_view entry,
                   std::string_view key);
float checked_number(const nlohmann::json& value, RealRange range, std::string_view entry,
                     std::string_view key);

// The same, for a member of an object; a missing member is an error of its own.
int checked_member(const nlohmann::json& object, const char* key, WholeRange range,
                   std::string_view entry);
float checked_member(const nlohmann::json& object, const char* key, RealRange range,
                     std::string_view entry);

}  // namespace kit
