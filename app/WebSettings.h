#pragma once

#include <filesystem>
#include <string>

#include "engine/net/WebLimits.h"

namespace app {

// The web settings of the data file: the limits every request obeys and where analytics events
// are delivered ("" for nowhere: the queue file is the record).
struct WebSettings {
    engine::WebLimits limits;
    std::string analytics_collector;
    // Empty when the file was read; otherwise why not, and the values are the defaults.
    std::string problem;
};

WebSettings read_web_settings(const std::filesystem::path& file);

}  // namespace app
