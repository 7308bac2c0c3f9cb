#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace services {

// Our stand-in for the video ad network's device library. For now it keeps the metadata the
// game hands it (the player's consent answer) the way the real library forwards it with every
// ad request.
class VideoAdNetwork {
public:
    void set_metadata(std::string category, std::string key, std::string value);
    std::optional<std::string> metadata(std::string_view category, std::string_view key) const;

private:
    std::map<std::pair<std::string, std::string>, std::string> metadata_;
};

}  // namespace services
