#include "engine/physics/LayerTrees.h"

#include <btBulletCollisionCommon.h>

namespace engine {

namespace {
// Room around Bullet's volume, so that an object moving a little needs no update here.
constexpr btScalar room_to_move = 0.3f;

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
    object.setUserPointer(trees_[layer].insert(with_room(object), &object));
    object.setUserIndex(layer);
}

void LayerTrees::moved(btCollisionObject& object) {
    btDbvtNode* leaf = leaf_of(object);
    if (!leaf) return;
    if (leaf->volume.Contain(bounds_of(object))) return;
    btDbvtVolume volume = with_room(object);
    trees_[object.getUserIndex()].update(leaf, volume);
}

void LayerTrees::remove(btCollisionObject& object) {
    btDbvtNode* leaf = leaf_of(object);
    if (!leaf) return;
    trees_[object.getUserIndex()].remove(leaf);
    object.setUserPointer(nullptr);
}

}  // namespace engine
