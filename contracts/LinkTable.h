#pragma once

#include <string>

// The store, web and social links that buttons open, shared for the whole run. The scene's link
// table (links) fills them for the store the build is for; every screen that opens one reads
// them here.
struct LinkTable {
    static std::string rate_us_link;
    static std::string more_games_link;
    static std::string more_games_link1;
    static std::string privacy_link;
    static std::string fb_link;
};
