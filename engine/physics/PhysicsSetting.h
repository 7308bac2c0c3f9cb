#pragma once

#include "engine/core/Reflection.h"

namespace engine {

// A collider or body, told when code changes one of its settings.
class SettingsHolder {
public:
    virtual void settings_changed() = 0;

protected:
    ~SettingsHolder() = default;
};

// A setting of a collider or body that code, scenes and the console may change at any time. It
// reads as its value; writing it tells its holder, so that the physics rebuilds only what changed
// instead of comparing every collider with what it built before every query.
template <class T>
class PhysicsSetting {
public:
    PhysicsSetting(SettingsHolder& holder, const T& value) : holder_(holder), value_(value) {}
    PhysicsSetting(const PhysicsSetting&) = delete;

    PhysicsSetting& operator=(const T& value) {
        value_ = value;
        holder_.settings_changed();
        return *this;
    }
    PhysicsSetting& operator=(const PhysicsSetting& other) { return *this = other.value_; }

    operator const T&() const { return value_; }
    const T& value() const { return value_; }

private:
    SettingsHolder& holder_;
    T value_;
};

template <class T>
struct ValueTraits<PhysicsSetting<T>> {
    static constexpr const char* name = ValueTraits<T>::name;
    static Value to_value(const PhysicsSetting<T>& setting) {
        return ValueTraits<T>::to_value(setting.value());
    }
    static bool from_value(const Value& value, PhysicsSetting<T>& out) {
        T read = out.value();
        if (!ValueTraits<T>::from_value(value, read)) return false;
        out = read;
        return true;
    }
};

}  // namespace engine
