/*
 * Opens an SDL window with an OpenGL context and maps between its pixels and the fixed reference
 * canvas. Opening goes in stages (video subsystem, context attributes, window, context), and a
 * failure undoes the stages before it, so a GlWindow that exists holds both handles. The letterbox
 * is worked out from the drawable size, while mouse points arrive in window points and must be
 * converted before they can be compared with it.
 */
#include "engine/render/GlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

#include <algorithm>
#include <cmath>

#include "engine/ui/RectArea.h"

namespace engine::render {

float Letterbox::scale() const {
    return static_cast<float>(width) / reference_width;
}

glm::vec2 Letterbox::to_canvas(glm::vec2 window_point, glm::vec2 window_size,
                               glm::ivec2 drawable_size) const {
    // High-density displays give more drawable pixels than window points.
    const glm::vec2 density = glm::vec2(drawable_size) / glm::max(window_size, glm::vec2(1));
    // Window y runs down and canvas y runs up, so y is flipped. With an 800x600 window on a
    // 1600x1200 drawable, the point (100, 50) becomes pixel (200, 1100). A point on a bar ends up
    // outside the canvas's range rather than being clamped to it.
    const glm::vec2 pixel{window_point.x * density.x,
                          static_cast<float>(drawable_size.y) - window_point.y * density.y};
    return (pixel - glm::vec2(x, y)) / scale();
}

Letterbox letterbox_for(glm::ivec2 drawable_size) {
    const float wide = static_cast<float>(std::max(drawable_size.x, 1));
    const float high = static_cast<float>(std::max(drawable_size.y, 1));
    // The tighter side decides. A drawable twice the reference width and three times its height
    // gets a fit of 2, which leaves bars of half a reference height above and below.
    const float fit = std::min(wide / reference_width, high / reference_height);
    Letterbox box;
    // At least one pixel each way, so scale() is never zero and to_canvas() can divide by it.
    box.width = std::max(1, static_cast<int>(std::lround(reference_width * fit)));
    box.height = std::max(1, static_cast<int>(std::lround(reference_height * fit)));
    box.x = (static_cast<int>(wide) - box.width) / 2;
    box.y = (static_cast<int>(high) - box.height) / 2;
    return box;
}

std::unique_ptr<GlWindow> GlWindow::open(const std::string& title, glm::ivec2 size,
                                         std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
#ifdef __EMSCRIPTEN__
    // A page draws with WebGL 2, which is OpenGL ES 3.0.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    // SDL reads these attributes when the window and context are created, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        why = std::string("cannot open a window: ") + SDL_GetError();
        // Balances the SDL_InitSubSystem above, which SDL counts; each later failure does the
        // same, and on success the destructor does.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        why = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, 320, 180);
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<GlWindow>(new GlWindow(window, context));
}

GlWindow::~GlWindow() {
    // Reverse order of opening: the context goes while its window still exists.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 GlWindow::drawable_size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

glm::ivec2 GlWindow::window_size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

void GlWindow::swap() {
    SDL_GL_SwapWindow(window_);
}

bool GlWindow::is_fullscreen() const {
    // SDL's desktop flag contains the plain fullscreen bit, so this is true for either kind of
    // fullscreen.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void GlWindow::set_fullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void GlWindow::allow_screen_saver(bool allowed) {
    if (allowed) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

void GlWindow::set_vsync(bool vsync) {
    // The interval belongs to the current context, so this window's context must be current on the
    // calling thread.
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
}

void GlWindow::capture_mouse(bool captured) {
    SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}

bool GlWindow::mouse_captured() const {
#ifdef __EMSCRIPTEN__
    // The page holds the mouse only while the browser grants it the pointer lock, which it
    // takes back on Escape without telling SDL's relative mode.
    EmscriptenPointerlockChangeEvent lock{};
    // A failed query counts as not captured, the same as a lock the browser has released.
    if (emscripten_get_pointerlock_status(&lock) != EMSCRIPTEN_RESULT_SUCCESS || !lock.isActive) {
        return false;
    }
#endif
    return SDL_GetRelativeMouseMode() == SDL_TRUE;
}

}  // namespace engine::render
