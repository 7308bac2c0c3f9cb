/*
 * Gives the harnesses their input as text or as a file in a temporary folder, which is made on
 * first use.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <stdlib.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace fuzz {

std::string_view text_of(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

namespace {

std::filesystem::path make_scratch_folder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tamberlo-fuzz-XXXXXX").string();
    // Fills in the X's in place, so the string then holds the real folder name.
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

struct Scratch {
    Scratch() : path(make_scratch_folder()) {}
    ~Scratch() {
        // With an error code a failed removal cannot throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

}  // namespace

const std::filesystem::path& scratch_folder() {
    static const Scratch scratch;
    return scratch.path;
}

std::filesystem::path scratch_file(std::string_view name, std::string_view bytes) {
    const std::filesystem::path file = scratch_folder() / name;
    // Truncates, so each input replaces the last one of that name.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
}

}  // namespace fuzz
