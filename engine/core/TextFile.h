#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Asset.h"

namespace engine {

// A text document that scenes refer to by name: read from disk each time it is asked for, or
// held in memory (tests and generated content).
class TextFile : public Asset {
public:
    static std::shared_ptr<TextFile> on_disk(std::string name, std::filesystem::path path);
    static std::shared_ptr<TextFile> in_memory(std::string name, std::string contents);

    // Nothing when the file cannot be read.
    std::optional<std::string> read() const;

private:
    TextFile(std::string name, std::filesystem::path path, std::optional<std::string> contents)
        : Asset(std::move(name)), path_(std::move(path)), contents_(std::move(contents)) {}

    std::filesystem::path path_;
    std::optional<std::string> contents_;
};

using TextFileRef = std::shared_ptr<TextFile>;

}  // namespace engine
