/*
 * Checks which weapon the player holds at the start and after a switch, and how stored preferences
 * shape the shop's weapon. The player is built first, changed where needed and started by the
 * first frame, so ownership and preferences must be in place before that frame. The slot in hand
 * is written back to the preferences, which lets the tests follow it there as well as in the
 * component.
 */
#include "engine/input/Input.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/kit/KitFixture.h"

namespace kit::test {
namespace {

// Slot 1 holds weapon 2 (not earned), slot 2 is empty, slot 3 holds weapon 5 (earned).
class WeaponSlotsTest : public KitTest {
protected:
    WeaponSlots& start_player() {
        // The index is the slot and the value the weapon number, with 0 for no gift. Slot 0 is
        // where the shop's weapon goes.
        engine::SceneObject& player = build_unstarted_player({0, 2, 0, 5});
        auto& slots = *player.get<WeaponSlots>();
        // Set before the first frame, because that is when the remembered slot is accepted or
        // refused.
        slots.weapons[3]->haveWeapon = true;
        world.run_frame();
        return slots;
    }

    // Weapons put away are not found, so the list has one entry however many slots are filled.
    std::vector<engine::SceneObject*> guns() const { return world.find_all_with_tag("gun"); }
};

TEST_F(WeaponSlotsTest, SwitchingSkipsWeaponsNotOwnedAndRemembersTheSlot) {
    WeaponSlots& slots = start_player();
    // The fallback of -1 differs from slot 0, so reading 0 proves that the start itself stored it.
    EXPECT_EQ(world.prefs().get_int("MyWeapon", -1), 0);
    // From slot 0 the search passes the unearned weapon in slot 1 and the empty slot 2. The next
    // switch runs past the end of the list and comes back to 0.
    slots.object().send_message("switch_weapon", {}, engine::Delivery::receiver_required);
    EXPECT_EQ(slots.current, 3);
    EXPECT_EQ(world.prefs().get_int("MyWeapon"), 3);
    EXPECT_EQ(slots.current_weapon()->weapon_number, 5);
    ASSERT_EQ(guns().size(), 1u);
    EXPECT_EQ(guns().front(), &slots.weapons[3]->object());
    EXPECT_FALSE(slots.weapons[0]->object().active_self());

    slots.switch_weapon();
    EXPECT_EQ(slots.current, 0);
    EXPECT_EQ(world.prefs().get_int("MyWeapon"), 0);
    // A refused choice returns false and leaves the current slot alone.
    EXPECT_FALSE(slots.select(1));
    EXPECT_FALSE(slots.select(2));
    EXPECT_EQ(slots.current, 0);
}

struct SpawnCase {
    std::string name;
    int remembered;
    int selected;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test beside the one from KitTest.
class SpawnSlotTest : public WeaponSlotsTest, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(SpawnSlotTest, SpawnSelectsTheRememberedSlotWhenItIsOwned) {
    world.prefs().set_int("MyWeapon", GetParam().remembered);
    EXPECT_EQ(start_player().current, GetParam().selected);
    ASSERT_EQ(guns().size(), 1u);
}

// Slots 9 and -4 lie outside the list of four. Like an unearned or empty slot, they fall back to
// the shop's weapon in slot 0.
INSTANTIATE_TEST_SUITE_P(Remembered, SpawnSlotTest,
                         ::testing::Values(SpawnCase{"Owned", 3, 3}, SpawnCase{"NotOwned", 1, 0},
                                           SpawnCase{"Empty", 2, 0}, SpawnCase{"Gone", 9, 0},
                                           SpawnCase{"Negative", -4, 0}),
                         [](const auto& entry) { return entry.param.name; });

TEST_F(WeaponSlotsTest, ShopWeaponComesWithItsStoredUpgrades) {
    // These keys have the form that game_names() builds. No zoom level is stored for weapon 4, so
    // it keeps its first zoom figure.
    world.prefs().set_int("weapon_sel_1", 4);
    world.prefs().set_int("weapon_4_damage", 3);
    world.prefs().set_int("weapon_4_clipsize", 2);
    const Weapon& chosen = *start_player().weapons[0];
    EXPECT_EQ(chosen.weapon_number, 4);
    EXPECT_FLOAT_EQ(chosen.damage, 100.0f);
    EXPECT_EQ(chosen.clip_size, 9);
    EXPECT_FLOAT_EQ(chosen.zoom_min_fov, 50.0f);
}

TEST_F(WeaponSlotsTest, UnknownShopWeaponFallsBackToTheFirst) {
    // An unknown number must still leave the player armed, and the log tells which weapon was used
    // instead.
    world.prefs().set_int("weapon_sel_1", 99);
    const Weapon& chosen = *start_player().weapons[0];
    EXPECT_EQ(chosen.weapon_number, 1);
    EXPECT_FLOAT_EQ(chosen.damage, 25.0f);
    EXPECT_TRUE(world.log().contains("no weapon 99, using weapon 1"));
}

TEST_F(WeaponSlotsTest, WithoutGiftSlotsThePlayerCarriesTheShopWeaponOnly) {
    const auto& weapons = add_player().get<WeaponSlots>()->weapons;
    ASSERT_EQ(weapons.size(), 1u);
    EXPECT_TRUE(weapons[0]->haveWeapon);
}

}  // namespace
}  // namespace kit::test
