#pragma once

#include <vector>

class btCollisionObject;
class btCollisionWorld;

namespace engine {

// Bullet's broad phase is there to pair what a simulated body may touch, and it searches for new
// pairs whenever an object's bounds change. While the space simulates no body, that search finds
// nothing worth having, so the bounds Bullet keeps for what code moves are left behind and caught
// up all at once before Bullet needs them again; the space's own queries walk its own trees.
class LateBounds {
public:
    explicit LateBounds(btCollisionWorld& world) : world_(world) {}
    LateBounds(const LateBounds&) = delete;
    LateBounds& operator=(const LateBounds&) = delete;

    // While bodies are simulated, bounds follow at once; else they wait.
    void set_waiting(bool waiting);
    bool waiting() const { return waiting_; }
    // Code moved the object (one standing on its own, not a body).
    void moved(btCollisionObject& object);
    // Before the object leaves Bullet's world.
    void forget(btCollisionObject& object);
    void catch_up();

private:
    btCollisionWorld& world_;
    std::vector<btCollisionObject*> behind_;
    bool waiting_ = true;
};

}  // namespace engine
