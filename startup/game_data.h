#pragma once

#include "contracts/Singleton.h"

// The weapon the player chose in the shop and the upgrade levels of that weapon. The number is
// saved; the levels are copied in by the shop and live as long as this record does.
class game_data : public Singleton<game_data> {
public:
    ENGINE_DESCRIBED(game_data)

    int ist_clip_size = 1;
    int ist_damage = 1;
    int zoom = 1;

    int get_ist_weapon_no();
    void set_ist_weapon_no(int weapon_number);
};
