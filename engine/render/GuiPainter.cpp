/*
 * Walks the GUI's items in order and turns each into quads and lettering between one begin and end
 * of the flat painter. The scale given to paint() is kept in a member for paint_item() to use on
 * every text of that pass. Since later items are drawn over earlier ones, the order of the list is
 * also the stacking order.
 */
#include "engine/render/GuiPainter.h"

#include "engine/render/LabelPainting.h"

namespace engine::render {

namespace {

constexpr float box_corner = 6.0f;
constexpr float box_title_height = 44.0f;

FlatTurn unturned(const ScreenRect& rect) {
    FlatTurn turn;
    turn.centre = rect.center();
    return turn;
}

}  // namespace

void GuiPainter::paint(const ImmediateGui& gui, float pixels_per_unit, const GuiItem* hovered) {
    if (gui.items().empty()) return;
    pixels_per_unit_ = pixels_per_unit;
    flat_.begin();
    // Hovering is decided by address, so `hovered` must point into this same gui.items(); a copy
    // of the item would match nothing, as nullptr does.
    for (const GuiItem& item : gui.items()) paint_item(item, &item == hovered);
    flat_.end();
}

void GuiPainter::paint_item(const GuiItem& item, bool hovered) {
    const FlatTurn turn = unturned(item.rect);
    switch (item.kind) {
        case GuiItem::Kind::box: {
            FlatQuad quad;
            quad.rect = item.rect;
            quad.top = quad.bottom = item.color;
            quad.corner_radius = box_corner;
            quad.turn = turn;
            flat_.quad(quad);
            // y runs upward, so the title strip hangs from the top edge: a box at y 100 with
            // height 200 has its title from 256 to 300.
            const ScreenRect title{item.rect.x, item.rect.y + item.rect.height - box_title_height,
                                   item.rect.width, box_title_height};
            // Giving the font size alone leaves Lettering's defaults, so titles are centred and
            // white whatever the item's colour is.
            paint_lettering(flat_, text_, item.text, title, {item.font_size}, pixels_per_unit_,
                            turn);
            break;
        }
        case GuiItem::Kind::label:
            paint_lettering(flat_, text_, item.text, item.rect,
                            {item.font_size, item.alignment, item.color}, pixels_per_unit_, turn);
            break;
        case GuiItem::Kind::button: {
            FlatQuad face = button_face(item.rect, item.color, true, hovered);
            // button_face() does not set the turn, so it must be filled in before the quad is
            // handed over.
            face.turn = turn;
            flat_.quad(face);
            paint_lettering(flat_, text_, item.text, item.rect, {item.font_size}, pixels_per_unit_,
                            turn);
            break;
        }
    }
}

}  // namespace engine::render
