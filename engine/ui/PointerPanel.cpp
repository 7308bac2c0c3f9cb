/*
 * Registers the panel marker with an empty description, listing no fields.
 */
#include "engine/ui/PointerPanel.h"

namespace engine {

ENGINE_DESCRIBE(PointerPanel) {}

}  // namespace engine
