#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/FrontEnd.h"
#include "app/LogFile.h"
#include "app/PilotMode.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/SaveLock.h"
#include "engine/scenes/BuildList.h"

namespace app {

// Fills the build list: the game passes its own scenes, tests pass small ones.
using SceneFiller = std::function<void(engine::BuildList&)>;

struct SessionSettings {
    // The folder given with --save-dir; else the XDG data folder.
    std::optional<std::filesystem::path> save_dir;
    // Else the clock picks one.
    std::optional<std::uint64_t> seed;
    bool development = false;
    // Where log lines go as they are written besides the log file beside the save (the terminal
    // in a play run); none keeps them in memory and in that file only.
    engine::Log::Sink log_sink;
    // The house-ad web space and the analytics collector given on the command line.
    std::optional<std::string> house_ads;
    std::optional<std::string> analytics;
    // Play on a copy of the save in memory and keep nothing; also the way to play while another
    // copy of the game holds the save.
    bool without_saving = false;
    // How the autopilot fights when it plays, unless told otherwise.
    PilotMode pilot_mode = PilotMode::human;
    // Where the window writes its frame report, if one is asked for.
    std::optional<std::filesystem::path> frame_report = std::nullopt;
};

// One run of the game: the world, its save file, its random seed and its scenes, up to the
// moment the first scene opens.
class GameSession {
public:
    GameSession(const SessionSettings& settings, const SceneFiller& fill_build_list);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    engine::World& world() { return *world_; }
    // Why this run must not go on: the save is held by another copy of the game. Empty when it
    // may.
    const std::string& refusal() const { return refusal_; }
    bool launched() const { return launched_; }
    PilotMode pilot_mode() const { return pilot_mode_; }
    const std::optional<std::filesystem::path>& frame_report() const { return frame_report_; }
    // Opens the first scene of the build list; false, saying why, when the session is already
    // launched or has no scenes.
    bool launch(std::string& why);

    // The window the session is shown in, if any; the session does not own it.
    void set_front_end(FrontEnd* front_end) { front_end_ = front_end; }
    FrontEnd* front_end() const { return front_end_; }
    // One frame of the given step, drawn in the window when there is one.
    void run_frame(float step);
    // The step a play run advances by: real time in a window, the fixed step headless.
    float play_step();
    // Whether the person closed the window.
    bool window_closed() const { return window_closed_; }

private:
    std::unique_ptr<engine::PreferenceStore> open_save(const SessionSettings& settings);
    std::unique_ptr<engine::PreferenceStore> open_locked(const std::filesystem::path& folder);
    void route_log(const engine::Log::Sink& terminal);
    void adopt_save_log();
    void set_up_web(const SessionSettings& settings);

    // The save is opened before the world exists, so it reports to a log of its own whose lines
    // are passed on to the world's. Declared first, it outlives the store that writes to it, and
    // the lock outlives the store it guards.
    engine::Log save_log_;
    std::optional<std::filesystem::path> save_folder_;
    std::unique_ptr<engine::SaveLock> save_lock_;
    std::string refusal_;
    // Declared before the world, so that it takes the world's last lines.
    std::unique_ptr<LogFile> log_file_;
    std::unique_ptr<engine::World> world_;
    bool launched_ = false;
    PilotMode pilot_mode_;
    std::optional<std::filesystem::path> frame_report_;
    FrontEnd* front_end_ = nullptr;
    bool window_closed_ = false;
};

}  // namespace app
