// The save opener on arbitrary bytes: the save file and, when the input asks for one, its
// write-ahead log, its last good copy and the log's index. The store that opens must then take a
// write and close.

#include <cstring>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// The input: one byte of layout, then for each companion the layout names four bytes of its
// length (little-endian) and its bytes, then the save file's bytes.
struct Layout {
    std::string_view save;
    std::string_view log;
    std::string_view copy;
    std::string_view index;
};

std::string_view take_part(std::string_view& input) {
    if (input.size() < 4) return {};
    std::uint32_t length = 0;
    std::memcpy(&length, input.data(), 4);
    input.remove_prefix(4);
    const std::string_view part = input.substr(0, length);
    input.remove_prefix(part.size());
    return part;
}

Layout layout_of(std::string_view input) {
    Layout layout;
    if (input.empty()) return layout;
    const auto flags = static_cast<unsigned char>(input.front());
    input.remove_prefix(1);
    if (flags & 1) layout.log = take_part(input);
    if (flags & 2) layout.copy = take_part(input);
    if (flags & 4) layout.index = take_part(input);
    layout.save = input;
    return layout;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path folder = fuzz::scratch_folder() / "save";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder, ignored);
    const Layout layout = layout_of(fuzz::text_of(data, size));
    const auto write = [&](const char* name, std::string_view bytes) {
        std::filesystem::rename(fuzz::scratch_file(name, bytes), folder / name, ignored);
    };
    write("save.db", layout.save);
    if (!layout.log.empty()) write("save.db-wal", layout.log);
    if (!layout.copy.empty()) write("save.db.last-good", layout.copy);
    if (!layout.index.empty()) write("save.db-shm", layout.index);

    engine::Log log;
    auto store = engine::PreferenceStore::open_file(folder / "save.db", log);
    store->set_int("total_coins", store->get_int("total_coins") + 1);
    store->entries();
    return 0;
}
