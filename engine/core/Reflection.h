#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Value.h"

namespace engine {

// How a C++ field type crosses into a Value and back.
template <class T, class = void>
struct ValueTraits;

template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_same_v<T, bool> || std::is_same_v<T, int> ||
                                       std::is_same_v<T, std::string>>> {
    static constexpr const char* name = std::is_same_v<T, bool>  ? "bool"
                                        : std::is_same_v<T, int> ? "int"
                                                                 : "string";
    static Value to_value(const T& v) { return Value(v); }
    static bool from_value(const Value& value, T& out) {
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
        auto v = value.as_float();
        if (v) out = *v;
        return v.has_value();
    }
};

template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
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
    static Value to_value(const Ref<C>& v) { return Value(v ? &v->object() : nullptr); }
    static bool from_value(const Value& value, Ref<C>& out) {
        auto v = value.as_object();
        if (!v) return false;
        C* component = *v ? (*v)->template get<C>() : nullptr;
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
        if (value.is_empty()) {
            out.reset();
            return true;
        }
        const auto* asset = value.get_if<Value::AssetRef>();
        if (!asset) return false;
        auto typed = std::dynamic_pointer_cast<A>(std::const_pointer_cast<Asset>(*asset));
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
        std::vector<E> items(list->size());
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (!ValueTraits<E>::from_value((*list)[i], items[i])) return false;
        }
        out = std::move(items);
        return true;
    }
};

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
};

// The one declaration of what a component type exposes by name; messages, button bindings, the
// console and inspectors all read it.
class TypeInfo {
public:
    std::string name;
    const TypeInfo* base = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::function<bool(const Component&)> matches;

    const FieldInfo* find_field(std::string_view field) const;
    const OperationInfo* find_operation(std::string_view operation) const;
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

// Reaching a component through its reflected names, for partners in folders that must not
// depend on each other. Each reports failure instead of throwing.
Component* component_named(const SceneObject& object, std::string_view type_name);
bool set_field(Component& component, std::string_view field, const Value& value);
CallResult call_operation(Component& component, std::string_view operation,
                          const Value& argument = {});

// How an operation's argument is taken from a Value: a message without an argument gives the
// parameter type's empty value.
template <class A>
struct ArgumentTraits {
    using Stored = std::remove_cvref_t<A>;
    static constexpr const char* name = ValueTraits<Stored>::name;
    static bool from_value(const Value& value, Stored& out) {
        if (value.is_empty()) return true;
        return ValueTraits<Stored>::from_value(value, out);
    }
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(std::string_view name) {
        info_.name = std::string(name);
        info_.matches = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    }

    template <class B>
    TypeBuilder& based_on() {
        info_.base = &B::reflected_type();
        return *this;
    }

    // Members of a base class count as the type's own.
    template <class M, class C>
    TypeBuilder& field(std::string_view name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        info_.fields.push_back(
            {std::string(name), ValueTraits<M>::name, false,
             [member](const Component* c) {
                 return ValueTraits<M>::to_value(static_cast<const T*>(c)->*member);
             },
             [member](Component* c, const Value& value) {
                 return ValueTraits<M>::from_value(value, static_cast<T*>(c)->*member);
             }});
        return *this;
    }

    template <class M>
    TypeBuilder& static_field(std::string_view name, M* variable) {
        info_.fields.push_back(
            {std::string(name), ValueTraits<M>::name, true,
             [variable](const Component*) { return ValueTraits<M>::to_value(*variable); },
             [variable](Component*, const Value& value) {
                 return ValueTraits<M>::from_value(value, *variable);
             }});
        return *this;
    }

    template <class R, class C>
    TypeBuilder& operation(std::string_view name, R (C::*method)()) {
        info_.operations.push_back({std::string(name), "", [method](Component& c, const Value&) {
                                        return run<R>(
                                            [&] { return (static_cast<T&>(c).*method)(); }, c);
                                    }});
        return *this;
    }

    template <class R, class C>
    TypeBuilder& operation(std::string_view name, R (C::*method)() const) {
        info_.operations.push_back({std::string(name), "", [method](Component& c, const Value&) {
                                        return run<R>(
                                            [&] { return (static_cast<T&>(c).*method)(); }, c);
                                    }});
        return *this;
    }

    template <class R, class A, class C>
    TypeBuilder& operation(std::string_view name, R (C::*method)(A)) {
        using Traits = ArgumentTraits<A>;
        info_.operations.push_back(
            {std::string(name), Traits::name,
             [method, op = std::string(name)](Component& c, const Value& argument) {
                 typename Traits::Stored stored{};
                 if (!Traits::from_value(argument, stored)) {
                     return CallResult{
                         false,
                         {},
                         op + " takes " + article(Traits::name) + ", not " + argument.kind_name()};
                 }
                 return run<R>([&] { return (static_cast<T&>(c).*method)(stored); }, c);
             }});
        return *this;
    }

    TypeInfo build() { return std::move(info_); }

private:
    // Runs the call and turns what it answers into a result; a sequence starts on the component.
    template <class R, class Call>
    static CallResult run(Call&& call, Component& c) {
        if constexpr (std::is_void_v<R>) {
            call();
            return {};
        } else if constexpr (std::is_same_v<R, Sequence>) {
            c.start_sequence(call());
            return {};
        } else {
            return {true, ValueTraits<std::remove_cvref_t<R>>::to_value(call()), {}};
        }
    }

    static std::string article(const char* type_name) {
        const std::string name = type_name;
        return (name == "int" || name == "object" || name == "asset" ? "an " : "a ") + name;
    }

    TypeInfo info_;
};

template <class T>
const TypeInfo& describe_once() {
    static const TypeInfo info = [] {
        TypeBuilder<T> builder(T::reflected_name());
        T::describe(builder);
        TypeInfo built = builder.build();
        return built;
    }();
    return info;
}

// Makes a described type known by its name (the console, scene bindings, look-ups by name).
// Each folder's registration function calls this for every type the folder describes; the game
// and the tests call those functions at start, so no type depends on the linker keeping its file.
template <class T>
void register_type() {
    TypeRegistry::instance().add(describe_once<T>());
}

}  // namespace engine

// In a component's class: declares its reflected description.
#define ENGINE_DESCRIBED(T)                              \
public:                                                  \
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
