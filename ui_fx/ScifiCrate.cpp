/*
 * Switches on the objects in objs that still exist.
 */
#include "ui_fx/ScifiCrate.h"

#include "ui_fx/Reveal.h"

ENGINE_DESCRIBE(ScifiCrate) {
    t.field(ENGINE_NAMED(objs)).operation(ENGINE_NAMED(OnThem));
}

void ScifiCrate::OnThem() {
    set_all_active(objs, true);
}
