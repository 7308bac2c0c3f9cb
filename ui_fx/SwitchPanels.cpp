/*
 * Keeps two panels in opposite states by listening to the toggle on the same object.
 */
#include "ui_fx/SwitchPanels.h"

#include "engine/ui/Widgets.h"

ENGINE_DESCRIBE(SwitchPanels) {
    t.field(ENGINE_NAMED(Menu)).field(ENGINE_NAMED(Panel)).operation(ENGINE_NAMED(OnToggleClick));
}

void SwitchPanels::created() {
    auto* toggle = sibling<engine::Toggle>();
    if (!toggle) return;
    // The listener holds a reference and tests it, so a toggle that outlives this component calls
    // nothing.
    toggle->on_value_changed.add([self = engine::Ref<SwitchPanels>(this)](bool on) {
        if (self) self->OnToggleClick(on);
    });
}

void SwitchPanels::OnToggleClick(bool on) {
    if (Menu) Menu->set_active(on);
    if (Panel) Panel->set_active(!on);
}
