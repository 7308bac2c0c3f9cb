/*
 * Checks what the look components work out from the state of the game: an enemy's figure, the
 * weapon in hand, the marks of an air strike, the radar's shapes and the player's eye. Nothing is
 * judged by pixels. Most tests change the state, call refresh() by hand and read the public values
 * it leaves, so a value is only as fresh as the last refresh.
 */
#include "engine/looks/EyeLook.h"
#include "engine/ui/RectArea.h"
#include "kit/AirStrikeJet.h"
#include "kit/EnemyLook.h"
#include "kit/PlayerLooks.h"
#include "kit/Radar.h"
#include "kit/RadarLook.h"
#include "kit/Weapon.h"
#include "tests/kit/KitFixture.h"

namespace kit::test {
namespace {

class LooksTest : public KitTest {};

TEST_F(LooksTest, AnEnemyFigureFollowsItsBodyAndStridesOnlyAsItMoves) {
    engine::SceneObject& enemy = add_enemy({0, 0, -10});
    world.run_frame();
    auto& figure = *enemy.get<EnemyLook>();
    figure.refresh();
    EXPECT_EQ(figure.trunk, enemy.find_child("body")->transform().to_world());
    EXPECT_EQ(figure.head, enemy.find_child("head")->transform().to_world());
    // The enemy has not moved since it was placed, so its legs hang straight.
    EXPECT_FLOAT_EQ(figure.stride_swing, 0.0f);

    // Twenty steps of 0.025 m make half a metre. The figure is refreshed after each step, as it
    // would be when drawn frame by frame.
    for (int frame = 0; frame < 20; ++frame) {
        enemy.transform().set_position(enemy.transform().position() + glm::vec3(0, 0, 0.025f));
        world.run_frame();
        figure.refresh();
    }
    // Half a metre walked: the legs are near the top of their swing.
    EXPECT_GT(std::abs(figure.stride_swing), 0.1f);
    EXPECT_EQ(figure.feet, enemy.transform().position());
    EXPECT_TRUE(figure.shadow);
}

TEST_F(LooksTest, AnEnemyAimsOnlyWhileItFightsAndADeadOneLiesStillWithoutShadow) {
    engine::SceneObject& enemy = add_enemy({0, 0, -10});
    world.run_frame();
    auto& mind = *enemy.get<EnemyAI>();
    auto& figure = *enemy.get<EnemyLook>();
    // Aiming needs both flags, so they are set one at a time to show that the first is not enough.
    mind.isenemyfound = true;
    figure.refresh();
    EXPECT_FALSE(figure.aiming) << "found but not allowed to attack";
    mind.IsAllowToAttack = true;
    figure.refresh();
    EXPECT_TRUE(figure.aiming);

    add_wave_system();
    // Far more than the enemy's 100 hit points, so a single body hit kills it.
    enemy.get<EnemyHealth>()->take_hit(10000, false);
    figure.refresh();
    EXPECT_FALSE(figure.aiming);
    EXPECT_FALSE(figure.shadow);
    EXPECT_FLOAT_EQ(figure.stride_swing, 0.0f);
}

TEST_F(LooksTest, TheWeaponInHandKicksAtAShotAndSettles) {
    engine::SceneObject& player = add_player();
    auto& held = *player.get<HeldWeapon>();
    held.refresh();
    EXPECT_EQ(held.weapon_number, 1);
    EXPECT_FLOAT_EQ(held.kick, 0.0f);

    // The kick follows the weapon's shot count, so raising the count between two refreshes acts as
    // a shot without the need for a target or a free trigger.
    ++player.get<WeaponSlots>()->current_weapon()->shots_fired;
    held.refresh();
    const float first_kick = held.kick;
    EXPECT_GT(first_kick, 0.5f);
    EXPECT_GT(held.flash, 0.0f);
    // Thirty frames are enough for the kick to fade almost to nothing and for the flash to end at
    // exactly zero.
    for (int frame = 0; frame < 30; ++frame) {
        world.run_frame();
        held.refresh();
    }
    EXPECT_LT(held.kick, 0.01f);
    EXPECT_FLOAT_EQ(held.flash, 0.0f);

    player.get<WeaponSlots>()->current_weapon()->object().set_active(false);
    held.refresh();
    EXPECT_EQ(held.weapon_number, 0) << "no weapon showing, none in hand";
}

TEST_F(LooksTest, AStrikesBlastsAreNotedOnceAndOutliveTheJetThenFade) {
    engine::SceneObject& player = add_player();
    auto& fight = *player.get<FightMarks>();
    auto& jet = scene.create_object("jet").add<AirStrikeJet>();
    jet.set_target({0, 0, -30});
    // Set by hand so that the jet need not fly its run before the blasts are noted.
    jet.has_bombed = true;
    fight.refresh();
    ASSERT_EQ(fight.blasts.size(), 9u);
    for (const engine::Blast& blast : fight.blasts) {
        // Each blast keeps at least 7 m from the target point; the small allowance is for
        // rounding.
        EXPECT_GE(glm::distance(blast.point, glm::vec3(0, 0, -30)), 7.0f - 1e-3f);
    }
    fight.refresh();
    EXPECT_EQ(fight.blasts.size(), 9u) << "one strike, one string of blasts";

    // The blasts belong to the player's FightMarks, so they must still be there five seconds after
    // the jet has gone. The second wait adds the whole lasting time to those five seconds, which
    // puts their age safely past the limit.
    jet.object().destroy();
    run_seconds(5.0f);
    fight.refresh();
    EXPECT_EQ(fight.blasts.size(), 9u);
    run_seconds(static_cast<float>(engine::MarksLook::lasting));
    fight.refresh();
    EXPECT_TRUE(fight.blasts.empty());
}

TEST_F(LooksTest, TheRadarDrawsItsDiscAndADotForEachBlipAtItsBearing) {
    engine::SceneObject& radar_object = scene.create_object("radar");
    radar_object.add<engine::RectArea>().place({0, 0}, {200, 100});
    auto& radar = radar_object.add<Radar>();
    // World distance. It equals the disc's radius below by chance of the numbers, but the two are
    // separate measures.
    radar.range = 50.0f;
    radar.player_tag = game_names().player_tag;
    radar.enemy_tag = game_names().enemy_tag;
    // The player looks down -Z: one enemy to the right halfway out, one dead ahead at the range.
    scene.create_object("player").set_tag(game_names().player_tag);
    add_enemy({25, 0, 0});
    add_enemy({0, 0, -50});
    auto& look = radar_object.add<RadarLook>();
    look.refresh();

    // The disc, its rim, its half-range ring and the player at the middle, then the blips.
    ASSERT_EQ(look.shapes.size(), 6u);
    const engine::ScreenRect rect = radar_object.get<engine::RectArea>()->screen_rect();
    const glm::vec2 centre = rect.center();
    // Half the shorter side of the 200 by 100 area.
    const float outer = 50.0f;
    const auto& disc = std::get<engine::OverlayRing>(look.shapes[0]);
    EXPECT_EQ(disc.centre, centre);
    EXPECT_FLOAT_EQ(disc.outer, outer);
    const auto& right = std::get<engine::OverlayRing>(look.shapes[4]);
    // Blips travel within the radius less 8, here 42. An enemy at 25 of a range of 50 is halfway
    // out, so its dot is 21 right of the centre.
    EXPECT_NEAR(right.centre.x, centre.x + (outer - 8) / 2, 1e-3);
    EXPECT_NEAR(right.centre.y, centre.y, 1e-3);
    const auto& far_ahead = std::get<engine::OverlayRing>(look.shapes[5]);
    // Straight ahead is up the screen, towards larger y, and an enemy at the full range sits the
    // whole 42 from the centre.
    EXPECT_NEAR(far_ahead.centre.y, centre.y + outer - 8, 1e-3) << "held at the rim";
}

TEST_F(LooksTest, ThePlayersCameraIsTheEyeTheWorldIsSeenThrough) {
    engine::SceneObject& player = add_player();
    const auto eyes = world.find_components<engine::EyeLook>();
    ASSERT_EQ(eyes.size(), 1u);
    // Compares addresses: the one eye must be on the player's own camera child, not on some other
    // object that merely looks like it.
    EXPECT_EQ(&eyes.front()->object(), player.find_child("camera"));
}

}  // namespace
}  // namespace kit::test
