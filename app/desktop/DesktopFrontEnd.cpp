/*
 * Gives the game its window, input, sound and picture. open builds a front end and set_up makes
 * its parts in order of need, giving up with a reason at the first one it cannot do without.
 * Around each game frame, before_frame reads input and offers it to a covering overlay, and
 * after_frame draws, swaps, waits and records the times. The two share frame_began_, from which
 * the frame's length is measured, and real_step sets paced_, without which no waiting for a frame
 * rate happens.
 */
#include "app/desktop/DesktopFrontEnd.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>

#include "app/WindowModule.h"
#include "app/desktop/AssetFolders.h"
#include "app/desktop/Effects.h"
#include "app/desktop/FrameOverlay.h"
#include "app/desktop/FreshLooks.h"
#include "app/desktop/HudPainter.h"
#include "app/desktop/MixerAudio.h"
#include "app/desktop/OverlayPainter.h"
#include "engine/looks/PointerLook.h"
#include "engine/render/ReadPixels.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Widgets.h"

namespace desktop {

namespace {

constexpr glm::ivec2 first_window_size{1280, 720};
// The most time one frame may cover, in seconds: after a stall of 2 seconds real_step answers 0.1,
// so the game slows down instead of leaping ahead.
constexpr float longest_step = 0.1f;

// The touch screen's own controls: a mouse and keys (or a gamepad) do their work here.
constexpr const char* touch_controls[] = {"JoyStickPanel", "FirePanel", "JumpButton",
                                          "CrouchButton", "ZoomButton"};

bool is_touch_control(const engine::SceneObject& object) {
    return std::find(std::begin(touch_controls), std::end(touch_controls), object.name()) !=
           std::end(touch_controls);
}

// What the back action presses, the first of them that is showing and not covered.
constexpr const char* back_buttons[] = {"resume_button", "close_button", "back_button",
                                        "no_button",     "ok_button",    "PauseButton",
                                        "decline_button"};

std::filesystem::path game_font() {
    return engine::render::find_font({"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
}

// The counters are unsigned, so from must be the earlier one; swapped, the difference would wrap
// round to a huge number.
double seconds_between(std::uint64_t from, std::uint64_t to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

double milliseconds_between(std::uint64_t from, std::uint64_t to) {
    return seconds_between(from, to) * 1000.0;
}

void set_window_icon(SDL_Window* window, const std::filesystem::path& art) {
    std::string why;
    const auto icon = engine::render::read_picture(art / "tamberlo_icon.png", why);
    if (!icon) return;
    // The surface made below uses this buffer without copying it, so rows must live until the
    // surface is freed.
    std::vector<std::uint8_t> rows = icon->pixels;
    // SDL wants rows from the top.
    const auto row = static_cast<std::size_t>(icon->width) * 4;
    for (int y = 0; y < icon->height; ++y) {
        // Row y comes from row height - 1 - y: in a picture 64 rows high, row 0 is filled from row
        // 63.
        std::copy_n(
            icon->pixels.begin() + static_cast<std::ptrdiff_t>((icon->height - 1 - y) * row), row,
            rows.begin() + static_cast<std::ptrdiff_t>(y * row));
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), icon->width, icon->height, 32,
                                           static_cast<int>(row), SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

std::unique_ptr<DesktopFrontEnd> DesktopFrontEnd::open(
    engine::World& world, std::string& why,
    const std::optional<std::filesystem::path>& frame_report) {
    std::unique_ptr<DesktopFrontEnd> front_end(new DesktopFrontEnd(world));
    if (frame_report) {
        // Opened before the window, so a report file that cannot be had fails the start without a
        // window flashing up.
        front_end->frames_ = FrameReport::open(*frame_report, why);
        if (!front_end->frames_) return nullptr;
    } else {
        front_end->frames_ = std::make_unique<FrameReport>();
    }
    if (!front_end->set_up(why)) return nullptr;
    return front_end;
}

bool DesktopFrontEnd::set_up(std::string& why) {
    window_ = engine::render::GlWindow::open("Tamberlo", first_window_size, why);
    if (!window_) return false;
    // The painters need the GL context that the window brings, and the canvas and GUI painters
    // further down are built on these, so they come later still.
    flat_ = std::make_unique<engine::render::FlatPainter>(why);
    if (!flat_->ok()) return false;
    const std::filesystem::path font = game_font();
    if (font.empty()) {
        why = "no font: install fonts-dejavu-core";
        return false;
    }
    text_ = std::make_unique<engine::render::TextPainter>(font, why);
    if (!text_->ok()) return false;
    const std::filesystem::path art = asset_folder("art");
    textures_ = std::make_unique<engine::render::TextureStore>(art);
    canvas_ = std::make_unique<engine::render::CanvasPainter>(*flat_, *text_, *textures_);
    gui_ = std::make_unique<engine::render::GuiPainter>(*flat_, *text_);
    view_ = std::make_unique<WorldView>(*textures_, why);
    if (!view_->ok()) return false;
    input_ = std::make_unique<InputFeed>(*window_, world_.input());
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    set_window_icon(window_->handle(), art);

    std::string no_sound;
    if (auto audio = MixerAudio::open(asset_folder("sounds"), no_sound)) {
        // The world is about to own the audio, so the pointer is noted before the move. Having no
        // sound is only logged and is no reason to refuse the window.
        audio_ = audio.get();
        world_.set_audio(std::move(audio));
    } else {
        world_.log().debug("playing without sound: " + no_sound);
    }
    last_tick_ = frame_began_ = SDL_GetPerformanceCounter();
    return true;
}

DesktopFrontEnd::~DesktopFrontEnd() {
    // The sound device closes with the world's audio; the window keeps the screen saver off no
    // longer.
    engine::render::GlWindow::allow_screen_saver(true);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

float DesktopFrontEnd::real_step() {
    // Asking for a real step marks the run as one played in real time; after_frame holds the frame
    // rate only for such runs.
    paced_ = true;
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double seconds = seconds_between(last_tick_, now);
    last_tick_ = now;
    return static_cast<float>(std::min(seconds, static_cast<double>(longest_step)));
}

bool DesktopFrontEnd::pointer_held() const {
    const auto holders = fresh_looks<engine::PointerLook>(world_);
    return std::any_of(holders.begin(), holders.end(),
                       [](const engine::PointerLook* look) { return look->holds; });
}

bool DesktopFrontEnd::before_frame() {
    frame_began_ = SDL_GetPerformanceCounter();
    apply_screen_settings();
    engine::OverlayLook* cover = covering(fresh_overlays(world_));
    const bool focused = (SDL_GetWindowFlags(window_->handle()) & SDL_WINDOW_INPUT_FOCUS) != 0;
    // The mouse is captured only while the game holds the pointer, the window has focus and no
    // overlay needs the pointer for its clicks.
    const bool capture = !cover && focused && pointer_held();
    if (capture != window_->mouse_captured()) window_->capture_mouse(capture);
    const bool open = input_->poll(capture, world_.clock().unscaled_step());
    handle_window_keys();
    // An overlay that covers the game takes the clicks and the back key while it stands over it.
    const auto click = input_->take_click();
    const bool back = input_->take_key(SDLK_ESCAPE);
    if (cover && click) cover->click(*click);
    if (cover && back) cover->back();
    return open;
}

void DesktopFrontEnd::apply_screen_settings() {
    const engine::ScreenSettings& wanted = world_.screen();
    // applied_ is empty until the first call, which therefore goes on to set both the screen saver
    // and the vsync.
    if (applied_ && applied_->never_sleep == wanted.never_sleep &&
        applied_->target_frame_rate == wanted.target_frame_rate) {
        return;
    }
    engine::render::GlWindow::allow_screen_saver(!wanted.never_sleep);
    // A frame rate of the game's own is held by waiting; else the display's rate sets the pace.
    window_->set_vsync(wanted.target_frame_rate <= 0);
    applied_ = wanted;
}

void DesktopFrontEnd::handle_window_keys() {
    const bool alt = (SDL_GetModState() & KMOD_ALT) != 0;
    // alt is tested first so that a plain Return is left alone here.
    if (input_->take_key(SDLK_F11) || (alt && input_->take_key(SDLK_RETURN))) {
        window_->set_fullscreen(!window_->is_fullscreen());
    }
    if (input_->take_key(SDLK_F3)) show_frame_report_ = !show_frame_report_;
}

void DesktopFrontEnd::press_back_button() {
    for (const char* name : back_buttons) {
        engine::SceneObject* button = world_.find_object(name, engine::Search::active_only);
        const auto* area = button ? button->get<engine::RectArea>() : nullptr;
        // The centre must hit this very button: one under a dialog is passed over and the next
        // name tried. At most one button is pressed.
        if (!area || engine::widget_at(world_, area->screen_rect().center()) != button) continue;
        engine::press(*button);
        return;
    }
}

void DesktopFrontEnd::after_frame() {
    const std::uint64_t game_done = SDL_GetPerformanceCounter();
    // Looked up afresh, since the game has run since before_frame and may have raised or closed an
    // overlay.
    const bool covered = covering(fresh_overlays(world_)) != nullptr;
    if (!covered && world_.input().action_pressed(engine::Action::back)) press_back_button();
    if (audio_) audio_->follow_sources(world_);
    draw();
    const std::uint64_t drawn = SDL_GetPerformanceCounter();
    window_->swap();
    if (paced_) hold_frame_rate();
    const std::uint64_t shown = SDL_GetPerformanceCounter();
    // The three spans follow on from each other: with marks at 0, 4, 9 and 16 ms the frame records
    // 4 for the game, 5 for drawing and 7 for waiting, which is the swap and the delay together.
    FrameTimes frame;
    frame.game_ms = milliseconds_between(frame_began_, game_done);
    frame.drawing_ms = milliseconds_between(game_done, drawn);
    frame.waiting_ms = milliseconds_between(drawn, shown);
    frame.draw_calls = drawn_.draw_calls;
    frame.triangles = drawn_.triangles;
    frames_->add(frame);
}

void DesktopFrontEnd::hold_frame_rate() {
    const int target = world_.screen().target_frame_rate;
    if (target <= 0) return;
    const double frame = 1.0 / target;
    const double spent = seconds_between(frame_began_, SDL_GetPerformanceCounter());
    // At a target of 50 a frame has 20 ms; with 12.5 spent, 7.5 are left and the cast cuts that to
    // 7. The test also keeps a negative rest out of the unsigned cast.
    if (spent < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000.0));
}

void DesktopFrontEnd::draw() {
    const glm::ivec2 drawable = window_->drawable_size();
    glViewport(0, 0, drawable.x, drawable.y);
    // glClear obeys the scissor box, so it is off here to blacken the bars beside the picture too.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const engine::render::Letterbox box = window_->letterbox();
    glViewport(box.x, box.y, box.width, box.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.width, box.height);
    if (!engine::render::CanvasPainter::canvas_covered(world_)) view_->draw(world_);
    const std::vector<engine::OverlayLook*> overlays = fresh_overlays(world_);

    const bool captured = window_->mouse_captured();
    const engine::SceneObject* hovered =
        captured ? nullptr : engine::widget_at(world_, input_->pointer());
    canvas_->paint(world_, box.scale(), hovered, is_touch_control);
    paint_immediate_gui(box.scale(), captured);
    // Overlays are painted in two passes: this one lies under the HUD extras and the frame report,
    // the later one with true lies above them.
    paint_overlays(overlays, false, *flat_, *text_, box.scale());
    HudExtras extras;
    extras.since_enemy_hit = since_enemy_hit(world_);
    if (!captured && input_->pad_pointer_shown()) extras.pad_pointer = input_->pointer();
    paint_hud_extras(extras, *flat_);
    if (show_frame_report_) {
        paint_frame_overlay(world_, frames_->recent(), *flat_, *text_, box.scale());
    }
    paint_overlays(overlays, true, *flat_, *text_, box.scale());
    glDisable(GL_SCISSOR_TEST);
    drawn_ = view_->take_tally();
    drawn_ += flat_->take_tally();
}

// The immediate-mode GUI stands above the canvas and below the HUD's extras and the ads.
void DesktopFrontEnd::paint_immediate_gui(float scale, bool mouse_captured) {
    const auto* gui = world_.existing_service<engine::ImmediateGui>();
    if (!gui) return;
    const engine::GuiItem* hovered = mouse_captured ? nullptr : gui->item_at(input_->pointer());
    gui_->paint(*gui, scale, hovered);
}

bool DesktopFrontEnd::screenshot(const std::filesystem::path& file, std::string& why) {
    // Drawn again because the back buffer's content is undefined after a swap, and read before the
    // next one.
    draw();
    const engine::render::Picture picture =
        engine::render::read_drawn_pixels(window_->drawable_size());
    return engine::render::write_png(file, picture, why);
}

}  // namespace desktop

// What the game finds when it loads this module to open a window.
extern "C" app::FrontEnd* tamberlo_open_window(app::GameSession& session, std::string& why) {
    return desktop::DesktopFrontEnd::open(session.world(), why, session.frame_report()).release();
}
// Stops the build if this signature drifts from the pointer type declared for the module's entry.
static_assert(std::is_same_v<decltype(&tamberlo_open_window), app::WindowModuleEntry>);
