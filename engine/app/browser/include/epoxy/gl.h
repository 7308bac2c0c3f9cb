// In a browser the OpenGL functions are WebGL 2's, linked in by emscripten: the desktop's
// loader has nothing to find, and the game's drawing sees OpenGL ES 3.0 under the same name.
#pragma once

#include <GLES3/gl3.h>
