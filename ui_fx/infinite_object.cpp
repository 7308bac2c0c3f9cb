/*
 * The first instance sets the shared objCreated and is kept; one created while the flag is set
 * destroys its own object.
 */
#include "ui_fx/infinite_object.h"

bool infinite_object::objCreated = false;

ENGINE_DESCRIBE(infinite_object) {
    t.static_field(ENGINE_NAMED(objCreated)).run_reset(&infinite_object::reset_run);
}

void infinite_object::reset_run() {
    objCreated = false;
}

void infinite_object::created() {
    if (objCreated) {
        object().destroy();
        return;
    }
    object().keep_across_loads();
    objCreated = true;
}
