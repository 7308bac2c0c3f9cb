/*
 * Reads a Value out as one C++ type and spells it as text. The as_ readers give an empty optional
 * when another kind is held, so a caller can tell a mismatch from a real false, 0 or null.
 * to_text() visits the held alternative and calls itself for the elements of a list, with
 * format_float() and quote() spelling the leaves.
 */
#include "engine/core/Value.h"

#include <charconv>

#include "engine/core/SceneObject.h"

namespace engine {

// A null pointer still makes an object value, so is_empty() is false for it.
Value::Value(SceneObject* v) : data_(Ref<SceneObject>(v)) {}

std::optional<int> Value::as_int() const {
    if (auto v = get_if<int>()) return *v;
    return std::nullopt;
}

std::optional<float> Value::as_float() const {
    if (auto v = get_if<float>()) return *v;
    // Widening rounds whole numbers that a float can't hold: 16777217 comes out as 16777216.
    // as_int() has no such step the other way, so 2.0 is not an int.
    if (auto v = get_if<int>()) return static_cast<float>(*v);
    return std::nullopt;
}

std::optional<bool> Value::as_bool() const {
    if (auto v = get_if<bool>()) return *v;
    return std::nullopt;
}

std::optional<std::string> Value::as_string() const {
    if (auto v = get_if<std::string>()) return *v;
    return std::nullopt;
}

std::optional<SceneObject*> Value::as_object() const {
    // Test the optional before the pointer: a Value holding nothing gives nullopt, not a null
    // object.
    if (auto v = get_if<Ref<SceneObject>>()) return v->get();
    return std::nullopt;
}

std::string Value::to_text() const {
    struct Printer {
        std::string operator()(std::monostate) const { return "none"; }
        // Takes bool exactly; without this overload true would be promoted to int and print as 1.
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(int v) const { return std::to_string(v); }
        std::string operator()(float v) const { return format_float(v); }
        std::string operator()(const std::string& v) const { return quote(v); }
        std::string operator()(const Ref<SceneObject>& v) const {
            return v ? v->name() : std::string("none");
        }
        std::string operator()(const AssetRef& v) const { return v ? v->name() : "none"; }
        std::string operator()(const List& list) const {
            std::string text = "[";
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (i > 0) text += ", ";
                // Strings inside a list come out quoted and inner lists bracketed, as in [1, "a",
                // [2]]; an empty list gives [].
                text += list[i].to_text();
            }
            return text + "]";
        }
    };
    return std::visit(Printer{}, data_);
}

const char* Value::kind_name() const {
    // Must keep the order of the alternatives in data_, since index() picks the entry: an int is
    // alternative 2, "an int".
    static constexpr const char* names[] = {"nothing",  "a bool",    "an int",   "a float",
                                            "a string", "an object", "an asset", "a list"};
    return names[data_.index()];
}

std::string format_float(float value) {
    char buffer[32];
    // The shortest form of a float is far below 32 characters, so the error code is not looked at.
    // No terminator is written; result.ptr marks the end.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string quote(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        switch (c) {
            case '"':
                quoted += "\\\"";
                break;
            // Escaped too, so that a backslash in the text can't be taken for the start of an
            // escape: a\n typed as three characters becomes a\\n.
            case '\\':
                quoted += "\\\\";
                break;
            case '\n':
                quoted += "\\n";
                break;
            case '\r':
                quoted += "\\r";
                break;
            case '\t':
                quoted += "\\t";
                break;
            default:
                quoted += c;
        }
    }
    return quoted + "\"";
}

}  // namespace engine
