#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <LinearMath/btAabbUtil2.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/Layers.h"

namespace engine {

// The Bullet objects of a space, kept again in one bounding-volume tree per layer beside Bullet's
// own broad phase, so that a query walks only the trees of the layers its mask sees: an enemy's
// ray to the player does not wade through the crowd of enemies it is masked from. Each object's
// volume here holds its bounds as Bullet's broad phase would keep them, with room to spare. The
// trees follow what code moves at once, whether or not Bullet's own bounds do yet (see
// LateBounds); a body's bounds, which Bullet keeps current, are tested again at its leaf.
class LayerTrees {
public:
    LayerTrees() = default;
    LayerTrees(const LayerTrees&) = delete;
    LayerTrees& operator=(const LayerTrees&) = delete;

    // Once the object is in the Bullet world; an object on no valid layer is never met.
    void add(btCollisionObject& object, int layer);
    // After Bullet has updated the object's bounds.
    void moved(btCollisionObject& object);
    void remove(btCollisionObject& object);
    static btDbvtVolume bounds_of(const btCollisionObject& object);

    // In which order along() visits: as the trees are built (every query that wants all it meets,
    // so that a run repeats exactly), or nearest first along the path, for the nearest hit.
    enum class Order { as_built, nearest_first };

    // Visits every object on the mask's layers whose volume a box meets as it moves from one point
    // to another; the box's bounds are around its centre, zero for a ray. The visit answers how
    // much of the path (0 to 1) is still worth walking: a query for the nearest hit answers the
    // part up to its nearest hit so far, and whatever lies beyond is not visited.
    template <class Visit>
    void along(const btVector3& from, const btVector3& to, const btVector3& box_min,
               const btVector3& box_max, std::uint32_t mask, Order order, Visit&& visit) const;

private:
    // A path as Bullet's broad phase walks it.
    struct Path {
        btVector3 from;
        btVector3 inverse;
        unsigned int signs[3];
        btScalar reach;
        btVector3 box_min;
        btVector3 box_max;

        // Whether the path enters the volume before `within`, and how far along it does.
        bool enters(const btDbvtVolume& volume, btScalar within, btScalar& entry) const {
            const btVector3 bounds[2] = {volume.Mins() - box_max, volume.Maxs() - box_min};
            entry = 1.0f;
            return btRayAabb2(from, inverse, signs, bounds, entry, 0.0f, within);
        }
    };
    struct Waiting {
        const btDbvtNode* node;
        btScalar entry;
    };

    static bool is_body(const btCollisionObject& object) {
        return object.getInternalType() == btCollisionObject::CO_RIGID_BODY;
    }
    static const btDbvtVolume& bullet_bounds(const btCollisionObject& object) {
        return static_cast<const btDbvtProxy*>(object.getBroadphaseHandle())->leaf->volume;
    }

    template <class Visit>
    btScalar walk(const btDbvt& tree, const Path& path, Order order, btScalar share,
                  Visit& visit) const;

    // Objects that span much of a map (the ground, its outer walls) stand apart from the trees: in
    // a tree every branch holding one would be as large as the map, and every path would enter it.
    struct Apart {
        btCollisionObject* object;
        btDbvtVolume volume;
    };
    std::vector<Apart>::iterator apart_entry(btCollisionObject& object);
    template <class Visit>
    btScalar visit_apart(const std::vector<Apart>& objects, const Path& path, btScalar share,
                         Visit& visit) const;

    std::array<btDbvt, layer_count> trees_;
    std::array<std::vector<Apart>, layer_count> apart_;
    mutable std::vector<Waiting> stack_;
};

// Walks the path as Bullet's broad phase does, with the same inverse direction and reach.
template <class Visit>
void LayerTrees::along(const btVector3& from, const btVector3& to, const btVector3& box_min,
                       const btVector3& box_max, std::uint32_t mask, Order order,
                       Visit&& visit) const {
    const btVector3 direction = (to - from).normalized();
    Path path{from, {}, {}, direction.dot(to - from), box_min, box_max};
    for (int axis = 0; axis < 3; ++axis) {
        path.inverse[axis] = direction[axis] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT)
                                                              : btScalar(1.0) / direction[axis];
        path.signs[axis] = path.inverse[axis] < 0.0;
    }
    btScalar share = 1.0f;
    for (int layer = 0; layer < layer_count; ++layer) {
        if ((mask & layer_bit(layer)) == 0) continue;
        share = visit_apart(apart_[layer], path, share, visit);
        if (trees_[layer].m_root) share = walk(trees_[layer], path, order, share, visit);
    }
}

template <class Visit>
btScalar LayerTrees::visit_apart(const std::vector<Apart>& objects, const Path& path,
                                 btScalar share, Visit& visit) const {
    btScalar entry = 0.0f;
    for (const Apart& apart : objects) {
        if (path.enters(apart.volume, path.reach * share, entry)) share = visit(*apart.object);
    }
    return share;
}

// Depth first. As built, the second child goes first, as Bullet's own ray walk goes; nearest
// first, the child the path enters first. A branch the path enters only beyond the part still
// worth walking is left out.
template <class Visit>
btScalar LayerTrees::walk(const btDbvt& tree, const Path& path, Order order, btScalar share,
                          Visit& visit) const {
    btScalar entry = 0.0f;
    if (!path.enters(tree.m_root->volume, path.reach * share, entry)) return share;
    stack_.clear();
    stack_.push_back({tree.m_root, entry});
    while (!stack_.empty()) {
        const Waiting waiting = stack_.back();
        stack_.pop_back();
        const btScalar within = path.reach * share;
        if (!(waiting.entry < within)) continue;
        const btDbvtNode* node = waiting.node;
        if (node->isleaf()) {
            auto& object = *static_cast<btCollisionObject*>(node->data);
            if (!is_body(object) || path.enters(bullet_bounds(object), within, entry)) {
                share = visit(object);
            }
            continue;
        }
        Waiting children[2] = {{node->childs[0], 0.0f}, {node->childs[1], 0.0f}};
        const bool met[2] = {path.enters(children[0].node->volume, within, children[0].entry),
                             path.enters(children[1].node->volume, within, children[1].entry)};
        // Pushed last, popped first.
        const int first = order == Order::nearest_first && met[0] && met[1] &&
                                  children[0].entry < children[1].entry
                              ? 0
                              : 1;
        const int second = 1 - first;
        if (met[second]) stack_.push_back(children[second]);
        if (met[first]) stack_.push_back(children[first]);
    }
    return share;
}

}  // namespace engine
