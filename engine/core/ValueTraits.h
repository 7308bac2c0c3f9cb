/*
 * Chooses at compile time, by field type, how a value is put into a Value and taken out again. The
 * primary template has no body, so a type without a specialization fails to compile when used. In
 * the specializations from_value() answers false on a mismatch and then leaves the target
 * untouched. Lists convert element by element through the traits of their element type.
 * ArgumentTraits sits on top for operation arguments and lets an empty Value through before the
 * type's own rules apply.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Value.h"

namespace engine {

// How a C++ field type crosses into a Value and back.
template <class T, class = void>
struct ValueTraits;

// The conditions of the specializations must not overlap: a type matched by two equally
// specialized ones would be ambiguous.
template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_same_v<T, bool> || std::is_same_v<T, int> ||
                                       std::is_same_v<T, std::string>>> {
    static constexpr const char* name = std::is_same_v<T, bool>  ? "bool"
                                        : std::is_same_v<T, int> ? "int"
                                                                 : "string";
    static Value to_value(const T& v) { return Value(v); }
    static bool from_value(const Value& value, T& out) {
        // The kind must match exactly: a bool refuses 1, and an int refuses 2.0.
        if (const T* v = value.get_if<T>()) {
            out = *v;
            return true;
        }
        return false;
    }
};

template <>
struct ValueTraits<float> {
    static constexpr const char* name = "float";
    static Value to_value(float v) { return Value(v); }
    static bool from_value(const Value& value, float& out) {
        // Goes through as_float(), so a Value holding the int 3 is accepted as 3.0.
        auto v = value.as_float();
        if (v) out = *v;
        return v.has_value();
    }
};

template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
    // An enum crosses as its number, so it reports itself as an int and refuses a string with an
    // enumerator's name.
    static constexpr const char* name = "int";
    static Value to_value(T v) { return Value(static_cast<int>(v)); }
    static bool from_value(const Value& value, T& out) {
        auto v = value.as_int();
        if (v) out = static_cast<T>(*v);
        return v.has_value();
    }
};

// Reads a list of exactly `count` numbers; whole numbers count as floats.
bool read_floats(const Value& value, float* out, std::size_t count);

// Vectors cross as lists of numbers: [x, y] or [x, y, z].
template <glm::length_t L>
struct ValueTraits<glm::vec<L, float, glm::defaultp>> {
    using Vector = glm::vec<L, float, glm::defaultp>;
    static constexpr const char* name = "vector";
    static Value to_value(const Vector& v) {
        Value::List list;
        list.reserve(L);
        for (glm::length_t i = 0; i < L; ++i) list.emplace_back(v[i]);
        return Value(std::move(list));
    }
    static bool from_value(const Value& value, Vector& out) {
        // The numbers land here first, so a list refused part way leaves the vector whole. For a
        // three-part vector [1, 2, 0.5] passes, while [1, 2] is refused for its length.
        float parts[L];
        if (!read_floats(value, parts, L)) return false;
        for (glm::length_t i = 0; i < L; ++i) out[i] = parts[i];
        return true;
    }
};

template <>
struct ValueTraits<Ref<SceneObject>> {
    static constexpr const char* name = "object";
    static Value to_value(const Ref<SceneObject>& v) { return Value(v); }
    static bool from_value(const Value& value, Ref<SceneObject>& out) {
        auto v = value.as_object();
        // An object value without an object clears the reference; a Value holding nothing is
        // refused.
        if (v) out = *v;
        return v.has_value();
    }
};

// An operation may answer with an object it found.
template <>
struct ValueTraits<SceneObject*> {
    static constexpr const char* name = "object";
    static Value to_value(SceneObject* v) { return Value(v); }
    static bool from_value(const Value& value, SceneObject*& out) {
        auto v = value.as_object();
        if (v) out = *v;
        return v.has_value();
    }
};

// A reference to a component reads as its object and is set from an object carrying one.
template <class C>
struct ValueTraits<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static constexpr const char* name = "object";
    // A null reference becomes an object value without an object, not an empty Value, so
    // from_value() accepts it back and clears the reference.
    static Value to_value(const Ref<C>& v) { return Value(v ? &v->object() : nullptr); }
    static bool from_value(const Value& value, Ref<C>& out) {
        auto v = value.as_object();
        if (!v) return false;
        C* component = *v ? (*v)->template get<C>() : nullptr;
        // Only a present object that lacks the component is a mismatch. With no object at all,
        // component is null and the reference is cleared.
        if (*v && !component) return false;
        out = component;
        return true;
    }
};

template <class A>
struct ValueTraits<std::shared_ptr<A>, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
    static constexpr const char* name = "asset";
    static Value to_value(const std::shared_ptr<A>& v) { return Value(Value::AssetRef(v)); }
    static bool from_value(const Value& value, std::shared_ptr<A>& out) {
        // Unlike an object reference, an asset field is cleared by an empty Value.
        if (value.is_empty()) {
            out.reset();
            return true;
        }
        const auto* asset = value.get_if<Value::AssetRef>();
        if (!asset) return false;
        // The Value holds its asset as const, so that comes off before the cast down to A. The
        // result shares ownership with the Value's pointer.
        auto typed = std::dynamic_pointer_cast<A>(std::const_pointer_cast<Asset>(*asset));
        // A null result from a real asset means the wrong kind of asset; a null asset passes and
        // clears the field.
        if (*asset && !typed) return false;
        out = typed;
        return true;
    }
};

template <class E>
struct ValueTraits<std::vector<E>> {
    static constexpr const char* name = "list";
    static Value to_value(const std::vector<E>& items) {
        Value::List list;
        for (const E& item : items) list.push_back(ValueTraits<E>::to_value(item));
        return Value(std::move(list));
    }
    static bool from_value(const Value& value, std::vector<E>& out) {
        const auto* list = value.get_if<Value::List>();
        if (!list) return false;
        // Filled on the side and moved over at the end, so one bad element refuses the whole list:
        // [1, "a"] leaves a list of ints as it was. The elements start default-constructed, so E
        // needs a default constructor.
        std::vector<E> items(list->size());
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (!ValueTraits<E>::from_value((*list)[i], items[i])) return false;
        }
        out = std::move(items);
        return true;
    }
};

// How an operation's argument is taken from a Value: a message without an argument gives the
// parameter type's empty value.
template <class A>
struct ArgumentTraits {
    using Stored = std::remove_cvref_t<A>;
    // References and const are stripped first, so a parameter of const std::string& uses the
    // traits of std::string.
    static constexpr const char* name = ValueTraits<Stored>::name;
    static bool from_value(const Value& value, Stored& out) {
        // Nothing is written here, so the empty value is whatever the caller initialized out with.
        // The test comes first because most traits, such as those of int, would refuse an empty
        // Value.
        if (value.is_empty()) return true;
        return ValueTraits<Stored>::from_value(value, out);
    }
};

}  // namespace engine
