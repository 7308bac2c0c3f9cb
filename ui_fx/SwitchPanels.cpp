#include "ui_fx/SwitchPanels.h"

#include "engine/ui/Widgets.h"

ENGINE_DESCRIBE(SwitchPanels) {
    t.field("Menu", &SwitchPanels::Menu)
        .field("Panel", &SwitchPanels::Panel)
        .operation("OnToggleClick", &SwitchPanels::OnToggleClick);
}

void SwitchPanels::created() {
    auto* toggle = sibling<engine::Toggle>();
    if (!toggle) return;
    toggle->on_value_changed.add([self = engine::Ref<SwitchPanels>(this)](bool on) {
        if (self) self->OnToggleClick(on);
    });
}

void SwitchPanels::OnToggleClick(bool on) {
    if (Menu) Menu->set_active(on);
    if (Panel) Panel->set_active(!on);
}
