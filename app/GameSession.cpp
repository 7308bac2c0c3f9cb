#include "app/GameSession.h"

#include <chrono>

#include "ads/HouseAdSettings.h"
#include "app/SaveFolder.h"
#include "app/WebSettings.h"
#include "engine/core/Reflection.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/SaveNotice.h"
#include "kit/DataFiles.h"
#include "services/Analytics.h"
#include "services/VideoAdNetwork.h"

namespace app {

namespace {
std::uint64_t seed_from_clock() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}
}  // namespace

GameSession::GameSession(const SessionSettings& settings, const SceneFiller& fill_build_list)
    : world_(std::make_unique<engine::World>(open_save(settings))),
      pilot_mode_(settings.pilot_mode),
      frame_report_(settings.frame_report) {
    // A run starts from the launch values of every run-wide static.
    engine::reset_run_statics();
    if (settings.log_sink) world_->log().set_sink(settings.log_sink);
    adopt_save_log();
    world_->random().reseed(settings.seed ? *settings.seed : seed_from_clock());
    world_->app().set_development_build(settings.development);
    set_up_web(settings);
    // The video ad network serves what the deployment's network file says.
    world_->service<services::VideoAdNetwork>().configure(services::load_ad_network_settings(
        kit::data_folder() / "video_ad_network.json", world_->log()));
    fill_build_list(world_->build_list());
}

GameSession::~GameSession() = default;

std::unique_ptr<engine::PreferenceStore> GameSession::open_save(const SessionSettings& settings) {
    const auto folder = choose_save_folder(settings.save_dir);
    save_folder_ = folder;
    if (!folder) {
        save_log_.error(
            "no save folder: neither --save-dir nor HOME is set, so this run's save is kept in "
            "memory only");
        return engine::PreferenceStore::open_unsaved(
            save_log_,
            "progress will not be saved: there is no save folder (no --save-dir, no HOME)");
    }
    // This comes before any locking, so a run without saving neither takes the save's lock nor is
    // refused by it.
    if (settings.without_saving) {
        return engine::PreferenceStore::open_copy_of(
            *folder / "save.db", save_log_, "progress will not be saved: playing without saving");
    }
    return open_locked(*folder);
}

// One copy of the game at a time on a save: two would each write over what the other saved.
std::unique_ptr<engine::PreferenceStore> GameSession::open_locked(
    const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    engine::SaveLock::Result lock = engine::SaveLock::take(folder);
    // Only in_use refuses the save; any other outcome goes on to open the file.
    if (lock.outcome == engine::SaveLock::Outcome::in_use) {
        refusal_ = "the save in " + folder.string() + " is in use by another copy of the game" +
                   (lock.holder.empty() ? "" : " (process " + lock.holder + ")") +
                   "; close it first, or start this one with --without-saving to play without "
                   "saving";
        return engine::PreferenceStore::open_unsaved(save_log_,
                                                     "progress will not be saved: " + refusal_);
    }
    save_lock_ = std::move(lock.lock);
    return engine::PreferenceStore::open_file(folder / "save.db", save_log_);
}

// The web's limits and the analytics collector come from the data file unless the command line
// names them; analytics events wait beside the save. Only the copy that holds the save keeps
// that queue: it rewrites the file from what it holds, so events another copy added there would
// be lost, and that copy would deliver the holder's events a second time. A copy that saves
// nothing keeps its events in memory.
void GameSession::set_up_web(const SessionSettings& settings) {
    const WebSettings web = read_web_settings(kit::data_folder() / "web.json");
    if (!web.problem.empty()) world_->log().error("web settings web.json: " + web.problem);
    world_->web().set_limits(web.limits);
    auto& analytics = world_->service<services::Analytics>();
    if (save_folder_ && save_lock_) analytics.open_queue(*save_folder_ / "analytics_queue.jsonl");
    analytics.set_collector(settings.analytics.value_or(web.analytics_collector));
    if (settings.house_ads) house_ad_settings(*world_).web_space = *settings.house_ads;
}

void GameSession::adopt_save_log() {
    engine::Log& log = world_->log();
    auto pass_on = [&log](const engine::LogLine& line) {
        if (line.level == engine::LogLevel::error) {
            log.error(line.text);
        } else {
            log.debug(line.text);
        }
    };
    // Lines already written are replayed before the sink is attached and later ones pass through
    // it, so none is lost or passed on twice.
    for (const engine::LogLine& line : save_log_.lines()) pass_on(line);
    save_log_.set_sink(pass_on);
}

bool GameSession::launch(std::string& why) {
    if (launched_) {
        why = "the game is already launched";
        return false;
    }
    const engine::SceneEntry* first = world_->build_list().at(0);
    if (!first) {
        why = "the build list has no scenes";
        return false;
    }
    // Set only past both checks, so a launch refused for an empty build list can be tried again
    // once scenes are added.
    launched_ = true;
    engine::add_save_notice(*world_);
    world_->open_scene_now(first->name);
    return true;
}

}  // namespace app

namespace app {

void GameSession::run_frame(float step) {
    // A closed window is only noted: this frame still runs and is drawn, and the flag stays set,
    // so the calling loop has to check window_closed.
    if (front_end_ && !front_end_->before_frame()) window_closed_ = true;
    world_->run_frame(step);
    if (front_end_) front_end_->after_frame();
}

float GameSession::play_step() {
    return front_end_ ? front_end_->real_step() : engine::Clock::headless_step;
}

}  // namespace app
