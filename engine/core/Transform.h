#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class SceneObject;

// Where an object stands: position, rotation and scale relative to its parent. Y is up and an
// object looks along its local -Z, as the renderer's cameras do.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    // Rises with every change of this transform; the newest revision of the chain up to the root
    // tells whether the world pose may have changed since it was last read.
    std::uint64_t revision() const { return revision_; }
    std::uint64_t newest_revision() const;
    // For changes of the pose that come from elsewhere, such as a new parent.
    void touch() { revision_ = next_revision(); }

    const glm::vec3& local_position() const { return local_position_; }
    const glm::quat& local_rotation() const { return local_rotation_; }
    const glm::vec3& local_scale() const { return local_scale_; }
    void set_local_position(const glm::vec3& position) {
        local_position_ = position;
        touch();
    }
    void set_local_rotation(const glm::quat& rotation) {
        local_rotation_ = rotation;
        touch();
    }
    void set_local_scale(const glm::vec3& scale) {
        local_scale_ = scale;
        touch();
    }

    glm::vec3 position() const;
    glm::quat rotation() const;
    void set_position(const glm::vec3& position);
    void set_rotation(const glm::quat& rotation);

    // Turns the object about one of its own axes (given in its own frame), as a spin or a drag
    // turns it.
    void rotate(const glm::vec3& own_axis, float degrees);
    // The scale it shows at in the world: its own scale times every parent's.
    glm::vec3 world_scale() const;

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, -1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    // The parent's frame: local to world.
    glm::mat4 to_world() const;

private:
    static std::uint64_t next_revision();
    glm::mat4 local_matrix() const;

    SceneObject& owner_;
    glm::vec3 local_position_{0.0f};
    glm::quat local_rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 local_scale_{1.0f};
    std::uint64_t revision_ = next_revision();
};

}  // namespace engine
