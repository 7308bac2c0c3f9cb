/*
 * Triggers a page slide on a background and follows its horizontal position to rest. An unknown
 * trigger must change neither the position nor the recorded trigger.
 */
#include "menus/PageSlide.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

struct SlideCase {
    const char* trigger;
    float starts_at;
};

TEST(PageSlide, ABackgroundComesInFromItsSideAndSettlesInPlace) {
    // Both starts lie 400 from the resting place at 100: "next" begins at 100 + 400 and "pre" at
    // 100 - 400.
    const SlideCase cases[] = {{"next", 500.0f}, {"pre", -300.0f}};
    for (const SlideCase& c : cases) {
        engine::World world;
        // With game time stopped, any movement proves that the slide does not depend on scaled
        // time.
        world.clock().set_time_scale(0.0f);
        auto& background = world.create_scene("main_menu").create_object("background");
        background.transform().set_local_position({100.0f, 0.0f, 0.0f});
        auto& slide = background.add<PageSlide>();
        slide.set_trigger(c.trigger);
        // The jump to the side happens within `set_trigger`, before any frame runs.
        EXPECT_FLOAT_EQ(background.transform().local_position().x, c.starts_at) << c.trigger;
        world.run_frame();
        const float moving = background.transform().local_position().x;
        // Comparing distances from 100 lets one check serve both directions.
        EXPECT_LT(std::abs(moving - 100.0f), std::abs(c.starts_at - 100.0f)) << "moves at scale 0";
        for (int frame = 0; frame < 30; ++frame) world.run_frame();
        EXPECT_FLOAT_EQ(background.transform().local_position().x, 100.0f) << c.trigger;
    }
}

TEST(PageSlide, UnknownTriggersLeaveTheBackgroundAlone) {
    engine::World world;
    auto& background = world.create_scene("main_menu").create_object("background");
    auto& slide = background.add<PageSlide>();
    slide.set_trigger("sideways");
    EXPECT_EQ(slide.last_trigger(), "");
    EXPECT_FLOAT_EQ(background.transform().local_position().x, 0.0f);
}

}  // namespace
