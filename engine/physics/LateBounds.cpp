#include "engine/physics/LateBounds.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine {

namespace {
// Bullet leaves an object's second user index to its users: here it marks bounds left behind.
constexpr int left_behind = 1;
}  // namespace

void LateBounds::set_waiting(bool waiting) {
    if (!waiting) catch_up();
    waiting_ = waiting;
}

void LateBounds::moved(btCollisionObject& object) {
    if (!waiting_) {
        world_.updateSingleAabb(&object);
        return;
    }
    if (object.getUserIndex2() == left_behind) return;
    object.setUserIndex2(left_behind);
    behind_.push_back(&object);
}

void LateBounds::forget(btCollisionObject& object) {
    if (object.getUserIndex2() != left_behind) return;
    object.setUserIndex2(0);
    std::erase(behind_, &object);
}

void LateBounds::catch_up() {
    for (btCollisionObject* object : behind_) {
        object->setUserIndex2(0);
        world_.updateSingleAabb(object);
    }
    behind_.clear();
}

}  // namespace engine
