#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/input/Actions.h"
#include "engine/ui/Widgets.h"

// The settings' page of keys: a row for each slot a player may move to another key, its name and
// a button that shows its key. A row's button asks for a key over the page; the next key or
// mouse button pressed takes the slot (a slot that held that key takes the row's old one), and
// Escape asks no more. Every change is saved at once; `restore_defaults` puts back the keys the
// game came with.
class ControlsPanel : public engine::Component {
public:
    ENGINE_DESCRIBED(ControlsPanel)

    struct Row {
        engine::Action action;
        bool negative;
        // Authored in English, as a label.
        const char* name;
    };
    static const std::array<Row, 16>& rows();

    // One a row, in the order of rows().
    std::vector<engine::Ref<engine::Text>> key_texts;
    // The question over the page while a key is asked for, and the row's name in it.
    engine::Ref<engine::SceneObject> prompt;
    engine::Ref<engine::Text> prompt_row;
    // The row whose key is asked for, or -1.
    int asking = -1;

    void activated() override;
    void frame() override;

    void ask_key(int row);
    void stop_asking();
    void restore_defaults();

private:
    void show_keys();
    void take_key(const std::string& key);
    std::uint64_t asked_at_ = 0;
};
