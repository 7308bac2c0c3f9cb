#pragma once

#include <string_view>

namespace engine {

// Whether a message that finds no operation (or an inactive object) writes an error line.
enum class Delivery { optional, receiver_required };

// A named message and the type of its argument (void: none), declared once beside the component
// that answers it. The receiver ties it to one of its operations in its description and senders
// send the constant, so the compiler checks the argument on both sides; the name is what scenes,
// the console and the scene check see.
template <class Argument = void>
class Message {
public:
    using argument_type = Argument;

    constexpr explicit Message(std::string_view name) : name_(name) {}
    constexpr std::string_view name() const { return name_; }

private:
    std::string_view name_;
};

}  // namespace engine
