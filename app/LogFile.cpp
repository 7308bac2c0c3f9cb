#include "app/LogFile.h"

#include <ctime>
#include <system_error>

#include "app/ConsoleText.h"

namespace app {

namespace {

// The UTC time of the machine, not the game's own date, which the console may set.
std::string stamped(const engine::LogLine& line) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &utc);
    return std::string(stamp) + " " + log_text(line) + "\n";
}

}  // namespace

LogFile::LogFile(std::filesystem::path file, std::uintmax_t largest)
    : file_(std::move(file)), largest_(largest) {
    open("ab");
    std::error_code unknown;
    const std::uintmax_t size = std::filesystem::file_size(file_, unknown);
    written_ = unknown ? 0 : size;
}

void LogFile::open(const char* mode) {
    out_.reset(std::fopen(file_.c_str(), mode));
    why_ = out_ ? "" : "no log file: " + file_.string() + " cannot be written";
}

void LogFile::write(const engine::LogLine& line) {
    if (!out_) return;
    const std::string text = stamped(line);
    if (written_ > 0 && written_ + text.size() > largest_) start_a_new_file();
    if (!out_) return;
    // Each line goes out at once: the run may end in a crash the line explains.
    std::fputs(text.c_str(), out_.get());
    std::fflush(out_.get());
    written_ += text.size();
}

void LogFile::start_a_new_file() {
    out_.reset();
    std::error_code ignored;
    std::filesystem::rename(file_, file_.string() + ".1", ignored);
    open("wb");
    written_ = 0;
}

}  // namespace app
