#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"

// Level selection in pages of a fixed number of buttons, turned with next and previous buttons
// or a horizontal swipe; each page shows a background panel. It opens on the page that holds
// the highest unlocked level.
class level_next_controller : public engine::Component {
public:
    ENGINE_DESCRIBED(level_next_controller)

    using ObjectRef = engine::Ref<engine::SceneObject>;

    int level_no = 0;
    int count = 1;
    int TotalPanels = 0;
    int LevelsInPanel = 0;
    float panel_no = 0.0f;
    std::vector<ObjectRef> panels;
    ObjectRef PanelToOpen;
    std::vector<ObjectRef> unlocked_levels;
    std::vector<ObjectRef> locked_levels;
    // Says which levels the page on show holds.
    engine::Ref<engine::Text> page_levels;
    glm::vec2 firstPressPos{0.0f};
    glm::vec2 secondPressPos{0.0f};
    glm::vec2 currentSwipe{0.0f};

    void activated() override;
    void frame() override;

    void next_btn_click();
    void pre_btn_click();
    void level_reset();
    void CheckLoackUnlock(int page);

private:
    // False when the scene gave no level buttons to fill.
    bool read_progress();
    int opening_page() const;
    // Shows the current page's background and returns its number.
    int show_background(const char* trigger);
    int turn_page(const char* trigger);
    void judge_swipe();

    int swipe_finger_ = -1;
};
