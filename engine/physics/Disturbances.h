#pragma once

#include <vector>

#include <LinearMath/btVector3.h>

class btCollisionObject;

namespace engine {

// The places where something a body may rest on or lean against appeared, moved or went since
// the last simulation step: the bodies there wake, and the others sleep on. A body at rest far
// from any change stays asleep, so that Bullet stops simulating it and the pairs it makes with
// what it lies on.
class Disturbances {
public:
    // The bounds Bullet keeps for the object, as it comes or goes.
    void add(const btCollisionObject& object);
    // Where a moved object was and now is; `carrier` is the dynamic body whose own motion carried
    // it along (a collider on a child of the body's object), which it does not wake.
    void add_move(const btVector3& was_min, const btVector3& was_max,
                  const btCollisionObject& object, const btCollisionObject* carrier);
    // Whether a change touched the bounds of the body.
    bool touch(const btCollisionObject& body) const;
    void clear();

    // The dynamic body moving its object right now, if any: what moves with it is carried.
    const btCollisionObject* carrying = nullptr;

private:
    struct Place {
        btVector3 min;
        btVector3 max;
        const btCollisionObject* carrier;
    };
    void add_place(const Place& place);

    std::vector<Place> places_;
    // Past so many places (a long pause while code moves things) every body counts as touched.
    bool everywhere_ = false;
};

}  // namespace engine
