#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/core/Value.h"

namespace engine {

class SceneObject;
class Log;

// What a widget calls when it is used: functions added in code, and bindings written in a scene
// that name an operation on a target object, with an optional fixed argument. A binding without
// one passes the widget's own value (a slider's number, a toggle's state).
template <class... Args>
class Listeners {
    static_assert(sizeof...(Args) <= 1, "a widget passes at most one value");

public:
    struct Binding {
        Ref<SceneObject> target;
        std::string operation;
        Value argument;
    };

    void add(std::function<void(Args...)> listener) { functions_.push_back(std::move(listener)); }
    // By name, for a target whose type the scene does not have at hand.
    void bind(SceneObject& target, std::string operation, Value argument = {}) {
        bindings_.push_back({&target, std::move(operation), std::move(argument)});
    }
    // From the receiver's own operation: the compiler checks the argument, and the binding keeps
    // the name the receiver's description gives the operation.
    template <class C, class R, class B>
    void bind(C& receiver, R (B::*operation)()) {
        bind_described(receiver, operation, {});
    }
    template <class C, class R, class B, class P>
    void bind(C& receiver, R (B::*operation)(P),
              const std::type_identity_t<std::remove_cvref_t<P>>& argument) {
        bind_described(receiver, operation,
                       ValueTraits<std::remove_cvref_t<P>>::to_value(argument));
    }
    // The operation takes the widget's own value.
    template <class C, class R, class B, class P>
    void bind(C& receiver, R (B::*operation)(P)) {
        static_assert(
            sizeof...(Args) == 1 && (std::is_convertible_v<Args, std::remove_cvref_t<P>> && ...),
            "the operation does not take the value this widget passes");
        bind_described(receiver, operation, {});
    }
    void clear() {
        functions_.clear();
        bindings_.clear();
    }

    const std::vector<Binding>& bindings() const { return bindings_; }
    // The bindings as the scene check reads them.
    std::vector<BindingView> views() const;

    void notify(Log& log, const std::string& widget, Args... args) const;

private:
    template <class C, class Method>
    void bind_described(C& receiver, Method operation, Value argument) {
        static_assert(std::is_base_of_v<Component, C>);
        const OperationInfo* described = receiver.type().find_operation_of(operation);
        bindings_.push_back({&receiver.object(),
                             described
                                 ? described->name
                                 : "an operation " + receiver.type().name + " does not describe",
                             std::move(argument)});
    }

    std::vector<std::function<void(Args...)>> functions_;
    std::vector<Binding> bindings_;
};

// Calls `operation` on the first component of `target` that has it; a missing target or
// operation is a scene mistake and is logged.
void call_binding(Log& log, const std::string& widget, const Ref<SceneObject>& target,
                  const std::string& operation, const Value& argument);

template <class... Args>
std::vector<BindingView> Listeners<Args...>::views() const {
    std::vector<BindingView> views;
    for (const Binding& binding : bindings_) {
        BindingView view{binding.target, binding.operation, binding.argument,
                         !binding.argument.is_empty()};
        if constexpr (sizeof...(Args) == 1) {
            if (!view.fixed_argument) view.argument = Value((Args{}, ...));
        }
        views.push_back(std::move(view));
    }
    return views;
}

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
