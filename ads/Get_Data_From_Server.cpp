/*
 * Downloads the house ads' content into slot lists that other components read. Creation settles
 * the account and web space, sizes the lists and starts the catalogue request. A complete
 * catalogue then starts two independent downloads, the icon atlas and one interstitial picture.
 * Each result that is taken in raises content_changed, so views can refresh piece by piece, and a
 * failed request leaves the lists as they were. The slots are filled from 1, so slot 0 stays
 * empty.
 */
#include "ads/Get_Data_From_Server.h"

#include "ads/AdsDeployment.h"
#include "ads/HouseAdAtlas.h"
#include "ads/HouseAdCatalogue.h"
#include "ads/HouseAdRandom.h"
#include "ads/HouseAdSettings.h"
#include "engine/core/World.h"
#include "startup/GameTags.h"

int Get_Data_From_Server::inst_counter = 0;

// The counter is static and outlives the downloader. Without this reset, a new run's first picture
// would be numbered after the last run's and could miss the empty slots.
void Get_Data_From_Server::reset_run() {
    inst_counter = 0;
}

ENGINE_DESCRIBE(Get_Data_From_Server) {
    t.field(ENGINE_NAMED(account_is))
        .field(ENGINE_NAMED(account_name_is))
        .field(ENGINE_NAMED(MyWebLink))
        .field(ENGINE_NAMED(LinksGot))
        .field(ENGINE_NAMED(NativeIconGot))
        .static_field(ENGINE_NAMED(inst_counter))
        .run_reset(&Get_Data_From_Server::reset_run)
        .field(ENGINE_NAMED(PreRandVal))
        .field(ENGINE_NAMED(native_names))
        .field(ENGINE_NAMED(native_links))
        .field(ENGINE_NAMED(native_images))
        .field(ENGINE_NAMED(inst_links))
        .field(ENGINE_NAMED(top_new_games_links))
        .field(ENGINE_NAMED(Inst_images))
        .field(ENGINE_NAMED(Selected_Inst_images))
        .field(ENGINE_NAMED(Selected_inst_links))
        .operation(ENGINE_NAMED(get_me_random_inst_link));
}

namespace {
// Each size is one more than the usable slots: 16 games, 5 pictures with links, and 2 selected
// pictures.
constexpr std::size_t catalogue_slots = 17;
constexpr std::size_t picture_slots = 6;
constexpr std::size_t selection_slots = 3;
}  // namespace

void Get_Data_From_Server::created() {
    object().set_tag(tags::ads_obj);
    object().keep_across_loads();
    // Order matters: the catalogue's address is built from MyWebLink, and the code that takes the
    // replies writes into the lists by index without growing them.
    take_account_row();
    make_content_slots();
    start_sequence(DownloadNativeGameID());
}

// An account number outside the table (a scene set it wrongly) has neither code nor web link,
// like an account without web space: nothing is downloaded for it.
void Get_Data_From_Server::take_account_row() {
    const AdsDeployment& deployment = ads_deployment();
    if (!deployment.problem.empty()) {
        world().log().error("ads deployment " + deployment.problem);
    }
    const int row = static_cast<int>(account_is);
    // When the deployment file could not be read, the table still has its 43 rows, so a valid
    // number passes this check and yields an empty code and link.
    if (row < 0 || row >= static_cast<int>(deployment.accounts.size())) {
        world().log().error("ads: no account number " + std::to_string(row) +
                            " in the account table");
        account_name_is.clear();
        MyWebLink.clear();
        return;
    }
    account_name_is = deployment.accounts[static_cast<std::size_t>(row)].code;
    MyWebLink = deployment.accounts[static_cast<std::size_t>(row)].web_link;
    // The command line may point the run at another web space, or at none ("off").
    const std::string& web_space = house_ad_settings(world()).web_space;
    // An empty setting keeps the account's own link; "off" empties it, and any other text replaces
    // it.
    if (!web_space.empty()) MyWebLink = web_space == "off" ? "" : web_space;
}

void Get_Data_From_Server::make_content_slots() {
    native_names.assign(catalogue_slots, "");
    native_links.assign(catalogue_slots, "");
    native_images.assign(catalogue_slots, nullptr);
    inst_links.assign(picture_slots, "");
    top_new_games_links.assign(picture_slots, "");
    Inst_images.assign(picture_slots, nullptr);
    Selected_Inst_images.assign(selection_slots, nullptr);
    Selected_inst_links.assign(selection_slots, "");
}

// The sequences may run on another component (ServerCalling), so each holds a reference that
// tells whether this downloader is still there when its reply arrives.
engine::Sequence Get_Data_From_Server::DownloadNativeGameID() {
    const engine::Ref<Get_Data_From_Server> self(this);
    const auto reply = world().web().get_text(
        catalogue_address(MyWebLink, world().app().package_id()), catalogue_reading());
    co_await engine::wait_for(reply);
    // The component may have been destroyed during the wait, so no member may be touched before
    // this check.
    if (!self) co_return;
    // Tested ahead of the general failure below, so that an oversized catalogue is logged as an
    // error and not as the debug line used for being offline.
    if (reply->too_large()) {
        world().log().error("house ads: the catalogue from " + reply->address() +
                            " is refused for its size: " + reply->error());
        co_return;
    }
    if (!reply->succeeded()) {
        // Offline is the usual case, so only a debug line: the built-in ads stay.
        world().log().debug("house ads: no catalogue from " + reply->address() + ": " +
                            reply->error());
        co_return;
    }
    take_catalogue(*reply->digest<ParsedCatalogue>());
}

