/*
 * Checks the aiming aid that colours the crosshair by what lies under the screen centre and fires
 * at enemies by itself. The fixture builds a player with a camera, a weapon and a crosshair image,
 * and each test puts boxes in the line of sight, runs a frame and reads the crosshair's colour and
 * the weapon's shot count. The aid acts only while IsAutoShootAllowed is set.
 */
#include "mission/MakeCrossHairRed.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/scenes/Camera.h"
#include "kit/Weapon.h"
#include "kit/WeaponSlots.h"

namespace {

// The player looking down -Z from the origin, with one weapon that may fire every frame, and
// whatever the test puts in front of it.
struct AimFixture {
    AimFixture() {
        auto& player = scene.create_object("player");
        player.set_tag("Player");
        player.set_layer(kit::player_layer);
        auto& camera = player.add_child("camera");
        camera.add<engine::Camera>();
        weapon = &camera.add_child("weapon").add<kit::Weapon>();
        player.add<kit::WeaponSlots>().weapons = {weapon};
        aid = &player.add<MakeCrossHairRed>();
        crosshair = &scene.create_object("crosshair").add<engine::Image>();
        // Neither red nor white, so that any change made by the aid shows, and so does the lack of
        // one.
        crosshair->color = {0.2f, 0.4f, 0.6f, 1.0f};
        aid->_CrossHairImage = crosshair;
        world.run_frame();
        // Without a pause between shots, each frame with an enemy in view gives one shot, and 1000
        // rounds keep the clip from running dry. The count is cleared after the first frame so
        // that tests see only their own shots.
        weapon->fire_rate = 0.0f;
        weapon->clip_size = weapon->rounds_in_clip = 1000;
        weapon->shots_fired = 0;
    }

    // A box in front of the player, as a part of an object under the given root.
    engine::SceneObject& put_box(const std::string& root_tag, float distance, int layer = 0) {
        auto& root = scene.create_object("thing");
        root.set_tag(root_tag);
        root.transform().set_position({0.0f, 0.0f, -distance});
        // The collider sits two levels below the tagged root, so the aid has to get from the part
        // it hits to the root's tag.
        auto& part = root.add_child("part").add_child("body");
        part.set_layer(layer);
        part.add<engine::BoxCollider>().size = {1.0f, 3.0f, 1.0f};
        return root;
    }

    engine::World world;
    engine::Scene& scene = world.create_scene("1");
    kit::Weapon* weapon = nullptr;
    MakeCrossHairRed* aid = nullptr;
    engine::Image* crosshair = nullptr;
};

TEST(MakeCrossHairRed, AnEnemyUnderTheCentreTurnsItRedAndFiresEveryFrame) {
    AimFixture f;
    f.put_box("Flesh", 10.0f);
    f.aid->IsAutoShootAllowed = true;
    f.world.run_frame();
    EXPECT_EQ(f.crosshair->color, engine::colors::red);
    EXPECT_EQ(f.weapon->shots_fired, 1);
    f.world.run_frame();
    EXPECT_EQ(f.weapon->shots_fired, 2);
}

TEST(MakeCrossHairRed, LevelGeometryTurnsItWhiteWithoutFiring) {
    AimFixture f;
    // The wall at 5 hides the enemy at 10, so the nearest hit decides.
    f.put_box("Untagged", 5.0f);
    f.put_box("Flesh", 10.0f);
    f.aid->IsAutoShootAllowed = true;
    f.world.run_frame();
    EXPECT_EQ(f.crosshair->color, engine::colors::white);
    EXPECT_EQ(f.weapon->shots_fired, 0);
}

TEST(MakeCrossHairRed, ThePlayersOwnLayerIsSeenThrough) {
    AimFixture f;
    // The layer is set on the part that carries the collider, not on the root.
    f.put_box("Untagged", 5.0f, kit::player_layer);
    f.put_box("Flesh", 10.0f);
    f.aid->IsAutoShootAllowed = true;
    f.world.run_frame();
    EXPECT_EQ(f.crosshair->color, engine::colors::red);
}

TEST(MakeCrossHairRed, OffOrAimedAtNothingLeavesTheCrosshairAlone) {
    const engine::Color before{0.2f, 0.4f, 0.6f, 1.0f};
    {
        // An enemy is in view, but the aid is left at its default, which is off.
        AimFixture f;
        f.put_box("Flesh", 10.0f);
        f.world.run_frame();
        EXPECT_EQ(f.crosshair->color, before);
        EXPECT_EQ(f.weapon->shots_fired, 0);
    }
    {
        AimFixture f;
        f.aid->IsAutoShootAllowed = true;
        f.world.run_frame();
        EXPECT_EQ(f.crosshair->color, before);
    }
}

TEST(MakeCrossHairRed, TheScreenCentreIsHalfTheCanvasInWholePixels) {
    AimFixture f;
    // The canvas is 1280 by 720 here, which halves to 640 and 360.
    EXPECT_EQ(f.aid->screen_width_mid, 640.0f);
    EXPECT_EQ(f.aid->screen_height_mid, 360.0f);
}

}  // namespace
