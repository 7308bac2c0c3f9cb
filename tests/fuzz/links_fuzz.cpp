// The link table (links.json), and whether each address it gives may be opened.

#include "engine/app/AddressOpener.h"
#include "menus/LinkSettings.h"
#include "tests/fuzz/FuzzSupport.h"

// The address text is read back from a scratch file, so the fuzzer's bytes take the same route as
// a real links.json.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::scratch_file("links.json", fuzz::text_of(data, size));
    const LinkSettings settings = read_link_settings(file);
    const LinkAddresses& a = settings.addresses;
    for (const std::string* address :
         {&a.android_app_link, &a.android_more_games, &a.ios_app_page, &a.ios_rate_app,
          &a.ios_more_app, &a.amazon_app_link, &a.privacy_link, &a.fb_link}) {
        // An address with a refusal is also formatted by printable_address; both results are
        // dropped.
        if (engine::address_refusal(*address)) engine::printable_address(*address);
    }
    return 0;
}
