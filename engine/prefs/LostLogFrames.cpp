#include "engine/prefs/LostLogFrames.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "engine/prefs/PlainFile.h"

// The layouts read here are SQLite's write-ahead log and its index, as its file format
// documents them: a 32-byte log header, then frames of a 24-byte header and one page each, each
// frame's checksum running on from the one before it.
namespace engine {
namespace {

constexpr std::size_t log_header_size = 32;
constexpr std::size_t frame_header_size = 24;
constexpr std::uint32_t log_magic = 0x377f0682;  // the low bit: checksums of big-endian words
constexpr std::size_t index_header_size = 48;    // held twice, one copy after the other
constexpr std::size_t index_checksummed = 40;
constexpr std::uint32_t index_version = 3007000;

using Checksum = std::array<std::uint32_t, 2>;

std::uint32_t big_endian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

std::uint32_t native(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

bool machine_is_big_endian() {
    const std::uint32_t one = 1;
    unsigned char first = 0;
    std::memcpy(&first, &one, 1);
    return first == 0;
}

// SQLite's checksum over a multiple of eight bytes, read as native or as byte-swapped words.
Checksum checksum(const std::string& bytes, std::size_t at, std::size_t size, bool native_words,
                  Checksum running) {
    for (std::size_t word = at; word + 8 <= at + size; word += 8) {
        std::uint32_t first = native(bytes, word);
        std::uint32_t second = native(bytes, word + 4);
        if (!native_words) {
            first = __builtin_bswap32(first);
            second = __builtin_bswap32(second);
        }
        running[0] += first + running[1];
        running[1] += second + running[0];
    }
    return running;
}

// What SQLite makes of a log: how many of its frames it takes (up to the last whole commit
// before the first frame it cannot use), under which salt.
struct LogReading {
    std::uint32_t frames_taken = 0;
    std::string salt;
};

std::optional<LogReading> read_log(const std::string& log) {
    if (log.size() < log_header_size || (big_endian(log, 0) & ~1u) != log_magic) {
        return std::nullopt;
    }
    const std::uint32_t page_size = big_endian(log, 8);
    if (page_size < 512 || page_size > 65536 || (page_size & (page_size - 1)) != 0) {
        return std::nullopt;
    }
    const bool native_words = (big_endian(log, 0) & 1) == (machine_is_big_endian() ? 1u : 0u);
    Checksum running = checksum(log, 0, 24, native_words, {0, 0});
    if (running[0] != big_endian(log, 24) || running[1] != big_endian(log, 28)) {
        return std::nullopt;
    }
    LogReading reading{0, log.substr(16, 8)};
    const std::size_t frame_size = frame_header_size + page_size;
    std::uint32_t frame = 0;
    for (std::size_t at = log_header_size; at + frame_size <= log.size(); at += frame_size) {
        if (big_endian(log, at) == 0 || log.compare(at + 8, 8, reading.salt) != 0) break;
        running = checksum(log, at, 8, native_words, running);
        running = checksum(log, at + frame_header_size, page_size, native_words, running);
        if (running[0] != big_endian(log, at + 16) || running[1] != big_endian(log, at + 20)) {
            break;
        }
        ++frame;
        if (big_endian(log, at + 4) != 0) reading.frames_taken = frame;  // a commit
    }
    return reading;
}

// How many frames the index says were committed, under which salt, when it is sound.
struct IndexReading {
    std::uint32_t frames_committed = 0;
    std::string salt;
};

std::optional<IndexReading> read_index(const std::string& index) {
    if (index.size() < 2 * index_header_size ||
        index.compare(0, index_header_size, index, index_header_size, index_header_size) != 0) {
        return std::nullopt;
    }
    if (native(index, 0) != index_version || index[12] == 0) return std::nullopt;
    const Checksum sum = checksum(index, 0, index_checksummed, true, {0, 0});
    if (sum[0] != native(index, 40) || sum[1] != native(index, 44)) return std::nullopt;
    return IndexReading{native(index, 16), index.substr(32, 8)};
}

}  // namespace

std::optional<std::string> lost_log_frames(const std::string& log, const std::string& index) {
    const std::optional<IndexReading> committed = read_index(index);
    if (!committed || committed->frames_committed == 0) return std::nullopt;
    const std::optional<LogReading> taken = read_log(log);
    if (!taken || taken->salt != committed->salt) return std::nullopt;
    if (taken->frames_taken >= committed->frames_committed) return std::nullopt;
    const std::uint32_t lost = committed->frames_committed - taken->frames_taken;
    return "its write-ahead log holds " + std::to_string(lost) + " of its " +
           std::to_string(committed->frames_committed) +
           " committed frames damaged or cut off, which SQLite cannot take";
}

namespace {

// Where SQLite's unix locks in an index file begin, and the byte every live connection keeps a
// lock on (the first to connect, finding none, throws the index away and rebuilds it).
constexpr off_t connected_lock_byte = 120 + 8;

// Another process connected to the save: its log and index are live, SQLite will take them as
// they stand, and what they hold may change under the reading.
bool connected_elsewhere(const std::filesystem::path& index_file) {
    const int fd = ::open(index_file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return false;
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = connected_lock_byte;
    probe.l_len = 1;
    const bool locked = fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    ::close(fd);
    return locked;
}

}  // namespace

// Reading the index opens and closes it, which drops every lock this process holds on it: the
// save's own connection must not be open yet (open_file asks before it connects).
std::optional<std::string> lost_log_frames(const std::filesystem::path& save) {
    std::filesystem::path log_file = save;
    log_file += "-wal";
    std::filesystem::path index_file = save;
    index_file += "-shm";
    if (connected_elsewhere(index_file)) return std::nullopt;
    const FileBytes index = read_plain_file(index_file, largest_save_part);
    if (!index.bytes) return std::nullopt;
    const FileBytes log = read_plain_file(log_file, largest_save_part);
    std::optional<std::string> lost = lost_log_frames(log.bytes.value_or(""), *index.bytes);
    // A connection that came while they were read may have changed them half-way.
    if (lost && connected_elsewhere(index_file)) return std::nullopt;
    return lost;
}

}  // namespace engine
