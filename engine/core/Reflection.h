#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Message.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/Value.h"
#include "engine/core/ValueTraits.h"

namespace engine {

// Reaching a component through its reflected names, for the edges of the game that speak names
// (the console, the autopilot, scene bindings). Each reports failure instead of throwing.
Component* component_named(const SceneObject& object, std::string_view type_name);
bool set_field(Component& component, std::string_view field, const Value& value);
CallResult call_operation(Component& component, std::string_view operation,
                          const Value& argument = {});

}  // namespace engine

// In the public part of a component's class: declares its reflected description.
#define ENGINE_DESCRIBED(T)                              \
    static constexpr std::string_view reflected_name() { \
        return #T;                                       \
    }                                                    \
    static const ::engine::TypeInfo& reflected_type();   \
    const ::engine::TypeInfo& type() const override;     \
    static void describe(::engine::TypeBuilder<T>& t);

// In the component's source file, followed by the body of describe(t). The type is known by name
// once its folder's registration function has run (see register_type).
#define ENGINE_DESCRIBE(T)                          \
    const ::engine::TypeInfo& T::reflected_type() { \
        return ::engine::describe_once<T>();        \
    }                                               \
    const ::engine::TypeInfo& T::type() const {     \
        return reflected_type();                    \
    }                                               \
    void T::describe([[maybe_unused]] ::engine::TypeBuilder<T>& t)

// Inside describe(t): a member under its own name, written once, for field(), static_field(),
// operation(), sends() and bindings(): t.field(ENGINE_NAMED(sort_order)).
#define ENGINE_NAMED(member) #member, &std::remove_reference_t < decltype(t)> ::described::member
