#pragma once

#include <filesystem>
#include <string>

namespace app {

// A window on the game: it feeds a person's input into the world before each frame and draws
// the frame after it. The game itself is the same with or without one.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // Passes the window's input on to the world; false once the person closed the window.
    virtual bool before_frame() = 0;
    // Draws the frame just run, shows it, and holds the frame rate the game asked for.
    virtual void after_frame() = 0;
    // Real seconds since the previous frame, as the next frame's step.
    virtual float real_step() = 0;
    // Draws the world as it stands and writes the picture as a PNG file.
    virtual bool screenshot(const std::filesystem::path& file, std::string& why) = 0;
};

}  // namespace app
