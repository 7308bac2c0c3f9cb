// A deployment's ad file (ads_deployment.json): the network's game id and the account table.

#include "ads/AdsDeployment.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::scratch_file("ads_deployment.json", fuzz::text_of(data, size));
    read_ads_deployment(file);
    return 0;
}
