#pragma once

namespace engine {

// Makes the engine's own components (audio sources, animations, colliders, rigid bodies, the
// camera, the interface widgets) known by name; lists every type this folder describes.
void register_engine_types();

}  // namespace engine
