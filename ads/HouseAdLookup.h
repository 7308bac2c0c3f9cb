#pragma once

#include "ads/AdPlacements.h"
#include "ads/Get_Data_From_Server.h"

// The downloader on the ads object, or none when there is no ads object or it has none.
inline Get_Data_From_Server* find_downloader(const engine::World& world) {
    engine::SceneObject* ads = find_ads_object(world);
    return ads ? ads->get<Get_Data_From_Server>() : nullptr;
}

// A list's entry, or the empty value when the list (scene content) is too short for the slot.
template <class T>
T slot_of(const std::vector<T>& list, int slot) {
    return slot >= 0 && slot < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(slot)]
                                                             : T{};
}

// The downloaded games 1-16 whose icon arrived take the place of the built-in ones.
inline void take_downloaded_games(const Get_Data_From_Server& server,
                                  std::vector<engine::SpriteRef>& images,
                                  std::vector<std::string>& names,
                                  std::vector<std::string>& links) {
    for (int i = 1; i < static_cast<int>(server.native_images.size()); ++i) {
        const engine::SpriteRef icon = slot_of(server.native_images, i);
        const auto slot = static_cast<std::size_t>(i);
        if (!icon || slot >= images.size() || slot >= names.size() || slot >= links.size()) {
            continue;
        }
        images[slot] = icon;
        links[slot] = slot_of(server.native_links, i);
        names[slot] = slot_of(server.native_names, i);
    }
}
