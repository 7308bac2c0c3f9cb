#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "app/FrontEnd.h"
#include "app/GameSession.h"
#include "app/Options.h"
#include "app/PlayRun.h"
#include "engine/app/browser/PageStorage.h"

namespace app {

// The game in a browser page: the window linked in, the save in the page's storage, and one
// frame each time the browser asks for one. With --autopilot the autopilot plays the run a
// desktop play run would (to the menu, then the missions asked for) and hands the controls to
// the person at the page when it is done.
class BrowserGame {
public:
    BrowserGame(const Options& options, std::ostream& out, std::ostream& err,
                const SceneFiller& fill_build_list);
    ~BrowserGame();

    // Nullptr, saying why on `err`, when the game cannot start in this page.
    static std::unique_ptr<BrowserGame> start(const Options& options, std::ostream& out,
                                              std::ostream& err,
                                              const SceneFiller& fill_build_list);

    // One frame, as the browser's frame callback.
    void frame();
    // Where the named widget shows, as "x y width height" on the reference canvas (from the
    // bottom-left), or "" when none is showing; the page's tests tap there, as a player would.
    std::string widget_place(std::string_view name);
    // The text the named label shows, or "" when none is showing.
    std::string widget_text(std::string_view name);
    // The scene being played.
    const std::string& scene_name() { return session_.world().active_scene().name(); }
    // The autopilot's exit code once its run is over.
    std::optional<int> autopilot_result() const { return autopilot_result_; }

private:
    bool open(std::ostream& err);

    std::ostream& out_;
    bool autopilot_;
    int missions_;
    GameSession session_;
    std::unique_ptr<FrontEnd> front_end_;
    std::unique_ptr<PlayRun> run_;
    std::optional<engine::PageStorage> storage_;
    std::optional<int> autopilot_result_;
};

}  // namespace app
