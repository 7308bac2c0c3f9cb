/*
 * Checks the blood splash shown when the player is hurt. A hit starts the FadeIn sequence, which
 * sets the image's opacity at once and may swap its picture; the following frames then fade it out
 * on the game clock. The tests read the image directly after the hit and again after some frames.
 */
#include "mission/PainFade.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

struct PainFixture {
    explicit PainFixture(int pictures = 2) {
        auto& overlay = scene.create_object("pain");
        image = &overlay.add<engine::Image>();
        image->color = {1.0f, 1.0f, 1.0f, 0.0f};
        fade = &overlay.add<PainFade>();
        for (int i = 0; i < pictures; ++i) {
            fade->BloodImages.push_back(std::make_shared<engine::Sprite>("blood"));
        }
        world.run_frame();
    }

    void hurt() { fade->start_sequence(fade->FadeIn(engine::colors::red, 0.75f)); }

    // Any picture from the list will do, so the check does not depend on which one was chosen.
    bool shows_a_blood_picture() const {
        return std::find(fade->BloodImages.begin(), fade->BloodImages.end(), image->sprite) !=
               fade->BloodImages.end();
    }

    engine::World world;
    engine::Scene& scene = world.create_scene("1");
    engine::Image* image = nullptr;
    PainFade* fade = nullptr;
    // This sprite is not in the list, so finding it on the image afterwards means no new picture
    // was picked.
    engine::SpriteRef kept = std::make_shared<engine::Sprite>("kept");
};

TEST(PainFade, AHitShowsASplashAtThreeQuartersAndItFades) {
    PainFixture f;
    f.hurt();
    EXPECT_TRUE(f.shows_a_blood_picture());
    // The image stays white although the hit passes red; only the opacity changes.
    EXPECT_EQ(f.image->color, (engine::Color{1.0f, 1.0f, 1.0f, 0.75f}));
    f.world.run_frame();
    // Each frame takes off ten times the frame time as a share of what is left: 0.75 becomes 0.625
    // after one sixtieth of a second.
    EXPECT_NEAR(f.image->color.a, 0.75f * (1.0f - 10.0f / 60.0f), 1e-5);
    for (int frame = 0; frame < 120; ++frame) f.world.run_frame();
    EXPECT_LT(f.image->color.a, 0.001f);
}

TEST(PainFade, ANewPictureOnlyOnceTheLastSplashHasAlmostFaded) {
    struct Case {
        float alpha_before;
        bool new_picture;
    };
    // The limit is 0.2 and does not itself count as faded: 0.2 keeps the picture, 0.19 gets a new
    // one.
    for (const Case c : {Case{0.5f, false}, Case{0.2f, false}, Case{0.19f, true}}) {
        PainFixture f;
        f.image->sprite = f.kept;
        f.image->color.a = c.alpha_before;
        f.hurt();
        EXPECT_EQ(f.shows_a_blood_picture(), c.new_picture) << c.alpha_before;
        EXPECT_FLOAT_EQ(f.image->color.a, 0.75f);
    }
}

TEST(PainFade, WithoutPicturesTheSplashKeepsItsSprite) {
    PainFixture f(0);
    f.image->sprite = f.kept;
    f.hurt();
    EXPECT_EQ(f.image->sprite, f.kept);
    EXPECT_FLOAT_EQ(f.image->color.a, 0.75f);
}

TEST(PainFade, TheSplashStaysWhileTheGameIsPaused) {
    PainFixture f;
    f.hurt();
    f.world.clock().set_time_scale(0.0f);
    for (int frame = 0; frame < 30; ++frame) f.world.run_frame();
    EXPECT_FLOAT_EQ(f.image->color.a, 0.75f);
}

}  // namespace
