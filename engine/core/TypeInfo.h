#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace engine {

class Component;
class SceneObject;

struct FieldInfo {
    std::string name;
    std::string type_name;
    bool is_static = false;
    std::function<Value(const Component*)> read;
    // False when the value does not fit the field's type.
    std::function<bool(Component*, const Value&)> write;
};

struct CallResult {
    bool ok = true;
    Value answer;
    std::string error;
};

struct OperationInfo {
    std::string name;
    // "" for an operation without an argument, else the argument's type name.
    std::string parameter;
    std::function<CallResult(Component&, const Value& argument)> call;
    // Whether an argument would reach the operation as its parameter (an empty value gives the
    // parameter's empty value); an operation without a parameter takes only the empty value.
    std::function<bool(const Value& argument)> accepts;
    // The member function behind the operation, so that a binding made from the member function
    // finds the operation's name.
    std::any method;
};

// Where a component sends one of its messages, so that a scene check can follow it.
enum class SendTarget {
    field,        // the object (or objects) a field of the sender holds
    tag,          // every object with a tag
    own_object,   // the sender's own object
    main_camera,  // the main camera's object
    argument,     // the object an operation of the sender is called with
};

struct SentMessage {
    std::string message;
    // A value of the message's argument type, or empty for a message without one.
    Value sample;
    SendTarget target = SendTarget::own_object;
    // The field, the tag or the operation the target comes from.
    std::string target_name;
    // For a field target: what the field holds now.
    std::function<Value(const Component&)> read_field;
    // For a tag the sender holds rather than a fixed one: the tag it holds now.
    std::function<std::string(const Component&)> read_tag;
    // The sender skips the message when the scene has no such target.
    bool optional_target = false;
};

// One by-name binding of a widget, as the scene check sees it.
struct BindingView {
    Ref<SceneObject> target;
    std::string operation;
    // The binding's fixed argument, else a value of the kind the widget passes (or empty).
    Value argument;
    bool fixed_argument = false;
};

// A member holding by-name bindings (a button's clicks, a slider's changes).
struct BindingSource {
    std::string name;
    std::function<std::vector<BindingView>(const Component&)> bindings;
};

// The one declaration of what a component type exposes by name; messages, button bindings, the
// console and inspectors all read it.
class TypeInfo {
public:
    std::string name;
    const TypeInfo* base = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::vector<SentMessage> sent_messages;
    std::vector<BindingSource> binding_sources;
    // Puts the type's run-wide statics back to their values at launch; none when it has none.
    void (*reset_run)() = nullptr;
    std::function<bool(const Component&)> matches;

    const FieldInfo* find_field(std::string_view field) const;
    const OperationInfo* find_operation(std::string_view operation) const;
    // The operation described for this member function, or nullptr.
    template <class Method>
    const OperationInfo* find_operation_of(Method method) const;
};

class TypeRegistry {
public:
    static TypeRegistry& instance();
    void add(const TypeInfo& type);
    const TypeInfo* find(std::string_view name) const;
    std::vector<const TypeInfo*> all() const;

private:
    std::map<std::string, const TypeInfo*, std::less<>> types_;
};

// Every registered type's run-wide statics back to their values at launch: the game's reset and
// the tests' fixtures start from here.
void reset_run_statics();

template <class Method>
const OperationInfo* TypeInfo::find_operation_of(Method method) const {
    for (const TypeInfo* type = this; type; type = type->base) {
        for (const OperationInfo& info : type->operations) {
            const Method* held = std::any_cast<Method>(&info.method);
            if (held && *held == method) return &info;
        }
    }
    return nullptr;
}

}  // namespace engine
