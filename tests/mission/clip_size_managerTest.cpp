/*
 * Checks that clip_size_manager shows one icon per remaining bullet and switches on the
 * fired-bullet object when the count falls. ClipFixture stores a clip size in game_data, builds a
 * row of five icons and runs one frame so that the manager starts from that size. The tests then
 * call set_bullet_active and compare the icons' active flags.
 */
#include "mission/clip_size_manager.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "startup/game_data.h"

namespace {

struct ClipFixture {
    explicit ClipFixture(int clip_size) {
        // game_data is a singleton that outlives the fixture, so the size is written before the
        // manager's first frame.
        game_data::Instance()->ist_clip_size = clip_size;
        auto& row = scene.create_object("clip");
        manager = &row.add<clip_size_manager>();
        for (int i = 0; i < 5; ++i) manager->bullets.push_back(&row.add_child("icon"));
        anim = &scene.create_object("fired");
        anim->set_active(false);
        manager->fired_bullet_anim = anim;
        world.run_frame();
    }

    std::vector<bool> shown() const {
        std::vector<bool> states;
        for (const auto& icon : manager->bullets) states.push_back(icon->active_self());
        return states;
    }

    engine::World world;
    engine::Scene& scene = world.create_scene("1");
    clip_size_manager* manager = nullptr;
    engine::SceneObject* anim = nullptr;
};

TEST(clip_size_manager, StartsWithTheChosenWeaponsClip) {
    ClipFixture f(3);
    EXPECT_EQ(f.shown(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(f.manager->last_time_bullets, 3);
    EXPECT_FALSE(f.anim->active_self());
}

TEST(clip_size_manager, AFallingCountPlaysTheShotAndShowsWhatIsLeft) {
    ClipFixture f(3);
    f.manager->set_bullet_active(1);
    EXPECT_EQ(f.shown(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_TRUE(f.anim->active_self());
    // Drawing one icon leaves the remembered count at the starting 3.
    EXPECT_EQ(f.manager->last_time_bullets, 3);
}

TEST(clip_size_manager, CountsBeyondTheRowShowEveryIconAndNoneBelowOne) {
    ClipFixture f(9);
    EXPECT_EQ(f.shown(), std::vector<bool>(5, true));
    f.manager->set_bullet_active(-4);
    EXPECT_EQ(f.shown(), std::vector<bool>(5, false));
}

}  // namespace
