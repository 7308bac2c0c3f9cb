#include "engine/looks/EyeLook.h"

namespace engine {

ENGINE_DESCRIBE(EyeLook) {}

}  // namespace engine
