/*
 * Sorts a scene's items into instanced draw calls and paints a sky behind them, using OpenGL.
 * draw() drops items that have no mesh or lie out of view, then splits the rest into solid and
 * blended lists. Each list goes through draw_batches, which uploads the placements and issues one
 * call per run of alike neighbours. The steps share GL state, so their order matters: use_meshes
 * must have put the mesh program in use before draw_batches, and again after draw_sky, which
 * switches to its own. The GL context must be current from construction to destruction.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/TextureStore.h"

namespace engine::render {

namespace {

// A matrix attribute takes one location per column, so model fills 2 to 5 and normal_matrix 6 to
// 8. Position and normal go on in both world and own space because the fragment stage picks by
// world_mapped. In own space it adds 0.5, so a mesh reaching from -0.5 to 0.5 gets picture
// coordinates 0 to 1.
const char* mesh_vertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in mat4 model;
layout(location = 6) in mat3 normal_matrix;
uniform mat4 view_projection;
out vec3 v_world;
out vec3 v_own;
out vec3 v_normal;
out vec3 v_own_normal;
void main() {
    vec4 world = model * vec4(position, 1.0);
    v_world = world.xyz;
    v_own = position;
    v_normal = normal_matrix * normal;
    v_own_normal = normal;
    gl_Position = view_projection * world;
}
)";

// Pictures are laid on from the three axes and blended by how the surface faces them.
const char* mesh_fragment = R"(#version 330 core
in vec3 v_world;
in vec3 v_own;
in vec3 v_normal;
in vec3 v_own_normal;
uniform sampler2D side_texture;
uniform sampler2D top_texture;
uniform vec3 tint;
uniform vec2 texture_scale;
uniform bool world_mapped;
uniform bool glowing;
uniform float alpha;
uniform float shine;
uniform bool picture_is_opacity;
uniform vec3 eye;
uniform vec3 sun_direction;
uniform vec3 sun_color;
uniform vec3 sky_ambient;
uniform vec3 ground_ambient;
uniform vec3 horizon;
uniform float fog_density;
out vec4 colour;
void main() {
    vec3 n = normalize(v_normal);
    vec3 p = world_mapped ? v_world : v_own + 0.5;
    vec3 facing = abs(normalize(world_mapped ? v_normal : v_own_normal));
    vec3 w = pow(facing, vec3(6.0));
    w /= (w.x + w.y + w.z);
    vec2 s = texture_scale;
    // Flat faces see one axis only; the others are skipped, which halves the work on them.
    vec3 picture = vec3(0.0);
    if (w.x > 0.01) picture += texture(side_texture, vec2(p.z * s.x, p.y * s.y)).rgb * w.x;
    if (w.y > 0.01) picture += texture(top_texture, vec2(p.x * s.x, p.z * s.x)).rgb * w.y;
    if (w.z > 0.01) picture += texture(side_texture, vec2(p.x * s.x, p.y * s.y)).rgb * w.z;
    vec3 base = picture_is_opacity ? tint : picture * tint;
    float opacity = picture_is_opacity ? alpha * picture.r : alpha;
    if (glowing) {
        colour = vec4(base, opacity);
        return;
    }
    float sun = max(dot(n, normalize(sun_direction)), 0.0);
    vec3 ambient = mix(ground_ambient, sky_ambient, n.y * 0.5 + 0.5);
    vec3 lit = base * (ambient + sun * sun_color);
    if (shine > 0.0) {
        vec3 towards_eye = normalize(eye - v_world);
        vec3 mirrored = reflect(-normalize(sun_direction), n);
        lit += sun_color * shine * pow(max(dot(mirrored, towards_eye), 0.0), 24.0);
    }
    float fog = 1.0 - exp(-length(v_world - eye) * fog_density);
    colour = vec4(mix(lit, horizon, clamp(fog, 0.0, 1.0)), opacity);
}
)";

// With z and w both 1 the depth comes out as exactly 1.0, the far end of the range, whatever the
// camera's projection.
const char* sky_vertex = R"(#version 330 core
layout(location = 0) in vec2 corner;
out vec2 v_corner;
void main() {
    v_corner = corner;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The direction through each pixel, from the inverse view and projection: blue above, haze at
// the horizon, a glow around the sun, and warm ground haze below.
const char* sky_fragment = R"(#version 330 core
in vec2 v_corner;
uniform mat4 inverse_view_projection;
uniform vec3 zenith;
uniform vec3 horizon;
uniform vec3 sun_direction;
uniform vec3 sun_color;
out vec4 colour;
void main() {
    vec4 far = inverse_view_projection * vec4(v_corner, 1.0, 1.0);
    vec4 near = inverse_view_projection * vec4(v_corner, -1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - near.xyz / near.w);
    float up = clamp(dir.y, 0.0, 1.0);
    vec3 sky = mix(horizon, zenith, pow(up, 0.6));
    float sun = max(dot(dir, normalize(sun_direction)), 0.0);
    sky += sun_color * (pow(sun, 600.0) * 2.0 + pow(sun, 12.0) * 0.25);
    if (dir.y < 0.0) sky = mix(horizon, horizon * vec3(0.8, 0.75, 0.65), clamp(-dir.y * 4.0, 0.0, 1.0));
    colour = vec4(sky, 1.0);
}
)";

// Writes to the program in use, so glUseProgram has to come first.
void set(GLint at, const glm::vec3& v) {
    glUniform3fv(at, 1, glm::value_ptr(v));
}

// The planes that bound what the camera sees, each facing inwards, from its view and projection.
std::array<glm::vec4, 6> frustum_planes(const glm::mat4& view_projection) {
    // glm stores columns, so after transposing, m[0] to m[3] are the rows of the matrix.
    const glm::mat4 m = glm::transpose(view_projection);
    // A point is in view while its clip x, y and z lie between -w and w. Clip x is row 0 times the
    // point and w is row 3 times it, so x >= -w becomes (row 3 + row 0) times the point >= 0.
    std::array<glm::vec4, 6> planes{m[3] + m[0], m[3] - m[0], m[3] + m[1],
                                    m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    // With normals of length one, a plane times a point is a distance in world units, which
    // may_show compares with a radius.
    for (glm::vec4& plane : planes) plane /= glm::length(glm::vec3(plane));
    return planes;
}

// Whether any of the item can be in view: its meshes fit in the unit cube, so a sphere round
// that cube, carried by the item's placement, holds all of it.
bool may_show(const DrawItem& item, const std::array<glm::vec4, 6>& planes) {
    const glm::vec3 centre(item.model[3]);
    // Half the diagonal of a unit cube is about 0.866, rounded up here, and the longest axis
    // scales it: an item scaled 2 by 1 by 1 reaches 1.74.
    const float reach = 0.87f * std::max({glm::length(glm::vec3(item.model[0])),
                                          glm::length(glm::vec3(item.model[1])),
                                          glm::length(glm::vec3(item.model[2]))});
    for (const glm::vec4& plane : planes) {
        // Only an item wholly behind one plane is dropped. With a reach of 1.74, a centre 1.5
        // behind still counts as in view.
        if (glm::dot(glm::vec3(plane), centre) + plane.w < -reach) return false;
    }
    return true;
}

// Items drawn together in one call share their mesh and every property of their material.
auto batch_key(const DrawItem& item) {
    // Holds every field of Material. A new field must be added here too, or items differing in it
    // would share a run and all take the look of its first item.
    const Material& m = item.material;
    return std::make_tuple(item.mesh, m.side_texture, m.top_texture, m.tint.x, m.tint.y, m.tint.z,
                           m.texture_scale.x, m.texture_scale.y, m.world_mapped, m.glowing, m.alpha,
                           m.shine, m.picture_is_opacity);
}

// These blend with what is behind them, so the solid items and the sky must already be there.
bool drawn_later(const Material& material) {
    return material.glowing || material.alpha < 1.0f || material.picture_is_opacity;
}

}  // namespace

// The names must match the uniforms declared in the mesh shaders above.
SceneRenderer::MeshUniforms::MeshUniforms(const GlProgram& program)
    : view_projection(program.uniform("view_projection")),
      eye(program.uniform("eye")),
      sun_direction(program.uniform("sun_direction")),
      sun_color(program.uniform("sun_color")),
      sky_ambient(program.uniform("sky_ambient")),
      ground_ambient(program.uniform("ground_ambient")),
      horizon(program.uniform("horizon")),
      fog_density(program.uniform("fog_density")),
      side_texture(program.uniform("side_texture")),
      top_texture(program.uniform("top_texture")),
      tint(program.uniform("tint")),
      texture_scale(program.uniform("texture_scale")),
      world_mapped(program.uniform("world_mapped")),
      glowing(program.uniform("glowing")),
      alpha(program.uniform("alpha")),
      shine(program.uniform("shine")),
      picture_is_opacity(program.uniform("picture_is_opacity")) {}

SceneRenderer::SkyUniforms::SkyUniforms(const GlProgram& program)
    : inverse_view_projection(program.uniform("inverse_view_projection")),
      zenith(program.uniform("zenith")),
      horizon(program.uniform("horizon")),
      sun_direction(program.uniform("sun_direction")),
      sun_color(program.uniform("sun_color")) {}

// Members are built in the order the header declares them, so both programs exist before their
// uniforms are looked up.
SceneRenderer::SceneRenderer(std::string& why)
    : meshes_(mesh_vertex, mesh_fragment, why),
      sky_(sky_vertex, sky_fragment, why),
      mesh_uniforms_(meshes_),
      sky_uniforms_(sky_) {
    // Two triangles that together cover the whole viewport, in clip coordinates.
    const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glGenVertexArrays(1, &sky_vertices_);
    glGenBuffers(1, &sky_buffer_);
    glBindVertexArray(sky_vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, sky_buffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // The vertex array remembers the buffer bound at this moment, so draw_sky needs to bind only
    // the array.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);
    glGenBuffers(1, &instance_buffer_);

    // Stands in for a missing picture: white leaves the tint unchanged, and counts as fully solid
    // where the picture is opacity.
    white_ = TextureStore::upload({1, 1, {255, 255, 255, 255}}, false);
}

SceneRenderer::~SceneRenderer() {
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &instance_buffer_);
    glDeleteBuffers(1, &sky_buffer_);
    glDeleteVertexArrays(1, &sky_vertices_);
}

// Behind everything drawn so far: at the far end of the depth range, written nowhere.
void SceneRenderer::draw_sky(const ViewPoint& view, const Lighting& light) {
    glEnable(GL_DEPTH_TEST);
    // The sky's depth equals that of a cleared buffer, so a plain "less" test would reject it
    // everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glUseProgram(sky_.id());
    // The shader carries each pixel's near and far points back to the world and takes the
    // direction between them.
    const glm::mat4 inverse = glm::inverse(view.projection * view.view);
    glUniformMatrix4fv(sky_uniforms_.inverse_view_projection, 1, GL_FALSE, glm::value_ptr(inverse));
    set(sky_uniforms_.zenith, light.zenith);
    set(sky_uniforms_.horizon, light.horizon);
    set(sky_uniforms_.sun_direction, light.sun_direction);
    set(sky_uniforms_.sun_color, light.sun_color);
    glBindVertexArray(sky_vertices_);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    tally_.count(2);
    glBindVertexArray(0);
}

void SceneRenderer::use_meshes(const ViewPoint& view, const Lighting& light) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Both sides of a triangle are drawn, whichever way its corners wind.
    glDisable(GL_CULL_FACE);
    glUseProgram(meshes_.id());
    const MeshUniforms& u = mesh_uniforms_;
    const glm::mat4 view_projection = view.projection * view.view;
    glUniformMatrix4fv(u.view_projection, 1, GL_FALSE, glm::value_ptr(view_projection));
    set(u.eye, view.eye);
    set(u.sun_direction, light.sun_direction);
    set(u.sun_color, light.sun_color);
    set(u.sky_ambient, light.sky_ambient);
    set(u.ground_ambient, light.ground_ambient);
    set(u.horizon, light.horizon);
    glUniform1f(u.fog_density, light.fog_density);
    // Samplers take texture unit numbers, not texture ids; use_material binds the side picture to
    // unit 0 and the top one to unit 1.
    glUniform1i(u.side_texture, 0);
    glUniform1i(u.top_texture, 1);
}

void SceneRenderer::draw(const ViewPoint& view, const Lighting& light,
                         std::span<const DrawItem> items, Backdrop backdrop) {
    use_meshes(view, light);
    solid_.clear();
    later_.clear();
    const auto planes = frustum_planes(view.projection * view.view);
    // The lists point into the caller's items, which need to last only for this call, as both
    // lists are emptied before being filled again.
    for (const DrawItem& item : items) {
        if (!item.mesh || !may_show(item, planes)) continue;
        (drawn_later(item.material) ? later_ : solid_).push_back(&item);
    }
    // Solid items may be drawn in any order, so alike ones go together.
    std::stable_sort(solid_.begin(), solid_.end(), [](const DrawItem* a, const DrawItem* b) {
        // Brings equal keys side by side: A, B, A becomes A, A, B, two calls instead of three.
        return batch_key(*a) < batch_key(*b);
    });
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    draw_batches(solid_);
    if (backdrop == Backdrop::sky) {
        draw_sky(view, light);
        // The sky's program is still in use here, and use_material would write its uniforms into
        // that one.
        use_meshes(view, light);
    }
    auto distance = [&](const DrawItem* item) {
        return glm::distance(glm::vec3(item->model[3]), view.eye);
    };
    std::stable_sort(later_.begin(), later_.end(), [&](const DrawItem* a, const DrawItem* b) {
        // Farthest first, since each blends over what is already there: distances 3, 9, 5 are
        // drawn as 9, 5, 3. Distance is taken to the item's origin.
        return distance(a) > distance(b);
    });
    glEnable(GL_BLEND);
    // Solid items still hide these through the depth test, but they leave no depth of their own,
    // so they do not cut holes in one another.
    glDepthMask(GL_FALSE);
    draw_batches(later_);
    // glClear leaves depth untouched while the mask is off, so clear_depth relies on this.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// Every run of alike items in the list is one draw call; all their placements go to the card in
// one upload.
void SceneRenderer::draw_batches(const std::vector<const DrawItem*>& items) {
    if (items.empty()) return;
    instances_.clear();
    for (const DrawItem* item : items) {
        // The inverse transpose keeps normals square to stretched surfaces: under a scale of 2, 1,
        // 1 the normal (1, 1, 0) becomes (0.5, 1, 0). No axis may be scaled to zero, as the matrix
        // would have no inverse.
        instances_.push_back({item->model, glm::transpose(glm::inverse(glm::mat3(item->model)))});
    }
    glBindBuffer(GL_ARRAY_BUFFER, instance_buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(MeshInstance)),
                 instances_.data(), GL_STREAM_DRAW);
    std::size_t first = 0;
    while (first < items.size()) {
        // Keys A, A, B give a run from 0 to 2, then one from 2 to 3. Only neighbours are joined,
        // so the distance order of blended items survives.
        std::size_t end = first + 1;
        while (end < items.size() && batch_key(*items[end]) == batch_key(*items[first])) ++end;
        const DrawItem& item = *items[first];
        use_material(item.material);
        const auto count = static_cast<GLsizei>(end - first);
        // Placements were uploaded in the order of the items, so first is also the run's place in
        // the buffer.
        item.mesh->draw_instances(instance_buffer_, first, count);
        tally_.count(item.mesh->triangles() * count);
        first = end;
    }
}

void SceneRenderer::use_material(const Material& m) {
    const MeshUniforms& u = mesh_uniforms_;
    if (m.glowing) {
        // Adds light without dimming what lies behind: 0.5 at full alpha over 0.4 gives 0.9. The
        // usual blend below would give 0.5.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    } else {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    set(u.tint, m.tint);
    glUniform2f(u.texture_scale, m.texture_scale.x, m.texture_scale.y);
    glUniform1i(u.world_mapped, m.world_mapped ? 1 : 0);
    glUniform1i(u.glowing, m.glowing ? 1 : 0);
    glUniform1f(u.alpha, m.alpha);
    glUniform1f(u.shine, m.shine);
    glUniform1i(u.picture_is_opacity, m.picture_is_opacity ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m.side_texture ? m.side_texture : white_);
    glActiveTexture(GL_TEXTURE1);
    // A material with only a side picture wears it on top as well.
    glBindTexture(GL_TEXTURE_2D, m.top_texture    ? m.top_texture
                                 : m.side_texture ? m.side_texture
                                                  : white_);
    // Later glBindTexture calls act on the active unit, so unit 0 is made active again.
    glActiveTexture(GL_TEXTURE0);
}

// Colours stay, and the depth mask must be on, as draw() leaves it.
void SceneRenderer::clear_depth() {
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine::render
