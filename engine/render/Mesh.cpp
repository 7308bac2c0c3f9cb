/*
 * Builds unit-sized shapes as plain vertex and index lists, uploads them into a vertex array, and
 * draws many placements of one in a single call. Triangles wind counter-clockwise seen from
 * outside, and vertices are repeated wherever two faces need different normals. Per-vertex data
 * takes inputs 0 and 1, and per-instance matrices take the seven from first_instance_input on, so
 * shaders must declare the same locations. A Mesh needs a current OpenGL context from construction
 * to destruction.
 */
#include "engine/render/Mesh.h"

#include <cmath>
#include <cstddef>

#include <glm/gtc/constants.hpp>

namespace engine::render {

MeshData box_mesh() {
    MeshData mesh;
    const glm::vec3 normals[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                  {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
    // Each face has four corners of its own, 24 in all, because a shared corner could carry just
    // one normal and the edges would look rounded.
    for (const glm::vec3& n : normals) {
        // Two axes across the face, chosen so the corners wind counter-clockwise seen from outside.
        const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        // With v = n x u, u x v gives n again, so the corner order below turns counter-clockwise
        // about the outward normal on all six faces.
        const glm::vec3 v = glm::cross(n, u);
        const auto base = static_cast<std::uint32_t>(mesh.positions.size());
        for (const glm::vec2 corner :
             {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
            mesh.positions.push_back(0.5f * (n + corner.x * u + corner.y * v));
            mesh.normals.push_back(n);
        }
        mesh.indices.insert(mesh.indices.end(),
                            {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return mesh;
}

MeshData card_mesh() {
    MeshData mesh;
    mesh.positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    mesh.normals.assign(4, {0, 0, 1});
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

MeshData sphere_mesh(int rings, int segments) {
    MeshData mesh;
    for (int ring = 0; ring <= rings; ++ring) {
        const float polar = glm::pi<float>() * static_cast<float>(ring) / rings;
        // The last column repeats the first one's position, closing the ring without wrapping
        // indices. The defaults give 13 rows of 19 vertices.
        for (int segment = 0; segment <= segments; ++segment) {
            const float around = glm::two_pi<float>() * static_cast<float>(segment) / segments;
            const glm::vec3 n{std::sin(polar) * std::cos(around), std::cos(polar),
                              std::sin(polar) * std::sin(around)};
            mesh.positions.push_back(0.5f * n);
            mesh.normals.push_back(n);
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t ring = 0; ring < static_cast<std::uint32_t>(rings); ++ring) {
        for (std::uint32_t segment = 0; segment < static_cast<std::uint32_t>(segments); ++segment) {
            // `b` is the vertex below `a`, one ring further from the top pole. With 18 segments a
            // row holds 19, so ring 1, segment 2 gives a = 21 and b = 40.
            const std::uint32_t a = ring * row + segment, b = a + row;
            // At each pole one triangle of the pair has two corners in the same place and covers
            // no area, so the poles need no special case.
            mesh.indices.insert(mesh.indices.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    }
    return mesh;
}

MeshData cylinder_mesh(int segments) {
    MeshData mesh;
    auto ring_point = [&](int segment, float y) {
        const float around = glm::two_pi<float>() * static_cast<float>(segment) / segments;
        return glm::vec3(0.5f * std::cos(around), y, 0.5f * std::sin(around));
    };
    for (int segment = 0; segment <= segments; ++segment) {
        for (float y : {-0.5f, 0.5f}) {
            const glm::vec3 p = ring_point(segment, y);
            mesh.positions.push_back(p);
            mesh.normals.push_back(glm::normalize(glm::vec3(p.x, 0, p.z)));
        }
    }
    for (std::uint32_t segment = 0; segment < static_cast<std::uint32_t>(segments); ++segment) {
        // Wall vertices come in pairs, bottom then top, so `a` and `a + 1` are one edge and `a +
        // 2` and `a + 3` the next.
        const std::uint32_t a = segment * 2;
        mesh.indices.insert(mesh.indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    for (float y : {-0.5f, 0.5f}) {
        // y is half a unit either way, so doubling it gives a unit normal, down for the lower cap
        // and up for the upper. The rim is pushed again with this normal to keep the edge with the
        // wall sharp.
        const glm::vec3 n{0, y * 2, 0};
        const auto centre = static_cast<std::uint32_t>(mesh.positions.size());
        mesh.positions.push_back({0, y, 0});
        mesh.normals.push_back(n);
        for (int segment = 0; segment <= segments; ++segment) {
            mesh.positions.push_back(ring_point(segment, y));
            mesh.normals.push_back(n);
        }
        for (std::uint32_t segment = 0; segment < static_cast<std::uint32_t>(segments); ++segment) {
            const std::uint32_t a = centre + 1 + segment;
            // The same rim order looks clockwise from above and counter-clockwise from below, so
            // the upper cap swaps two corners to face outward.
            if (y > 0) {
                mesh.indices.insert(mesh.indices.end(), {centre, a + 1, a});
            } else {
                mesh.indices.insert(mesh.indices.end(), {centre, a, a + 1});
            }
        }
    }
    return mesh;
}

Mesh::Mesh(const MeshData& data) : index_count_(static_cast<GLsizei>(data.indices.size())) {
    glGenVertexArrays(1, &vertex_array_);
    glGenBuffers(3, buffers_);
    glBindVertexArray(vertex_array_);
    auto attribute = [&](GLuint index, GLuint buffer, const std::vector<glm::vec3>& values) {
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(values.size() * sizeof(glm::vec3)),
                     values.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
    };
    attribute(0, buffers_[0], data.positions);
    attribute(1, buffers_[1], data.normals);
    // The vertex array records this binding, so it must be made while that array is bound; drawing
    // then finds the indices by itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[2]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    // Unbound last, so later buffer calls elsewhere cannot change this mesh's recorded index
    // buffer.
    glBindVertexArray(0);
}

Mesh::~Mesh() {
    glDeleteBuffers(3, buffers_);
    glDeleteVertexArrays(1, &vertex_array_);
}

void Mesh::draw_instances(GLuint instances, std::size_t first, GLsizei count) const {
    glBindVertexArray(vertex_array_);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    const auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    // OpenGL 3.3 has no draw call that starts at a given instance, so the attribute pointers are
    // moved to the first one on every draw.
    const std::size_t base = first * sizeof(MeshInstance);
    // Four columns of the model matrix, then three of the normal matrix, one step per instance.
    for (GLuint column = 0; column < 7; ++column) {
        const GLuint input = first_instance_input + column;
        // A matrix input takes one location per column: 16 bytes for each vec4 and 12 for each
        // vec3. For `first` 3 and column 5, the start is 3 * 100 + 64 + 12 = 376 bytes.
        const std::size_t offset = column < 4 ? offsetof(MeshInstance, model) + column * 16
                                              : offsetof(MeshInstance, normals) + (column - 4) * 12;
        glEnableVertexAttribArray(input);
        glVertexAttribPointer(input, column < 4 ? 4 : 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offset));
        glVertexAttribDivisor(input, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, index_count_, GL_UNSIGNED_INT, nullptr, count);
}

}  // namespace engine::render
