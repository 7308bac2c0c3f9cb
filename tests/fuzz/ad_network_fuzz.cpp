// The video ad network's settings of a deployment (its placements and waits).

#include "engine/core/Log.h"
#include "services/AdNetworkSettings.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::scratch_file("ad_network.json", fuzz::text_of(data, size));
    engine::Log log;
    const services::AdNetworkSettings settings = services::load_ad_network_settings(file, log);
    settings.placement("video");
    return 0;
}
