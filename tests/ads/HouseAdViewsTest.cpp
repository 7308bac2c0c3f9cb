/*
 * Tests the house-ad views and their small helpers in one world: interstitial, banner, icon ad,
 * store buttons, release gate, countdown, zoom label and ad counts. The downloader has its web
 * space off, so tests fill its slots by hand and then start a view, which copies filled slots over
 * its built-in content. Static AdManager events connect the views with the banner, and the fixture
 * records them in events and opened addresses in opened. Several flags are static too, so the
 * fixture resets them before each test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "ads/Ads_Count_Analytics.h"
#include "ads/Custom_Interstitial.h"
#include "ads/Get_Data_From_Server.h"
#include "ads/HouseAdSettings.h"
#include "ads/can_enable.h"
#include "ads/check.h"
#include "ads/custom_banner_timer.h"
#include "ads/native_icon_ad.h"
#include "ads/open_adv_games.h"
#include "ads/read_date.h"
#include "ads/test.h"
#include "ads/timer_counter.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/World.h"
#include "services/Analytics.h"
#include "startup/game_data.h"
#include "tests/support/AddressLog.h"

namespace {

using test_support::AddressLog;

// The name is the only thing that tells these textures apart, so the tests can see which slot a
// picture came from.
engine::TextureRef picture(const std::string& name) {
    return std::make_shared<engine::Texture>(name, 4, 4);
}

engine::SpriteRef icon(const std::string& name) {
    return std::make_shared<engine::Sprite>(name);
}

// A scene with the ads object (ad manager and a downloader that fetches nothing) and the
// three house views, each filled with built-in content named "built-in N".
class HouseViews : public ::testing::Test {
protected:
    // By the time this body runs, all members exist, including the two lists that the address log
    // and the event handlers write to.
    HouseViews() {
        house_ad_settings(world).ad_privacy_page = "https://ads.example/privacy";
        house_ad_settings(world).android_store_page = "https://play/?id=";
        house_ad_settings(world).ios_store_page = "https://apps/id";
        world.set_address_opener(std::make_unique<AddressLog>(opened));
        // Static flags keep the value the previous test left, so they are put back before any view
        // reads them.
        Custom_Interstitial::custom_ins_started = false;
        read_date::dev_release = false;
        ads.add<AdManager>();
        hide_subscription =
            AdManager::On_Hide_Custom_Banner.add([this] { events.push_back("hide"); });
        show_subscription =
            AdManager::On_Show_Custom_Banner.add([this] { events.push_back("show"); });
    }
    // The events are static and outlive the fixture, while both handlers capture this. Left
    // subscribed, they would write to a destroyed list in the next test.
    ~HouseViews() override {
        AdManager::On_Hide_Custom_Banner.remove(hide_subscription);
        AdManager::On_Show_Custom_Banner.remove(show_subscription);
    }

    Custom_Interstitial& interstitial() {
        engine::SceneObject& holder = scene.create_object("house_interstitial");
        // The picture sits on a child object, so the view can hide it while its own object stays
        // active.
        engine::SceneObject& shown = holder.add_child("custom_interstitial");
        auto& bg = shown.add<engine::RawImage>();
        auto& view = holder.add<Custom_Interstitial>();
        view.inst_bg = &bg;
        // Slot 0 is a placeholder; pictures and links run from 1 to 5 and must keep the same
        // index, because a draw picks both by one number.
        view.inst_images.assign(1, nullptr);
        view.links.assign(1, "");
        for (int i = 1; i <= 5; ++i) {
            view.inst_images.push_back(picture("built-in " + std::to_string(i)));
            view.links.push_back("built-in link " + std::to_string(i));
        }
        return view;
    }

    // Serves the banner and the icon ad alike, as both have these three lists. Where downloaded
    // games should replace built-in ones, call it before the view is activated, or the lists are
    // filled too late for the copy.
    template <class View>
    void fill_games(View& view) {
        view.game_images.assign(1, nullptr);
        view.game_names.assign(1, "");
        view.games_links.assign(1, "");
        for (int i = 1; i <= 16; ++i) {
            view.game_images.push_back(icon("built-in " + std::to_string(i)));
            view.game_names.push_back("Built-in " + std::to_string(i));
            view.games_links.push_back("built-in link " + std::to_string(i));
        }
    }

    // Shows the interstitial until every slot has come up; answers the links seen.
    std::set<std::string> links_shown(Custom_Interstitial& view) {
        std::set<std::string> seen;
        // With five slots, 300 draws leave a given slot out with a chance of (4/5)^300, so the set
        // returned can be compared exactly.
        for (int i = 0; i < 300; ++i) {
            view.Show_Custom_Interstitial();
            seen.insert(view.SelectedLink);
        }
        return seen;
    }

    engine::World world;
    engine::Scene& scene = world.create_scene("menu");
    // Members are built in the order they are declared, so this lambda runs after the world and
    // scene exist and before the downloader does. Moving the downloader above it would let a
    // request go out with the default web space.
    engine::SceneObject& ads = [this]() -> engine::SceneObject& {
        // Before the downloader below is made, which asks for the catalogue at once.
        house_ad_settings(world).web_space = "off";
        engine::SceneObject& object = scene.create_object("ads_obj");
        object.set_tag("ads_obj");
        return object;
    }();
    Get_Data_From_Server& downloader = ads.add<Get_Data_From_Server>();
    std::vector<std::string> opened;
    std::vector<std::string> events;
    AdViewEvent::Subscription hide_subscription = 0;
    AdViewEvent::Subscription show_subscription = 0;
};

TEST_F(HouseViews, InterstitialShowsTwoDownloadedPicturesAndThreeBuiltIn) {
    downloader.Selected_Inst_images[1] = picture("downloaded 1");
    downloader.Selected_Inst_images[2] = picture("downloaded 2");
    downloader.Selected_inst_links[1] = "downloaded link 1";
    downloader.Selected_inst_links[2] = "downloaded link 2";
    Custom_Interstitial& view = interstitial();
    // The view takes the downloaded pictures when it starts in this frame, so they have to be in
    // the downloader before it.
    world.run_frame();
    EXPECT_EQ(view.inst_images[1]->name(), "downloaded 1");
    EXPECT_EQ(view.inst_images[3]->name(), "built-in 3");
    EXPECT_EQ(links_shown(view),
              (std::set<std::string>{"downloaded link 1", "downloaded link 2", "built-in link 3",
                                     "built-in link 4", "built-in link 5"}));
    EXPECT_TRUE(view.inst_bg->object().active_self());
    EXPECT_TRUE(Custom_Interstitial::custom_ins_started);
    // Every link ends in its slot number, so "built-in link 4" leads to inst_images[4]. The
    // texture on show must be that one, which proves that picture and link came from the same
    // draw.
    EXPECT_EQ(view.inst_bg->texture,
              view.inst_images[std::stoi(view.SelectedLink.substr(view.SelectedLink.size() - 1))]);
}

TEST_F(HouseViews, ADrawOfAnEmptySlotKeepsWhatIsOnShow) {
    Custom_Interstitial& view = interstitial();
    // Slots 2 to 5 keep their pictures but lose their links, and slot 1 loses both. A slot with
    // only half its content must therefore count as empty as well.
    for (int i = 2; i <= 5; ++i) view.links[static_cast<std::size_t>(i)] = "";
    view.inst_images[1] = nullptr;
    view.links[1] = "";
    // Marker values stand for an advertisement already on show; any draw that got through would
    // overwrite them.
    view.SelectedLink = "before";
    view.inst_bg->texture = picture("before");
    world.run_frame();
    for (int i = 0; i < 50; ++i) view.Show_Custom_Interstitial();
    EXPECT_EQ(view.SelectedLink, "before");
    EXPECT_EQ(view.inst_bg->texture->name(), "before");
}

TEST_F(HouseViews, EveryWayOutOfTheInterstitialEndsWithABannerRequest) {
    Custom_Interstitial& view = interstitial();
    world.run_frame();
    for (const char* way : {"UI_Close_btn", "open_game", "open_privacy"}) {
        view.Show_Custom_Interstitial();
        // Only the last event is compared here, as showing the interstitial may raise others
        // before it.
        EXPECT_EQ(events.back(), "hide") << way << ": the banner gives way to the interstitial";
        events.clear();
        // The operation is called by its name, and the ok flag fails the test if the name is not
        // known.
        ASSERT_TRUE(engine::call_operation(view, way).ok);
        // The list was cleared after showing, so both events come from closing: a hide first, then
        // the show that brings the banner back.
        EXPECT_EQ(events, (std::vector<std::string>{"hide", "show"})) << way;
        EXPECT_FALSE(view.inst_bg->object().active_self()) << way;
        EXPECT_FALSE(Custom_Interstitial::custom_ins_started) << way;
    }
    // Three ways out but two addresses, since closing opens no page.
    ASSERT_EQ(opened.size(), 2u);
    // The slot is drawn at random, so only the 14 characters of "built-in link " are compared and
    // the number is left open.
    EXPECT_EQ(opened[0].substr(0, 14), "built-in link ");
    EXPECT_EQ(opened[1], "https://ads.example/privacy");
}

TEST_F(HouseViews, OfflineTheInterstitialClosesInsteadOfShowing) {
    Custom_Interstitial& view = interstitial();
    // The view has its first frame while still online, so what closes it below is the lost network
    // at the time of the request.
    world.run_frame();
    world.app().set_network_reachable(false);
    AdManager::show_custom_inst();
    EXPECT_FALSE(view.inst_bg->object().active_self());
    EXPECT_FALSE(Custom_Interstitial::custom_ins_started);
}

TEST_F(HouseViews, BannerRotatesEveryThreeSecondsOfGameTimeAndTakesDownloadedGames) {
    downloader.native_images[5] = icon("downloaded 5");
    downloader.native_names[5] = "Downloaded 5";
    downloader.native_links[5] = "downloaded link 5";
    engine::SceneObject& holder = scene.create_object("house_banner");
    engine::SceneObject& strip = holder.add_child("strip");
    auto& image = strip.add_child("icon").add<engine::Image>();
    auto& name = strip.add_child("name").add<engine::Text>();
    // Inactive while it is put together: activation makes the banner set its tag and copy the
    // downloaded games, so its references and built-in lists must be in place by then.
    holder.set_active(false);
    auto& banner = holder.add<custom_banner_timer>();
    banner.banner_obj = &strip;
    banner.icon = &image;
    banner.game_name = &name;
    fill_games(banner);
    holder.set_active(true);
    EXPECT_EQ(holder.tag(), "custom_banner_timer");
    // Slot 5 was filled in the downloader and is replaced; slot 6 was not and keeps its built-in
    // game.
    EXPECT_EQ(banner.game_names[5], "Downloaded 5");
    EXPECT_EQ(banner.game_names[6], "Built-in 6");

    AdManager::On_Show_Custom_Banner.raise();
    EXPECT_TRUE(strip.active_self());
    const engine::SpriteRef first = image.sprite;
    ASSERT_TRUE(first);
    EXPECT_EQ(name.text, banner.game_names[static_cast<std::size_t>(banner.rand)]);
    std::set<int> drawn{banner.rand};
    world.clock().set_time_scale(0);
    // At 60 frames a second, 400 frames are more than six seconds, enough for two changes if the
    // rotation ignored the stopped clock.
    for (int frame = 0; frame < 400; ++frame) world.run_frame();
    EXPECT_EQ(drawn, std::set<int>{banner.rand}) << "a paused clock holds the rotation";
    world.clock().set_time_scale(1);
    for (int step = 0; step < 60; ++step) {
        // 180 frames are one period of three seconds, so each step takes in about one new draw.
        for (int frame = 0; frame < 180; ++frame) world.run_frame();
        drawn.insert(banner.rand);
    }
    // Draws can repeat, so the test does not ask for all 16 games. Sixty even draws would show
    // nearly all of them, which leaves 8 a wide margin.
    EXPECT_GT(drawn.size(), 8u);
    banner.open_link();
    // The link must belong to the game now on show, found through the same index as its name and
    // icon.
    EXPECT_EQ(opened.back(), banner.games_links[static_cast<std::size_t>(banner.rand)]);

    AdManager::On_Hide_Custom_Banner.raise();
    EXPECT_FALSE(strip.active_self());
    // Read after the hide event; more than two periods then pass without a new draw.
    const int stopped_at = banner.rand;
    for (int frame = 0; frame < 400; ++frame) world.run_frame();
    EXPECT_EQ(banner.rand, stopped_at);
}

TEST_F(HouseViews, BannerWithoutItsStripSaysSoInDevelopmentBuilds) {
    world.app().set_development_build(true);
    auto& banner = scene.create_object("house_banner").add<custom_banner_timer>();
    fill_games(banner);
    // banner_obj is still null here, so the call has to report the missing reference and return
    // without using it.
    banner.close_btn_banner();
    EXPECT_TRUE(world.log().contains("Banner obj not assigned"));
    world.app().set_network_reachable(false);
    engine::SceneObject& strip = scene.create_object("strip");
    banner.banner_obj = &strip;
    banner.on_btn_banner();
    EXPECT_FALSE(strip.active_self()) << "offline the banner hides";
}

TEST_F(HouseViews, IconAdRotatesHidesOfflineAndStopsOnAnEmptySlot) {
    engine::SceneObject& holder = scene.create_object("icon_ad");
    holder.set_active(false);
    auto& ad = holder.add<native_icon_ad>();
    auto& image = holder.add<engine::Image>();
    ad.icon = &image;
    fill_games(ad);
    downloader.native_images[2] = icon("downloaded 2");
    downloader.native_names[2] = "Downloaded 2";
    // Must be set before activation, which is when downloaded games would be copied in.
    ad.server_games_off = true;
    holder.set_active(true);
    EXPECT_EQ(ad.game_names[2], "Built-in 2") << "told to ignore downloaded games";
    ASSERT_TRUE(image.sprite);
    ad.open_sponsored_link();
    // The sponsored label leads to the privacy page and not to the game on show.
    EXPECT_EQ(opened.back(), "https://ads.example/privacy");

    // Only the pictures are removed, with names and links left in place, so a missing picture
    // alone must stop a change.
    for (int i = 1; i <= 16; ++i) ad.game_images[static_cast<std::size_t>(i)] = nullptr;
    // These frames let a change that was already due go by before the sprite is taken for
    // comparison.
    for (int frame = 0; frame < 200; ++frame) world.run_frame();
    const engine::SpriteRef last = image.sprite;
    for (int frame = 0; frame < 400; ++frame) world.run_frame();
    EXPECT_EQ(image.sprite, last);

    holder.set_active(false);
    world.app().set_network_reachable(false);
    // The network is checked on activation: the object has hidden itself again by the time this
    // call returns, without a frame being run.
    holder.set_active(true);
    EXPECT_FALSE(holder.active_self());
}

TEST_F(HouseViews, IconAdWithoutItsImageSaysSoInDevelopmentBuilds) {
    world.app().set_development_build(true);
    engine::SceneObject& holder = scene.create_object("icon_ad");
    holder.set_active(false);
    fill_games(holder.add<native_icon_ad>());
    holder.set_active(true);
    EXPECT_TRUE(world.log().contains("Icon or game name icon_ad is not assigned"));
}

TEST_F(HouseViews, StoreButtonsOpenThePagesOfTheirPlatform) {
    auto& button = scene.create_object("more").add<open_adv_games>();
    struct Case {
        engine::Platform platform;
        const char* opened;
    };
    // The ampersand has to arrive as %26, or it would start a new parameter in the store address.
    // Desktop shares the Android page, and the editor opens nothing.
    for (const Case& c : {Case{engine::Platform::android, "https://play/?id=com.pub.x%26y"},
                          Case{engine::Platform::desktop, "https://play/?id=com.pub.x%26y"},
                          Case{engine::Platform::ios, "https://apps/idcom.pub.x%26y"},
                          Case{engine::Platform::editor, ""}}) {
        // The log is shared by all cases, so without this front() would keep answering with the
        // first address.
        opened.clear();
        world.app().set_platform(c.platform);
        button.open_link("com.pub.x&y");
        EXPECT_EQ(opened.empty() ? "" : opened.front(), c.opened);
    }
}

TEST_F(HouseViews, CanEnableHidesUntilTheReleaseDateUnlessExempt) {
    struct Case {
        bool without_date, language_button, released, shown;
    };
    // Only the first case, with no exemption and no release, hides the button; each of the others
    // sets one flag and shows that it is enough by itself.
    for (const Case& c : {Case{false, false, false, false}, Case{true, false, false, true},
                          Case{false, true, false, true}, Case{false, false, true, true}}) {
        read_date::dev_release = c.released;
        engine::SceneObject& button = scene.create_object("button");
        // Kept inactive until both flags are set, so that the gate does not decide on their
        // defaults.
        button.set_active(false);
        auto& gate = button.add<can_enable>();
        gate.can_show_without_date = c.without_date;
        gate.is_language_changer_button = c.language_button;
        button.set_active(true);
        world.run_frame();
        EXPECT_EQ(button.active_self(), c.shown);
    }
}

TEST_F(HouseViews, CheckRestartsTheAnimationOnlyWithoutAnInterstitial) {
    engine::SceneObject& object = scene.create_object("pulse");
    auto& animator = object.add<engine::AnimationController>();
    object.add<check>();
    world.run_frame();
    // The animation is switched off and the flag raised with no frame in between; a frame there
    // would let check switch it back on too early.
    animator.set_enabled(false);
    Custom_Interstitial::custom_ins_started = true;
    world.run_frame();
    EXPECT_FALSE(animator.enabled);
    Custom_Interstitial::custom_ins_started = false;
    world.run_frame();
    EXPECT_TRUE(animator.enabled);
}

TEST_F(HouseViews, TimerCountsDownInRealTimeAndHidesItself) {
    engine::SceneObject& badge = scene.create_object("badge");
    badge.set_active(false);
    auto& fill = badge.add<engine::Image>();
    auto& timer = badge.add<timer_counter>();
    auto& text = scene.create_object("count").add<engine::Text>();
    timer.counter_text = &text;
    // Game time stands still for the whole countdown, so it can only finish if the timer uses
    // unscaled time.
    world.clock().set_time_scale(0);
    badge.set_active(true);
    // No button was added above, so the timer must have supplied it itself.
    EXPECT_TRUE(badge.get<engine::Button>());
    std::vector<std::string> shown;
    int frames = 0;
    // The frame limit ends the loop if the badge never hides; the checks below then fail instead
    // of the test hanging.
    while (badge.active_self() && frames < 1000) {
        world.run_frame();
        ++frames;
        // Records a text only when it changes, which reduces some 300 frames to the six numbers.
        if (shown.empty() || shown.back() != text.text) shown.push_back(text.text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    // Five seconds at 60 frames a second make 300 frames; two either way allow for rounding at the
    // start and end.
    EXPECT_NEAR(frames, 300, 2);
    EXPECT_LT(fill.fill_amount, 0.01f);

    world.app().set_platform(engine::Platform::editor);
    badge.set_active(true);
    world.run_frame();
    EXPECT_FALSE(badge.active_self()) << "in the editor the badge goes at once";
}

TEST_F(HouseViews, ZoomLabelShowsTenTimesTheZoomLevel) {
    engine::SceneObject& holder = scene.create_object("game_data");
    auto& selected = holder.add<game_data>();
    game_data::set_Instance(&selected);
    // A new label is made after each change of zoom, giving "0X" and "30X". Nothing here shows
    // whether an existing label follows a later change.
    for (int zoom : {0, 3}) {
        selected.zoom = zoom;
        engine::SceneObject& label = scene.create_object("zoom_label");
        auto& text = label.add<engine::Text>();
        label.add<test>().zoom_level_text = &text;
        world.run_frame();
        EXPECT_EQ(text.text, std::to_string(10 * zoom) + "X");
    }
    // The instance pointer is static while the object belongs to this test's world, so it is
    // cleared before that world goes.
    game_data::set_Instance(nullptr);
}

TEST_F(HouseViews, AdCountsAreSentWithTheirCounterBeforeTheAd) {
    auto& counting = ads.add<Ads_Count_Analytics>();
    downloader.account_name_is = "tmb";
    // Starts the counter at 1, which makes the order visible: the event carries 1, the value
    // before this ad, and 2 is stored afterwards.
    world.prefs().set_int("Vantix_ad_count", 1);
    auto& analytics = world.service<services::Analytics>();
    counting.Push_Ad_Data("vantix");
    counting.Push_Ad_Data("Vantix");
    counting.Push_Ad_Data("banner");
    const auto sent = analytics.take_unread();
    // Of the three calls only "Vantix" counts. The lower-case spelling and the unknown kind
    // "banner" send nothing and raise no error.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "tmb_For_Vantix");
    EXPECT_EQ(sent[0].parameter, "_Ad_count");
    EXPECT_EQ(sent[0].value, 1);
    EXPECT_EQ(world.prefs().get_int("Vantix_ad_count"), 2);
    EXPECT_FALSE(world.prefs().has("Admob_ad_count"));
    // These three kinds are spelt in lower case, unlike "Vantix", though their event names are
    // capitalised.
    for (const char* kind : {"admob", "home", "reward"}) counting.Push_Ad_Data(kind);
    std::vector<std::string> names;
    for (const auto& event : analytics.take_unread()) names.push_back(event.name);
    EXPECT_EQ(names, (std::vector<std::string>{"tmb_For_Admob", "tmb_For_Home", "tmb_For_Reward"}));
}

TEST_F(HouseViews, WithoutTheDownloaderNoAdIsCounted) {
    // The counter sits on an object of its own, because destroying the ads object would take it
    // away together with the downloader.
    engine::SceneObject& other = scene.create_object("elsewhere");
    auto& counting = other.add<Ads_Count_Analytics>();
    ads.destroy();
    world.run_frame();
    counting.Push_Ad_Data("reward");
    EXPECT_TRUE(world.service<services::Analytics>().take_unread().empty());
    // Without an account name there is no event, and no counter may be stored either, or the count
    // would run ahead of what was sent.
    EXPECT_FALSE(world.prefs().has("Reward_ad_count"));
}

}  // namespace
