#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphics.h"

// The house-ad content built into the game: sixteen games with icon, name and store link, and
// five interstitial pictures with the link of their game, slot 0 of each list left empty as the
// views expect. Read once from the data folder's sample web space; a file that cannot be read
// leaves named placeholders, so every slot still holds something.
struct HouseAdContent {
    std::vector<engine::SpriteRef> icons;
    std::vector<std::string> names;
    std::vector<std::string> links;
    std::vector<engine::TextureRef> pictures;
    std::vector<std::string> picture_links;
};

const HouseAdContent& built_in_house_ads();
