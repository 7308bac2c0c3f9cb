/*
 * Tests the rating pop-up, the rate button and sharing in one shop scene whose opened addresses
 * are collected in a list. The fixture swaps the global store links for short known values and
 * puts the old ones back afterwards. The pop_up, rate_button and share_on helpers each add a
 * component and run a frame, so the tests start with it already set up. Results are read from the
 * opened list, the preferences, the click counter, the log and the share plug-in's requests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "ShopFixture.h"
#include "engine/app/AddressOpener.h"
#include "engine/app/AppFacts.h"
#include "engine/prefs/PreferenceStore.h"
#include "menus/Share.h"
#include "menus/links.h"
#include "menus/rate_us_check.h"
#include "menus/rate_us_panel.h"
#include "services/SharePlugin.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A menu scene whose outside addresses are kept, with the store links set to known values.
class RateAndShare : public testing::Test {
protected:
    RateAndShare() {
        shop.world.set_address_opener(std::make_unique<AddressLog>(opened));
        // The links are globals shared with other tests, so they are copied before being
        // overwritten. The order, rating link first, has to match the destructor.
        saved_ = {links::rate_us_link, links::more_games_link};
        links::rate_us_link = "store/rate";
        links::more_games_link = "store/more";
    }
    ~RateAndShare() override {
        links::rate_us_link = saved_[0];
        links::more_games_link = saved_[1];
    }

    rate_us_panel& pop_up() {
        auto& panel = shop.child("rate_us_panel").add<rate_us_panel>();
        shop.world.run_frame();
        return panel;
    }

    // A rate button with an icon, shown once the scene starts.
    rate_us_check& rate_button() {
        // The holder stays inactive until the icon and both sprites are assigned, so the component
        // does not start on a half-wired button.
        engine::SceneObject& holder = shop.child("rate_button", false);
        button = &holder.add<engine::Button>();
        auto& check = holder.add<rate_us_check>();
        icon = &holder.add_child("icon").add<engine::Image>();
        check.icon = icon;
        check.rate_us = std::make_shared<engine::Sprite>("rate_us");
        check.more_Games = std::make_shared<engine::Sprite>("more_games");
        // Starting from the rating picture means that "more_games" can appear only if the
        // component switched it.
        icon->sprite = check.rate_us;
        holder.set_active(true);
        shop.world.run_frame();
        return check;
    }

    // Declared before the list that its address log writes to; the log is given that list by
    // reference in the constructor body, when both exist.
    ShopScene shop;
    std::vector<std::string> opened;
    engine::Button* button = nullptr;
    engine::Image* icon = nullptr;

private:
    std::vector<std::string> saved_;
};

// Walks one pop-up through its four buttons in turn. The menu's rate button opens the page and
// leaves the pop-up open, the in-game one opens the page and closes it, the in-game close button
// only hides it, and the main menu's close button asks the application to quit.
TEST_F(RateAndShare, PopUpButtonsOpenTheRatingPageAndCloseAsTheirSceneNeeds) {
    rate_us_panel& panel = pop_up();
    panel.rate_us_pressed();
    EXPECT_TRUE(panel.object().active_self()) << "the menu's rate button leaves the pop-up up";
    EXPECT_EQ(shop.world.prefs().get_int("rate_us_pressed"), 1);

    panel.rate_us_ingame_pressed();
    EXPECT_FALSE(panel.object().active_self());
    // The list holds both openings so far, one from each rate button.
    EXPECT_THAT(opened, ElementsAre("store/rate", "store/rate"));

    // Shown again, because the previous press hid it and the next check would otherwise pass
    // without any effect.
    panel.object().set_active(true);
    panel.close_ingame_pressed();
    EXPECT_FALSE(panel.object().active_self());
    EXPECT_FALSE(shop.world.quit_requested());
    EXPECT_EQ(opened.size(), 2u);

    panel.close_main_menu_pressed();
    EXPECT_TRUE(shop.world.quit_requested());
}

// One stored answer with the picture, the address and the final "rate_us_pressed" value expected
// from it.
struct RateAnswer {
    int yes_no_rate_us;
    const char* icon;
    const char* opens;
    int rated;
};

class RateButton : public RateAndShare, public testing::WithParamInterface<RateAnswer> {};

// A player sent to the rating page is not asked to rate again; one sent to the other games is.
TEST_P(RateButton, FollowsTheAnswerToTheRatingPromptAndRecordsARating) {
    shop.world.prefs().set_int("yes_no_rate_us", GetParam().yes_no_rate_us);
    rate_button();
    EXPECT_EQ(icon->sprite->name(), GetParam().icon);
    button->click();
    EXPECT_THAT(opened, ElementsAre(GetParam().opens));
    EXPECT_EQ(shop.world.prefs().get_int("rate_us_pressed"), GetParam().rated);
    EXPECT_EQ(shop.sound->clicks, 1);
}

// Only the answer 0 leads to the other games and leaves no rating recorded; -1 and 1 both lead to
// the rating page.
INSTANTIATE_TEST_SUITE_P(Answers, RateButton,
                         testing::Values(RateAnswer{-1, "rate_us", "store/rate", 1},
                                         RateAnswer{1, "rate_us", "store/rate", 1},
                                         RateAnswer{0, "more_games", "store/more", 0}));

// The picture is chosen at set-up but the address at the click. Changing the answer from 1 to 0 in
// between therefore leaves the "rate_us" picture on a button that already opens "store/more".
TEST_F(RateAndShare, RateButtonReadsTheAnswerAgainAtEachClick) {
    shop.world.prefs().set_int("yes_no_rate_us", 1);
    rate_us_check& check = rate_button();
    shop.world.prefs().set_int("yes_no_rate_us", 0);
    button->click();
    EXPECT_EQ(icon->sprite->name(), "rate_us") << "the picture waits for the next set-up";
    check.Do_Rate_Us_Things();
    button->click();
    EXPECT_EQ(icon->sprite->name(), "more_games");
    // Set-up replaces the button's listeners, so one click still opens one page.
    EXPECT_THAT(opened, ElementsAre("store/more", "store/more"));
}

class Sharing : public RateAndShare {
protected:
    Share& share_on(engine::Platform platform) {
        // The platform is set before the component's first frame, so its set-up already sees the
        // right one.
        shop.world.app().set_platform(platform);
        auto& share = shop.child("share").add<Share>();
        shop.world.run_frame();
        return share;
    }
    const std::vector<services::ShareRequest>& requests() {
        // The plug-in service belongs to the world, so the list gathers requests from all Share
        // objects a test creates.
        return shop.world.service<services::SharePlugin>().requests();
    }
};

TEST_F(Sharing, OnAndroidHandsTheFixedTextToThePlugIn) {
    share_on(engine::Platform::android).share_game();
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_EQ(requests()[0].headline, "Tamberlo");
    EXPECT_EQ(requests()[0].subject, "Real awesome game");
    // The body ends with the rating link, which the fixture has set to "store/rate".
    EXPECT_EQ(requests()[0].body, "Try this game as a challenge store/rate");
    EXPECT_TRUE(shop.logged("sharePluginClass is not null"));
    EXPECT_TRUE(shop.logged("share call start"));
    EXPECT_TRUE(shop.logged("share call end"));
}

// Two separate conditions stop a share: a platform other than Android, and Android with the
// plug-in not installed. The log is kept for the whole test, so the final check covers both
// attempts.
TEST_F(Sharing, ElsewhereOrWithoutThePlugInNothingIsShared) {
    share_on(engine::Platform::desktop).share_game();
    EXPECT_THAT(requests(), IsEmpty());

    shop.world.service<services::SharePlugin>().set_installed(false);
    share_on(engine::Platform::android).share_game();
    EXPECT_THAT(requests(), IsEmpty());
    EXPECT_TRUE(shop.logged("sharePluginClass is null"));
    EXPECT_FALSE(shop.logged("share call start"));
}

// The plug-in handle is static and could outlive the object that obtained it. Destroying that
// object has to clear it, and a later static CallShare must then do nothing.
TEST_F(Sharing, HandlesGoWithTheirScene) {
    share_on(engine::Platform::android).object().destroy();
    shop.world.run_frame();
    EXPECT_EQ(Share::sharePluginClass, nullptr);
    Share::CallShare();
    EXPECT_THAT(requests(), IsEmpty());
}

}  // namespace
