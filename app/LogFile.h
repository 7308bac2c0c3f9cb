#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/DataFile.h"
#include "engine/core/Log.h"

namespace app {

// Enough for a long evening of play; a file that reaches it becomes the one older file.
constexpr std::uintmax_t largest_log_file = engine::megabytes;

// Every log line of a run, kept beside the save for when something went wrong, so the terminal
// can keep to what a player reads. The file is held to a size: once full it becomes NAME.1 (in
// place of an older one) and a new file starts, so the two never hold more than twice the limit.
class LogFile {
public:
    // Appends to what earlier runs left. Writes nothing when the file cannot be opened; `why`
    // then says so.
    LogFile(std::filesystem::path file, std::uintmax_t largest = largest_log_file);

    bool is_open() const { return out_ != nullptr; }
    const std::string& why() const { return why_; }
    void write(const engine::LogLine& line);

private:
    struct CloseFile {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    void open(const char* mode);
    void start_a_new_file();

    std::filesystem::path file_;
    std::uintmax_t largest_;
    std::uintmax_t written_ = 0;
    std::unique_ptr<std::FILE, CloseFile> out_;
    std::string why_;
};

}  // namespace app
