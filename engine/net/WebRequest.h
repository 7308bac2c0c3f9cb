#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/net/WebLimits.h"
#include "engine/net/WebReply.h"

namespace engine {

// One request as the web client hands it to whoever carries it.
struct WebRequest {
    std::shared_ptr<WebReply> reply;
    WebLimits limits;
    // A POST with this JSON body; a GET without one.
    std::optional<std::string> json_body;
};

}  // namespace engine
