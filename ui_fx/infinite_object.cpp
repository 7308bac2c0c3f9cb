#include "ui_fx/infinite_object.h"

bool infinite_object::objCreated = false;

ENGINE_DESCRIBE(infinite_object) {
    t.static_field("objCreated", &infinite_object::objCreated);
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
