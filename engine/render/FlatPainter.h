#pragma once

#include <string>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "engine/render/GlProgram.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/RectArea.h"

namespace engine::render {

// One rectangle to paint on the reference canvas: a picture (or plain white) times a colour that
// may run from the bottom to the top, optionally with rounded corners.
struct FlatQuad {
    ScreenRect rect;
    // The part of the picture shown, as fractions from its bottom-left.
    glm::vec4 uv{0, 0, 1, 1};
    Color bottom = colors::white;
    Color top = colors::white;
    GLuint texture = 0;
    float corner_radius = 0.0f;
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
};

}  // namespace engine::render
