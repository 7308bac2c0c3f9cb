/*
 * Passes a component's requests on to its world's sequences, delayed calls and log, naming the
 * component as owner so that its work can be stopped with it.
 */
#include "engine/core/Component.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Climbs from the sender's own type through its bases, so a derived component may send what a base
// declares.
bool declares_sending(const TypeInfo& sender, std::string_view message) {
    for (const TypeInfo* type = &sender; type; type = type->base) {
        for (const SentMessage& sent : type->sent_messages) {
            if (sent.message == message) return true;
        }
    }
    return false;
}
}  // namespace

World& Component::world() const {
    return object_->world();
}

const TypeInfo& Component::type() const {
    // One description shared by all components that do not override type(); it matches every
    // component.
    static const TypeInfo plain = [] {
        TypeInfo info;
        info.name = "Component";
        info.matches = [](const Component&) { return true; };
        return info;
    }();
    return plain;
}

SequenceId Component::start_sequence(Sequence sequence) {
    // A gone or inactive component starts nothing, and the caller gets 0 instead of an id.
    if (is_gone() || !object_->active_in_hierarchy()) return 0;
    return world().sequences().start(*this, std::move(sequence));
}

void Component::stop_sequence(SequenceId id) {
    world().sequences().stop(id);
}

void Component::stop_sequences() {
    world().sequences().stop_owned_by(*this);
}

void Component::call_after(float seconds, std::function<void()> call) {
    world().delayed_calls().add(*this, seconds, std::move(call));
}

void Component::call_after(float seconds, std::string_view operation) {
    // Looked up now rather than when due, so an unknown name is logged at once and nothing is
    // queued.
    const OperationInfo* found = type().find_operation(operation);
    if (!found) {
        world().log().error("call_after: " + type().name + " has no operation " +
                            std::string(operation));
        return;
    }
    // The bare this is guarded by the owner's alive flag, which run_due() checks before each call.
    call_after(seconds, [this, found] { found->call(*this, {}); });
}

void Component::send_declared(SceneObject* to, std::string_view message, const Value& argument,
                              Delivery delivery) const {
    // The error does not hold the message back: it is still sent below.
    if (!declares_sending(type(), message)) {
        world().log().error(type().name + " sends \"" + std::string(message) +
                            "\" without declaring it");
    }
    if (to) to->send_message(message, argument, delivery);
}

void Component::cancel_calls() {
    world().delayed_calls().cancel_owned_by(*this);
}

}  // namespace engine
