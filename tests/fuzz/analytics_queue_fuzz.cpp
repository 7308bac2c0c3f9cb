// The analytics queue file as an earlier run left it (or as a damaged disk left it). Every event
// read back must write out as a line that reads back to itself, and once the damaged lines are
// set aside, opening the file again must find exactly the same events and nothing damaged.

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "services/AnalyticsQueue.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::scratch_file("analytics_queue.jsonl", fuzz::text_of(data, size));
    std::filesystem::path aside = file;
    aside += ".damaged";
    std::filesystem::remove(aside);
    engine::Log log;
    services::AnalyticsQueue queue(log);
    queue.open(file);
    for (const services::AnalyticsEvent& event : queue.events()) {
        if (services::parse_event_line(services::event_line(event)) != event) std::abort();
    }
    std::filesystem::remove(aside);
    services::AnalyticsQueue again(log);
    again.open(file);
    if (again.events() != queue.events() || std::filesystem::exists(aside)) std::abort();
    return 0;
}
