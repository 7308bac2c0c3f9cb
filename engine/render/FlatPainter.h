#pragma once

#include <string>
#include <utility>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "engine/render/DrawTally.h"
#include "engine/render/GlProgram.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/RectArea.h"

namespace engine::render {

// How a widget's turn shows on the flat canvas: its rectangle's width runs along `across` and its
// height along `up`, both from `centre`. A turn about the widget's own z axis spins it, a turn
// about y squeezes its width (a coin seen turning), a half turn shows its back mirrored.
struct FlatTurn {
    glm::vec2 centre{0.0f};
    glm::vec2 across{1.0f, 0.0f};
    glm::vec2 up{0.0f, 1.0f};

    glm::vec2 place(glm::vec2 point) const {
        return centre + across * (point.x - centre.x) + up * (point.y - centre.y);
    }
};

// One rectangle to paint on the reference canvas: a picture (or plain white) times a colour that
// may run from the bottom to the top, optionally with rounded corners, turned as its widget is.
struct FlatQuad {
    ScreenRect rect;
    // The part of the picture shown, as fractions from its bottom-left.
    glm::vec4 uv{0, 0, 1, 1};
    Color bottom = colors::white;
    Color top = colors::white;
    GLuint texture = 0;
    float corner_radius = 0.0f;
    FlatTurn turn;
};

// Paints flat shapes on the reference canvas, batched by picture. The canvas is mapped onto the
// viewport set when painting begins.
class FlatPainter {
public:
    // Nullptr-like when `ok()` is false; `why` says what the driver refused.
    explicit FlatPainter(std::string& why);
    ~FlatPainter();
    FlatPainter(const FlatPainter&) = delete;
    FlatPainter& operator=(const FlatPainter&) = delete;
    bool ok() const { return program_.ok(); }

    void begin();
    void quad(const FlatQuad& quad);
    // A pie slice of a rectangle's picture, as radial fills show: from the top, clockwise,
    // `amount` of the full turn.
    void radial(const FlatQuad& quad, float amount);
    // A filled ring (or disc, with inner 0) around a centre, in canvas units.
    void ring(glm::vec2 centre, float inner, float outer, Color color, int segments = 48);
    void end();

    GLuint white_texture() const { return white_; }
    // What it drew since the last call.
    DrawTally take_tally() { return std::exchange(tally_, {}); }

private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 color;
        glm::vec2 local;
        glm::vec3 shape;
    };
    void use_texture(GLuint texture);
    void flush();

    GlProgram program_;
    GLuint vertex_array_ = 0;
    GLuint vertex_buffer_ = 0;
    GLuint white_ = 0;
    GLuint bound_ = 0;
    std::vector<Vertex> vertices_;
    DrawTally tally_;
};

}  // namespace engine::render
