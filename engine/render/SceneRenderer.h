#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "engine/render/DrawTally.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Mesh.h"

namespace engine::render {

// How a surface looks. Textures are laid on by position: in the world (so walls of any size
// tile evenly) or in the mesh's own space (so a crate shows one picture a face). The top texture
// goes on faces that look up, the side texture on the rest.
struct Material {
    GLuint side_texture = 0;
    GLuint top_texture = 0;
    glm::vec3 tint{1.0f};
    // Picture repeats per metre (world) or per mesh unit (own space), across and up.
    glm::vec2 texture_scale{1.0f};
    bool world_mapped = true;
    // Glows in its own light, ignoring the sun (muzzle flashes, fire); added to what lies behind.
    bool glowing = false;
    float alpha = 1.0f;
    // How much of the sun it mirrors in a small bright highlight (steel), 0 for none.
    float shine = 0.0f;
    // The picture's brightness says how solid each point is, and the tint is its colour: a puff
    // of smoke thick at its heart and gone at its rim.
    bool picture_is_opacity = false;
};

struct DrawItem {
    const Mesh* mesh = nullptr;
    glm::mat4 model{1.0f};
    Material material;
};

struct ViewPoint {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 eye{0.0f};
};

struct Lighting {
    // Towards the sun.
    glm::vec3 sun_direction{0.4f, 0.8f, 0.3f};
    glm::vec3 sun_color{1.0f, 0.95f, 0.85f};
    glm::vec3 sky_ambient{0.45f, 0.5f, 0.6f};
    glm::vec3 ground_ambient{0.3f, 0.27f, 0.22f};
    glm::vec3 zenith{0.25f, 0.45f, 0.8f};
    glm::vec3 horizon{0.75f, 0.82f, 0.9f};
    float fog_density = 0.006f;
};

// Draws lit, textured meshes and the sky into the current viewport, alike items (one mesh, one
// material) in one draw call each.
class SceneRenderer {
public:
    explicit SceneRenderer(std::string& why);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    bool ok() const { return meshes_.ok() && sky_.ok(); }

    enum class Backdrop { none, sky };
    // Solid items first, then the sky where none of them stands (so it is worked out only for
    // the pixels it shows), then see-through and glowing ones, back to front. Items wholly out
    // of view are passed over.
    void draw(const ViewPoint& view, const Lighting& light, std::span<const DrawItem> items,
              Backdrop backdrop = Backdrop::none);
    // Lets what comes next draw over everything drawn so far (the weapon in view).
    static void clear_depth();
    // What it drew since the last call.
    DrawTally take_tally() { return std::exchange(tally_, {}); }

private:
    // The programs' uniform locations, looked up once when they are linked.
    struct MeshUniforms {
        explicit MeshUniforms(const GlProgram& program);
        GLint view_projection, eye, sun_direction, sun_color, sky_ambient, ground_ambient, horizon,
            fog_density, side_texture, top_texture;
        GLint tint, texture_scale, world_mapped, glowing, alpha, shine, picture_is_opacity;
    };
    struct SkyUniforms {
        explicit SkyUniforms(const GlProgram& program);
        GLint inverse_view_projection, zenith, horizon, sun_direction, sun_color;
    };

    void use_meshes(const ViewPoint& view, const Lighting& light);
    void draw_sky(const ViewPoint& view, const Lighting& light);
    void draw_batches(const std::vector<const DrawItem*>& items);
    void use_material(const Material& material);

    GlProgram meshes_;
    GlProgram sky_;
    MeshUniforms mesh_uniforms_;
    SkyUniforms sky_uniforms_;
    GLuint sky_vertices_ = 0;
    GLuint sky_buffer_ = 0;
    GLuint instance_buffer_ = 0;
    GLuint white_ = 0;
    // Kept from frame to frame, so that drawing allocates nothing once they have grown.
    std::vector<const DrawItem*> solid_;
    std::vector<const DrawItem*> later_;
    std::vector<MeshInstance> instances_;
    DrawTally tally_;
};

}  // namespace engine::render
