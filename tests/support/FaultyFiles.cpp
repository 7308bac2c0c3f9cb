/*
 * Puts missing, misplaced or oversized files on the disk for tests, inside a temporary folder that
 * goes away with its owner.
 */
#include "tests/support/FaultyFiles.h"

#include <cstdlib>
#include <fstream>

namespace test_support {

ScratchFolder::ScratchFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tamberlo-files-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so the path is taken from `pattern`
    // only afterwards.
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The overload with an error code does not throw on a failed removal, which matters in a
    // destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path make_faulty_file(const std::filesystem::path& file, FileFault fault,
                                       std::uintmax_t size) {
    switch (fault) {
        // Nothing is removed either, so the path must not exist beforehand.
        case FileFault::missing:
            break;
        case FileFault::folder:
            std::filesystem::create_directories(file);
            break;
        case FileFault::device:
            std::filesystem::create_symlink("/dev/null", file);
            break;
        case FileFault::too_large:
            write_file(file, "");
            std::filesystem::resize_file(file, size);
            break;
    }
    return file;
}

void write_file(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace test_support
