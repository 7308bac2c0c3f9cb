/*
 * Gives this test program the game's types through their own registration.
 */
#include "tests/TestedTypes.h"

#include "scenes/GameTypes.h"

void register_tested_types() {
    register_game_types();
}
