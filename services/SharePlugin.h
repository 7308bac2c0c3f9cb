#pragma once

#include <string>
#include <vector>

namespace services {

// One text handed to the device's share function.
struct ShareRequest {
    std::string headline;
    std::string subject;
    std::string body;
};

// Our stand-in for the native share plug-in the game reaches through the platform's Java bridge
// on Android. The device would offer the text to the player's share targets; the stand-in keeps
// what it was given. A device without the plug-in has no class to reach.
class SharePlugin {
public:
    bool installed() const { return installed_; }
    void set_installed(bool installed) { installed_ = installed; }

    void share(const std::string& headline, const std::string& subject, const std::string& body);
    const std::vector<ShareRequest>& requests() const { return requests_; }

private:
    bool installed_ = true;
    std::vector<ShareRequest> requests_;
};

}  // namespace services
