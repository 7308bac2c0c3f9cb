#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/ConsoleText.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace app {

// Finding what a console line names. Every look-up answers nothing when it fails and says why
// in `why`, in words fit for an error line.

// An object by name or by "/"-path from a root, in every open scene, inactive ones included.
// Among several objects of one name the one active in the hierarchy wins, if only one is.
engine::SceneObject* find_object(const engine::World& world, std::string_view name,
                                 std::string& why);

// The one live component of "TYPE", or of "TYPE@OBJECT" on that object, active or not.
engine::Component* find_component(const engine::World& world, std::string_view name,
                                  std::string& why);

// A field named as "TYPE.FIELD" (or "TYPE@OBJECT.FIELD"); a static needs no live component.
struct FieldTarget {
    const engine::FieldInfo* field = nullptr;
    // Null for a static.
    engine::Component* owner = nullptr;

    engine::Value read() const { return field->read(owner); }
};
std::optional<FieldTarget> find_field(const engine::World& world, std::string_view name,
                                      std::string& why);

// Whether `name` has the shape TYPE.FIELD with a type the registry knows.
bool names_a_field(std::string_view name);

// OBJ of the console: an object name or path, or TYPE.FIELD for the object a field refers to.
engine::SceneObject* find_target(const engine::World& world, std::string_view name,
                                 std::string& why);

// An operation's argument or a field's new value: a literal, @OBJECT, or TYPE.FIELD (the
// field's value, so for an object field the object it refers to).
std::optional<engine::Value> read_argument(const engine::World& world, const Word& word,
                                           std::string& why);

}  // namespace app
