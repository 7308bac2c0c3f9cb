/*
 * Looks up a static field through the reflection registry, with a miss at either step giving
 * false.
 */
#include "ui_fx/ClassFlag.h"

#include "engine/core/Reflection.h"

bool class_flag(std::string_view type, std::string_view field) {
    const engine::TypeInfo* info = engine::TypeRegistry::instance().find(type);
    const engine::FieldInfo* flag = info ? info->find_field(field) : nullptr;
    // A static field belongs to no object, which is why the read below can pass null.
    if (!flag || !flag->is_static) return false;
    return flag->read(nullptr).as_bool().value_or(false);
}
