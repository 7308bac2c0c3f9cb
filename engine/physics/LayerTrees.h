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
// volume here holds the volume Bullet's broad phase keeps for it, with room to spare; a query
// then tests Bullet's own volume, so it meets exactly the objects Bullet's broad phase would have
// handed it.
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

    // Visits every object on the mask's layers whose volume a box meets as it moves from one point
    // to another; the box's bounds are around its centre, zero for a ray. The visit answers how
    // much of the path (0 to 1) is still worth walking: a query for the nearest hit answers the
    // part up to its nearest hit so far, and whatever lies beyond is not visited.
    template <class Visit>
    void along(const btVector3& from, const btVector3& to, const btVector3& box_min,
               const btVector3& box_max, std::uint32_t mask, Visit&& visit) const;

private:
    // A path as Bullet's broad phase walks it.
    struct Path {
        btVector3 from;
        btVector3 inverse;
        unsigned int signs[3];
        btScalar reach;
        btVector3 box_min;
        btVector3 box_max;

        bool meets(const btDbvtVolume& volume, btScalar within) const {
            const btVector3 bounds[2] = {volume.Mins() - box_max, volume.Maxs() - box_min};
            btScalar entry = 1.0f;
            return btRayAabb2(from, inverse, signs, bounds, entry, 0.0f, within);
        }
    };

    template <class Visit>
    btScalar walk(const btDbvt& tree, const Path& path, btScalar share, Visit& visit) const;

    std::array<btDbvt, layer_count> trees_;
    mutable std::vector<const btDbvtNode*> stack_;
};

// Walks the path as Bullet's broad phase does, with the same inverse direction and reach.
template <class Visit>
void LayerTrees::along(const btVector3& from, const btVector3& to, const btVector3& box_min,
                       const btVector3& box_max, std::uint32_t mask, Visit&& visit) const {
    const btVector3 direction = (to - from).normalized();
    Path path{from, {}, {}, direction.dot(to - from), box_min, box_max};
    for (int axis = 0; axis < 3; ++axis) {
        path.inverse[axis] = direction[axis] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT)
                                                              : btScalar(1.0) / direction[axis];
        path.signs[axis] = path.inverse[axis] < 0.0;
    }
    btScalar share = 1.0f;
    for (int layer = 0; layer < layer_count; ++layer) {
        if ((mask & layer_bit(layer)) == 0 || !trees_[layer].m_root) continue;
        share = walk(trees_[layer], path, share, visit);
    }
}

// Depth first, second child first, as Bullet's own ray walk goes; a branch whose volume the path
// enters only beyond the part still worth walking is left out. Each leaf is tested against
// Bullet's own volume of its object.
template <class Visit>
btScalar LayerTrees::walk(const btDbvt& tree, const Path& path, btScalar share,
                          Visit& visit) const {
    stack_.clear();
    stack_.push_back(tree.m_root);
    while (!stack_.empty()) {
        const btDbvtNode* node = stack_.back();
        stack_.pop_back();
        const btScalar within = path.reach * share;
        if (!path.meets(node->volume, within)) continue;
        if (node->isinternal()) {
            stack_.push_back(node->childs[0]);
            stack_.push_back(node->childs[1]);
            continue;
        }
        auto& object = *static_cast<btCollisionObject*>(node->data);
        const auto& proxy = *static_cast<const btDbvtProxy*>(object.getBroadphaseHandle());
        if (path.meets(proxy.leaf->volume, within)) share = visit(object);
    }
    return share;
}

}  // namespace engine
