#include "scenes/common/PanelOpener.h"

#include "startup/UiSound.h"

ENGINE_DESCRIBE(PanelOpener) {
    t.field("show", &PanelOpener::show)
        .field("hide", &PanelOpener::hide)
        .operation("open", &PanelOpener::open);
}

void PanelOpener::open() {
    if (hide) hide->set_active(false);
    if (show) show->set_active(true);
    play_ui_sound(world(), "Click");
}
