#include "kit/JetLook.h"

namespace kit {

ENGINE_DESCRIBE(JetLook) {}

}  // namespace kit
