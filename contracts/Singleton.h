#pragma once

#include <string>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

// A component of which the game wants exactly one: found in the open scenes, or made on demand
// on an object of its own that survives scene loads. The object is named after the type, or
// after `T::holder_name` where the type gives one.
template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance();
    static void set_Instance(T* instance) { current_ = instance; }
    // A new run finds or makes its instance afresh.
    static void reset_run() { current_ = nullptr; }

private:
    static T* adopt_the_only_one(engine::World& world);
    static std::string object_name() {
        if constexpr (requires { T::holder_name; }) {
            return std::string(T::holder_name);
        } else {
            return std::string(T::reflected_name());
        }
    }

    static inline engine::Ref<T> current_;
};

template <class T>
T* Singleton<T>::Instance() {
    if (current_) return current_.get();
    engine::World* world = engine::World::current();
    if (!world) return nullptr;
    if (T* found = adopt_the_only_one(*world)) return found;
    engine::SceneObject& holder = world->active_scene().create_object(object_name());
    current_ = &holder.add<T>();
    holder.keep_across_loads();
    return current_.get();
}

template <class T>
T* Singleton<T>::adopt_the_only_one(engine::World& world) {
    auto found = world.find_components<T>();
    if (found.size() == 1) {
        found.front()->object().set_name(object_name());
        current_ = found.front();
        return found.front();
    }
    if (found.size() > 1) {
        world.log().error("You have more than one " + std::string(T::reflected_name()) +
                          " in the scene. You only need 1, it's a singleton!");
        for (T* duplicate : found) duplicate->object().destroy();
    }
    return nullptr;
}
