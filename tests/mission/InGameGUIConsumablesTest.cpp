/*
 * Checks how the HUD's air strike and med kit buttons spend stored counts, and how they fall back
 * to the item store. A scene struct builds the mission by hand: the counts go into the preferences
 * first, then the objects are wired up under an inactive root, then the root is switched on and
 * one frame is run. The tests press the buttons by calling the panel directly. They then compare
 * the stored counts with the texts, the jets found in the world and the state of the store panel.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "HudFixture.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scenes/Camera.h"
#include "kit/AirStrikeJet.h"
#include "kit/PlayerHealth.h"
#include "mission/InGameGUI.h"
#include "mission/store_item_controller.h"

namespace {

// A mission with the HUD's consumable counters and health readout, the consumables controller,
// a hurt player who answers "use_medic_kit", the in-game panel and the item store panel.
struct ConsumablesScene {
    // The counts must be stored before the panel and the controller are added, because the tests
    // expect the HUD to show them after the first frame. A count passed as 0 is still a stored
    // entry, so it is not the same as a missing one.
    ConsumablesScene(int air_strikes, int med_kits, bool with_player = true) {
        auto& prefs = world.prefs();
        prefs.set_int("air_strike_count", air_strikes);
        prefs.set_int("medic_pack_count", med_kits);
        // The mission stays inactive until the panel's text and panel pointers are set further
        // down. Switching it on earlier would let a frame meet a panel whose fields are not yet
        // filled.
        root.set_active(false);
        auto& camera = scene.create_object("camera");
        camera.add<engine::Camera>();
        camera.transform().set_position(camera_position);
        if (with_player) {
            auto& player = root.add_child("player");
            player.set_tag("Player");
            player.transform().set_position(player_position);
            health = &player.add<kit::PlayerHealth>();
        }
        auto& holder = root.add_child("store_item_controller");
        holder.set_tag("store_item_controller");
        controller = &holder.add<store_item_controller>();
        auto& gui_object = root.add_child("ingamegui");
        gui_object.set_tag("ingamegui");
        gui = &gui_object.add<InGameGUI>();
        gui->air_strike_count = &root.add_child("air_strike_count").add<engine::Text>();
        gui->medi_kit_count = &root.add_child("medi_kit_count").add<engine::Text>();
        gui->health_value_count = &root.add_child("health_value_count").add<engine::Text>();
        gui->ingame_penel = &root.add_child("ingame_penel");
        auto& store_object = root.add_child("store_panel");
        store_object.set_active(false);
        store = &store_object.add<StorePanelProbe>();
        gui->store_panel = &store_object;
        auto& ads_object = root.add_child("ads");
        ads_object.set_tag("ads_obj");
        ads = &ads_object.add<AdsProbe>();
        root.set_active(true);
        world.run_frame();
    }

    // Changes the readout and leaves the player's hit points alone, so a test can tell which of
    // the two the med kit button goes by.
    void show_health(int shown) { gui->health_value_count->text = std::to_string(shown); }
    // The store counts as opened when three things hold together: its panel is on, the in-game
    // panel is off, and the store knows the in-game panel as the one to go back to.
    bool store_opened() const {
        return store->object().active_self() && !gui->ingame_penel->active_self() &&
               store->prev_panel == gui->ingame_penel;
    }
    std::vector<kit::AirStrikeJet*> jets() { return world.find_components<kit::AirStrikeJet>(); }

    // Members are initialised in the order they are declared, before the constructor body runs.
    // The world must therefore stay above the scene, and the scene above the root, since each is
    // made from the one before it.
    const glm::vec3 player_position{5.0f, 1.0f, 3.0f};
    const glm::vec3 camera_position{0.0f, 4.0f, -7.0f};
    engine::World world;
    engine::Scene& scene = world.create_scene("1");
    engine::SceneObject& root = scene.create_object("mission");
    store_item_controller* controller = nullptr;
    InGameGUI* gui = nullptr;
    kit::PlayerHealth* health = nullptr;
    StorePanelProbe* store = nullptr;
    AdsProbe* ads = nullptr;
};

// Works without the scene struct, since that one stores both counts itself. No frame is run
// either, so the controller has to write the first counts as soon as it is added.
TEST(Consumables, FirstCountsAreWrittenOnlyWhenMissing) {
    engine::World world;
    world.create_scene("1");
    world.prefs().set_int("medic_pack_count", 4);
    auto& holder = world.active_scene().create_object("store_item_controller");
    holder.add<store_item_controller>();
    EXPECT_EQ(world.prefs().get_int("air_strike_count"), 1);
    EXPECT_EQ(world.prefs().get_int("medic_pack_count"), 4);
    EXPECT_TRUE(world.prefs().has("shield_count"));
    // The default of -1 makes sure that the 0 was really stored and is not just what a missing
    // entry reads as.
    EXPECT_EQ(world.prefs().get_int("shield_count", -1), 0);
}

TEST(Consumables, TheHudShowsTheStoredCountsFromTheStart) {
    ConsumablesScene mission(2, 3);
    EXPECT_EQ(mission.gui->total_air_strikes, 2);
    EXPECT_EQ(mission.gui->total_medic_packs, 3);
    EXPECT_EQ(mission.gui->air_strike_count->text, "2");
    EXPECT_EQ(mission.gui->medi_kit_count->text, "3");
    // Counts bought elsewhere reach the counters on a refresh.
    mission.world.prefs().set_int("medic_pack_count", 6);
    mission.gui->refresh_values();
    EXPECT_EQ(mission.gui->medi_kit_count->text, "6");
}

// With the player at (5, 1, 3) the jet starts at (5 - 10, 1 - 2, 3) = (-5, -1, 3). One strike of
// the two is spent, in the text and in the preferences alike.
TEST(Consumables, AnAirStrikeSendsTheJetFromBesideAndBelowThePlayer) {
    ConsumablesScene mission(2, 0);
    mission.gui->air_strike_pressed();
    const auto jets = mission.jets();
    ASSERT_EQ(jets.size(), 1u);
    const engine::Transform& at = jets.front()->object().transform();
    const glm::vec3 expected = mission.player_position + glm::vec3(-10.0f, -2.0f, 0.0f);
    EXPECT_NEAR(glm::distance(at.position(), expected), 0.0f, 1e-4f);
    ASSERT_TRUE(jets.front()->target().has_value());
    EXPECT_NEAR(glm::distance(*jets.front()->target(), mission.player_position), 0.0f, 1e-4f);
    const glm::vec3 towards_player = glm::normalize(mission.player_position - expected);
    // Both vectors have length one, so a dot product of 1 means that the jet's nose points
    // straight at the player.
    EXPECT_NEAR(glm::dot(at.forward(), towards_player), 1.0f, 1e-4f);
    EXPECT_EQ(mission.gui->air_strike_count->text, "1");
    EXPECT_EQ(mission.world.prefs().get_int("air_strike_count"), 1);
    EXPECT_FALSE(mission.store->object().active_self());
}

// A press with nothing left must not take the count below zero: it stays 0, no jet is made, and
// the banner is asked for once.
TEST(Consumables, WithoutAirStrikesTheButtonOpensTheStore) {
    ConsumablesScene mission(0, 0);
    mission.gui->air_strike_pressed();
    EXPECT_TRUE(mission.jets().empty());
    EXPECT_TRUE(mission.store_opened());
    EXPECT_EQ(mission.ads->calls, std::vector<std::string>{"banner 4"});
    EXPECT_EQ(mission.world.prefs().get_int("air_strike_count"), 0);
}

TEST(Consumables, TheMedKitWaitsUntilHealthIsBelowEighty) {
    ConsumablesScene mission(0, 1);
    mission.health->take_damage(50.0f);
    // The hit points are read back after the damage instead of being worked out, so the test does
    // not depend on how much of the 50 got through.
    const float hurt = mission.health->hit_points;
    // The limit is strict: at 80 the press changes nothing, at 79 it spends the kit. The hit
    // points are the same in both presses, so the shown number is what decides.
    mission.show_health(80);
    mission.gui->medi_kit_pressed();
    EXPECT_EQ(mission.world.prefs().get_int("medic_pack_count"), 1);
    EXPECT_EQ(mission.health->hit_points, hurt);
    mission.show_health(79);
    mission.gui->medi_kit_pressed();
    EXPECT_EQ(mission.world.prefs().get_int("medic_pack_count"), 0);
    EXPECT_EQ(mission.gui->medi_kit_count->text, "0");
    EXPECT_GT(mission.health->hit_points, hurt);
    EXPECT_FALSE(mission.store->object().active_self());
    // The next press, still hurt and out of kits, opens the store.
    mission.gui->medi_kit_pressed();
    EXPECT_TRUE(mission.store_opened());
}

TEST(Consumables, WithoutAPlayerNoKitIsSpentAndTheStrikeAimsAtTheCamera) {
    ConsumablesScene mission(1, 2, false);
    // A shown 10 is far below the limit and two kits are in stock, so the missing player is the
    // one thing that keeps the kit from being spent.
    mission.show_health(10);
    mission.gui->medi_kit_pressed();
    EXPECT_EQ(mission.world.prefs().get_int("medic_pack_count"), 2);
    mission.gui->air_strike_pressed();
    ASSERT_EQ(mission.jets().size(), 1u);
    EXPECT_NEAR(glm::distance(*mission.jets().front()->target(), mission.camera_position), 0.0f,
                1e-4f);
    EXPECT_EQ(mission.world.prefs().get_int("air_strike_count"), 0);
}

// The saved number ends up as the smaller of the stored and the remaining one: 8 stored with 5
// left gives 5, while 3 stored with 5 left stays 3. A missing entry reads as 0 and is not raised
// to 5.
TEST(Consumables, SavedMissilesOnlyEverShrink) {
    const struct {
        std::optional<int> stored;
        int remaining;
        int saved;
    } cases[] = {{std::nullopt, 5, 0}, {8, 5, 5}, {3, 5, 3}};
    for (const auto& c : cases) {
        // Each case gets a scene of its own, so the number saved by one case is not the stored
        // number of the next.
        ConsumablesScene mission(0, 0);
        if (c.stored) mission.world.prefs().set_int("saved_missiles", *c.stored);
        mission.gui->rocket_remaining = c.remaining;
        mission.gui->check_for_rockets();
        EXPECT_EQ(mission.world.prefs().get_int("saved_missiles"), c.saved) << c.remaining;
    }
}

}  // namespace
