#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/DataFile.h"

namespace engine {

// A text document that scenes refer to by name: read from disk each time it is asked for, or
// held in memory (tests and generated content).
class TextFile : public Asset {
public:
    // A file on disk larger than `largest` bytes is refused unread.
    static std::shared_ptr<TextFile> on_disk(std::string name, std::filesystem::path path,
                                             std::uintmax_t largest);
    static std::shared_ptr<TextFile> in_memory(std::string name, std::string contents);

    // Never throws: a file that cannot be read answers with the problem.
    FileContents read() const;

private:
    TextFile(std::string name, std::filesystem::path path, std::uintmax_t largest,
             std::optional<std::string> contents)
        : Asset(std::move(name)),
          path_(std::move(path)),
          largest_(largest),
          contents_(std::move(contents)) {}

    std::filesystem::path path_;
    std::uintmax_t largest_;
    std::optional<std::string> contents_;
};

using TextFileRef = std::shared_ptr<TextFile>;

}  // namespace engine
