/*
 * Checks the network once at the start: offline the button's object is switched off and no
 * downloader is looked up. A press opens the downloader's random link, or the fixed address when
 * there is no downloader or its link is empty.
 */
#include "menus/Top_new_games.h"

#include "ads/HouseAdLookup.h"
#include "engine/app/AppFacts.h"
#include "engine/core/World.h"
#include "menus/links.h"

ENGINE_DESCRIBE(Top_new_games) {
    t.field(ENGINE_NAMED(server_script)).operation(ENGINE_NAMED(open_top_new_game));
}

void Top_new_games::started() {
    if (!world().app().network_reachable()) {
        object().set_active(false);
        return;
    }
    server_script = find_downloader(world());
}

void Top_new_games::open_top_new_game() {
    const std::string link = server_script ? server_script->get_me_random_inst_link() : "";
    world().open_address(link.empty() ? links::more_games_link1 : link);
}
