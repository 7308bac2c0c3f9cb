/*
 * Closes the store panel by hiding its own object, then shows the panel held in prev_panel, if one
 * is set.
 */
#include "scenes/mission/PlaceholderStore.h"

ENGINE_DESCRIBE(PlaceholderStore) {
    t.field("prev_panel", &PlaceholderStore::prev_panel)
        .operation("set_prev_panel", &PlaceholderStore::set_prev_panel)
        .operation("back_pressed", &PlaceholderStore::back_pressed);
}

void PlaceholderStore::back_pressed() {
    object().set_active(false);
    if (prev_panel) prev_panel->set_active(true);
}
