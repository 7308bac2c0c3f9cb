// The languages panel: one flag button per language file, named after the file's language.
#include <string>

#include "engine/core/World.h"
#include "engine/ui/RectArea.h"
#include "engine/ui/Widgets.h"
#include "language/LanguageBG.h"
#include "language/LanguageFile.h"
#include "menus/main_menu_1.h"
#include "scenes/common/GameLanguages.h"
#include "scenes/common/UiKit.h"
#include "scenes/main_menu/MenuPanels.h"
#include "services/Localization.h"

namespace menu_panels {

namespace {

using engine::SceneObject;

// The language's own name, as its file gives it; faults are reported and a file without a
// name gets no flag.
std::string language_name(const engine::TextFile& file, engine::Log& log) {
    const language::LanguageTable table = language::read_language_file(file);
    for (const std::string& fault : table.faults) log.error(language::fault_line(file, fault));
    return table.name;
}

glm::vec2 flag_place(int index) {
    return {-450.0f + 300.0f * static_cast<float>(index % 4),
            120.0f - 170.0f * static_cast<float>(index / 4)};
}

// The label, the flag's first child, is written by the panel with the language's name.
SceneObject& flag(SceneObject& panel, main_menu_1& menu, int number, int index,
                  const std::string& stem, const std::string& name) {
    engine::Button& button = ui_kit::button(panel, "language_" + std::to_string(number), "",
                                            flag_place(index), {260, 140});
    SceneObject& object = button.object();
    engine::Image& picture = *object.get<engine::Image>();
    picture.color = engine::colors::white;
    picture.sprite = std::make_shared<engine::Sprite>(game_languages::flag_sprite(stem));
    // The name is written on the dark band along the flag's foot.
    SceneObject& label = *object.find_child("label");
    label.get<engine::Text>()->font_size = 26;
    label.get<engine::RectArea>()->place({0, -48}, {240, 40});
    object.add<LanguageSetter>().language_name = name;
    button.on_click.bind(menu, &main_menu_1::language_selection_panel, number);
    return object;
}

}  // namespace

SceneObject& languages(SceneObject& canvas, main_menu_1& menu) {
    SceneObject& panel = ui_kit::panel(canvas, "languages_panel", {0.06f, 0.08f, 0.07f, 1});
    ui_kit::text(panel, "title", "LANGUAGE", {0, 300}, {700, 60}, 48);
    auto& flags = panel.add<LanguageBG>();
    const auto files = game_languages::files();
    const auto& stems = game_languages::stems();
    int index = 0;
    for (std::size_t number = 0; number < files.size(); ++number) {
        if (!files[number]) continue;
        const std::string name = language_name(*files[number], menu.world().log());
        if (name.empty()) continue;
        flags.Flag.push_back(
            &flag(panel, menu, static_cast<int>(number), index++, stems[number], name));
    }
    panel.set_active(false);
    return panel;
}

}  // namespace menu_panels
