#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

// Something a holder can keep a reference to and later ask whether it is gone. The flag outlives
// the thing itself, so a reference stays safe to ask after the memory has been released.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    bool is_gone() const { return !*alive_; }
    const std::shared_ptr<const bool>& alive_flag() const { return alive_; }

protected:
    // Whatever path releases the memory, references held elsewhere read it as gone from then on.
    ~Tracked() { mark_gone(); }
    void mark_gone() { *alive_flag_ = false; }

private:
    std::shared_ptr<bool> alive_flag_ = std::make_shared<bool>(true);
    std::shared_ptr<const bool> alive_ = alive_flag_;
};

// A reference to a scene object or component that reads as empty once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), alive_(target ? target->alive_flag() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return target_ && *alive_ ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace engine
