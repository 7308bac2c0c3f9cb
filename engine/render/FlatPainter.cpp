/*
 * Collects flat shapes as triangles on the CPU and draws them in batches that share a texture.
 * `begin` sets the blending state and empties the batch, the shape methods append vertices, and
 * `end` draws what is left. A change of texture draws the batch early, so shapes reach the screen
 * in the order they were asked for. One shader serves them all: untextured shapes sample a white
 * pixel, and a corner radius of zero turns the rounding off.
 */
#include "engine/render/FlatPainter.h"

#include <cmath>

#include <cstddef>
#include "engine/render/TextureStore.h"

namespace engine::render {

namespace {

// Maps canvas units to clip space without flipping y, so y grows upwards. On a canvas 1280 wide, x
// = 320 becomes -0.5.
const char* vertex_shader = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 local;
layout(location = 4) in vec3 shape;
uniform vec2 canvas_size;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_local;
out vec3 v_shape;
void main() {
    gl_Position = vec4(position / canvas_size * 2.0 - 1.0, 0.0, 1.0);
    v_uv = uv;
    v_color = color;
    v_local = local;
    v_shape = shape;
}
)";

// Rounded corners come from the distance to a rounded box, smoothed over one pixel.
const char* fragment_shader = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
in vec2 v_local;
in vec3 v_shape;
uniform sampler2D picture;
out vec4 colour;
void main() {
    vec4 c = texture(picture, v_uv) * v_color;
    if (v_shape.z > 0.0) {
        vec2 q = abs(v_local) - v_shape.xy + v_shape.z;
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - v_shape.z;
        float edge = max(fwidth(d), 1e-4);
        c.a *= clamp(0.5 - d / edge, 0.0, 1.0);
    }
    colour = c;
}
)";

