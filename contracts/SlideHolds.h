#pragma once

// Class-wide flags of the screens that hold the end panels' slide-ins still while they are up.
// Their owners sit above the motions that read them, so the flags live here and each owner shows
// its own under its name: `InGameGUI::IsGiftShown` (a gift or armour panel after a won mission)
// and `Custom_Interstitial::custom_ins_started` (the house interstitial).
namespace slide_holds {

inline bool gift_shown = false;
inline bool house_interstitial_started = false;

}  // namespace slide_holds
