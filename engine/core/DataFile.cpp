/*
 * Reads whole files under a size limit and words the reasons for failure. The size is checked
 * before opening and again on the bytes really read, since the file can change in between.
 * Failures come back as a problem text without bytes.
 */
#include "engine/core/DataFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <system_error>

namespace engine {

namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

FileContents unreadable() {
    return {std::nullopt, std::string(cannot_be_opened)};
}

FileContents too_large(std::uintmax_t size, std::uintmax_t largest) {
    return {std::nullopt, "is " + std::to_string(size) + " bytes, more than the " +
                              size_text(largest) + " such a file may hold; it is not read"};
}

}  // namespace

FileContents read_data_file(const std::filesystem::path& file, std::uintmax_t largest) {
    std::error_code error;
    // Checked before fopen, which could block on a named pipe.
    if (!std::filesystem::is_regular_file(file, error)) return unreadable();
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return unreadable();
    if (size > largest) return too_large(size, largest);
    const std::unique_ptr<std::FILE, CloseFile> in(std::fopen(file.c_str(), "rb"));
    if (!in) return unreadable();
    // The file may grow after it was measured: one byte past the limit is enough to tell.
    std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
    std::size_t read = 0;
    while (read < bytes.size()) {
        const std::size_t got = std::fread(bytes.data() + read, 1, bytes.size() - read, in.get());
        if (got == 0) break;
        read += got;
        // A file measured at 10 bytes under a limit of 100 starts with an 11-byte buffer; if that
        // fills, it grows to 23, and never past 101.
        if (read == bytes.size() && read <= largest)
            bytes.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(largest, 2 * read)) + 1);
    }
    // fread also gives 0 on an error, so only this tells a broken read from the end.
    if (std::ferror(in.get())) return unreadable();
    if (read > largest) return too_large(read, largest);
    bytes.resize(read);
    return {std::move(bytes), {}};
}

std::string size_text(std::uintmax_t bytes) {
    // Whole division: 1536 bytes read as "1 KB".
    if (bytes >= megabytes) return std::to_string(bytes / megabytes) + " MB";
    if (bytes >= kilobytes) return std::to_string(bytes / kilobytes) + " KB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

}  // namespace engine
