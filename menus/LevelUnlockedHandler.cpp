/*
 * Exposes the button's level number and label to reflection.
 */
#include "menus/LevelUnlockedHandler.h"

ENGINE_DESCRIBE(LevelUnlockedHandler) {
    t.field(ENGINE_NAMED(MyLevel)).field(ENGINE_NAMED(MyText));
}
