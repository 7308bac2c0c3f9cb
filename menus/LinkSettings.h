#pragma once

#include <filesystem>
#include <string>

// The addresses of the link table as the data file gives them.
struct LinkAddresses {
    std::string android_app_link;
    std::string android_more_games;
    std::string ios_app_page;
    std::string ios_rate_app;
    std::string ios_more_app;
    std::string amazon_app_link;
    std::string privacy_link;
    std::string fb_link;
};

struct LinkSettings {
    LinkAddresses addresses;
    // Empty when the file was read; otherwise why it was not, and every address is empty.
    std::string problem;
};

LinkSettings read_link_settings(const std::filesystem::path& file);
// The game's own link file, read once.
const LinkSettings& link_settings();
