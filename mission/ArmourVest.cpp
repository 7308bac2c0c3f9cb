/*
 * On start, an equipped vest is turned into armour on the player; after that the component watches
 * the player's armour and redraws the bar and number when it changes.
 */
#include "mission/ArmourVest.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "contracts/SavedGame.h"
#include "engine/core/World.h"
#include "kit/PlayerHealth.h"

ENGINE_DESCRIBE(ArmourVest) {
    t.field(ENGINE_NAMED(player))
        .field(ENGINE_NAMED(armour_readout))
        .field(ENGINE_NAMED(armour_image))
        .field(ENGINE_NAMED(armour_value_count));
}

bool ArmourVest::is_equipped(engine::World& world) {
    return saved::armour_equipped.get(world.prefs()) == 1;
}

void ArmourVest::started() {
    // Without a player the vest counts as not worn, which also guards the call below.
    const bool worn = is_equipped(world()) && player;
    if (worn) player->wear_armour(static_cast<float>(vest_points));
    if (armour_readout) armour_readout->set_active(worn);
    show_armour();
}

// Read every frame, as the health readout is: hits come from any enemy at any time.
void ArmourVest::frame() {
    if (player && player->armour != shown_armour_) show_armour();
}

void ArmourVest::show_armour() {
    const float left = player ? player->armour : 0.0f;
    const float whole = player ? player->max_armour : 0.0f;
    shown_armour_ = left;
    if (armour_image) {
        // A maximum of 0 gives an empty bar instead of a division by zero; 20 left of 50 fills 0.4
        // of it.
        armour_image->fill_amount = whole > 0.0f ? std::clamp(left / whole, 0.0f, 1.0f) : 0.0f;
    }
    if (armour_value_count) armour_value_count->text = std::to_string(std::lround(left));
}
