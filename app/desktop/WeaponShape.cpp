/*
 * Builds a weapon from a few boxes and a cylinder, sized by a table looked up by weapon number.
 * The origin is the body's centre and the barrel points along -Z, so parts are placed from half
 * the body's length, the barrel at negative Z and the stock at positive.
 */
#include "app/desktop/WeaponShape.h"

namespace desktop {

namespace {

constexpr float stock_length = 0.2f;
// From the body's rear to the stock's centre. It is half of stock_length, so the stock starts
// where the body ends; change the two together.
constexpr float stock_reach = 0.1f;

}  // namespace

float WeaponShape::middle() const {
    // For the default shape the stock ends at 0.21 + 0.1 + 0.1 = 0.41 and the muzzle is at -0.55,
    // so the middle is -0.07.
    const float back = body / 2 + stock_reach + stock_length / 2;
    return (muzzle().z + back) / 2;
}

WeaponShape shape_of(int weapon_number) {
    switch (weapon_number) {
        case 2:
            return {0.18f, 0.32f, false, 0.14f};
        case 3:
            return {0.36f, 0.42f, true, 0.2f};
        case 4:
            return {0.5f, 0.4f, true, 0.0f};
        case 6:
            return {0.62f, 0.5f, true, 0.1f};
        case 7:
            return {0.45f, 0.5f, false, 0.16f};
        default:
            // Numbers without a row of their own, 1 and 5 among them, get this shape.
            return {0.34f, 0.42f, false, 0.16f};
    }
}

void add_weapon(const Palette& palette, DrawList& list, const glm::mat4& frame, int weapon_number) {
    const WeaponShape shape = shape_of(weapon_number);
    auto steel = palette.surface("metal", {6.0f, 6.0f}, glm::vec3(2.2f), false);
    steel.shine = 0.5f;
    const auto furniture =
        shape.wood ? palette.surface("crate", {0.3f, 3.0f}, glm::vec3(0.75f, 0.5f, 0.3f), false)
                   : palette.plain({0.15f, 0.15f, 0.16f});
    add(list, *palette.box, box_at(frame, {0, 0, 0}, {0.055f, 0.08f, shape.body}), steel);
    add(list, *palette.box,
        box_at(frame, {0, -0.015f, shape.body / 2 + stock_reach}, {0.05f, 0.09f, stock_length}),
        furniture);
    add(list, *palette.box,
        box_at(frame, {0, -0.035f, -shape.body / 2 + 0.06f}, {0.05f, 0.05f, 0.18f}), furniture);
    // The cylinder's length runs along Y, as the scale below shows, so a quarter turn about X
    // (1.5708 radians) lays it along Z. Its centre sits half a barrel ahead of the body's front.
    const glm::mat4 barrel = glm::rotate(
        glm::translate(frame, {0, 0.012f, -shape.body / 2 - shape.barrel / 2}), 1.5708f, {1, 0, 0});
    add(list, *palette.cylinder, glm::scale(barrel, {0.022f, shape.barrel, 0.022f}), steel);
    if (shape.magazine > 0.0f) {
        add(list, *palette.box,
            box_at(frame, {0, -0.04f - shape.magazine / 2, -0.03f},
                   {0.035f, shape.magazine, 0.06f}),
            steel);
    }
    add(list, *palette.box, box_at(frame, {0, 0.055f, 0.02f}, {0.02f, 0.03f, 0.08f}), steel);
    add(list, *palette.box, box_at(frame, {0, -0.06f, 0.08f}, {0.04f, 0.1f, 0.05f}), furniture);
}

}  // namespace desktop
