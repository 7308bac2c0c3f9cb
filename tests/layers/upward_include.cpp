// Built by a test that expects it not to compile: a file of the engine's layer including the
// kit, which stands above the engine.
#include "engine/core/World.h"
#include "kit/Weapon.h"
