#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/FrontEnd.h"
#include "app/GameSession.h"
#include "app/Program.h"

namespace app {

// The window module's one entry point, found by this name: a window on the session, owned by the
// caller, or nullptr saying why.
inline constexpr char window_module_entry[] = "tamberlo_open_window";
using WindowModuleEntry = FrontEnd* (*)(GameSession& session, std::string& why);

// Where the window module may be, seen from the running binary: installed in the library folder,
// or beside the binary in the build folder.
std::vector<std::filesystem::path> window_module_candidates();

// Whether the environment names a display to open a window on (X11 or Wayland).
bool display_named();

// Opens windows through the first of the candidates that exists, loaded the first time a window
// is asked for and kept for the rest of the run. When none is there, or it does not load, no
// window opens and the reason says so.
WindowOpener window_module_opener(
    std::vector<std::filesystem::path> candidates = window_module_candidates());

}  // namespace app
