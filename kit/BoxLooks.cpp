#include "kit/BoxLooks.h"

namespace kit {

ENGINE_DESCRIBE(BoxLooks) {}

}  // namespace kit
