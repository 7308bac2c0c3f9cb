/*
 * Gathers the bounds of places where collision objects came, went or moved, and tells whether a
 * body's own bounds overlap one of them. Places pile up until clear(); past the cap a single flag
 * replaces the list.
 */
#include "engine/physics/Disturbances.h"

#include <btBulletCollisionCommon.h>

namespace engine {

namespace {
constexpr std::size_t most_places = 4096;
}  // namespace

void Disturbances::add(const btCollisionObject& object) {
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (proxy) add_place({proxy->m_aabbMin, proxy->m_aabbMax, nullptr});
}

void Disturbances::add_move(const btVector3& was_min, const btVector3& was_max,
                            const btCollisionObject& object, const btCollisionObject* carrier) {
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    // One box spans both ends of the move, so bodies at the old place and at the new one are
    // found.
    btVector3 min = was_min;
    btVector3 max = was_max;
    min.setMin(proxy->m_aabbMin);
    max.setMax(proxy->m_aabbMax);
    add_place({min, max, carrier});
}

void Disturbances::add_place(const Place& place) {
    if (everywhere_) return;
    // The 4097th place empties the list and raises the flag, which keeps both memory and the cost
    // of touch() bounded.
    if (places_.size() == most_places) {
        everywhere_ = true;
        places_.clear();
        return;
    }
    places_.push_back(place);
}

void Disturbances::clear() {
    places_.clear();
    everywhere_ = false;
}

bool Disturbances::touch(const btCollisionObject& body) const {
    const btBroadphaseProxy* proxy = body.getBroadphaseHandle();
    if (!proxy) return false;
    if (everywhere_) return true;
    for (const Place& place : places_) {
        if (place.carrier != &body &&
            TestAabbAgainstAabb2(place.min, place.max, proxy->m_aabbMin, proxy->m_aabbMax)) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
