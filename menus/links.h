#pragma once

#include <string>

#include "contracts/LinkTable.h"
#include "engine/core/Reflection.h"

enum class game_for { android = 0, amazon = 1 };

// The store and web addresses the menus open: rating, more games, privacy and the social page.
// The addresses themselves are deployment settings read from the game's data files; the scene's
// `links` chooses the store the build is for and fills the shared links (LinkTable) from it.
class links : public engine::Component, public LinkTable {
public:
    ENGINE_DESCRIBED(links)

    game_for plate_form = game_for::android;
    std::string android_app_link;
    std::string android_more_games;
    std::string ios_rate_app;
    std::string ios_more_app;
    std::string amazon_app_link;
    std::string amazon_more_games;

    links();

    // Until a scene's `links` chooses a store, the shared links are the data file's first
    // choices.
    static void reset_run();

    void created() override;
    void started() override;

private:
    void fill_shared_links(bool android_sets_second_more_games);
    void use_ios_store_pages();
};
