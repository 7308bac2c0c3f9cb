#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Message.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/core/Value.h"

namespace engine {

class SceneObject;
class TypeInfo;
class World;
template <class T>
class TypeBuilder;

// A behaviour attached to one scene object. The engine calls the lifecycle steps below in the
// order its tests pin down; a component overrides the ones it answers.
class Component : public Tracked {
public:
    Component() = default;
    virtual ~Component() = default;

    SceneObject& object() const { return *object_; }
    World& world() const;

    // The reflected description of the most derived described type.
    virtual const TypeInfo& type() const;

    virtual void created() {}
    virtual void activated() {}
    virtual void started() {}
    // These two note that the component does not answer them, so that its later frames pass it
    // by: most components (colliders, labels, pictures) answer neither.
    virtual void frame() { answers_frame_ = false; }
    virtual void late_frame() { answers_late_frame_ = false; }
    virtual void deactivated() {}
    virtual void destroyed() {}

    // Runs the sequence up to its first wait and keeps it running on this component.
    SequenceId start_sequence(Sequence sequence);
    void stop_sequence(SequenceId id);
    void stop_sequences();

    // Calls back after the given scaled seconds; survives deactivation, not destruction.
    void call_after(float seconds, std::function<void()> call);
    // Calls one of this component's own reflected operations by name after the given seconds.
    void call_after(float seconds, std::string_view operation);
    void cancel_calls();

    template <class T>
    T* sibling() const;

    // Sends a message this component's description declares it sends (an error line otherwise)
    // to an object; nothing happens without one.
    template <class A>
    void send(SceneObject* to, const Message<A>& message, const std::type_identity_t<A>& argument,
              Delivery delivery = Delivery::optional) const {
        send_declared(to, message.name(), Value(argument), delivery);
    }
    void send(SceneObject* to, const Message<>& message,
              Delivery delivery = Delivery::optional) const {
        send_declared(to, message.name(), {}, delivery);
    }

    bool has_started() const { return started_; }
    // Started, and found to answer neither frame() nor late_frame().
    bool is_quiet() const { return started_ && !answers_frame_ && !answers_late_frame_; }
    // Between activated() and deactivated().
    bool is_awake() const { return awake_; }

private:
    void send_declared(SceneObject* to, std::string_view message, const Value& argument,
                       Delivery delivery) const;

    friend class SceneObject;
    friend class Lifecycle;
    friend class World;
    friend class FrameList;
    friend bool comes_before(const Component& a, const Component& b);

    SceneObject* object_ = nullptr;
    // Rises with every component added to the world: the order of an object's components.
    std::uint64_t order_ = 0;
    bool created_ = false;
    bool awake_ = false;
    bool started_ = false;
    // Has an entry in the world's frame list (which may be waiting to go).
    bool listed_ = false;
    bool answers_frame_ = true;
    bool answers_late_frame_ = true;
};

}  // namespace engine

// sibling() and most users of a component need the object too.
#include "engine/core/SceneObject.h"
