/*
 * Runs the game one step per browser frame instead of in a loop of its own. start builds the game
 * and open attaches the front end, then either starts an autopilot run or launches the session.
 * frame steps whichever is in charge and lets the storage act afterwards. Once the autopilot's run
 * has ended, run_ is empty and the same session goes on under the person's control. The two widget
 * queries only read what is showing.
 */
#include "app/browser/BrowserGame.h"

#include <emscripten.h>

#include "app/Program.h"
#include "app/desktop/DesktopFrontEnd.h"
#include "engine/app/browser/PageAddressOpener.h"
#include "engine/ui/RectArea.h"
#include "engine/ui/Widgets.h"

namespace app {

namespace {

// The page learns how the autopilot's run ended (its tests wait for this).
EM_JS(void, tell_page_run_ended, (int code), {
    if (Module.tamberloRunEnded) Module.tamberloRunEnded(code);
});

}  // namespace

BrowserGame::BrowserGame(const Options& options, std::ostream& out, std::ostream& err,
                         const SceneFiller& fill_build_list)
    : out_(out),
      autopilot_(options.autopilot),
      missions_(options.missions),
      session_(session_settings(options, err), fill_build_list) {
    // A tab playing without saving leaves the browser's copy of the save to the tab that owns it.
    if (options.save_dir && !options.without_saving) storage_.emplace(*options.save_dir);
}

BrowserGame::~BrowserGame() {
    // front_end_ is declared after session_ and so is destroyed before it; the session must let go
    // of its pointer first.
    session_.set_front_end(nullptr);
}

std::unique_ptr<BrowserGame> BrowserGame::start(const Options& options, std::ostream& out,
                                                std::ostream& err,
                                                const SceneFiller& fill_build_list) {
    auto game = std::make_unique<BrowserGame>(options, out, err, fill_build_list);
    // A game that fails to open is destroyed here, its reason already on err.
    if (!game->open(err)) return nullptr;
    return game;
}

bool BrowserGame::open(std::ostream& err) {
    if (!session_.refusal().empty()) {
        err << "tamberlo: " << session_.refusal() << '\n';
        return false;
    }
    std::string why;
    front_end_ = desktop::DesktopFrontEnd::open(session_.world(), why);
    if (!front_end_) {
        err << "tamberlo: cannot draw in this page: " << why << '\n';
        return false;
    }
    session_.set_front_end(front_end_.get());
    session_.world().set_address_opener(
        std::make_unique<engine::PageAddressOpener>(session_.world().log()));
    if (autopilot_) {
        out_ << "tamberlo: playing in the page, the autopilot at the controls\n";
        run_ = std::make_unique<PlayRun>(session_, out_, missions_);
        run_->set_waits_for_delivery(false);
        run_->start();
        return true;
    }
    out_ << "tamberlo: playing in the page\n";
    if (!session_.launch(why)) {
        err << "tamberlo: cannot start the game: " << why << '\n';
        return false;
    }
    return true;
}

void BrowserGame::frame() {
    if (run_) {
        // An empty answer means the run goes on. code is a copy, so it stays valid after
        // run_.reset().
        if (const std::optional<int> code = run_->step()) {
            autopilot_result_ = code;
            out_ << "tamberlo: the autopilot's run ended with code " << *code << '\n';
            out_.flush();
            // With run_ gone, the next frame takes the branch below. It is dropped before the page
            // is told, so a page that calls back at once finds the run over.
            run_.reset();
            tell_page_run_ended(*code);
        }
    } else {
        session_.run_frame(session_.play_step());
    }
    if (storage_) storage_->after_frame();
}

std::string BrowserGame::widget_place(std::string_view name) {
    const engine::SceneObject* widget =
        session_.world().find_object(name, engine::Search::active_only);
    const auto* area = widget ? widget->get<engine::RectArea>() : nullptr;
    // A showing object without a RectArea gets the same answer as a missing one.
    if (!area) return "";
    const engine::ScreenRect rect = area->screen_rect();
    return std::to_string(rect.x) + " " + std::to_string(rect.y) + " " +
           std::to_string(rect.width) + " " + std::to_string(rect.height);
}

std::string BrowserGame::widget_text(std::string_view name) {
    const engine::SceneObject* widget =
        session_.world().find_object(name, engine::Search::active_only);
    const auto* label = widget ? widget->get<engine::Text>() : nullptr;
    return label ? label->text : "";
}

}  // namespace app
