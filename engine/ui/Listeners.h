#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace engine {

class SceneObject;
class Log;

// What a widget calls when it is used: functions added in code, and bindings written in a scene
// that name an operation on a target object, with an optional fixed argument. A binding without
// one passes the widget's own value (a slider's number, a toggle's state).
template <class... Args>
class Listeners {
public:
    struct Binding {
        Ref<SceneObject> target;
        std::string operation;
        Value argument;
    };

    void add(std::function<void(Args...)> listener) { functions_.push_back(std::move(listener)); }
    void bind(SceneObject& target, std::string operation, Value argument = {}) {
        bindings_.push_back({&target, std::move(operation), std::move(argument)});
    }
    void clear() {
        functions_.clear();
        bindings_.clear();
    }

    const std::vector<Binding>& bindings() const { return bindings_; }

    void notify(Log& log, const std::string& widget, Args... args) const;

private:
    std::vector<std::function<void(Args...)>> functions_;
    std::vector<Binding> bindings_;
};

// Calls `operation` on the first component of `target` that has it; a missing target or
// operation is a scene mistake and is logged.
void call_binding(Log& log, const std::string& widget, const Ref<SceneObject>& target,
                  const std::string& operation, const Value& argument);

template <class... Args>
void Listeners<Args...>::notify(Log& log, const std::string& widget, Args... args) const {
    // A listener may change the list (a panel rebinding its buttons), so work on a copy.
    const auto functions = functions_;
    const auto bindings = bindings_;
    for (const auto& listener : functions) listener(args...);
    for (const auto& binding : bindings) {
        Value argument = binding.argument;
        if constexpr (sizeof...(Args) == 1) {
            if (argument.is_empty()) argument = Value(args...);
        }
        call_binding(log, widget, binding.target, binding.operation, argument);
    }
}

}  // namespace engine
