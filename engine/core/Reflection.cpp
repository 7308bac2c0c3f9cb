/*
 * Resolves type, field and operation names to their reflected descriptions and acts on components
 * through them. The registry maps a type name to its TypeInfo, while field and operation look-ups
 * start from a component's own type() and climb its bases. Unknown names come back as null, false
 * or a failed CallResult.
 */
#include "engine/core/Reflection.h"

#include "engine/core/SceneObject.h"

namespace engine {

const FieldInfo* TypeInfo::find_field(std::string_view field) const {
    // Starts at the most derived type, so a field it declares hides one of the same name in a
    // base.
    for (const TypeInfo* type = this; type; type = type->base) {
        for (const FieldInfo& info : type->fields) {
            if (info.name == field) return &info;
        }
    }
    return nullptr;
}

const OperationInfo* TypeInfo::find_operation(std::string_view operation) const {
    for (const TypeInfo* type = this; type; type = type->base) {
        for (const OperationInfo& info : type->operations) {
            if (info.name == operation) return &info;
        }
    }
    return nullptr;
}

// Needs a list of exactly count numbers. If a later element is not a number, the earlier ones have
// already been written, so out is meaningful only when this returns true.
bool read_floats(const Value& value, float* out, std::size_t count) {
    const auto* list = value.get_if<Value::List>();
    if (!list || list->size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        auto number = (*list)[i].as_float();
        if (!number) return false;
        out[i] = *number;
    }
    return true;
}

Component* component_named(const SceneObject& object, std::string_view type_name) {
    const TypeInfo* type = TypeRegistry::instance().find(type_name);
    if (!type) return nullptr;
    for (const auto& component : object.components()) {
        // Destroyed components can still sit in the list, so they are passed over before the type
        // is compared.
        if (!component->is_gone() && type->matches(*component)) return component.get();
    }
    return nullptr;
}

bool set_field(Component& component, std::string_view field, const Value& value) {
    const FieldInfo* info = component.type().find_field(field);
    return info && info->write(&component, value);
}

CallResult call_operation(Component& component, std::string_view operation, const Value& argument) {
    const OperationInfo* info = component.type().find_operation(operation);
    if (!info)
        return {false, {}, component.type().name + " has no operation " + std::string(operation)};
    return info->call(component, argument);
}

void reset_run_statics() {
    for (const TypeInfo* type : TypeRegistry::instance().all()) {
        if (type->reset_run) type->reset_run();
    }
}

TypeRegistry& TypeRegistry::instance() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::add(const TypeInfo& type) {
    // Only the pointer is kept, so the description must outlive its use here; a second type of the
    // same name replaces the first.
    types_[type.name] = &type;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::all() const {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : types_) types.push_back(type);
    return types;
}

}  // namespace engine
