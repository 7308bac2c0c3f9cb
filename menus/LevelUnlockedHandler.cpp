#include "menus/LevelUnlockedHandler.h"

ENGINE_DESCRIBE(LevelUnlockedHandler) {
    t.field("MyLevel", &LevelUnlockedHandler::MyLevel)
        .field("MyText", &LevelUnlockedHandler::MyText);
}
