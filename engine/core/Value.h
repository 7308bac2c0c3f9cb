#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

// One value that crosses the reflection boundary: a field read or written by name, the argument
// of a named message or of a bound button, the answer of an operation.
class Value {
public:
    using List = std::vector<Value>;
    using AssetRef = std::shared_ptr<const Asset>;

    Value() = default;
    Value(bool v) : data_(v) {}
    Value(int v) : data_(v) {}
    Value(float v) : data_(v) {}
    Value(std::string v) : data_(std::move(v)) {}
    Value(const char* v) : data_(std::string(v)) {}
    Value(Ref<SceneObject> v) : data_(v) {}
    Value(SceneObject* v);
    Value(AssetRef v) : data_(std::move(v)) {}
    Value(List v) : data_(std::move(v)) {}

    bool is_empty() const { return std::holds_alternative<std::monostate>(data_); }
    template <class T>
    bool holds() const {
        return std::holds_alternative<T>(data_);
    }
    template <class T>
    const T* get_if() const {
        return std::get_if<T>(&data_);
    }

    std::optional<int> as_int() const;
    // Ints widen to floats, as a number typed without a point is still a number.
    std::optional<float> as_float() const;
    std::optional<bool> as_bool() const;
    std::optional<std::string> as_string() const;
    // An object value, or an explicit "none"; empty when the value is something else.
    std::optional<SceneObject*> as_object() const;

    // The console's spelling: 6, 0.5, true, "text", an object's name or none, [a, b].
    std::string to_text() const;

    const char* kind_name() const;

private:
    std::variant<std::monostate, bool, int, float, std::string, Ref<SceneObject>, AssetRef, List>
        data_;
};

// Shortest text that reads back to the same float: 6, 0.5, 133.1.
std::string format_float(float value);
std::string quote(std::string_view text);

}  // namespace engine
