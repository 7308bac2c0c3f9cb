/*
 * Compares places in the tree by climbing parent links: both objects are brought to equal depth,
 * then rise together until they share a parent or are both roots, where the order numbers decide.
 */
#include "engine/core/TreeOrder.h"

#include "engine/core/Scene.h"

namespace engine {

namespace {
int depth_of(const SceneObject& object) {
    int depth = 0;
    for (const SceneObject* above = object.parent(); above; above = above->parent()) ++depth;
    return depth;
}

const SceneObject& lifted(const SceneObject& object, int levels) {
    const SceneObject* above = &object;
    for (int i = 0; i < levels; ++i) above = above->parent();
    return *above;
}
}  // namespace

bool comes_before(const SceneObject& a, const SceneObject& b) {
    const int depth_a = depth_of(a);
    const int depth_b = depth_of(b);
    // Only the deeper side climbs: with depths 5 and 3, a rises two levels and b stays.
    const SceneObject* left = &lifted(a, depth_a > depth_b ? depth_a - depth_b : 0);
    const SceneObject* right = &lifted(b, depth_b > depth_a ? depth_b - depth_a : 0);
    // One is the other's ancestor (or they are the same): the ancestor comes first.
    if (left == right) return depth_a < depth_b;
    // At equal depth both sides reach their roots together, where both parents are null, so the
    // loop ends even across scenes.
    while (left->parent() != right->parent()) {
        left = left->parent();
        right = right->parent();
    }
    if (!left->parent() && &left->scene() != &right->scene()) {
        return left->scene().order_ < right->scene().order_;
    }
    return left->order_ < right->order_;
}

bool comes_before(const Component& a, const Component& b) {
    if (&a.object() != &b.object()) return comes_before(a.object(), b.object());
    return a.order_ < b.order_;
}

}  // namespace engine
