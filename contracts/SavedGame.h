#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace engine {
class PreferenceStore;
}

// The saved game: every entry the game keeps between runs, declared once with its key, its type
// and the value it holds before anything writes it (or the value its readers fall back on).
// The keys, types and encodings are the save's format: an installation keeps its progress only
// while they stay exactly as they are here.
namespace saved {

// What every entry offers; `Key` is a fixed key or one composed from a number.
template <class Value, class Key>
class Entry {
public:
    using value_type = Value;
    // A text entry's first-start value is a literal.
    using FirstStart =
        std::conditional_t<std::is_same_v<Value, std::string>, std::string_view, Value>;

    constexpr Entry(Key key, FirstStart first_start = FirstStart{})
        : key_(std::move(key)), first_start_(first_start) {}

    constexpr std::string_view key() const { return key_; }
    constexpr FirstStart first_start() const { return first_start_; }

    bool present(const engine::PreferenceStore& prefs) const;
    // The stored value, or the store's own default (0, 0.0 or "") when there is none.
    Value get(const engine::PreferenceStore& prefs) const;
    // The stored value, or the first-start value when there is none.
    Value get_or_first_start(const engine::PreferenceStore& prefs) const;
    Value get(const engine::PreferenceStore& prefs, FirstStart fallback) const;
    void set(engine::PreferenceStore& prefs, FirstStart value) const;
    // Writes the value only when the entry does not exist yet; answers whether it wrote.
    bool write_when_absent(engine::PreferenceStore& prefs, FirstStart value) const;
    bool write_when_absent(engine::PreferenceStore& prefs) const;

private:
    Key key_;
    FirstStart first_start_;
};

template <class Value>
using Fixed = Entry<Value, std::string_view>;
template <class Value>
using Composed = Entry<Value, std::string>;

// The store is reached in SavedGame.cpp only, for the kinds of entries the save holds.
extern template class Entry<int, std::string_view>;
extern template class Entry<float, std::string_view>;
extern template class Entry<std::string, std::string_view>;
extern template class Entry<int, std::string>;
extern template class Entry<float, std::string>;
extern template class Entry<std::string, std::string>;

// Start-up, consent and release.
// Presence flag: the consent question has been answered (1 agreed, 0 declined).
inline constexpr Fixed<int> PlayerConsent{"PlayerConsent"};
inline constexpr Fixed<int> consent{"consent", -1};
// Non-zero once the release-date gate found the release date reached; never reset.
inline constexpr Fixed<int> dev_rel{"dev_rel", 0};
inline constexpr Fixed<std::string> which_country{"which_country", ""};

// Coins and consumables.
inline constexpr Fixed<int> total_coins{"total_coins", 10};
inline constexpr Fixed<int> medic_pack_count{"medic_pack_count", 3};
inline constexpr Fixed<int> air_strike_count{"air_strike_count", 2};
inline constexpr Fixed<int> shield_count{"shield_count", 0};
inline constexpr Fixed<int> grenade_count{"grenade_count", 2};
inline constexpr Fixed<int> armour_selected{"armour_selected"};
inline constexpr Fixed<int> armour_equipped{"armour_equipped"};
inline constexpr Fixed<int> saved_missiles{"saved_missiles"};

// Progress.
inline constexpr Fixed<int> levels_unlocked{"levels_unlocked", 1};
// Presence flags: the first-mission and weapon-switch tutorials are done.
inline constexpr Fixed<int> TutFirstLevel{"TutFirstLevel"};
inline constexpr Fixed<int> TutSecondLevel{"TutSecondLevel"};
// Won missions, counted from 1.
inline constexpr Fixed<int> RunningLevel{"RunningLevel", 1};
inline constexpr Fixed<float> PlayerArmour{"PlayerArmour", 100.0f};
inline constexpr Fixed<int> level_start_count{"level_start_count", 1};
inline constexpr Fixed<int> tut{"tut", 0};
inline constexpr Fixed<int> Playing_first_time{"Playing_first_time"};
inline constexpr Fixed<int> video_watched{"video_watched", 0};
// The failures of levels 1 to 5: "level_no_3_fail_count"; no entry exists for later levels.
inline constexpr int levels_with_fail_count = 5;
Composed<int> level_fail_count(int level);
// Presence flag: the gift weapon of level or weapon slot N is won: "12weapon".
Composed<int> gift_weapon(int number);
// Which background panel page P of the paged level selection shows: "RandomPanels1".
Composed<int> random_panels(int page);

// Weapons.
inline constexpr Fixed<int> weapon_sel_1{"weapon_sel_1", 1};
// Weapon N is owned: "weapons_unlocked_3"; weapon 1 always is.
Composed<int> weapons_unlocked(int weapon);
// The statistics a weapon is upgraded in.
namespace statistic {
inline constexpr std::string_view damage = "damage";
inline constexpr std::string_view clipsize = "clipsize";
inline constexpr std::string_view zoom = "zoom";
}  // namespace statistic
// The upgrade level of a statistic of weapon N: "weapon_3_damage". Its first-start value is the
// row's that shows it.
Composed<int> weapon_upgrade(int weapon, std::string_view statistic);

// Settings.
// The two mute flags are "yes" (muted) and "no"; anything else means not muted.
inline constexpr Fixed<std::string> Music{"Music", "no"};
inline constexpr Fixed<std::string> Sound{"Sound", "no"};
inline constexpr std::string_view muted = "yes";
inline constexpr std::string_view not_muted = "no";
inline constexpr Fixed<float> music_value{"music_value", 0.5f};
inline constexpr Fixed<float> sound_value{"sound_value", 0.5f};
inline constexpr Fixed<float> sen_value{"sen_value", 1.0f};
inline constexpr Fixed<float> PlayerSen{"PlayerSen", 0.5f};
inline constexpr Fixed<int> AutoShoot{"AutoShoot", 1};
inline constexpr Fixed<int> language_selected{"language_selected", 1};
// The desktop controls' keys as the binding table writes them ("jump=space", a line a slot);
// absent while the player keeps the keys the game came with.
inline constexpr Fixed<std::string> key_bindings{"key_bindings", ""};
inline constexpr Fixed<float> fake_loading_time_factor{"fake_loading_time_factor", 6.0f};
inline constexpr Fixed<float> level_end_total_fps{"level_end_total_fps", 60.0f};

// Rate and share prompts.
// -1 not asked yet, 1 agreed, 0 declined.
inline constexpr Fixed<int> yes_no_rate_us{"yes_no_rate_us", -1};
inline constexpr Fixed<int> rate_us_pressed{"rate_us_pressed", 0};
inline constexpr Fixed<int> share_us_propmt{"share_us_propmt"};
// Star texts 1 to 3, never written: "stars_value2".
inline constexpr int star_values = 3;
Composed<std::string> stars_value(int number);

// Advertising counters: read, sent with an analytics event, then stored plus 1.
inline constexpr Fixed<int> Admob_ad_count{"Admob_ad_count", 1};
inline constexpr Fixed<int> Vantix_ad_count{"Vantix_ad_count", 1};
inline constexpr Fixed<int> Home_ad_count{"Home_ad_count", 1};
inline constexpr Fixed<int> Reward_ad_count{"Reward_ad_count", 1};

// The shooter kit keeps "MyWeapon" (the weapon position last switched to) and "Game Type" of its
// own; the localization package keeps its own entry too. No entry above may take those names.

}  // namespace saved
