/*
 * Carries out one by-name binding: the first live component whose type has the operation gets the
 * call, and a call that reports failure is logged.
 */
#include "engine/ui/Listeners.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"

namespace engine {

void call_binding(Log& log, const std::string& widget, const Ref<SceneObject>& target,
                  const std::string& operation, const Value& argument) {
    if (!target) {
        log.error(widget + ": the object bound to " + operation + " is gone");
        return;
    }
    for (const auto& component : target->components()) {
        if (component->is_gone()) continue;
        const OperationInfo* found = component->type().find_operation(operation);
        if (!found) continue;
        CallResult result = found->call(*component, argument);
        if (!result.ok) log.error(widget + ": " + result.error);
        // The search ends at the first match even when its call failed, so later components are
        // not tried.
        return;
    }
    log.error(widget + ": " + target->name() + " has no operation " + operation);
}

}  // namespace engine
