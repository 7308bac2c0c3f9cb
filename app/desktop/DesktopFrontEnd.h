#pragma once

#include <deque>
#include <memory>
#include <string>

#include "app/FrontEnd.h"
#include "app/desktop/AdOverlay.h"
#include "app/desktop/InputFeed.h"
#include "app/desktop/WorldView.h"
#include "engine/app/ScreenSettings.h"
#include "engine/core/World.h"
#include "engine/render/CanvasPainter.h"
#include "engine/render/FlatPainter.h"
#include "engine/render/GlWindow.h"
#include "engine/render/TextPainter.h"
#include "engine/render/TextureStore.h"

namespace desktop {

class MixerAudio;

// The game in a window: the world's 3D view with its interface over it, scaled to the window
// with the canvas's proportions kept; the mouse, keys and gamepads fed in as the engine's input;
// the game's sounds on the sound card. F11 (or Alt+Enter) switches to full screen and F3 shows
// the frame counter; the back action (Escape) presses the pause, resume, close or back button
// that is showing.
class DesktopFrontEnd : public app::FrontEnd {
public:
    // Nullptr, saying why, when the window or its drawing cannot be had.
    static std::unique_ptr<DesktopFrontEnd> open(engine::World& world, std::string& why);
    ~DesktopFrontEnd() override;

    bool before_frame() override;
    void after_frame() override;
    float real_step() override;
    bool screenshot(const std::filesystem::path& file, std::string& why) override;

private:
    explicit DesktopFrontEnd(engine::World& world) : world_(world) {}
    bool set_up(std::string& why);
    void apply_screen_settings();
    void handle_window_keys();
    void press_back_button();
    bool in_play() const;
    void draw();
    void hold_frame_rate();
    void count_frame(double seconds);

    engine::World& world_;
    std::unique_ptr<engine::render::GlWindow> window_;
    std::unique_ptr<engine::render::FlatPainter> flat_;
    std::unique_ptr<engine::render::TextPainter> text_;
    std::unique_ptr<engine::render::TextureStore> textures_;
    std::unique_ptr<engine::render::CanvasPainter> canvas_;
    std::unique_ptr<WorldView> view_;
    std::unique_ptr<InputFeed> input_;
    std::unique_ptr<AdOverlay> ad_;
    MixerAudio* audio_ = nullptr;
    std::optional<engine::ScreenSettings> applied_;
    std::uint64_t last_tick_ = 0;
    std::uint64_t frame_began_ = 0;
    bool paced_ = false;
    // The mouse was held in the window at the end of the last frame.
    bool mouse_held_ = false;
    bool show_frame_counter_ = false;
    std::deque<double> frame_seconds_;
};

}  // namespace desktop
