#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace engine::render {

// Where the reference canvas lands in the window: the largest rectangle of the canvas's
// proportions, centred, with bars on the sides or above and below. In drawable pixels, from the
// bottom-left as OpenGL counts.
struct Letterbox {
    int x = 0, y = 0, width = 1, height = 1;
    // Drawable pixels per reference-canvas unit.
    float scale() const;
    // A window point (pixels from the top-left, as the mouse reports) on the reference canvas.
    glm::vec2 to_canvas(glm::vec2 window_point, glm::vec2 window_size,
                        glm::ivec2 drawable_size) const;
};

Letterbox letterbox_for(glm::ivec2 drawable_size);

// The game's window with its OpenGL 3.3 core context.
class GlWindow {
public:
    // Nullptr, saying why, when there is no display or no OpenGL 3.3.
    static std::unique_ptr<GlWindow> open(const std::string& title, glm::ivec2 size,
                                          std::string& why);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* handle() const { return window_; }
    glm::ivec2 drawable_size() const;
    glm::ivec2 window_size() const;
    Letterbox letterbox() const { return letterbox_for(drawable_size()); }
    void swap();

    bool is_fullscreen() const;
    void set_fullscreen(bool fullscreen);
    // Lets the screen saver and power saving blank the screen, or holds them off.
    static void allow_screen_saver(bool allowed);
    // Waits for the display between frames, when the driver can.
    void set_vsync(bool vsync);
    // The mouse hidden and held in the window, reporting only motion, as first-person look wants.
    void capture_mouse(bool captured);
    bool mouse_captured() const;

private:
    GlWindow(SDL_Window* window, void* context) : window_(window), context_(context) {}

    SDL_Window* window_;
    void* context_;
};

}  // namespace engine::render
