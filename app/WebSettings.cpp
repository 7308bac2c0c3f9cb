#include "app/WebSettings.h"

#include <fstream>
#include <limits>

#include <nlohmann/json.hpp>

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
    std::ifstream in(file);
    if (!in) {
        settings.problem = "cannot be opened";
        return settings;
    }
    const json parsed = json::parse(in, nullptr, false);
    if (!parsed.is_object()) {
        settings.problem = "is not a table of settings";
        return settings;
    }
    engine::WebLimits& limits = settings.limits;
    take_limit(parsed, "connect_timeout_seconds", limits.connect_timeout_seconds, settings.problem);
    take_limit(parsed, "total_timeout_seconds", limits.total_timeout_seconds, settings.problem);
    take_limit(parsed, "largest_reply_bytes", limits.largest_body_bytes, settings.problem);
    take_limit(parsed, "largest_picture_side", limits.largest_picture_side, settings.problem);
    const auto collector = parsed.find("analytics_collector");
    if (collector != parsed.end() && collector->is_string()) {
        settings.analytics_collector = collector->get<std::string>();
    } else {
        settings.problem += settings.problem.empty() ? "no usable " : ", ";
        settings.problem += "analytics_collector";
    }
    return settings;
}

}  // namespace app
