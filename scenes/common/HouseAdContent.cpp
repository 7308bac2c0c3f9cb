/*
 * Loads the built-in house ads from the data folder and fills in whatever is lacking. The
 * catalogue page supplies names and identifiers, one atlas picture is cut into the icons, and the
 * interstitials are separate numbered pictures. Entries without a catalogue game link to the
 * general store page. The result is built once and shared by all callers.
 */
#include "scenes/common/HouseAdContent.h"

#include "ads/HouseAdAtlas.h"
#include "ads/HouseAdCatalogue.h"
#include "ads/HouseAdSettings.h"
#include "engine/core/DataFile.h"
#include "engine/net/Picture.h"
#include "engine/net/WebLimits.h"
#include "kit/DataFiles.h"

namespace {

constexpr int largest_side = 4096;

// The built-in copy of the web space is held to what the web may send; a file that is missing or
// cannot be read leaves the built-in games to stand in, as for an empty one.
std::string read_file(const std::filesystem::path& file) {
    return engine::read_data_file(file, engine::WebLimits{}.largest_body_bytes).bytes.value_or("");
}

engine::TextureRef read_picture(const std::filesystem::path& file, const std::string& name,
                                int width, int height) {
    const std::string bytes = read_file(file);
    auto decoded = engine::decode_picture(
        {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, largest_side, name);
    // A picture that did not decode becomes an empty texture of the expected size, carrying its
    // name, so callers never get null.
    return decoded.texture ? decoded.texture
                           : std::make_shared<engine::Texture>(name, width, height);
}

HouseAdContent load() {
    const std::filesystem::path web = kit::data_folder() / "house_ads" / "web" / "tmb";
    const std::filesystem::path game = web / "com.tamberlo.game";
    const std::string store_page =
        read_house_ad_settings(kit::data_folder() / "house_ads.json").android_store_page;
    const ParsedCatalogue catalogue = parse_catalogue(read_file(game / "compaign.html"));
    const auto icons =
        cut_atlas_icons(read_picture(game / "ads.jpg", "built-in icons", atlas_side, atlas_side));
    HouseAdContent content;
    // One entry more than there are games, because numbering starts at 1 and slot 0 stays blank.
    content.icons.assign(catalogue_games + 1, nullptr);
    content.names.assign(catalogue_games + 1, "");
    content.links.assign(catalogue_games + 1, "");
    for (int k = 1; k <= catalogue_games; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        // Slots count from 1 and the catalogue from 0, so slot 1 reads game 0. With ten games
        // listed, slot 10 is the last to use the catalogue; slot 11 and up take the general name
        // and the store page.
        const bool listed = slot <= catalogue.games.size();
        // Each icon is checked by itself, apart from the listing, so a game can have its own name
        // and a placeholder icon, or the reverse.
        content.icons[slot] =
            icons[slot - 1]
                ? icons[slot - 1]
                : std::make_shared<engine::Sprite>("built-in icon " + std::to_string(k));
        content.names[slot] = listed ? catalogue.games[slot - 1].name : "Tamberlo Games";
        content.links[slot] =
            listed ? store_link(store_page, catalogue.games[slot - 1].identifier) : store_page;
    }
    content.pictures.assign(interstitial_pictures + 1, nullptr);
    content.picture_links.assign(interstitial_pictures + 1, "");
    for (int n = 1; n <= interstitial_pictures; ++n) {
        const auto slot = static_cast<std::size_t>(n);
        content.pictures[slot] =
            read_picture(web / "inst" / (std::to_string(n) + ".jpg"),
                         "built-in interstitial " + std::to_string(n), 1280, 720);
        // The links are matched backwards: of five pictures, number 5 takes entry 0 and number 1
        // takes entry 4. If only three entries exist, pictures 3 to 5 get them and pictures 1 and
        // 2 open the store page.
        const std::size_t from_end = interstitial_pictures - slot;
        content.picture_links[slot] = from_end < catalogue.from_the_end.size()
                                          ? store_link(store_page, catalogue.from_the_end[from_end])
                                          : store_page;
    }
    return content;
}

}  // namespace

const HouseAdContent& built_in_house_ads() {
    // Loaded on the first call and kept for the whole run, so that call pays for all the file
    // reading and decoding, and later changes to the files are not picked up.
    static const HouseAdContent content = load();
    return content;
}
