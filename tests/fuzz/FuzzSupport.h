#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// What the fuzzing harnesses share. Each harness defines LLVMFuzzerTestOneInput: under clang it
// is driven by libFuzzer (`make fuzz`); in the ordinary build a small driver runs it over the
// committed corpus, so every input that once found a fault is tried again by `make test`.
namespace fuzz {

std::string_view text_of(const std::uint8_t* data, std::size_t size);

// A folder of its own for this process's scratch files, in the temporary folder (TMPDIR: the
// save harness writes and syncs files for every input, so a memory file system runs it faster),
// removed at exit.
const std::filesystem::path& scratch_folder();

// Writes the bytes to a file in the scratch folder and answers its path.
std::filesystem::path scratch_file(std::string_view name, std::string_view bytes);

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
