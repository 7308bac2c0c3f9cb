#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class SceneObject;

// Where an object stands: position, rotation and scale relative to its parent. Y is up and an
// object looks along its local -Z, as the renderer's cameras do.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    // Tells the watchers of the object and of its descendants that their poses changed; every
    // setter does, and so must changes of the pose that come from elsewhere, such as a new parent.
    void touch();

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
    // The frame in the world, worked out once after each change of the object or a parent.
    struct WorldPose {
        glm::mat4 matrix{1.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    const WorldPose& world_pose() const;
    // A pose known means the parent's is known too, so a change of pose forgets the object's and
    // its descendants' down to the first that is already forgotten.
    void forget_world_pose();
    glm::mat4 local_matrix() const;

    SceneObject& owner_;
    glm::vec3 local_position_{0.0f};
    glm::quat local_rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 local_scale_{1.0f};
    mutable WorldPose world_;
    mutable bool world_known_ = false;
};

}  // namespace engine
