#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace test_support {

// A folder of its own for one test's files, removed with everything in it afterwards.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// What can stand where the game expects a data file, other than the file it wants.
enum class FileFault {
    missing,
    folder,
    device,     // the null device, through a link
    too_large,  // a sparse file of the size asked for, taking no room on the disk
};

// Puts the fault at `file` and gives its path back.
std::filesystem::path make_faulty_file(const std::filesystem::path& file, FileFault fault,
                                       std::uintmax_t size = 0);

void write_file(const std::filesystem::path& file, const std::string& bytes);

}  // namespace test_support
