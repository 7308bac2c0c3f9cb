#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ads/HouseAdCatalogue.h"
#include "scenes/common/HouseAdContent.h"

namespace {

// The pictures are kept as their files until drawn, so a headless run holds kilobytes, not the
// megabytes of their pixels; each still decodes whole when the renderer asks.
TEST(HouseAdContent, BuiltInPicturesKeepTheirFilesAndDecodeWholeWhenDrawn) {
    const HouseAdContent& content = built_in_house_ads();
    ASSERT_EQ(content.pictures.size(), static_cast<std::size_t>(interstitial_pictures + 1));
    std::vector<std::shared_ptr<const engine::Texture>> textures(content.pictures.begin() + 1,
                                                                 content.pictures.end());
    textures.push_back(content.icons[1]->texture());
    for (const auto& texture : textures) {
        ASSERT_TRUE(texture);
        const std::size_t pixel_bytes = static_cast<std::size_t>(texture->width()) *
                                        static_cast<std::size_t>(texture->height()) * 4;
        ASSERT_TRUE(texture->has_pixels()) << texture->name();
        EXPECT_LT(texture->kept_bytes() * 10, pixel_bytes) << texture->name();
        EXPECT_EQ(texture->pixels().size(), pixel_bytes) << texture->name();
    }
}

}  // namespace
