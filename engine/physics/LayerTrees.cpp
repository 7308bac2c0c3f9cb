#include "engine/physics/LayerTrees.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine {

namespace {
// Room around Bullet's volume, so that an object moving a little needs no update here.
constexpr btScalar room_to_move = 0.3f;
// Bounds this long along any axis make an object one that stands apart.
constexpr btScalar spans_a_map = 40.0f;
// Bullet leaves an object's third user index to its users: here it marks one standing apart.
constexpr int stands_apart = 1;

bool is_vast(const btDbvtVolume& volume) {
    const btVector3 size = volume.Lengths();
    return size.x() > spans_a_map || size.y() > spans_a_map || size.z() > spans_a_map;
}

btDbvtVolume with_room(const btCollisionObject& object) {
    btDbvtVolume volume = LayerTrees::bounds_of(object);
    volume.Expand(btVector3(room_to_move, room_to_move, room_to_move));
    return volume;
}

// Where an object's leaf and layer are kept: on the object itself, which Bullet leaves to us.
btDbvtNode* leaf_of(const btCollisionObject& object) {
    return static_cast<btDbvtNode*>(object.getUserPointer());
}
}  // namespace

// As Bullet's broad phase bounds an object: its shape's box with the contact threshold round it.
btDbvtVolume LayerTrees::bounds_of(const btCollisionObject& object) {
    btVector3 min, max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold,
                              gContactBreakingThreshold);
    return btDbvtVolume::FromMM(min - threshold, max + threshold);
}

void LayerTrees::add(btCollisionObject& object, int layer) {
    if (!is_valid_layer(layer)) return;
    object.setUserIndex(layer);
    const btDbvtVolume bounds = bounds_of(object);
    if (is_vast(bounds)) {
        apart_[layer].push_back({&object, bounds});
        object.setUserIndex3(stands_apart);
        return;
    }
    object.setUserPointer(trees_[layer].insert(with_room(object), &object));
}

std::vector<LayerTrees::Apart>::iterator LayerTrees::apart_entry(btCollisionObject& object) {
    auto& objects = apart_[object.getUserIndex()];
    return std::find_if(objects.begin(), objects.end(),
                        [&](const Apart& apart) { return apart.object == &object; });
}

void LayerTrees::moved(btCollisionObject& object) {
    if (object.getUserIndex3() == stands_apart) {
        apart_entry(object)->volume = bounds_of(object);
        return;
    }
    btDbvtNode* leaf = leaf_of(object);
    if (!leaf) return;
    if (leaf->volume.Contain(bounds_of(object))) return;
    btDbvtVolume volume = with_room(object);
    trees_[object.getUserIndex()].update(leaf, volume);
}

void LayerTrees::remove(btCollisionObject& object) {
    if (object.getUserIndex3() == stands_apart) {
        apart_[object.getUserIndex()].erase(apart_entry(object));
        object.setUserIndex3(0);
        return;
    }
    btDbvtNode* leaf = leaf_of(object);
    if (!leaf) return;
    trees_[object.getUserIndex()].remove(leaf);
    object.setUserPointer(nullptr);
}

}  // namespace engine
