/*
 * Hands out documents whose text is either held in memory or read from disk on every call; whether
 * contents_ is set picks the source.
 */
#include "engine/core/TextFile.h"

namespace engine {

std::shared_ptr<TextFile> TextFile::on_disk(std::string name, std::filesystem::path path,
                                            std::uintmax_t largest) {
    return std::shared_ptr<TextFile>(
        new TextFile(std::move(name), std::move(path), largest, std::nullopt));
}

std::shared_ptr<TextFile> TextFile::in_memory(std::string name, std::string contents) {
    return std::shared_ptr<TextFile>(new TextFile(std::move(name), {}, 0, std::move(contents)));
}

FileContents TextFile::read() const {
    // Tests for presence, not length: an empty in-memory document still answers from here.
    if (contents_) return {contents_, {}};
    return read_data_file(path_, largest_);
}

}  // namespace engine
