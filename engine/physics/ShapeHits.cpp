/*
 * Solves for the point where a straight path first touches a capsule or a box with rounded edges,
 * and gives the surface direction there. Both entry points settle a start inside the shape first,
 * so the helpers behind them look just for the crossing that leads in from outside. A capsule is
 * tested as a round side plus end spheres, and the nearest hit wins. A box is tested as a larger
 * sharp box, and where that is entered near an edge or corner, the edges are tested as capsules.
 * Nothing is kept between calls.
 */
#include "engine/physics/ShapeHits.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
// Compared with squared lengths in the sphere and side tests, so a path of 1e-6 there counts as
// not moving, but with a plain component in the box test.
constexpr float tiny = 1e-12f;

glm::vec3 axis_vector(int axis, float sign) {
    glm::vec3 v(0.0f);
    v[axis] = sign;
    return v;
}

std::optional<ShapeHit> nearer(const std::optional<ShapeHit>& a, const std::optional<ShapeHit>& b) {
    if (!a) return b;
    if (!b) return a;
    return b->fraction < a->fraction ? b : a;
}

// Overlapping at the start: met at once when moving further in along `outward`'s opposite.
std::optional<ShapeHit> start_overlap(const glm::vec3& path, const glm::vec3& outward,
                                      StartInside inside) {
    // The negated comparison also turns away a product that is not a number, as a zero-length path
    // can give.
    if (inside == StartInside::passes || !(glm::dot(path, outward) < 0.0f)) return std::nullopt;
    return ShapeHit{0.0f, outward};
}

// Solves a*t*t + 2*b*t + c = 0 for the distance to the centre equalling the radius. From x = -3
// with path 4 and radius 1 about the origin: a = 16, b = -12, c = 8, discriminant 16, so t = (12 -
// 4) / 16 = 0.5, at x = -1.
std::optional<ShapeHit> sphere_entry(const glm::vec3& from, const glm::vec3& path,
                                     const glm::vec3& centre, float radius) {
    const glm::vec3 m = from - centre;
    const float a = glm::dot(path, path);
    const float b = glm::dot(m, path);
    const float c = glm::dot(m, m) - radius * radius;
    const float discriminant = b * b - a * c;
    if (discriminant < 0.0f || !(a > tiny)) return std::nullopt;
    const float t = (-b - std::sqrt(discriminant)) / a;
    if (t < 0.0f || t > 1.0f) return std::nullopt;
    return ShapeHit{t, (from + path * t - centre) / radius};
}

// The round side of a capsule, between the planes through its end points.
std::optional<ShapeHit> side_entry(const glm::vec3& from, const glm::vec3& path, float half_height,
                                   float radius) {
    const float a = path.x * path.x + path.z * path.z;
    // A path along y cannot enter the round side from outside; the end spheres decide.
    if (!(a > tiny)) return std::nullopt;
    const float b = from.x * path.x + from.z * path.z;
    const float c = from.x * from.x + from.z * from.z - radius * radius;
    const float discriminant = b * b - a * c;
    if (discriminant < 0.0f) return std::nullopt;
    const float t = (-b - std::sqrt(discriminant)) / a;
    if (t < 0.0f || t > 1.0f) return std::nullopt;
    const glm::vec3 point = from + path * t;
    // The quadratic treats the side as endless, so a crossing beyond the end planes is left to the
    // spheres.
    if (std::abs(point.y) > half_height) return std::nullopt;
    return ShapeHit{t, glm::vec3(point.x, 0.0f, point.z) / radius};
}

struct SlabEntry {
    float fraction;
    int axis;
};

// Where a path from outside enters a box, and through which pair of faces.
std::optional<SlabEntry> box_entry(const glm::vec3& from, const glm::vec3& path,
                                   const glm::vec3& half) {
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(path[i]) < tiny) {
            if (std::abs(from[i]) > half[i]) return std::nullopt;
            continue;
        }
        float t0 = (-half[i] - from[i]) / path[i];
        float t1 = (half[i] - from[i]) / path[i];
        if (t0 > t1) std::swap(t0, t1);
        // The path is inside the box once it is inside all three slabs, so the last slab entered
        // names the face. Half size 1, start -3 and path 4 give 0.5 to 1 on that axis.
        if (t0 > enter) {
            enter = t0;
            axis = i;
        }
        leave = std::min(leave, t1);
    }
    if (axis < 0 || enter > leave || enter < 0.0f || enter > 1.0f) return std::nullopt;
    return SlabEntry{enter, axis};
}

