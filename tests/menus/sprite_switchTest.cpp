/*
 * Checks that a mute button shows the picture matching its stored setting, both at the start and
 * after a toggle message. A stored "yes" selects image_2, while "no" or a missing value selects
 * image_1. The tests name the sprites "unmuted" and "muted" and compare those names, running a
 * frame first so that the component has chosen its starting picture.
 */
#include "menus/sprite_switch.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

struct MuteButton {
    const char* setting;
    const char* stored;
    const char* picture;
};

TEST(MuteButtonPicture, StartsWithThePictureOfItsOwnSetting) {
    engine::World world;
    world.prefs().set_string("Music", "yes");
    world.prefs().set_string("Sound", "no");
    auto& panel = world.create_scene("main_menu").create_object("setting_menu_panel");
    // The two settings hold opposite values, so a button that read the other one's key would show
    // the wrong picture.
    const MuteButton buttons[] = {{"Music", "yes", "muted"}, {"Sound", "no", "unmuted"}};
    std::vector<engine::Image*> images;
    for (const MuteButton& button : buttons) {
        auto& object = panel.add_child(button.setting);
        images.push_back(&object.add<engine::Image>());
        auto& picture = object.add<sprite_switch>();
        // The key and both sprites are assigned after the component is added, and the picture is
        // only checked once a frame has run.
        picture.setting_key = button.setting;
        picture.image_1 = std::make_shared<engine::Sprite>("unmuted");
        picture.image_2 = std::make_shared<engine::Sprite>("muted");
    }
    world.run_frame();
    for (std::size_t i = 0; i < images.size(); ++i) {
        EXPECT_EQ(images[i]->sprite->name(), buttons[i].picture) << buttons[i].setting;
    }
}

TEST(MuteButtonPicture, EachToggleMessageReadsItsOwnSetting) {
    engine::World world;
    auto& button = world.create_scene("main_menu").create_object("button");
    auto& image = button.add<engine::Image>();
    auto& picture = button.add<sprite_switch>();
    picture.image_1 = std::make_shared<engine::Sprite>("unmuted");
    picture.image_2 = std::make_shared<engine::Sprite>("muted");
    world.run_frame();
    EXPECT_EQ(image.sprite->name(), "unmuted");

    // Only Sound changes to "yes". The message sprite_swap reads Music, which is still unset, and
    // keeps the first picture; sprite_swap2 reads Sound and switches to the second.
    world.prefs().set_string("Sound", "yes");
    button.send_message("sprite_swap");
    EXPECT_EQ(image.sprite->name(), "unmuted") << "the music toggle reads \"Music\"";
    button.send_message("sprite_swap2");
    EXPECT_EQ(image.sprite->name(), "muted");
}

}  // namespace
