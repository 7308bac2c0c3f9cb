#pragma once

#include <string>

#include "engine/core/Reflection.h"

// Scene wiring for a reward panel: the moment it shows, the prompt whose offer paid for it is
// closed by its own close button, as a tap on it would, so the prompt neither shows through the
// reward nor waits behind it with a hole where the used offer was, and the reward's OK leads
// back to where the prompt's would.
class ClosesOnShow : public engine::Component {
public:
    ENGINE_DESCRIBED(ClosesOnShow)

    engine::Ref<engine::SceneObject> prompt;
    // The child of the prompt that closes it.
    std::string close_button = "ok_button";

    void activated() override;
};
