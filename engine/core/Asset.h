#pragma once

#include <string>

namespace engine {

// Content that scenes refer to by name: audio clips, sprites, textures.
class Asset {
public:
    explicit Asset(std::string name) : name_(std::move(name)) {}
    virtual ~Asset() = default;
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

}  // namespace engine
