/*
 * Hides one panel, shows another and plays the click sound; either panel may be left unset.
 */
#include "scenes/common/PanelOpener.h"

#include "contracts/UiSound.h"

ENGINE_DESCRIBE(PanelOpener) {
    t.field(ENGINE_NAMED(show))
        .field(ENGINE_NAMED(hide))
        .operation(ENGINE_NAMED(open))
        .sends(ui_sounds::Click, engine::to_main_camera);
}

void PanelOpener::open() {
    if (hide) hide->set_active(false);
    if (show) show->set_active(true);
    play_ui_sound(*this, ui_sounds::Click);
}
