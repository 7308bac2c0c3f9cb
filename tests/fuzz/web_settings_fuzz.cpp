// The web settings (web.json): the limits of every request and the analytics collector. Whatever
// the file says, every limit the game then obeys is above zero.

#include <cstdlib>

#include "app/WebSettings.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::scratch_file("web.json", fuzz::text_of(data, size));
    const engine::WebLimits limits = app::read_web_settings(file).limits;
    if (!(limits.connect_timeout_seconds > 0) || !(limits.total_timeout_seconds > 0) ||
        limits.largest_body_bytes == 0 || limits.largest_picture_side <= 0) {
        std::abort();
    }
    return 0;
}
