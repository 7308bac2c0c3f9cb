#include "app/WebSettings.h"

#include <limits>

#include "kit/DataTable.h"

namespace app {

namespace {

using nlohmann::json;

// A limit must be a number above zero (and for counts a whole one) to replace the default.
template <class T>
void take_limit(const json& file, const char* key, T& value, std::string& problem) {
    const auto entry = file.find(key);
    const bool fits = entry != file.end() && entry->is_number() && entry->get<double>() > 0 &&
                      entry->get<double>() <= static_cast<double>(std::numeric_limits<T>::max()) &&
                      (std::is_floating_point_v<T> || entry->is_number_unsigned());
    if (fits) {
        value = entry->get<T>();
        return;
    }
    problem += problem.empty() ? "no usable " : ", ";
    problem += key;
}

}  // namespace

WebSettings read_web_settings(const std::filesystem::path& file) {
    WebSettings settings;
    const json parsed = kit::read_data_table(file, "settings", settings.problem);
    if (parsed.is_null()) return settings;
    engine::WebLimits& limits = settings.limits;
    take_limit(parsed, "connect_timeout_seconds", limits.connect_timeout_seconds, settings.problem);
    take_limit(parsed, "total_timeout_seconds", limits.total_timeout_seconds, settings.problem);
    take_limit(parsed, "largest_reply_bytes", limits.largest_body_bytes, settings.problem);
    take_limit(parsed, "largest_picture_side", limits.largest_picture_side, settings.problem);
    kit::take_text(parsed, "analytics_collector", settings.analytics_collector, settings.problem,
                   "no usable ");
    return settings;
}

}  // namespace app
