#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/FrontEnd.h"
#include "app/desktop/FrameReport.h"
#include "app/desktop/InputFeed.h"
#include "app/desktop/WorldView.h"
#include "engine/app/ScreenSettings.h"
#include "engine/core/World.h"
#include "engine/render/CanvasPainter.h"
#include "engine/render/DrawTally.h"
#include "engine/render/FlatPainter.h"
#include "engine/render/GlWindow.h"
#include "engine/render/GuiPainter.h"
#include "engine/render/TextPainter.h"
#include "engine/render/TextureStore.h"

namespace desktop {

class MixerAudio;

// The game in a window: the world's 3D view with its interface over it, scaled to the window
// with the canvas's proportions kept; the mouse, keys and gamepads fed in as the engine's input;
// the game's sounds on the sound card. F11 (or Alt+Enter) switches to full screen and F3 shows
// the frame report; the back action (Escape) presses the pause, resume, close or back button
// that is showing. It draws the looks the scene declares and knows nothing of what declares them.
class DesktopFrontEnd : public app::FrontEnd {
public:
    // Nullptr, saying why, when the window or its drawing cannot be had. With a frame report
    // file, every frame's times go there and their summary at the end.
    static std::unique_ptr<DesktopFrontEnd> open(
        engine::World& world, std::string& why,
        const std::optional<std::filesystem::path>& frame_report = std::nullopt);
    ~DesktopFrontEnd() override;

    bool before_frame() override;
    void after_frame() override;
    float real_step() override;
    bool screenshot(const std::filesystem::path& file, std::string& why) override;
    // The times and draws of the frames shown so far.
    const FrameReport& frames() const { return *frames_; }

private:
    explicit DesktopFrontEnd(engine::World& world) : world_(world) {}
    bool set_up(std::string& why);
    void apply_screen_settings();
    void handle_window_keys();
    void press_back_button();
    bool pointer_held() const;
    void draw();
    void paint_immediate_gui(float scale, bool mouse_captured);
    void hold_frame_rate();

    engine::World& world_;
    std::unique_ptr<engine::render::GlWindow> window_;
    std::unique_ptr<engine::render::FlatPainter> flat_;
    std::unique_ptr<engine::render::TextPainter> text_;
    std::unique_ptr<engine::render::TextureStore> textures_;
    std::unique_ptr<engine::render::CanvasPainter> canvas_;
    std::unique_ptr<engine::render::GuiPainter> gui_;
    std::unique_ptr<WorldView> view_;
    std::unique_ptr<InputFeed> input_;
    MixerAudio* audio_ = nullptr;
    std::optional<engine::ScreenSettings> applied_;
    std::uint64_t last_tick_ = 0;
    std::uint64_t frame_began_ = 0;
    bool paced_ = false;
    bool show_frame_report_ = false;
    std::unique_ptr<FrameReport> frames_;
    engine::render::DrawTally drawn_;
};

}  // namespace desktop
