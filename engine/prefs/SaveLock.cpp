/*
 * Opens a lock file in the save's folder, tries for the lock without waiting, and returns either
 * an owner of the open descriptor or the reason there is none. The winner writes its process id
 * once the lock is won, and a loser reads that id before closing. Closing the owner's descriptor
 * lets the lock go.
 */
#include "engine/prefs/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace engine {
namespace {

constexpr const char* lock_name = "save.lock";
constexpr std::size_t most_holder_characters = 20;

std::string read_holder(int fd) {
    char text[most_holder_characters + 1] = {};
    const ssize_t got = pread(fd, text, most_holder_characters, 0);
    std::string holder(text, got > 0 ? static_cast<std::size_t>(got) : 0);
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == '\0')) holder.pop_back();
    return holder;
}

void write_holder(int fd) {
    const std::string pid = std::to_string(getpid()) + "\n";
    // On a read-only descriptor ftruncate fails and the old text stays; the lock is held all the
    // same.
    if (ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = pwrite(fd, pid.data(), pid.size(), 0);
    }
}

}  // namespace

SaveLock::Result SaveLock::take(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / lock_name;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A folder that cannot be written to still locks through a lock file already there.
    if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {Outcome::unavailable, nullptr, ""};
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // Braced values are worked out left to right, so errno is judged before read_holder's
        // pread can change it.
        Result result{errno == EWOULDBLOCK ? Outcome::in_use : Outcome::unavailable, nullptr,
                      read_holder(fd)};
        ::close(fd);
        return result;
    }
    write_holder(fd);
    return {Outcome::taken, std::unique_ptr<SaveLock>(new SaveLock(fd)), ""};
}

SaveLock::~SaveLock() {
    ::close(fd_);
}

}  // namespace engine
