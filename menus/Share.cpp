/*
 * Passes the share text to the native plug-in through two static handles. started() fills them on
 * Android only, share_game() leads to the static CallShare() overloads that use them, and
 * destroyed() or reset_run() clears them.
 */
#include "menus/Share.h"

#include "engine/app/AppFacts.h"
#include "engine/core/World.h"
#include "menus/links.h"
#include "services/SharePlugin.h"

services::SharePlugin* Share::sharePluginClass = nullptr;
engine::World* Share::currentActivity = nullptr;

ENGINE_DESCRIBE(Share) {
    t.operation(ENGINE_NAMED(share_game)).run_reset(&Share::reset_run);
}

namespace {

bool on_android(engine::World& world) {
    return world.app().platform() == engine::Platform::android;
}

}  // namespace

// The handles are static and would outlive the world they point to, so the description names this
// as the run's reset.
void Share::reset_run() {
    sharePluginClass = nullptr;
    currentActivity = nullptr;
}

std::string Share::share_text() {
    return "Try this game as a challenge " + links::rate_us_link;
}

void Share::started() {
    if (!on_android(world())) return;
    auto& plugin = world().service<services::SharePlugin>();
    // A null handle records that the plug-in is not installed, and CallShare() then returns
    // without calling it.
    sharePluginClass = plugin.installed() ? &plugin : nullptr;
    world().log().debug(sharePluginClass ? "sharePluginClass is not null"
                                         : "sharePluginClass is null");
    currentActivity = &world();
    made_handles_ = true;
}

void Share::destroyed() {
    // Only a component that filled the handles clears them; one whose started() returned early
    // leaves them as they are.
    if (!made_handles_) return;
    sharePluginClass = nullptr;
    currentActivity = nullptr;
}

void Share::share_game() {
    if (on_android(world())) CallShare();
}

void Share::CallShare() {
    CallShare(share_headline, share_subject, share_text());
}

void Share::CallShare(const std::string& handline, const std::string& subject,
                      const std::string& text) {
    // Without the plug-in's class there is nothing to call; set-up has said so already.
    if (!currentActivity || !sharePluginClass) return;
    engine::Log& log = currentActivity->log();
    log.debug("share call start");
    sharePluginClass->share(handline, subject, text);
    log.debug("share call end");
}
