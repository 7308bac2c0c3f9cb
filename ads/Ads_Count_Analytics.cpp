#include "ads/Ads_Count_Analytics.h"

#include <array>

#include "ads/HouseAdLookup.h"
#include "engine/core/World.h"
#include "services/Analytics.h"

ENGINE_DESCRIBE(Ads_Count_Analytics) {
    t.field("server_script", &Ads_Count_Analytics::server_script)
        .operation("Push_Ad_Data", &Ads_Count_Analytics::Push_Ad_Data);
}

namespace {

struct AdKind {
    const char* kind;
    const char* counter;
    const char* suffix;
};

constexpr std::array<AdKind, 4> ad_kinds{{
    {"admob", "Admob_ad_count", "_For_Admob"},
    {"vantix", "Vantix_ad_count", "_For_Vantix"},
    {"home", "Home_ad_count", "_For_Home"},
    {"reward", "Reward_ad_count", "_For_Reward"},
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
    const int count = prefs.get_int(chosen->counter);
    world().service<services::Analytics>().send_custom_event(
        server_script->account_name_is + chosen->suffix, "_Ad_count", count);
    prefs.set_int(chosen->counter, count + 1);
}
