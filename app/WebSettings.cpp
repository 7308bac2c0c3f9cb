#include "app/WebSettings.h"

#include "kit/DataTable.h"

namespace app {

namespace {

using nlohmann::json;

// A limit must be a number above zero and at most its ceiling (and for counts a whole one) to
// replace the default. The ceilings keep every limit within what the requests can be told (a
// timeout in milliseconds) and within what a player's machine can hold.
template <class T>
void take_limit(const json& file, const char* key, T& value, double ceiling, std::string& problem) {
    const auto entry = file.find(key);
    const bool fits = entry != file.end() && entry->is_number() && entry->get<double>() > 0 &&
                      entry->get<double>() <= ceiling &&
                      (std::is_floating_point_v<T> || entry->is_number_unsigned());
    if (fits) {
        value = entry->get<T>();
        return;
    }
    problem += problem.empty() ? "no usable " : ", ";
    problem += key;
}

constexpr double longest_timeout_seconds = 3600.0;
constexpr double largest_reply_bytes = 1024.0 * 1024.0 * 1024.0;
constexpr double largest_picture_side = 16384.0;

}  // namespace

WebSettings read_web_settings(const std::filesystem::path& file) {
    WebSettings settings;
    const json parsed = kit::read_data_table(file, "settings", settings.problem);
    if (parsed.is_null()) return settings;
    engine::WebLimits& limits = settings.limits;
    take_limit(parsed, "connect_timeout_seconds", limits.connect_timeout_seconds,
               longest_timeout_seconds, settings.problem);
    take_limit(parsed, "total_timeout_seconds", limits.total_timeout_seconds,
               longest_timeout_seconds, settings.problem);
    take_limit(parsed, "largest_reply_bytes", limits.largest_body_bytes, largest_reply_bytes,
               settings.problem);
    take_limit(parsed, "largest_picture_side", limits.largest_picture_side, largest_picture_side,
               settings.problem);
    kit::take_text(parsed, "analytics_collector", settings.analytics_collector, settings.problem,
                   "no usable ");
    return settings;
}

}  // namespace app
