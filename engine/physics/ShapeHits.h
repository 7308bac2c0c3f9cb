#pragma once

#include <optional>

#include <glm/glm.hpp>

namespace engine {

// Closed-form tests of a path against the simple shapes colliders stand for, in the shape's own
// frame (centred on the origin, a capsule along y). A path runs from `from` to `from + path`; a
// hit says how much of it (0 to 1) lies before the surface and the surface's outward normal
// there. A few dozen instructions each, where a general convex solver iterates.
struct ShapeHit {
    float fraction = 0.0f;
    glm::vec3 normal{0.0f};
};

// What a path that starts inside the shape meets: a ray passes out of it unhurt; a sweeping sphere
// that overlaps the shape meets it at once if it moves further in, and leaves it if it moves out.
enum class StartInside { passes, stops_inward };

// A box of the given half sizes, its edges and corners rounded by `rounding` (a sharp box when it
// is 0): the shape a sphere of that radius sweeps against.
std::optional<ShapeHit> path_meets_box(const glm::vec3& from, const glm::vec3& path,
                                       const glm::vec3& half, float rounding, StartInside inside);

// A capsule: every point within `radius` of the segment from (0, -half_height, 0) to
// (0, half_height, 0); a half height of 0 makes it a sphere.
std::optional<ShapeHit> path_meets_capsule(const glm::vec3& from, const glm::vec3& path,
                                           float half_height, float radius, StartInside inside);

}  // namespace engine
