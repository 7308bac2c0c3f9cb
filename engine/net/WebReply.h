#pragma once

#include <any>
#include <atomic>
#include <string>

#include "engine/ui/Graphics.h"

namespace engine {

enum class WebReplyKind { text, picture };

// What a finished request brought: the status, the body and, for a picture, its texture; or why
// it failed.
struct WebOutcome {
    long status = 0;
    std::string body;
    TextureRef texture;
    // Empty when the request succeeded.
    std::string error;
    // The reply was cut off because its body passed the size limit.
    bool too_large = false;
    // What the request's reader made of a text body, in the background (see TextReading).
    std::any digest;
};

// A reply that arrives in the background. The game polls is_done() once a frame (a timed
// sequence waits for it with wait_for); everything else may be read once it answers true, and
// never changes after that.
class WebReply {
public:
    WebReply(std::string address, WebReplyKind kind) : address_(std::move(address)), kind_(kind) {}
    WebReply(const WebReply&) = delete;
    WebReply& operator=(const WebReply&) = delete;

    const std::string& address() const { return address_; }
    WebReplyKind kind() const { return kind_; }
    bool is_done() const { return done_.load(std::memory_order_acquire); }

    bool succeeded() const { return is_done() && outcome_.error.empty(); }
    const std::string& error() const { return outcome_.error; }
    long status() const { return outcome_.status; }
    const std::string& text() const { return outcome_.body; }
    const TextureRef& texture() const { return outcome_.texture; }
    // What the reader made of the body; null when there is none or it is of another type.
    template <class T>
    const T* digest() const {
        return std::any_cast<T>(&outcome_.digest);
    }
    bool too_large() const { return outcome_.too_large; }

    // Called once, by whoever carried the request; publishes the outcome to the main thread.
    void complete(WebOutcome outcome);

private:
    const std::string address_;
    const WebReplyKind kind_;
    WebOutcome outcome_;
    std::atomic<bool> done_{false};
};

}  // namespace engine
