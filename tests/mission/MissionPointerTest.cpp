#include "mission/MissionPointer.h"

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

// The mouse looks around only while the fight is on: not while paused, not once it has ended,
// and not without a player.
TEST(MissionPointer, HoldsThePointerOnlyWhileTheFightIsOn) {
    HudFixture f;
    auto& pointer = f.gui->object().add<MissionPointer>();
    f.world.clock().set_time_scale(1.0f);
    pointer.refresh();
    EXPECT_TRUE(pointer.holds);

    f.world.clock().set_time_scale(0.0f);
    pointer.refresh();
    EXPECT_FALSE(pointer.holds) << "paused";
    f.world.clock().set_time_scale(1.0f);

    f.object("player").set_active(false);
    pointer.refresh();
    EXPECT_FALSE(pointer.holds) << "no player";
    f.object("player").set_active(true);

    f.gui->is_game_ended = true;
    pointer.refresh();
    EXPECT_FALSE(pointer.holds) << "the mission has ended";
}

}  // namespace
