#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TextureStore.h"

namespace desktop {

using DrawList = std::vector<engine::render::DrawItem>;

// The window's palette: the shapes and surfaces the looks are drawn with, all made in code.
struct Palette {
    explicit Palette(engine::render::TextureStore& textures);

    std::unique_ptr<engine::render::Mesh> box;
    std::unique_ptr<engine::render::Mesh> sphere;
    std::unique_ptr<engine::render::Mesh> cylinder;
    std::unique_ptr<engine::render::Mesh> card;

    // A surface of one of the procedural textures, laid on in the world or in the mesh's space.
    engine::render::Material surface(const std::string& texture, glm::vec2 repeats_per_metre,
                                     glm::vec3 tint = glm::vec3(1.0f), bool world = true) const;
    engine::render::Material plain(glm::vec3 colour) const;
    engine::render::Material glow(glm::vec3 colour, float alpha) const;
    // A glow that fades out towards the rim of each face, for lights, fire and flashes.
    engine::render::Material soft_glow(glm::vec3 colour, float alpha) const;
    // A lit puff, solid at its heart and gone at its rim, for smoke and dust.
    engine::render::Material puff(glm::vec3 colour, float alpha) const;

    engine::render::TextureStore& textures;
};

// A box of the given size, turned and placed by `frame`, around `centre` in that frame.
glm::mat4 box_at(const glm::mat4& frame, glm::vec3 centre, glm::vec3 size);

inline void add(DrawList& list, const engine::render::Mesh& mesh, const glm::mat4& model,
                const engine::render::Material& material) {
    list.push_back({&mesh, model, material});
}

}  // namespace desktop
