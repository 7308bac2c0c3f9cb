#pragma once

#include <cstdint>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace engine::render {

// Triangles with a normal at every corner, built in code.
struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<std::uint32_t> indices;
};

// A cube of side 1 around the origin, with flat faces.
MeshData box_mesh();
// A sphere of diameter 1 around the origin.
MeshData sphere_mesh(int rings = 12, int segments = 18);
// A flat square of side 1 around the origin, facing +Z: a card for lights, flames and smoke.
MeshData card_mesh();
// An upright cylinder of diameter 1 and height 1 around the origin, with caps.
MeshData cylinder_mesh(int segments = 18);

// One placement of a mesh in a batch drawn at once: where it stands, and how its normals turn.
struct MeshInstance {
    glm::mat4 model{1.0f};
    glm::mat3 normals{1.0f};
};

// A mesh on the graphics card.
class Mesh {
public:
    explicit Mesh(const MeshData& data);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // Draws `count` instances of it, their placements read from `instances` (a buffer of
    // MeshInstance) starting at instance `first`.
    void draw_instances(GLuint instances, std::size_t first, GLsizei count) const;
    long long triangles() const { return index_count_ / 3; }

    // The vertex inputs a placement takes: the model matrix from here, then the normal matrix.
    static constexpr GLuint first_instance_input = 2;

private:
    GLuint vertex_array_ = 0;
    GLuint buffers_[3] = {0, 0, 0};
    GLsizei index_count_ = 0;
};

}  // namespace engine::render
