#include "tests/TestedTypes.h"

#include "scenes/GameTypes.h"
#include "tests/app/AppTestSupport.h"

void register_tested_types() {
    register_game_types();
    // The small test scenes' components, which the console scripts reach by name.
    engine::register_type<app_test::probe>();
    engine::register_type<app_test::counter>();
    engine::register_type<app_test::fake_start>();
    engine::register_type<app_test::fake_bar>();
}
