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

// A mesh on the graphics card.
class Mesh {
public:
    explicit Mesh(const MeshData& data);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    void draw() const;

private:
    GLuint vertex_array_ = 0;
    GLuint buffers_[3] = {0, 0, 0};
    GLsizei index_count_ = 0;
};

}  // namespace engine::render