// A catalogue that stops early is still used: the games read so far are stored and announced, but
// neither icons nor pictures are requested for it.
void Get_Data_From_Server::take_catalogue(const ParsedCatalogue& catalogue) {
    LinksGot = true;
    const std::string& store_page = house_ad_settings(world()).android_store_page;
    // Entry k - 1 goes to slot k, so the first game lands in slot 1. The lists are not resized
    // here, which limits a catalogue to 16 games and 5 entries from the end.
    for (std::size_t k = 1; k <= catalogue.games.size(); ++k) {
        const CatalogueGame& game = catalogue.games[k - 1];
        native_names[k] = game.name;
        native_links[k] = store_link(store_page, game.identifier);
    }
    for (std::size_t u = 1; u <= catalogue.from_the_end.size(); ++u) {
        inst_links[u] = store_link(store_page, catalogue.from_the_end[u - 1]);
        top_new_games_links[u] = inst_links[u];
    }
    content_changed.raise();
    if (!catalogue.complete) {
        world().log().debug("house ads: the catalogue stops early, " + catalogue.stopped_because);
        return;
    }
    start_sequence(CallToDownloadNativeIcons());
    // The picture download relies on inst_links being filled above, because take_picture copies
    // its link from there.
    start_sequence(DownloadInstImage());
}

engine::Sequence Get_Data_From_Server::CallToDownloadNativeIcons() {
    const engine::Ref<Get_Data_From_Server> self(this);
    const auto reply =
        world().web().get_picture(atlas_address(MyWebLink, world().app().package_id()));
    co_await engine::wait_for(reply);
    if (!self) co_return;
    if (!reply->succeeded()) {
        world().log().debug("house ads: no icon atlas from " + reply->address() + ": " +
                            reply->error());
        co_return;
    }
    NativeIconGot = true;
    const auto icons = cut_atlas_icons(reply->texture());
    for (std::size_t k = 1; k <= icons.size(); ++k) native_images[k] = icons[k - 1];
    content_changed.raise();
}

engine::Sequence Get_Data_From_Server::DownloadInstImage() {
    const engine::Ref<Get_Data_From_Server> self(this);
    // The number is kept in the sequence and not read back from PreRandVal, since an overlapping
    // request may have changed that by the time the reply arrives.
    const int n = draw_picture_number();
    const auto reply = world().web().get_picture(picture_address(MyWebLink, n));
    co_await engine::wait_for(reply);
    if (!self) co_return;
    if (!reply->succeeded()) {
        world().log().debug("house ads: interstitial picture " + std::to_string(n) +
                            " did not arrive: " + reply->error());
        co_return;
    }
    take_picture(n, reply->texture());
}

// Never the number asked for just before, so two requests in a row fetch two pictures.
int Get_Data_From_Server::draw_picture_number() {
    int n = 0;
    // Redraws until the number differs from the last one. This needs interstitial_pictures to be
    // at least 2; with a single number the second call would never end.
    do {
        n = house_ad_random(world()).range(1, interstitial_pictures + 1);
    } while (n == PreRandVal);
    PreRandVal = n;
    return n;
}

void Get_Data_From_Server::take_picture(int n, const engine::TextureRef& picture) {
    // Slots follow the order of arrival, not the picture's number. Arrivals 1 and 2 go into both
    // lists, 3 to 5 into Inst_images alone, and from 6 on into neither.
    const int c = ++inst_counter;
    // Overlapping requests can bring more pictures than there are slots; those are not kept.
    if (c < static_cast<int>(Inst_images.size()))
        Inst_images[static_cast<std::size_t>(c)] = picture;
    world().log().debug("house ads: interstitial picture " + std::to_string(n) +
                        " arrived as number " + std::to_string(c));
    if (c < static_cast<int>(Selected_Inst_images.size())) {
        Selected_Inst_images[static_cast<std::size_t>(c)] = picture;
        // Pictures and links run in opposite directions: picture 1 takes the link in slot
        // interstitial_pictures, and the highest-numbered picture takes slot 1. The index
        // therefore does not fall on the empty slot 0.
        Selected_inst_links[static_cast<std::size_t>(c)] =
            inst_links[static_cast<std::size_t>(interstitial_pictures + 1 - n)];
    }
    content_changed.raise();
}

std::string Get_Data_From_Server::get_me_random_inst_link() {
    // With fewer than two slots there is nothing after slot 0 to draw from. The result can also be
    // empty before the catalogue has arrived, so callers have to expect an empty link.
    if (top_new_games_links.size() < 2) return "";
    const int u = house_ad_random(world()).range(1, static_cast<int>(top_new_games_links.size()));
    return top_new_games_links[static_cast<std::size_t>(u)];
}
