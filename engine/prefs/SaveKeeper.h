#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// The save's slow disk work at safe moments, done on a thread and a connection of its own so
// that no frame waits for it: folding the write-ahead log back into the save (the checkpoint,
// with its fsyncs) and taking the last good copy of the save. Requests are merged: asking twice
// before the thread gets to it does the work once.
class SaveKeeper {
public:
    SaveKeeper(std::filesystem::path save, std::filesystem::path copy);
    // Finishes what was asked, then stops.
    ~SaveKeeper();
    SaveKeeper(const SaveKeeper&) = delete;
    SaveKeeper& operator=(const SaveKeeper&) = delete;

    void request_checkpoint();
    void request_copy();
    // Blocks until everything asked so far is done (quit, tests).
    void wait_until_idle();
    // Problems met since the last call, as log lines; the thread must not write the log itself.
    std::vector<std::string> take_problems();

private:
    void run();
    void work_on(bool checkpoint, bool copy);

    const std::filesystem::path save_;
    const std::filesystem::path copy_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    bool checkpoint_wanted_ = false;
    bool copy_wanted_ = false;
    bool working_ = false;
    bool stopping_ = false;
    std::vector<std::string> problems_;
    // Lets the frame see at no cost that there is nothing to report.
    std::atomic<bool> has_problems_ = false;
    std::thread thread_;
};

// The companion file that holds the last good copy of a save: "save.db.last-good".
std::filesystem::path last_good_copy_of(const std::filesystem::path& save);

}  // namespace engine
