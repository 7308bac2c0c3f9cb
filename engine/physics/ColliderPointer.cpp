/*
 * Turns the frame's pointer events into calls on the PointerHandler components of the object whose
 * collider lies under the pointer. A down casts a ray from the main camera and stores the object
 * found in a service of the world; later frames read that store to report holds, and an up takes
 * the entry out. Events are handled before holds, so a press that began this frame is also held
 * this frame, and one that ended is not.
 */
#include "engine/physics/ColliderPointer.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsSpace.h"
#include "engine/scenes/Camera.h"
#include "engine/scenes/CameraRays.h"
#include "engine/ui/PointerRouter.h"

namespace engine {

namespace {

// Farther than anything a camera of the game looks at.
constexpr float reach = 1000.0f;

// The object each pointer went down on, kept from its down to its up.
struct PressedColliders {
    std::map<int, Ref<SceneObject>> by_pointer;
};

bool has_handler(const SceneObject& object) {
    for (const auto& component : object.components()) {
        if (!component->is_gone() && dynamic_cast<PointerHandler*>(component.get())) return true;
    }
    return false;
}

// The object whose collider is first under the point, when one of its components listens and
// no interface graphic covers the point.
SceneObject* handler_under(World& world, PhysicsSpace& space, const Camera& camera,
                           glm::vec2 point) {
    // Only the first object hit counts: one without a handler hides a listening object behind it.
    // The interface is asked last, once a handler has been found.
    const Ray ray = pointer_ray(camera, point);
    auto hit = space.ray_cast(ray.origin, ray.direction, reach, all_layers, true);
    if (!hit || !hit->object || !has_handler(*hit->object)) return nullptr;
    return touch_target_at(world, point) ? nullptr : hit->object;
}

// A handler may switch the object off or destroy it, so the object is asked again each time.
template <class Call>
void tell(SceneObject& object, const Call& call) {
    const auto& components = object.components();
    // The index and the size read anew each turn keep the walk valid when a call changes the
    // component list.
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (object.is_gone() || !object.active_in_hierarchy()) return;
        Component& component = *components[i];
        if (component.is_gone()) continue;
        if (auto* handler = dynamic_cast<PointerHandler*>(&component)) call(*handler);
    }
}

void follow_events(World& world, PhysicsSpace& space, const Camera& camera,
                   PressedColliders& pressed) {
    const std::vector<PointerEvent> events = world.input().pointer_events();
    for (const PointerEvent& event : events) {
        if (event.phase == PointerPhase::down) {
            SceneObject* object = handler_under(world, space, camera, event.position);
            if (!object) continue;
            // Stored before the handlers run; a second down with the same id replaces the earlier
            // object.
            pressed.by_pointer[event.id] = object;
            tell(*object, [&](PointerHandler& h) { h.pointer_pressed(event.position); });
        } else if (event.phase == PointerPhase::up) {
            auto found = pressed.by_pointer.find(event.id);
            if (found == pressed.by_pointer.end()) continue;
            const Ref<SceneObject> object = found->second;
            // The entry goes before the handlers are told, and the copied Ref shows whether the
            // object still exists.
            pressed.by_pointer.erase(found);
            if (object)
                tell(*object, [&](PointerHandler& h) { h.pointer_released(event.position); });
        }
    }
}

void follow_held(World& world, PressedColliders& pressed) {
    const std::vector<Touch> touches = world.input().touches();
    for (auto entry = pressed.by_pointer.begin(); entry != pressed.by_pointer.end();) {
        auto touch = std::find_if(touches.begin(), touches.end(),
                                  [&](const Touch& t) { return t.id == entry->first; });
        // A press whose pointer is no longer among the touches, or whose object is gone, is
        // dropped without a pointer_released call.
        if (touch == touches.end() || !entry->second) {
            entry = pressed.by_pointer.erase(entry);
            continue;
        }
        const Ref<SceneObject> object = entry->second;
        ++entry;
        tell(*object, [&](PointerHandler& h) { h.pointer_held(touch->position); });
    }
}

}  // namespace

void route_collider_pointers(World& world) {
    auto* space = world.existing_service<PhysicsSpace>();
    if (!space) return;
    auto& pressed = world.service<PressedColliders>();
    // Downs and ups need the main camera, but presses already stored are still held without one.
    if (!world.input().pointer_events().empty()) {
        if (const Camera* camera = world.main_camera()) {
            follow_events(world, *space, *camera, pressed);
        }
    }
    if (!pressed.by_pointer.empty()) follow_held(world, pressed);
}

}  // namespace engine
