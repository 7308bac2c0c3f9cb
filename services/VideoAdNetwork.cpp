#include "services/VideoAdNetwork.h"

namespace services {

void VideoAdNetwork::set_metadata(std::string category, std::string key, std::string value) {
    metadata_[{std::move(category), std::move(key)}] = std::move(value);
}

std::optional<std::string> VideoAdNetwork::metadata(std::string_view category,
                                                    std::string_view key) const {
    auto it = metadata_.find({std::string(category), std::string(key)});
    if (it == metadata_.end()) return std::nullopt;
    return it->second;
}

}  // namespace services
