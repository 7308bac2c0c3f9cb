// The house ads' deployment settings (house_ads.json): the store pages and the privacy page.

#include "ads/HouseAdSettings.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::scratch_file("house_ads.json", fuzz::text_of(data, size));
    read_house_ad_settings(file);
    return 0;
}
