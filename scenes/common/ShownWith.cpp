#include "scenes/common/ShownWith.h"

ENGINE_DESCRIBE(ShownWith) {
    t.field("companion", &ShownWith::companion);
}

void ShownWith::activated() {
    if (companion) companion->set_active(true);
}

void ShownWith::deactivated() {
    if (companion) companion->set_active(false);
}
