/*
 * Relabels the flags of the languages panel and sets their opacity when the panel becomes active.
 * The current language's name is fetched once and handed to draw_flag for each flag that is set.
 * There the flag's own name comes from its LanguageSetter, goes in capitals onto the first child's
 * label, and decides how opaque the image is.
 */
#include "language/LanguageBG.h"

#include "engine/core/World.h"
#include "engine/ui/Widgets.h"
#include "language/ArabicShaping.h"
#include "language/TextCase.h"
#include "services/Localization.h"

namespace {

bool is_right_to_left(const std::string& name) {
    // Arabic letters are the two-byte UTF-8 sequences led by 0xD8 to 0xDB.
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0xD8 && byte <= 0xDB) return true;
    }
    return false;
}

}  // namespace

ENGINE_DESCRIBE(LanguageBG) {
    t.field(ENGINE_NAMED(Flag));
}

void LanguageBG::activated() {
    const std::string current = world().service<services::Localization>().current_language();
    for (const auto& flag : Flag) {
        if (flag) draw_flag(*flag, current);
    }
}

void LanguageBG::draw_flag(engine::SceneObject& flag, const std::string& current_language) const {
    const auto* setter = flag.get<LanguageSetter>();
    const std::string name = setter ? setter->language_name : std::string();
    const auto children = flag.children();
    if (!children.empty()) {
        if (auto* label = children.front()->get<engine::Text>()) {
            const std::string shown = language::upper_case(name);
            // A name in Arabic script is drawn like every other Arabic text.
            label->text = is_right_to_left(shown) ? language::shape_right_to_left(shown) : shown;
        }
    }
    if (auto* image = flag.get<engine::Image>()) {
        // The comparison uses the name as stored, not the capitals shown, so a difference in case
        // alone leaves the flag dimmed at 100/255.
        image->color = {1, 1, 1, name == current_language ? current_alpha : other_alpha};
    }
}
