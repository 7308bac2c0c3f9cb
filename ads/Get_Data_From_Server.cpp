#include "ads/Get_Data_From_Server.h"

#include "ads/AdsDeployment.h"
#include "engine/core/World.h"
#include "startup/GameTags.h"

int Get_Data_From_Server::inst_counter = 0;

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
        .field(ENGINE_NAMED(Selected_inst_links));
}

namespace {
constexpr std::size_t catalogue_slots = 17;
constexpr std::size_t picture_slots = 6;
constexpr std::size_t selection_slots = 3;
}  // namespace

void Get_Data_From_Server::created() {
    object().set_tag(tags::ads_obj);
    object().keep_across_loads();
    take_account_row();
    make_content_slots();
}

// An account number outside the table (a scene set it wrongly) has neither code nor web link,
// like an account without web space: nothing is downloaded for it.
void Get_Data_From_Server::take_account_row() {
    const AdsDeployment& deployment = ads_deployment();
    if (!deployment.problem.empty()) {
        world().log().error("ads deployment " + deployment.problem);
    }
    const int row = static_cast<int>(account_is);
    if (row < 0 || row >= static_cast<int>(deployment.accounts.size())) {
        world().log().error("ads: no account number " + std::to_string(row) +
                            " in the account table");
        account_name_is.clear();
        MyWebLink.clear();
        return;
    }
    account_name_is = deployment.accounts[static_cast<std::size_t>(row)].code;
    MyWebLink = deployment.accounts[static_cast<std::size_t>(row)].web_link;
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
