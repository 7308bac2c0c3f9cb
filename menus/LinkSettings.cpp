/*
 * Reads the link table from JSON into plain strings, with the reason for a failure carried beside
 * them instead of thrown.
 */
#include "menus/LinkSettings.h"

#include "kit/DataFiles.h"
#include "kit/DataTable.h"

LinkSettings read_link_settings(const std::filesystem::path& file) {
    LinkSettings settings;
    const nlohmann::json parsed = kit::read_data_table(file, "addresses", settings.problem);
    // The reader has already put its reason in settings.problem, so the addresses go back empty.
    if (parsed.is_null()) return settings;
    LinkAddresses& a = settings.addresses;
    std::string& problem = settings.problem;
    kit::take_text(parsed, "android_app_link", a.android_app_link, problem);
    kit::take_text(parsed, "android_more_games", a.android_more_games, problem);
    kit::take_text(parsed, "ios_app_page", a.ios_app_page, problem);
    kit::take_text(parsed, "ios_rate_app", a.ios_rate_app, problem);
    kit::take_text(parsed, "ios_more_app", a.ios_more_app, problem);
    kit::take_text(parsed, "amazon_app_link", a.amazon_app_link, problem);
    kit::take_text(parsed, "privacy_link", a.privacy_link, problem);
    kit::take_text(parsed, "fb_link", a.fb_link, problem);
    return settings;
}

const LinkSettings& link_settings() {
    // Initialised on the first call and kept until exit, failure included: a file changed later is
    // not seen.
    static const LinkSettings settings = read_link_settings(kit::data_folder() / "links.json");
    return settings;
}
