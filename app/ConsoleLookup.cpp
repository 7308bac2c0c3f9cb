/*
 * Turns the words of a console line into scene objects, components, field targets and values.
 * find_target and read_argument first decide what shape a word has and then hand it to find_field
 * or find_object; find_field relies on find_component, which calls find_object for the part after
 * '@'. Nothing is kept between calls, so each look-up asks the world or the type registry afresh.
 * The step that fails writes `why`, and its callers return without replacing that text.
 */
#include "app/ConsoleLookup.h"

#include <algorithm>
#include <vector>

namespace app {

namespace {

// Keeps an error line short: with five matches a hint lists four and ends in ", ...".
constexpr std::size_t names_in_a_hint = 4;

struct TypeAndObject {
    std::string_view type;
    std::string_view object;  // empty when the line names no object
};

// Cuts at the first '@', so "Lamp@a@b" gives Lamp and a@b. Both parts are views into the caller's
// text and must not outlive it.
TypeAndObject split_at_sign(std::string_view name) {
    const auto at = name.find('@');
    if (at == std::string_view::npos) return {name, {}};
    return {name.substr(0, at), name.substr(at + 1)};
}

const engine::TypeInfo* find_type(std::string_view name, std::string& why) {
    const engine::TypeInfo* type = engine::TypeRegistry::instance().find(name);
    if (!type) why = name.empty() ? "a type name is missing" : "unknown type " + std::string(name);
    return type;
}

// Gathers every match instead of stopping at the first, because find_object needs the count to
// tell a unique name from an ambiguous one.
std::vector<engine::SceneObject*> objects_named(const engine::World& world, std::string_view name) {
    std::vector<engine::SceneObject*> named;
    world.for_each_object(
        [&](engine::SceneObject& object) {
            if (object.name() == name) named.push_back(&object);
        },
        engine::Search::include_inactive);
    return named;
}

std::string path_hint(const std::vector<engine::SceneObject*>& objects) {
    std::string hint;
    for (std::size_t i = 0; i < objects.size() && i < names_in_a_hint; ++i) {
        hint += (i == 0 ? "" : ", ") + objects[i]->path();
    }
    return objects.size() > names_in_a_hint ? hint + ", ..." : hint;
}

// Writes entries as TYPE@OBJECT, the form find_component reads, so that one can be copied back
// into a command.
std::string owner_hint(std::string_view type, const std::vector<engine::Component*>& found) {
    std::string hint;
    for (std::size_t i = 0; i < found.size() && i < names_in_a_hint; ++i) {
        hint += (i == 0 ? "" : ", ") + std::string(type) + "@" + found[i]->object().name();
    }
    return found.size() > names_in_a_hint ? hint + ", ..." : hint;
}

std::vector<engine::Component*> components_on(std::vector<engine::Component*> found,
                                              const engine::SceneObject& object) {
    // Compares addresses, not names, so a component on another object of the same name is dropped
    // too.
    std::erase_if(found, [&](engine::Component* c) { return &c->object() != &object; });
    return found;
}

}  // namespace

engine::SceneObject* find_object(const engine::World& world, std::string_view name,
                                 std::string& why) {
    // Without this check an empty name would go on to match objects whose own name is empty.
    if (name.empty()) {
        why = "no object named \"\"";
        return nullptr;
    }
    // Any slash makes the name a path, so the search by plain name below never sees one.
    if (name.find('/') != std::string_view::npos) {
        engine::SceneObject* found = world.find_object(name, engine::Search::include_inactive);
        if (!found) why = "no object at " + std::string(name);
        return found;
    }
    const auto named = objects_named(world, name);
    if (named.size() == 1) return named.front();
    if (named.empty()) {
        why = "no object named " + std::string(name);
        return nullptr;
    }
    // Three objects named Door with one active give that one. With none or two active the name
    // stays ambiguous, and the error counts and lists all three, inactive ones too.
    std::vector<engine::SceneObject*> active;
    std::copy_if(named.begin(), named.end(), std::back_inserter(active),
                 [](engine::SceneObject* object) { return object->active_in_hierarchy(); });
    if (active.size() == 1) return active.front();
    why = "several objects named " + std::string(name) + " (" + std::to_string(named.size()) +
          "); name one by its path: " + path_hint(named);
    return nullptr;
}

engine::Component* find_component(const engine::World& world, std::string_view name,
                                  std::string& why) {
    const auto [type_name, object_name] = split_at_sign(name);
    const engine::TypeInfo* type = find_type(type_name, why);
    if (!type) return nullptr;
    auto found = world.find_components_of(*type, engine::Search::include_inactive);
    // "TYPE@" with nothing after the sign is treated like plain "TYPE".
    if (!object_name.empty()) {
        const engine::SceneObject* object = find_object(world, object_name, why);
        if (!object) return nullptr;
        found = components_on(std::move(found), *object);
    }
    const std::string where = object_name.empty() ? "" : " on " + std::string(object_name);
    if (found.size() == 1) return found.front();
    if (found.empty()) {
        why = "no live " + std::string(type_name) + " component" + where;
    } else if (object_name.empty()) {
        // Here naming an object can settle the choice. The last branch offers no hint, since its
        // components already share one object.
        why = std::to_string(found.size()) + " live " + std::string(type_name) +
              " components; pick one with " + owner_hint(type_name, found);
    } else {
        why = std::to_string(found.size()) + " " + std::string(type_name) + " components" + where;
    }
    return nullptr;
}

std::optional<FieldTarget> find_field(const engine::World& world, std::string_view name,
                                      std::string& why) {
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) {
        why = "expected TYPE.FIELD, not " + std::string(name);
        return std::nullopt;
    }
    const std::string_view owner_name = name.substr(0, dot);
    const std::string_view field_name = name.substr(dot + 1);
    // The type alone is enough to find the field, so a misspelt field is reported before any
    // component is searched for.
    const engine::TypeInfo* type = find_type(split_at_sign(owner_name).type, why);
    if (!type) return std::nullopt;
    const engine::FieldInfo* field = type->find_field(field_name);
    if (!field) {
        why = type->name + " has no field " + std::string(field_name);
        return std::nullopt;
    }
    FieldTarget target{field, nullptr};
    // Returns before the owner is looked up, so for a static an "@OBJECT" part is not checked at
    // all.
    if (field->is_static) return target;
    target.owner = find_component(world, owner_name, why);
    if (!target.owner) return std::nullopt;
    return target;
}

