#pragma once

#include <chrono>
#include <filesystem>

namespace engine {

// A file's date on the system clock, as calendars and the local time read it.
std::chrono::system_clock::time_point system_time_of(std::filesystem::file_time_type written);

}  // namespace engine
