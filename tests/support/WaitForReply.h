#pragma once

#include <chrono>
#include <memory>
#include <thread>

#include "engine/net/WebReply.h"

namespace test_support {

// Waits for a reply made without a frame loop; gives up after a generous while, so a reply that
// never comes fails its test instead of hanging it.
inline bool wait_for_reply(const std::shared_ptr<engine::WebReply>& reply,
                           std::chrono::seconds give_up_after = std::chrono::seconds(30)) {
    const auto until = std::chrono::steady_clock::now() + give_up_after;
    while (!reply->is_done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace test_support
