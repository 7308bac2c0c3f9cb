/*
 * Finds the downloader on the ads object at creation and again at each activation, then decides
 * once, at start, which downloads to run.
 */
#include "ads/ServerCalling.h"

#include "ads/AdPlacements.h"
#include "engine/core/World.h"

ENGINE_DESCRIBE(ServerCalling) {
    t.field(ENGINE_NAMED(server_script));
}

void ServerCalling::created() {
    find_downloader();
}

void ServerCalling::activated() {
    find_downloader();
}

// When nothing is found, server_script keeps the value it had.
void ServerCalling::find_downloader() {
    if (engine::SceneObject* ads = find_ads_object(world())) {
        if (auto* downloader = ads->get<Get_Data_From_Server>()) server_script = downloader;
    }
}

void ServerCalling::started() {
    Get_Data_From_Server* server = server_script.get();
    if (!server) return;
    if (!server->LinksGot) {
        start_sequence(server->DownloadNativeGameID());
        return;
    }
    if (!server->NativeIconGot) start_sequence(server->CallToDownloadNativeIcons());
    // A picture is still fetched at a count of 0 or 1, but not from 2 on.
    if (Get_Data_From_Server::inst_counter <= 1) start_sequence(server->DownloadInstImage());
}
