/*
 * Reads and writes save entries through the preference store, picking the store's int, float or
 * string call from the entry's value type at compile time. The getters funnel into the one that
 * takes a fallback and the writers into set(), so that choice is made in just two places. The
 * functions at the end build the entries whose keys carry a number.
 */
#include "contracts/SavedGame.h"

#include "engine/prefs/PreferenceStore.h"

namespace saved {

template <class Value, class Key>
bool Entry<Value, Key>::present(const engine::PreferenceStore& prefs) const {
    return prefs.has(key_);
}

template <class Value, class Key>
Value Entry<Value, Key>::get(const engine::PreferenceStore& prefs) const {
    // Passes over the entry's own first-start value: with nothing stored, total_coins reads 0 here
    // but 10 through get_or_first_start.
    return get(prefs, FirstStart{});
}

template <class Value, class Key>
Value Entry<Value, Key>::get_or_first_start(const engine::PreferenceStore& prefs) const {
    return get(prefs, first_start_);
}

template <class Value, class Key>
Value Entry<Value, Key>::get(const engine::PreferenceStore& prefs, FirstStart fallback) const {
    // Must be if constexpr: the branches not taken are discarded, while a plain if would need all
    // three calls to compile for every value type.
    if constexpr (std::is_same_v<Value, int>) {
        return prefs.get_int(key_, fallback);
    } else if constexpr (std::is_same_v<Value, float>) {
        return prefs.get_float(key_, fallback);
    } else {
        return prefs.get_string(key_, fallback);
    }
}

template <class Value, class Key>
void Entry<Value, Key>::set(engine::PreferenceStore& prefs, FirstStart value) const {
    if constexpr (std::is_same_v<Value, int>) {
        prefs.set_int(key_, value);
    } else if constexpr (std::is_same_v<Value, float>) {
        prefs.set_float(key_, value);
    } else {
        prefs.set_string(key_, value);
    }
}

template <class Value, class Key>
bool Entry<Value, Key>::write_when_absent(engine::PreferenceStore& prefs, FirstStart value) const {
    // Presence decides, not the value: a medic_pack_count stored as 0 stays 0 and is not filled up
    // to 3 again.
    if (present(prefs)) return false;
    set(prefs, value);
    return true;
}

template <class Value, class Key>
bool Entry<Value, Key>::write_when_absent(engine::PreferenceStore& prefs) const {
    return write_when_absent(prefs, first_start_);
}

// The member templates are defined in this file alone, so an entry of a new value or key type
// needs a line here, or its callers fail to link.
template class Entry<int, std::string_view>;
template class Entry<float, std::string_view>;
template class Entry<std::string, std::string_view>;
template class Entry<int, std::string>;
template class Entry<float, std::string>;
template class Entry<std::string, std::string>;

// Numbers in keys are plain decimals without leading zeros: "12weapon", never "012weapon".
Composed<int> level_fail_count(int level) {
    return {"level_no_" + std::to_string(level) + "_fail_count", 1};
}

Composed<int> gift_weapon(int number) {
    // No first-start value is given, so an absent entry reads as 0 through either getter.
    return {std::to_string(number) + "weapon"};
}

Composed<int> random_panels(int page) {
    return {"RandomPanels" + std::to_string(page)};
}

Composed<int> weapons_unlocked(int weapon) {
    return {"weapons_unlocked_" + std::to_string(weapon), 0};
}

Composed<int> weapon_upgrade(int weapon, std::string_view statistic) {
    return {"weapon_" + std::to_string(weapon) + "_" + std::string(statistic)};
}

Composed<std::string> stars_value(int number) {
    return {"stars_value" + std::to_string(number)};
}

}  // namespace saved
