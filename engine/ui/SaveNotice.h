#pragma once

#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"

namespace engine {

class World;

// A line across the top of the screen, over every scene, for as long as the player's progress
// is not being saved (no save could be opened, it is read-only, or writes are failing), so that
// nobody plays on believing otherwise.
class SaveNotice : public Component {
public:
    ENGINE_DESCRIBED(SaveNotice)
    Ref<Text> label;

    void started() override { show(); }
    void frame() override { show(); }

private:
    void show();
};

// Puts the notice, as "save_notice" with its line "save_notice_text", in the scene that
// survives scene loads.
void add_save_notice(World& world);

}  // namespace engine
