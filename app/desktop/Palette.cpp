/*
 * Builds the shared meshes once and makes materials on request. The textured materials all go
 * through surface, while plain and glow carry colour alone. Draw items hold pointers to these
 * meshes, so the palette must outlive every list drawn from it.
 */
#include "app/desktop/Palette.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/ProceduralTextures.h"

namespace desktop {

Palette::Palette(engine::render::TextureStore& store)
    : box(std::make_unique<engine::render::Mesh>(engine::render::box_mesh())),
      sphere(std::make_unique<engine::render::Mesh>(engine::render::sphere_mesh())),
      cylinder(std::make_unique<engine::render::Mesh>(engine::render::cylinder_mesh())),
      card(std::make_unique<engine::render::Mesh>(engine::render::card_mesh())),
      textures(store) {}

engine::render::Material Palette::surface(const std::string& texture, glm::vec2 repeats_per_metre,
                                          glm::vec3 tint, bool world) const {
    engine::render::Material material;
    // Painted at build time; painted here only when the art folder lacks the picture.
    material.side_texture = textures.picture("surface_" + texture, true);
    // The fallback has its own key, "procedural/dirt" beside "surface_dirt", so the two sources
    // stay apart in the store.
    if (!material.side_texture) {
        material.side_texture = textures.made(
            "procedural/" + texture, [&] { return engine::render::procedural_texture(texture); });
    }
    material.texture_scale = repeats_per_metre;
    material.tint = tint;
    material.world_mapped = world;
    return material;
}

engine::render::Material Palette::plain(glm::vec3 colour) const {
    engine::render::Material material;
    material.tint = colour;
    return material;
}

engine::render::Material Palette::glow(glm::vec3 colour, float alpha) const {
    engine::render::Material material;
    material.tint = colour;
    material.glowing = true;
    material.alpha = alpha;
    return material;
}

engine::render::Material Palette::soft_glow(glm::vec3 colour, float alpha) const {
    // Laid on in the mesh's space, so the glow's bright middle stays at the middle of the face
    // wherever it stands in the world.
    engine::render::Material material = surface("glow", glm::vec2(1.0f), colour, false);
    material.glowing = true;
    material.alpha = alpha;
    return material;
}

engine::render::Material Palette::puff(glm::vec3 colour, float alpha) const {
    engine::render::Material material = surface("glow", glm::vec2(1.0f), colour, false);
    // The picture sets only how solid the puff is; glowing stays unset, unlike in soft_glow.
    material.picture_is_opacity = true;
    material.alpha = alpha;
    return material;
}

glm::mat4 box_at(const glm::mat4& frame, glm::vec3 centre, glm::vec3 size) {
    // The size applies first and does not stretch the centre offset: centre y 1 with height 2
    // spans 0 to 2 in the frame. Swapping the two calls would scale the offset too.
    return glm::scale(glm::translate(frame, centre), size);
}

}  // namespace desktop