glm::vec4 as_vec(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

FlatPainter::FlatPainter(std::string& why) : program_(vertex_shader, fragment_shader, why) {
    // The GL names stay 0 after a refused program, and the destructor then skips them.
    if (!program_.ok()) return;
    // The program keeps its uniforms, and these never change.
    glUseProgram(program_.id());
    glUniform2f(program_.uniform("canvas_size"), reference_width, reference_height);
    // Texture unit 0, the one `begin` makes active.
    glUniform1i(program_.uniform("picture"), 0);
    glGenVertexArrays(1, &vertex_array_);
    glGenBuffers(1, &vertex_buffer_);
    glBindVertexArray(vertex_array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    auto attribute = [&](GLuint index, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        // While a buffer is bound, the pointer argument is read as a byte offset into it, so the
        // buffer has to be bound before this runs.
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, offsetof(Vertex, position));
    attribute(1, 2, offsetof(Vertex, uv));
    attribute(2, 4, offsetof(Vertex, color));
    attribute(3, 2, offsetof(Vertex, local));
    attribute(4, 3, offsetof(Vertex, shape));
    glBindVertexArray(0);

    // White times the vertex colour is that colour, which lets plain shapes go through the
    // textured shader.
    white_ = TextureStore::upload({1, 1, {255, 255, 255, 255}}, false);
}

FlatPainter::~FlatPainter() {
    // Deleting GL objects needs their context to be current still.
    if (white_) glDeleteTextures(1, &white_);
    if (vertex_buffer_) glDeleteBuffers(1, &vertex_buffer_);
    if (vertex_array_) glDeleteVertexArrays(1, &vertex_array_);
}

void FlatPainter::begin() {
    glDisable(GL_DEPTH_TEST);
    // A widget turned to show its back reverses the winding of its triangles, and culling could
    // drop it.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 0.5
    // = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_.id());
    glActiveTexture(GL_TEXTURE0);
    bound_ = 0;
    vertices_.clear();
}

void FlatPainter::use_texture(GLuint texture) {
    // Replaced before the comparison, so that untextured shapes and those using the white texture
    // share a batch.
    if (texture == 0) texture = white_;
    if (texture == bound_) return;
    // The waiting vertices belong to the old texture and must be drawn before `bound_` changes.
    flush();
    bound_ = texture;
}

void FlatPainter::quad(const FlatQuad& q) {
    use_texture(q.texture);
    const glm::vec2 half{q.rect.width / 2, q.rect.height / 2};
    // The radius is held to half the shorter side: 8 on a 40 by 10 rectangle becomes 5, which
    // gives fully round ends.
    const glm::vec3 shape{half, std::min({q.corner_radius, half.x, half.y})};
    const glm::vec2 low{q.rect.x, q.rect.y};
    const glm::vec2 high = low + 2.0f * half;
    auto corner = [&](float fx, float fy) {
        const glm::vec2 at = glm::mix(low, high, glm::vec2(fx, fy));
        const glm::vec2 uv{glm::mix(q.uv.x, q.uv.z, fx), glm::mix(q.uv.y, q.uv.w, fy)};
        const glm::vec4 color = glm::mix(as_vec(q.bottom), as_vec(q.top), fy);
        // Only the position is turned. The offset from the centre stays in the rectangle's own
        // axes, where the shader measures the distance to the rounded edge.
        return Vertex{q.turn.place(at), uv, color, at - (low + half), shape};
    };
    const Vertex a = corner(0, 0), b = corner(1, 0), c = corner(1, 1), d = corner(0, 1);
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
}

void FlatPainter::radial(const FlatQuad& q, float amount) {
    use_texture(q.texture);
    constexpr int segments = 64;
    const glm::vec2 centre = q.rect.center();
    const glm::vec2 half{q.rect.width / 2, q.rect.height / 2};
    auto point = [&](float turn) {
        // Sine for x and cosine for y start the turn at the top and run it clockwise: 0.25 points
        // right.
        const float angle = turn * glm::two_pi<float>();
        // Out to the rectangle's edge along the direction, so a full turn covers it all.
        glm::vec2 dir{std::sin(angle), std::cos(angle)};
        // Stretches the direction to the edge of a unit square, which is then scaled to the
        // rectangle. An eighth of a turn therefore ends in a corner whatever the proportions.
        const float reach = 1.0f / std::max(std::abs(dir.x), std::abs(dir.y));
        const glm::vec2 f = glm::vec2(0.5f) + 0.5f * dir * reach;
        const glm::vec2 at = q.turn.place(centre + (f - 0.5f) * 2.0f * half);
        const glm::vec2 uv{glm::mix(q.uv.x, q.uv.z, f.x), glm::mix(q.uv.y, q.uv.w, f.y)};
        return Vertex{at, uv, glm::mix(as_vec(q.bottom), as_vec(q.top), f.y), {0, 0}, {0, 0, 0}};
    };
    const Vertex middle{q.turn.place(centre),
                        {(q.uv.x + q.uv.z) / 2, (q.uv.y + q.uv.w) / 2},
                        (as_vec(q.bottom) + as_vec(q.top)) / 2.0f,
                        {0, 0},
                        {0, 0, 0}};
    // The number of triangles follows the amount: 0.3 gives 19.2, rounded up to 20, each covering
    // 0.015 of the turn.
    const int steps = std::max(1, static_cast<int>(std::ceil(segments * amount)));
    for (int i = 0; i < steps; ++i) {
        const float from = amount * static_cast<float>(i) / steps;
        const float to = amount * static_cast<float>(i + 1) / steps;
        vertices_.insert(vertices_.end(), {middle, point(from), point(to)});
    }
}

void FlatPainter::ring(glm::vec2 centre, float inner, float outer, Color color, int segments) {
    use_texture(white_);
    const glm::vec4 c = as_vec(color);
    auto at = [&](int i, float radius) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / segments;
        return Vertex{centre + radius * glm::vec2(std::cos(angle), std::sin(angle)),
                      {0.5f, 0.5f},
                      c,
                      {0, 0},
                      {0, 0, 0}};
    };
    for (int i = 0; i < segments; ++i) {
        const Vertex a = at(i, inner), b = at(i + 1, inner);
        const Vertex d = at(i, outer), e = at(i + 1, outer);
        // Two triangles for each segment. With `inner` 0, `a` and `b` coincide at the centre, so
        // the second has no area and the ring is a disc.
        vertices_.insert(vertices_.end(), {a, d, e, a, e, b});
    }
}

void FlatPainter::flush() {
    if (vertices_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, bound_);
    glBindVertexArray(vertex_array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
    // Replaces the buffer's whole contents, so nothing of an earlier batch remains in it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    tally_.count(static_cast<long long>(vertices_.size() / 3));
    vertices_.clear();
}

void FlatPainter::end() {
    flush();
    // Unbinds the layout so that attribute calls made elsewhere don't change it.
    glBindVertexArray(0);
}

}  // namespace engine::render
