#pragma once

#include "engine/core/Reflection.h"
#include "engine/looks/OverlayLook.h"

namespace services {

// The video ad network's own screen over the whole game while it plays an ad: what it is, how far
// it has played, and its close button once it may be closed. A click on the button (or the back
// key) closes it, as the device's own ad screen would.
class VideoAdScreen : public engine::OverlayLook {
public:
    ENGINE_DESCRIBED(VideoAdScreen)
    // Over every other overlay, as the device's ad screen stands over the whole game.
    VideoAdScreen() { layer = 100; }

    void refresh() override;
    void click(glm::vec2 at) override;
    void back() override;
};

}  // namespace services
