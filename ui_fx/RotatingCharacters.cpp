/*
 * Compares each held position with the last one stored and turns by a fixed step: a pointer going
 * from x 300 to 310 gives -10, hence a turn of -10 degrees.
 */
#include "ui_fx/RotatingCharacters.h"

ENGINE_DESCRIBE(RotatingCharacters) {
    t.field(ENGINE_NAMED(Character)).field(ENGINE_NAMED(LastMousePos));
}

void RotatingCharacters::pointer_pressed(glm::vec2 position) {
    LastMousePos = {position, 0.0f};
}

void RotatingCharacters::pointer_held(glm::vec2 position) {
    const float moved = LastMousePos.x - position.x;
    if (moved == 0.0f) return;
    if (Character)
        Character->transform().rotate({0, 1, 0},
                                      moved < 0.0f ? -degrees_per_drag : degrees_per_drag);
    LastMousePos = {position, 0.0f};
}
