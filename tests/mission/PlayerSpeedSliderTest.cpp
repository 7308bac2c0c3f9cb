/*
 * Checks that the saved setting, the slider and the walking speed agree, both when the slider's
 * object wakes and when the slider is moved. The speed is 19 times the slider position, so 0.2
 * gives 3.8.
 */
#include "mission/PlayerSpeedSlider.h"

#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "kit/Walker.h"

namespace {

struct SpeedFixture {
    // The slider wakes with the scene, as when the mission loads.
    explicit SpeedFixture(std::optional<float> stored) {
        // Stored before the object wakes, because waking is when the setting is read.
        if (stored) world.prefs().set_float("PlayerSen", *stored);
        walker = &scene.create_object("player").add<kit::Walker>();
        auto& slider_object = scene.create_object("speed_slider");
        // Kept inactive until the walker is linked; otherwise the component would wake with
        // PlayerWalker still unset.
        slider_object.set_active(false);
        widget = &slider_object.add<engine::Slider>();
        speed = &slider_object.add<PlayerSpeedSlider>();
        speed->PlayerWalker = walker;
        slider_object.set_active(true);
    }

    engine::World world;
    // Initialised from world, so it must stay declared after it.
    engine::Scene& scene = world.create_scene("1");
    kit::Walker* walker = nullptr;
    engine::Slider* widget = nullptr;
    PlayerSpeedSlider* speed = nullptr;
};

struct SpeedCase {
    std::optional<float> stored;
    float slider;
    float walk_speed;
    std::optional<float> stored_after;
};

TEST(PlayerSpeedSlider, TheSavedSettingSetsTheSliderAndTheWalkingSpeed) {
    // With nothing stored, the middle position 0.5 is used and saved. An empty last column skips
    // the check of the store, since NaN never compares equal.
    const SpeedCase cases[] = {
        {std::nullopt, 0.5f, 9.5f, 0.5f},
        {0.2f, 0.2f, 3.8f, 0.2f},
        {1.0f, 1.0f, 19.0f, 1.0f},
        {7.0f, 1.0f, 19.0f, 7.0f},  // a damaged save walks no faster than the slider allows
        {std::numeric_limits<float>::quiet_NaN(), 0.5f, 9.5f, std::nullopt},
    };
    for (const auto& c : cases) {
        SpeedFixture f(c.stored);
        EXPECT_FLOAT_EQ(f.widget->value(), c.slider);
        EXPECT_FLOAT_EQ(f.walker->walk_speed, c.walk_speed);
        if (c.stored_after) {
            EXPECT_FLOAT_EQ(f.world.prefs().get_float("PlayerSen"), *c.stored_after);
        }
    }
}

TEST(PlayerSpeedSlider, MovingTheSliderSavesAndAppliesTheNewSetting) {
    SpeedFixture f(std::nullopt);
    f.widget->on_value_changed.add([&](float) { f.speed->OnSliderChange(); });
    f.widget->set_value(0.8f);
    EXPECT_FLOAT_EQ(f.world.prefs().get_float("PlayerSen"), 0.8f);
    EXPECT_FLOAT_EQ(f.walker->walk_speed, 19.0f * 0.8f);
}

TEST(PlayerSpeedSlider, ReappliesTheSettingEachTimeItsObjectWakes) {
    SpeedFixture f(0.4f);
    f.speed->object().set_active(false);
    f.world.prefs().set_float("PlayerSen", 0.6f);
    // A speed the setting could not produce here, so the final check passes only if waking applied
    // it again.
    f.walker->walk_speed = 1.0f;
    f.speed->object().set_active(true);
    EXPECT_FLOAT_EQ(f.walker->walk_speed, 19.0f * 0.6f);
}

}  // namespace
