/*
 * Tests the music, sound and sensitivity sliders through a settings panel wired as in a scene. The
 * panel is built closed, a test may store a preference first, and open() then activates it and
 * runs a frame so that the control reads that value. Dragging goes through the slider's change
 * event, bound by name to the control. The two volume controls share their tests through small
 * traits structs, while sensitivity has its own because it is stored at twice the slider's value.
 */
#include <gtest/gtest.h>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "menus/music_value.h"
#include "menus/sensitivity_value.h"
#include "menus/sound_value.h"
#include "startup/GameManager1.h"

namespace {

// A slider on a settings panel, wired to its component the way a scene wires it.
template <class Control>
struct SettingsSlider {
    SettingsSlider() {
        // The volumes live in statics, so a value left by the previous test has to be cleared
        // first.
        engine::reset_run_statics();
        auto& panel = world.create_scene("main_menu").create_object("setting_menu_panel");
        // Closed while it is being wired, so that the control does not start before its slider is
        // set and the test has stored its preferences.
        panel.set_active(false);
        auto& slider_object = panel.add_child("slider");
        slider = &slider_object.add<engine::Slider>();
        control = &panel.add<Control>();
        control->sen_slider = slider;
        // The handler is found by name on the panel, so renaming on_slider_change in a control
        // also means changing this string.
        slider->on_value_changed.bind(panel, "on_slider_change");
    }
    void open() {
        control->object().set_active(true);
        world.run_frame();
    }
    // Setting the value raises the change event, which is how the control hears of the drag.
    void drag_to(float value) { slider->set_value(value); }

    engine::World world;
    engine::Slider* slider = nullptr;
    Control* control = nullptr;
};

// The type parameter is a traits struct, not the control itself; it supplies the control type,
// preference key, static volume and button calls.
template <class Control>
class VolumeSliders : public testing::Test {};

struct MusicVolume {
    using Control = music_value;
    static constexpr const char* key = "music_value";
    // Returned by reference so that a test can both set the run-wide volume and read it.
    static float& run_volume() { return GameManager1::music_volume; }
    static void up(Control& c) { c.music_volume_up(); }
    static void down(Control& c) { c.music_volume_down(); }
};

struct SoundVolume {
    using Control = sound_value;
    static constexpr const char* key = "sound_value";
    static float& run_volume() { return GameManager1::sound_volume; }
    static void up(Control& c) { c.sound_volume_up(); }
    static void down(Control& c) { c.sound_volume_down(); }
};

using Volumes = testing::Types<MusicVolume, SoundVolume>;
TYPED_TEST_SUITE(VolumeSliders, Volumes);

TYPED_TEST(VolumeSliders, FirstOpeningStartsAtHalfVolume) {
    SettingsSlider<typename TypeParam::Control> settings;
    // Silence is set first, so the 0.5 checked below can come only from opening the panel.
    TypeParam::run_volume() = 0.0f;
    settings.open();
    EXPECT_FLOAT_EQ(settings.slider->value(), 0.5f);
    EXPECT_FLOAT_EQ(settings.world.prefs().get_float(TypeParam::key), 0.5f);
    EXPECT_FLOAT_EQ(TypeParam::run_volume(), 0.5f);
}

TYPED_TEST(VolumeSliders, DraggingStoresTheVolumeAndTheRunWideCopy) {
    SettingsSlider<typename TypeParam::Control> settings;
    // Stored before opening; a value that is already present is shown and not replaced by the 0.5
    // default.
    settings.world.prefs().set_float(TypeParam::key, 0.8f);
    settings.open();
    EXPECT_FLOAT_EQ(settings.slider->value(), 0.8f);
    settings.drag_to(0.3f);
    EXPECT_FLOAT_EQ(settings.world.prefs().get_float(TypeParam::key), 0.3f);
    EXPECT_FLOAT_EQ(TypeParam::run_volume(), 0.3f);
}

// One press moves the volume by 0.1 and clamps it to 0 to 1: 0.95 up would be 1.05 and becomes 1,
// and 0.05 down would be -0.05 and becomes 0.
TYPED_TEST(VolumeSliders, PlusAndMinusStayWithinTheSlidersRange) {
    struct Step {
        float stored;
        bool up;
        float after;
    };
    const Step steps[] = {{0.95f, true, 1.0f},  {1.0f, true, 1.0f},  {0.5f, true, 0.6f},
                          {0.05f, false, 0.0f}, {0.0f, false, 0.0f}, {0.5f, false, 0.4f}};
    for (const Step& step : steps) {
        // A new scene for each step, so that every starting value is read from the preferences at
        // opening.
        SettingsSlider<typename TypeParam::Control> settings;
        settings.world.prefs().set_float(TypeParam::key, step.stored);
        settings.open();
        if (step.up) {
            TypeParam::up(*settings.control);
        } else {
            TypeParam::down(*settings.control);
        }
        // Compared with a tolerance, since adding or subtracting 0.1 in floating point need not
        // give the exact decimal.
        EXPECT_NEAR(settings.world.prefs().get_float(TypeParam::key), step.after, 1e-6f)
            << step.stored << (step.up ? " up" : " down");
        EXPECT_NEAR(settings.slider->value(), step.after, 1e-6f);
    }
}

// With nothing stored the slider stands in the middle, and 0.5 doubled gives a sensitivity of 1,
// which leaves look speeds unchanged.
TEST(SensitivitySlider, FirstOpeningStoresTheNormalSensitivity) {
    SettingsSlider<sensitivity_value> settings;
    settings.open();
    EXPECT_FLOAT_EQ(settings.slider->value(), 0.5f);
    EXPECT_FLOAT_EQ(settings.world.prefs().get_float("sen_value"), 1.0f);
}

// The stored value is twice the slider but at least 0.1. A drag to 0.02 would give 0.04, so 0.1 is
// stored and the slider itself is moved back to 0.05, keeping the picture and the preference in
// step.
TEST(SensitivitySlider, StoresTwiceTheSliderWithinItsRange) {
    struct Drag {
        float slider;
        float stored;
        float shown;
    };
    const Drag drags[] = {
        {0.0f, 0.1f, 0.05f}, {0.02f, 0.1f, 0.05f}, {0.3f, 0.6f, 0.3f}, {1.0f, 2.0f, 1.0f}};
    for (const Drag& drag : drags) {
        SettingsSlider<sensitivity_value> settings;
        settings.open();
        settings.drag_to(drag.slider);
        EXPECT_FLOAT_EQ(settings.world.prefs().get_float("sen_value"), drag.stored)
            << "slider at " << drag.slider;
        EXPECT_FLOAT_EQ(settings.slider->value(), drag.shown);
    }
}

TEST(SensitivitySlider, ShowsTheStoredSensitivityWhenTheSettingsOpenAgain) {
    SettingsSlider<sensitivity_value> settings;
    settings.world.prefs().set_float("sen_value", 1.6f);
    settings.open();
    // The reverse of storing: 1.6 divided by 2.
    EXPECT_FLOAT_EQ(settings.slider->value(), 0.8f);
}

}  // namespace
