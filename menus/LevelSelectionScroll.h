#pragma once

#include "engine/core/Reflection.h"

class level_next_controller;

// The paged level list as a strip that follows the finger: dragged sideways, the page on screen
// moves with it; let go, it snaps to a whole page, to the neighbouring page when it was dragged
// at least `snap_fraction` of a page towards it and back where it was otherwise. The wheel and
// the arrow keys turn whole pages. Before the first page and after the last there is nothing: a
// drag past either end gives way a little and comes back, and the wheel stops there. It moves
// on unscaled time, like the rest of the interface.
class LevelSelectionScroll : public engine::Component {
public:
    ENGINE_DESCRIBED(LevelSelectionScroll)

    // The pages it turns, and what moves with the finger (the page's level buttons).
    engine::Ref<level_next_controller> pages;
    engine::Ref<engine::SceneObject> content;
    // Reference-canvas pixels from one page to the next.
    float page_width = 1200.0f;
    float snap_fraction = 0.5f;
    float snap_seconds = 0.2f;
    // Where the content stands beside its place: negative towards the next page.
    float offset = 0.0f;

    void activated() override;
    void frame() override;

    // The finger moved the content this far sideways (to the right when positive).
    void drag_by(float distance);
    // The finger let go: the content snaps to a whole page.
    void release();
    // Turns this many pages (forwards when positive) as far as there are pages, the new page
    // sliding in from the side it comes from.
    void scroll_pages(int count);

    bool on_first_page() const;
    bool on_last_page() const;

private:
    // Turns one page forwards (1) or back (-1), if there is one; false at the end.
    bool turn(int direction);
    void snap_from(float start);
    void place();

    bool snapping_ = false;
    float snap_start_ = 0.0f;
    float snap_elapsed_ = 0.0f;
};
