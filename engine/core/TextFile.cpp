/*
 * Makes text assets that carry either a path or their contents, and reads them back on request.
 */
#include "engine/core/TextFile.h"

#include <fstream>
#include <iterator>

namespace engine {

std::shared_ptr<TextFile> TextFile::on_disk(std::string name, std::filesystem::path path) {
    return std::shared_ptr<TextFile>(new TextFile(std::move(name), std::move(path), std::nullopt));
}

std::shared_ptr<TextFile> TextFile::in_memory(std::string name, std::string contents) {
    return std::shared_ptr<TextFile>(new TextFile(std::move(name), {}, std::move(contents)));
}

std::optional<std::string> TextFile::read() const {
    // Presence decides, not length: an empty text held in memory is returned as it is, without
    // trying the disk.
    if (contents_) return contents_;
    // Binary mode keeps the line endings as stored.
    std::ifstream in(path_, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return text;
}

}  // namespace engine
