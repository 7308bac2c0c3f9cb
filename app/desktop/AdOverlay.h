#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/render/FlatPainter.h"
#include "engine/render/TextPainter.h"
#include "services/VideoAdNetwork.h"

namespace desktop {

// The video ad the network is playing, drawn over the whole window: what it is, how far it has
// played, and its close button once it may be closed. A click on the button (or the back key)
// closes it, as the device's own ad screen would.
class AdOverlay {
public:
    explicit AdOverlay(services::VideoAdNetwork& network) : network_(network) {}

    bool showing() const { return network_.playing() != nullptr; }
    // Closes the ad when the click (on the reference canvas) is on its close button.
    void click(glm::vec2 at);
    void back();
    void paint(engine::render::FlatPainter& flat, engine::render::TextPainter& text,
               float pixels_per_unit) const;

private:
    services::VideoAdNetwork& network_;
};

}  // namespace desktop
