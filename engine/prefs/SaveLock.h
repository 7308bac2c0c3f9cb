#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// Keeps a second copy of the game off a save another copy is playing on: an flock on
// "save.lock" in the save's folder, held for as long as the lock lives (the system lets go of it
// when the process ends, however it ends). The holder's process id is written in the file, so a
// second copy can say which copy holds it.
class SaveLock {
public:
    enum class Outcome {
        taken,
        in_use,  // another process holds it
        // No lock can be had here (a folder nobody may write to, where no copy can change the
        // save anyway, or a file system without locks): the run goes on without one.
        unavailable,
    };
    struct Result {
        Outcome outcome;
        std::unique_ptr<SaveLock> lock;  // set when taken
        std::string holder;              // the holder's process id, when in use and known
    };

    static Result take(const std::filesystem::path& folder);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

private:
    explicit SaveLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine
