#include "ui_fx/ScifiCrate.h"

#include "ui_fx/Reveal.h"

ENGINE_DESCRIBE(ScifiCrate) {
    t.field("objs", &ScifiCrate::objs).operation("OnThem", &ScifiCrate::OnThem);
}

void ScifiCrate::OnThem() {
    set_all_active(objs, true);
}
