#pragma once

#include <string>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "engine/looks/Look.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/RectArea.h"

namespace engine {

// Flat shapes over the interface, on the reference canvas.
struct OverlayQuad {
    ScreenRect rect;
    Color top = colors::white;
    Color bottom = colors::white;
    float corner_radius = 0.0f;
};

struct OverlayRing {
    glm::vec2 centre{0.0f};
    float inner = 0.0f;
    float outer = 1.0f;
    Color color = colors::white;
    int segments = 48;
};

// A line of white words centred on a point, `size` canvas units high.
struct OverlayWords {
    std::string line;
    float size = 20.0f;
    glm::vec2 centre{0.0f};
};

using OverlayShape = std::variant<OverlayQuad, OverlayRing, OverlayWords>;

// Shapes drawn over the game's interface in their order, higher layers over lower ones. An
// overlay that covers the game takes the clicks and the back key while it stands over it.
class OverlayLook : public Look {
public:
    std::vector<OverlayShape> shapes;
    int layer = 0;
    bool covers_game = false;

    // A click (on the reference canvas) or the back key, while it covers the game.
    virtual void click(glm::vec2 /*at*/) {}
    virtual void back() {}
};

}  // namespace engine
