#pragma once

#include <string>
#include <vector>

#include "ads/AdViewEvent.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Graphics.h"

struct ParsedCatalogue;

// The publisher accounts a build can belong to, numbered 0 to 42 as the account table's rows.
enum class account : int { first = 0, last = 42 };

// The house-ad content of the publisher's web space, and the anchor of the ads object: when it
// is created in the first scene it tags its object "ads_obj" and keeps it across scene loads,
// so the ad manager, the network adapter and the ad analytics beside it live for the whole run.
// It takes its account's code and web link from the account table.
class Get_Data_From_Server : public engine::Component {
public:
    ENGINE_DESCRIBED(Get_Data_From_Server)

    account account_is = account::first;
    std::string account_name_is;
    std::string MyWebLink;
    bool LinksGot = false;
    bool NativeIconGot = false;
    static int inst_counter;
    static void reset_run();
    int PreRandVal = -1;
    // Slot 0 of each is never filled.
    std::vector<std::string> native_names;
    std::vector<std::string> native_links;
    std::vector<engine::SpriteRef> native_images;
    std::vector<std::string> inst_links;
    std::vector<std::string> top_new_games_links;
    std::vector<engine::TextureRef> Inst_images;
    std::vector<engine::TextureRef> Selected_Inst_images;
    std::vector<std::string> Selected_inst_links;
    // Raised whenever some of the content above arrives. The content is held here only; the
    // views that show it watch this while they are active (HouseContentWatch).
    AdViewEvent content_changed;

    void created() override;

    // The catalogue, then (when it is whole) the atlas and one interstitial picture.
    engine::Sequence DownloadNativeGameID();
    engine::Sequence CallToDownloadNativeIcons();
    engine::Sequence DownloadInstImage();
    // One of the five links of the interstitial games, drawn uniformly ("" before the
    // catalogue).
    std::string get_me_random_inst_link();

private:
    void take_account_row();
    void make_content_slots();
    void take_catalogue(const ParsedCatalogue& catalogue);
    void take_picture(int n, const engine::TextureRef& picture);
    int draw_picture_number();
};
