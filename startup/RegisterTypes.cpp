/*
 * Registers the start-up folder's component types with the engine, one call per type, so that they
 * can be found by name.
 */
#include "startup/RegisterTypes.h"

#include "startup/GameManager1.h"
#include "startup/fake_loading.h"
#include "startup/game_data.h"
#include "startup/loading_text.h"
#include "startup/preloadingscene.h"

void register_startup_types() {
    engine::register_type<GameManager1>();
    engine::register_type<fake_loading>();
    engine::register_type<game_data>();
    engine::register_type<loading_text>();
    engine::register_type<preloadingscene>();
}