// The rounded edge of a box along `axis` through the corner point `corner`, as a capsule.
std::optional<ShapeHit> edge_entry(const glm::vec3& from, const glm::vec3& path,
                                   const glm::vec3& half, const glm::vec3& corner, int axis,
                                   float rounding) {
    // The edge's axis becomes the capsule's y; the other two keep their order.
    const int a = axis == 0 ? 1 : 0;
    const int b = axis == 2 ? 1 : 2;
    // The edge is centred on 0 along its own axis, so that coordinate is not shifted and the
    // corner's value there goes unused.
    const glm::vec3 local_from{from[a] - corner[a], from[axis], from[b] - corner[b]};
    const glm::vec3 local_path{path[a], path[axis], path[b]};
    const auto hit =
        path_meets_capsule(local_from, local_path, half[axis], rounding, StartInside::passes);
    if (!hit) return std::nullopt;
    glm::vec3 normal(0.0f);
    normal[a] = hit->normal.x;
    normal[axis] = hit->normal.y;
    normal[b] = hit->normal.z;
    return ShapeHit{hit->fraction, normal};
}

// The outward direction from a box to a point in it or on it: the nearest face's.
glm::vec3 nearest_face(const glm::vec3& point, const glm::vec3& half) {
    int axis = 0;
    for (int i = 1; i < 3; ++i) {
        // Inside the box these differences are negative, and the largest is the nearest face:
        // (0.2, 0.9, 0) in half sizes of 1 gives -0.8, -0.1, -1, so y.
        if (std::abs(point[i]) - half[i] > std::abs(point[axis]) - half[axis]) axis = i;
    }
    return axis_vector(axis, point[axis] < 0.0f ? -1.0f : 1.0f);
}

std::optional<ShapeHit> rounded_box_entry(const glm::vec3& from, const glm::vec3& path,
                                          const glm::vec3& half, float rounding) {
    const auto slab = box_entry(from, path, half + glm::vec3(rounding));
    if (!slab) return std::nullopt;
    const glm::vec3 point = from + path * slab->fraction;
    const glm::bvec3 outside = glm::greaterThan(glm::abs(point), half);
    const int outside_count = int(outside.x) + int(outside.y) + int(outside.z);
    // Over a flat face the enlarged box and the rounded one share their surface, so the slab entry
    // stands.
    if (rounding <= 0.0f || outside_count <= 1) {
        const float sign = path[slab->axis] > 0.0f ? -1.0f : 1.0f;
        return ShapeHit{slab->fraction, axis_vector(slab->axis, sign)};
    }
    // In an edge's or a corner's region the rounded surface lies further in: the edges decide.
    const glm::vec3 corner = glm::sign(point) * half;
    std::optional<ShapeHit> hit;
    for (int axis = 0; axis < 3; ++axis) {
        // With half sizes 1 and rounding 0.5, entry at (1.5, 1.2, 0) is outside in x and y, so
        // just the edge along z is tested. Outside in all three, the three edges meeting at that
        // corner are.
        if (outside_count == 3 || !outside[axis]) {
            hit = nearer(hit, edge_entry(from, path, half, corner, axis, rounding));
        }
    }
    return hit;
}
}  // namespace

std::optional<ShapeHit> path_meets_capsule(const glm::vec3& from, const glm::vec3& path,
                                           float half_height, float radius, StartInside inside) {
    const glm::vec3 nearest{0.0f, std::clamp(from.y, -half_height, half_height), 0.0f};
    const glm::vec3 out = from - nearest;
    // A start exactly on the surface is not inside: it goes on to the entry tests, which meet it
    // at fraction 0 when it heads in.
    if (glm::dot(out, out) < radius * radius) {
        const float length = glm::length(out);
        // On the axis no direction points outward, so the way back along the path is used, which
        // makes an inward-stopping sweep stop at once.
        const glm::vec3 outward = length > 1e-6f ? out / length : -glm::normalize(path);
        return start_overlap(path, outward, inside);
    }
    std::optional<ShapeHit> hit = side_entry(from, path, half_height, radius);
    hit = nearer(hit, sphere_entry(from, path, {0.0f, half_height, 0.0f}, radius));
    if (half_height > 0.0f) {
        hit = nearer(hit, sphere_entry(from, path, {0.0f, -half_height, 0.0f}, radius));
    }
    return hit;
}

std::optional<ShapeHit> path_meets_box(const glm::vec3& from, const glm::vec3& path,
                                       const glm::vec3& half, float rounding, StartInside inside) {
    const glm::vec3 out = from - glm::clamp(from, -half, half);
    const float out_squared = glm::dot(out, out);
    const bool in_core = glm::all(glm::lessThan(glm::abs(from), half));
    if (in_core || (rounding > 0.0f && out_squared < rounding * rounding)) {
        // In the core the clamped point is the start itself and the offset is zero, so a face must
        // supply the direction.
        const glm::vec3 outward =
            out_squared > 1e-12f ? out / std::sqrt(out_squared) : nearest_face(from, half);
        return start_overlap(path, outward, inside);
    }
    return rounded_box_entry(from, path, half, rounding);
}

}  // namespace engine
