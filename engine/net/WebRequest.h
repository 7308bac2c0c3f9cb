#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/WebLimits.h"
#include "engine/net/WebReply.h"

namespace engine {

// One request as the web client hands it to whoever carries it.
struct WebRequest {
    std::shared_ptr<WebReply> reply;
    WebLimits limits;
    // A POST with this JSON body; a GET without one.
    std::optional<std::string> json_body;
    // Run by the carrier on a text body that arrived whole (TextReading::digest).
    std::function<std::any(std::string_view)> digest;
};

// Runs the request's reader on the outcome's body; a reader that fails fails the reply with its
// reason instead of ending whoever carries every request.
void digest_body(const WebRequest& request, WebOutcome& outcome);

}  // namespace engine
