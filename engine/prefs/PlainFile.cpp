#include "engine/prefs/PlainFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

std::string kind_problem(const struct stat& status) {
    return S_ISDIR(status.st_mode) ? "is a folder" : "is not a regular file";
}

}  // namespace

std::optional<std::string> not_a_plain_file(const std::filesystem::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return std::nullopt;
    return kind_problem(status);
}

// Opened without blocking, so that a pipe or a device standing in for the file cannot hold the
// game up; its kind is asked of the opened file, which cannot change under the reading.
FileBytes read_plain_file(const std::filesystem::path& path, std::uintmax_t most_bytes) {
    FileBytes read;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno != ENOENT) read.problem = std::strerror(errno);
        return read;
    }
    struct stat status {};
    if (fstat(fd, &status) != 0) {
        read.problem = std::strerror(errno);
    } else if (!S_ISREG(status.st_mode)) {
        read.problem = kind_problem(status);
    } else if (static_cast<std::uintmax_t>(status.st_size) > most_bytes) {
        read.problem = "is too large to be a save";
    } else {
        std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
        std::size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t step = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (step < 0 && errno == EINTR) continue;
            if (step < 0) {
                read.problem = std::strerror(errno);
                break;
            }
            if (step == 0) break;  // cut shorter while being read
            got += static_cast<std::size_t>(step);
        }
        bytes.resize(got);
        if (read.problem.empty()) read.bytes = std::move(bytes);
    }
    ::close(fd);
    return read;
}

}  // namespace engine