// Tests only the type, not the field. A wrong field on a known type therefore still goes to
// find_field, whose error names the field, instead of being searched for as an object name.
bool names_a_field(std::string_view name) {
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos) return false;
    const auto type_name = split_at_sign(name.substr(0, dot)).type;
    return engine::TypeRegistry::instance().find(type_name) != nullptr;
}

engine::SceneObject* find_target(const engine::World& world, std::string_view name,
                                 std::string& why) {
    if (!names_a_field(name)) return find_object(world, name, why);
    const auto target = find_field(world, name, why);
    if (!target) return nullptr;
    const engine::Value value = target->read();
    // Two levels of absence: an empty optional means the value is of another kind, while a null
    // pointer inside it means an object reference that is not set. Both end as null, with
    // different reasons.
    const auto object = value.as_object();
    if (!object) {
        why = std::string(name) + " is not an object reference; it holds " + value.kind_name();
        return nullptr;
    }
    if (!*object) why = std::string(name) + " refers to no object";
    return *object;
}

std::optional<engine::Value> read_argument(const engine::World& world, const Word& word,
                                           std::string& why) {
    // Literals come first so that 1.5 is read as a float and not split at its dot. A quoted word
    // always ends here, so "@Door" in quotes stays a string.
    if (auto literal = read_literal(word)) return literal;
    if (word.text.starts_with('@')) {
        engine::SceneObject* object = find_object(world, word.text.substr(1), why);
        if (!object) return std::nullopt;
        return engine::Value(object);
    }
    if (word.text.find('.') != std::string::npos) {
        const auto target = find_field(world, word.text, why);
        if (!target) return std::nullopt;
        return target->read();
    }
    why = "cannot read " + word.text +
          " as a value (an int, a float, true, false, a \"quoted string\", none, @OBJECT or "
          "TYPE.FIELD)";
    return std::nullopt;
}

}  // namespace app
