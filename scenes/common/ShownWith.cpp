/*
 * Passes its own object's activation and deactivation on to the companion, if one is set.
 */
#include "scenes/common/ShownWith.h"

ENGINE_DESCRIBE(ShownWith) {
    t.field(ENGINE_NAMED(companion));
}

void ShownWith::activated() {
    if (companion) companion->set_active(true);
}

void ShownWith::deactivated() {
    if (companion) companion->set_active(false);
}
