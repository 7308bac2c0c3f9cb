#include "menus/LinkSettings.h"

#include <fstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "kit/DataFiles.h"

namespace {

using nlohmann::json;

// Takes one address; a missing or non-text entry leaves it empty and is named in `problem`.
void take(const json& file, const char* key, std::string& address, std::string& problem) {
    const auto entry = file.find(key);
    if (entry != file.end() && entry->is_string()) {
        address = entry->get<std::string>();
        return;
    }
    problem += problem.empty() ? "no address for " : ", ";
    problem += key;
}

}  // namespace

LinkSettings read_link_settings(const std::filesystem::path& file) {
    LinkSettings settings;
    std::ifstream in(file);
    if (!in) {
        settings.problem = "cannot be opened";
        return settings;
    }
    const json parsed = json::parse(in, nullptr, false);
    if (!parsed.is_object()) {
        settings.problem = "is not a table of addresses";
        return settings;
    }
    LinkAddresses& a = settings.addresses;
    std::string& problem = settings.problem;
    take(parsed, "android_app_link", a.android_app_link, problem);
    take(parsed, "android_more_games", a.android_more_games, problem);
    take(parsed, "ios_app_page", a.ios_app_page, problem);
    take(parsed, "ios_rate_app", a.ios_rate_app, problem);
    take(parsed, "ios_more_app", a.ios_more_app, problem);
    take(parsed, "amazon_app_link", a.amazon_app_link, problem);
    take(parsed, "privacy_link", a.privacy_link, problem);
    take(parsed, "fb_link", a.fb_link, problem);
    return settings;
}

const LinkSettings& link_settings() {
    static const LinkSettings settings = read_link_settings(kit::data_folder() / "links.json");
    return settings;
}
