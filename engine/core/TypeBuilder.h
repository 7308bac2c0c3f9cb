#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Message.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/ValueTraits.h"

namespace engine {

// Whether a scene may lack the target of a described message (an optional partner, like the ads
// object, that the sender skips when it is absent).
enum class Partner { required, optional };

// Where a described message goes (see TypeBuilder::sends).
struct Tagged {
    std::string_view tag;
};
struct OwnObject {};
struct MainCamera {};
template <class Method>
struct ArgumentOf {
    Method method;
};
template <class Member>
struct TagIn {
    Member member;
};

constexpr Tagged tagged(std::string_view tag) {
    return {tag};
}
// The tag a string member of the sender holds (given it by the scene that builds it).
template <class C>
constexpr TagIn<std::string C::*> tag_in(std::string C::*member) {
    return {member};
}
inline constexpr OwnObject own_object{};
inline constexpr MainCamera to_main_camera{};
// The object an operation of the sender is called with (a button passing itself, say).
template <class Method>
constexpr ArgumentOf<Method> argument_of(Method method) {
    return {method};
}

template <class T>
class TypeBuilder {
public:
    using described = T;

    explicit TypeBuilder(std::string_view name) {
        info_.name = std::string(name);
        info_.matches = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    }

    // The base's own description serves for what T inherits from it.
    template <class B>
    TypeBuilder& based_on() {
        static_assert(std::is_base_of_v<B, T>);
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
        return add_operation_without_argument(name, method);
    }

    template <class R, class C>
    TypeBuilder& operation(std::string_view name, R (C::*method)() const) {
        return add_operation_without_argument(name, method);
    }

    template <class R, class A, class C>
    TypeBuilder& operation(std::string_view name, R (C::*method)(A)) {
        return add_operation_with_argument<R, A>(name, method);
    }

    template <class R, class A, class C>
    TypeBuilder& operation(std::string_view name, R (C::*method)(A) const) {
        return add_operation_with_argument<R, A>(name, method);
    }

    // The operation that answers a declared message: its name is the message's, and its
    // parameter must be the message's argument type.
    template <class A, class R, class C>
    TypeBuilder& receives(const Message<A>& message, R (C::*method)()) {
        static_assert(std::is_void_v<A>,
                      "the message carries an argument; the operation takes none");
        return operation(message.name(), method);
    }

    template <class A, class R, class P, class C>
    TypeBuilder& receives(const Message<A>& message, R (C::*method)(P)) {
        static_assert(std::is_same_v<std::remove_cvref_t<P>, A>,
                      "the operation's parameter is not the message's argument type");
        return operation(message.name(), method);
    }

    // The messages the type sends and where: a field holding the target, a tag, its own object,
    // the main camera, or the object one of its operations is called with.
    template <class A, class M, class C>
    TypeBuilder& sends(const Message<A>& message, std::string_view field, M C::*member,
                       Partner partner = Partner::required) {
        static_assert(std::is_base_of_v<C, T>);
        SentMessage& sent = add_sent(message, SendTarget::field, field, partner);
        sent.read_field = [member](const Component& c) {
            return ValueTraits<M>::to_value(static_cast<const T&>(c).*member);
        };
        return *this;
    }

    template <class A>
    TypeBuilder& sends(const Message<A>& message, Tagged to, Partner partner = Partner::required) {
        add_sent(message, SendTarget::tag, to.tag, partner);
        return *this;
    }

    template <class A, class C>
    TypeBuilder& sends(const Message<A>& message, TagIn<std::string C::*> to,
                       Partner partner = Partner::required) {
        static_assert(std::is_base_of_v<C, T>);
        SentMessage& sent = add_sent(message, SendTarget::tag, "", partner);
        sent.read_tag = [member = to.member](const Component& c) {
            return static_cast<const T&>(c).*member;
        };
        return *this;
    }

    template <class A>
    TypeBuilder& sends(const Message<A>& message, OwnObject) {
        add_sent(message, SendTarget::own_object, "");
        return *this;
    }

    template <class A>
    TypeBuilder& sends(const Message<A>& message, MainCamera, Partner partner = Partner::required) {
        add_sent(message, SendTarget::main_camera, "", partner);
        return *this;
    }

    // The operation must be described before.
    template <class A, class Method>
    TypeBuilder& sends(const Message<A>& message, ArgumentOf<Method> to) {
        const OperationInfo* operation = find_own_operation(to.method);
        add_sent(message, SendTarget::argument,
                 operation ? operation->name : "an undescribed operation of " + info_.name);
        return *this;
    }

    // A member holding by-name bindings, which the scene check follows.
    template <class L, class C>
    TypeBuilder& bindings(std::string_view name, L C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        info_.binding_sources.push_back({std::string(name), [member](const Component& c) {
                                             return (static_cast<const T&>(c).*member).views();
                                         }});
        return *this;
    }

    // Bindings by name that the type makes of its own content (an animation's clip events).
    TypeBuilder& bindings(std::string_view name, std::vector<BindingView> (*read)(const T&)) {
        info_.binding_sources.push_back({std::string(name), [read](const Component& c) {
                                             return read(static_cast<const T&>(c));
                                         }});
        return *this;
    }

    // The type's run-wide statics go back to their launch values through this.
    TypeBuilder& run_reset(void (*reset)()) {
        info_.reset_run = reset;
        return *this;
    }

    TypeInfo build() { return std::move(info_); }

private:
    template <class R, class A, class Method>
    TypeBuilder& add_operation_with_argument(std::string_view name, Method method) {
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
             },
             [](const Value& argument) {
                 typename Traits::Stored stored{};
                 return Traits::from_value(argument, stored);
             },
             method});
        return *this;
    }

    template <class Method>
    TypeBuilder& add_operation_without_argument(std::string_view name, Method method) {
        info_.operations.push_back({std::string(name), "",
                                    [method](Component& c, const Value&) {
                                        return run<std::invoke_result_t<Method, T&>>(
                                            [&] { return (static_cast<T&>(c).*method)(); }, c);
                                    },
                                    [](const Value& argument) { return argument.is_empty(); },
                                    method});
        return *this;
    }

    template <class A>
    SentMessage& add_sent(const Message<A>& message, SendTarget target, std::string_view name,
                          Partner partner = Partner::required) {
        SentMessage sent;
        sent.optional_target = partner == Partner::optional;
        sent.message = std::string(message.name());
        if constexpr (!std::is_void_v<A>) sent.sample = ValueTraits<A>::to_value(A{});
        sent.target = target;
        sent.target_name = std::string(name);
        info_.sent_messages.push_back(std::move(sent));
        return info_.sent_messages.back();
    }

    template <class Method>
    const OperationInfo* find_own_operation(Method method) const {
        if (info_.base) {
            if (const OperationInfo* inherited = info_.base->find_operation_of(method)) {
                return inherited;
            }
        }
        for (const OperationInfo& info : info_.operations) {
            const Method* held = std::any_cast<Method>(&info.method);
            if (held && *held == method) return &info;
        }
        return nullptr;
    }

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
