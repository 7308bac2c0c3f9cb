// The settings' page of keys: a row a slot in two columns, the question asked while a key is
// chosen, and the way back to the settings.
#include <string>

#include "engine/ui/Widgets.h"
#include "menus/ControlsPanel.h"
#include "scenes/common/PanelOpener.h"
#include "scenes/common/UiKit.h"
#include "scenes/main_menu/MenuPanels.h"

namespace menu_panels {

namespace {

using engine::SceneObject;

constexpr std::size_t rows_a_column = 8;

// The first eight rows fill the left column from the top and the next eight the right one, 58
// units apart. Row 9 gives x 310 and, as 9 % 8 is 1, y 174. Two columns hold sixteen rows: row 16
// would land on row 8's place.
glm::vec2 row_place(std::size_t row) {
    const float x = row < rows_a_column ? -310.0f : 310.0f;
    return {x, 232.0f - 58.0f * static_cast<float>(row % rows_a_column)};
}

void key_row(SceneObject& panel, ControlsPanel& controls, std::size_t row) {
    const std::string name = "row_" + std::to_string(row);
    const glm::vec2 at = row_place(row);
    ui_kit::text(panel, name + "_label", ControlsPanel::rows()[row].name, at + glm::vec2(-120, 0),
                 {260, 48}, 24);
    // The button's own label stays empty, since the key's name goes into the readout laid over it.
    // The row number is bound to the click, so ask_key is told which row was pressed.
    engine::Button& key =
        ui_kit::button(panel, name + "_key", "", at + glm::vec2(150, 0), {220, 50}, controls,
                       &ControlsPanel::ask_key, static_cast<int>(row));
    // Texts are appended in row order, so key_texts[i] belongs to rows()[i]; calling key_row out
    // of order or skipping a row would break that match.
    controls.key_texts.push_back(&ui_kit::readout(key.object(), "key", "", {0, 0}, {210, 50}, 24));
}

SceneObject& key_prompt(SceneObject& panel, ControlsPanel& controls) {
    SceneObject& prompt = ui_kit::panel(panel, "key_prompt", {0, 0, 0, 0.85f});
    ui_kit::text(prompt, "question", "PRESS A KEY", {0, 70}, {800, 60}, 44);
    controls.prompt_row = &ui_kit::readout(prompt, "row", "", {0, 0}, {800, 50}, 32);
    ui_kit::text(prompt, "cancel_hint", "Escape cancels", {0, -70}, {800, 40}, 24);
    prompt.set_active(false);
    return prompt;
}

}  // namespace

// Both the page and its prompt are left inactive. The back button's opener swaps this page for the
// settings panel passed in.
SceneObject& controls(SceneObject& canvas, SceneObject& settings_panel) {
    SceneObject& panel = ui_kit::panel(canvas, "controls_panel", {0.06f, 0.08f, 0.07f, 1});
    ui_kit::text(panel, "title", "CONTROLS", {0, 300}, {700, 60}, 48);
    auto& controls = panel.add<ControlsPanel>();
    for (std::size_t row = 0; row < ControlsPanel::rows().size(); ++row) {
        key_row(panel, controls, row);
    }
    ui_kit::button(panel, "restore_button", "RESTORE DEFAULTS", {380, -250}, {340, 70}, controls,
                   &ControlsPanel::restore_defaults);
    auto& back = panel.add<PanelOpener>();
    back.show = &settings_panel;
    back.hide = &panel;
    ui_kit::button(panel, "back_button", "BACK", {-380, -250}, {240, 70}, back, &PanelOpener::open);
    // Last, so the question stands over every row.
    controls.prompt = &key_prompt(panel, controls);
    panel.set_active(false);
    return panel;
}

}  // namespace menu_panels
