/*
 * Keeps the sideways shift of the page content in `offset` and writes it to the content's local x
 * through place(). drag_by() adds the finger's movement, while release() and scroll_pages() turn
 * pages through turn() and pass the shift that is left to snap_from(). From there frame() eases it
 * to zero step by step, and a new drag stops that easing at once.
 */
#include "menus/LevelSelectionScroll.h"

#include <algorithm>

#include "engine/core/World.h"
#include "menus/level_next_controller.h"

ENGINE_DESCRIBE(LevelSelectionScroll) {
    t.field(ENGINE_NAMED(pages))
        .field(ENGINE_NAMED(content))
        .field(ENGINE_NAMED(page_width))
        .field(ENGINE_NAMED(snap_fraction))
        .field(ENGINE_NAMED(snap_seconds))
        .field(ENGINE_NAMED(offset))
        .operation(ENGINE_NAMED(drag_by))
        .operation(ENGINE_NAMED(release))
        .operation(ENGINE_NAMED(scroll_pages));
}

namespace {

// Past the first or last page a drag moves the content this share of the way.
constexpr float give_at_the_ends = 0.3f;

}  // namespace

void LevelSelectionScroll::activated() {
    snapping_ = false;
    offset = 0.0f;
    place();
}

bool LevelSelectionScroll::on_first_page() const {
    // With no `pages` set both ends are reported at once, so drags give way in both directions and
    // turn() refuses.
    return !pages || pages->count <= 1;
}

bool LevelSelectionScroll::on_last_page() const {
    return !pages || pages->count >= pages->TotalPanels;
}

void LevelSelectionScroll::drag_by(float distance) {
    snapping_ = false;
    // The whole distance is damped when the sum would cross the end. On the first page, a drag of
    // 30 from -20 would reach 10, so only 9 is added and the content stands at -11.
    const bool past_an_end = (offset + distance > 0.0f && on_first_page()) ||
                             (offset + distance < 0.0f && on_last_page());
    offset += past_an_end ? distance * give_at_the_ends : distance;
    offset = std::clamp(offset, -page_width, page_width);
    place();
}

void LevelSelectionScroll::release() {
    const float turning_distance = page_width * snap_fraction;
    // The page turns first, then the offset shifts by one page width so that the new page
    // continues from where the finger left it. With a width of 1200 and a fraction of 0.5, letting
    // go at -700 turns forwards and slides from 500. At an end turn() returns false and the
    // content slides back.
    if (offset <= -turning_distance && turn(1)) {
        snap_from(offset + page_width);
    } else if (offset >= turning_distance && turn(-1)) {
        snap_from(offset - page_width);
    } else {
        snap_from(offset);
    }
}

void LevelSelectionScroll::scroll_pages(int count) {
    const int direction = count > 0 ? 1 : -1;
    bool turned = false;
    // A count of -2 runs for 0 and -1; a count of 0 turns nothing and leaves a running snap alone.
    // However many pages turn, the slide covers one page width.
    for (int page = 0; page != count; page += direction) {
        if (!turn(direction)) break;
        turned = true;
    }
    if (turned) snap_from(page_width * static_cast<float>(direction));
}

bool LevelSelectionScroll::turn(int direction) {
    if (!pages || (direction > 0 ? on_last_page() : on_first_page())) return false;
    // The page buttons' own turns, which never wrap here since the ends were looked at first.
    if (direction > 0) {
        pages->next_btn_click();
    } else {
        pages->pre_btn_click();
    }
    return true;
}

void LevelSelectionScroll::snap_from(float start) {
    offset = start;
    snap_start_ = start;
    snap_elapsed_ = 0.0f;
    snapping_ = start != 0.0f;
    place();
}

void LevelSelectionScroll::frame() {
    if (!snapping_) return;
    // With 0.1 of 0.2 seconds gone, progress is 0.5 and a quarter of the start is left: 500
    // becomes 125. The last step sets exactly 0, and a duration of zero or less ends the snap in
    // one frame.
    snap_elapsed_ += world().clock().unscaled_step();
    const float progress =
        snap_seconds > 0.0f ? std::min(snap_elapsed_ / snap_seconds, 1.0f) : 1.0f;
    // Quick at first, settling gently.
    const float left = (1.0f - progress) * (1.0f - progress);
    snapping_ = progress < 1.0f;
    offset = snapping_ ? snap_start_ * left : 0.0f;
    place();
}

void LevelSelectionScroll::place() {
    if (!content) return;
    glm::vec3 position = content->transform().local_position();
    position.x = offset;
    content->transform().set_local_position(position);
}
