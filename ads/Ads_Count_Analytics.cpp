/*
 * Maps an ad kind to a counter in the save and an event suffix, then reports and advances that
 * counter. The downloader supplies the first half of the event name. It is looked up at the start
 * and again on a push that finds it missing, so a downloader that appears later is still picked
 * up.
 */
#include "ads/Ads_Count_Analytics.h"

#include <array>

#include "ads/HouseAdLookup.h"
#include "contracts/SavedGame.h"
#include "engine/core/World.h"
#include "services/Analytics.h"

ENGINE_DESCRIBE(Ads_Count_Analytics) {
    t.field(ENGINE_NAMED(server_script)).operation(ENGINE_NAMED(Push_Ad_Data));
}

namespace {

struct AdKind {
    const char* kind;
    const saved::Fixed<int>* counter;
    const char* suffix;
};

// An ad kind without a row here is ignored by Push_Ad_Data, so a new kind needs its own counter
// and suffix.
constexpr std::array<AdKind, 4> ad_kinds{{
    {"admob", &saved::Admob_ad_count, "_For_Admob"},
    {"vantix", &saved::Vantix_ad_count, "_For_Vantix"},
    {"home", &saved::Home_ad_count, "_For_Home"},
    {"reward", &saved::Reward_ad_count, "_For_Reward"},
}};

}  // namespace

void Ads_Count_Analytics::started() {
    server_script = find_downloader(world());
}

void Ads_Count_Analytics::Push_Ad_Data(std::string kind) {
    if (!server_script) server_script = find_downloader(world());
    const auto chosen = std::find_if(ad_kinds.begin(), ad_kinds.end(),
                                     [&](const AdKind& k) { return kind == k.kind; });
    // Without the downloader there is no account code to name the event: nothing is counted.
    if (chosen == ad_kinds.end() || !server_script) return;
    engine::PreferenceStore& prefs = world().prefs();
    const int count = chosen->counter->get(prefs);
    // The event carries the count before this ad: with 4 in the save, it sends 4 and then stores
    // 5.
    world().service<services::Analytics>().send_custom_event(
        server_script->account_name_is + chosen->suffix, "_Ad_count", count);
    chosen->counter->set(prefs, count + 1);
}
