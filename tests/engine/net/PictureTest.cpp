/*
 * Checks how downloaded picture bytes become textures and how sprites are cut from them. Most
 * tests take a tiny valid PNG or JPEG, change a few bytes at positions fixed by the format, and
 * expect no texture and an error that contains the right reason. The accepted pictures are checked
 * for size, row order and pixel values. The byte offsets depend on the layout of the sample files,
 * so replacing a sample means checking them again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/net/Picture.h"
#include "engine/ui/SpriteCut.h"
#include "tests/support/SamplePictures.h"

namespace {

using test_support::bytes_of;

// Reads one pixel as red, green, blue and alpha, four bytes each with row 0 at the bottom: in a
// texture 4 wide, (3, 1) starts at byte (1 * 4 + 3) * 4 = 28. The values are widened to int so
// that a failed comparison prints numbers. The caller must keep x and y inside the texture.
std::array<int, 4> pixel(const engine::Texture& texture, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * texture.width() + x) * 4;
    const auto& p = texture.pixels();
    return {p[at], p[at + 1], p[at + 2], p[at + 3]};
}

TEST(Picture, PngDecodesWithItsRowsFromTheBottom) {
    const auto picture = engine::decode_picture(
        bytes_of(test_support::tiny_png, sizeof test_support::tiny_png), 4096, "tiny");
    ASSERT_TRUE(picture.texture) << picture.error;
    const engine::Texture& texture = *picture.texture;
    EXPECT_EQ(texture.width(), 4);
    EXPECT_EQ(texture.height(), 2);
    EXPECT_EQ(texture.name(), "tiny");
    EXPECT_EQ(pixel(texture, 0, 0), (std::array<int, 4>{0, 0, 255, 255}));
    EXPECT_EQ(pixel(texture, 0, 1), (std::array<int, 4>{255, 0, 0, 255}));
    // The alpha of 128 must come through unchanged, with the green not multiplied by it.
    EXPECT_EQ(pixel(texture, 3, 1), (std::array<int, 4>{0, 255, 0, 128}));
}

TEST(Picture, JpegDecodesIntoOpaquePixels) {
    const auto picture = engine::decode_picture(
        bytes_of(test_support::tiny_jpeg, sizeof test_support::tiny_jpeg), 4096, "tiny");
    ASSERT_TRUE(picture.texture) << picture.error;
    EXPECT_EQ(picture.texture->width(), 16);
    EXPECT_EQ(picture.texture->height(), 8);
    // JPEG is lossy, so the colours are held to bounds instead of exact values, and rows 1 and 6
    // of 8 stay clear of the border between the two halves.
    const auto bottom = pixel(*picture.texture, 8, 1);
    const auto top = pixel(*picture.texture, 8, 6);
    EXPECT_LT(bottom[0], 30);
    EXPECT_GT(top[0], 225);
    EXPECT_EQ(top[3], 255);
}

TEST(Picture, KeepsItsFileAndDecodesItWholeAtEachAsking) {
    const auto picture = engine::decode_picture(
        bytes_of(test_support::tiny_jpeg, sizeof test_support::tiny_jpeg), 4096, "tiny");
    ASSERT_TRUE(picture.texture) << picture.error;
    // What is kept is the size of the compressed file, not the 16 * 8 * 4 = 512 bytes of pixels
    // that decoding gives.
    EXPECT_EQ(picture.texture->kept_bytes(), sizeof test_support::tiny_jpeg);
    const auto first = picture.texture->pixels();
    EXPECT_EQ(first.size(), 16u * 8u * 4u);
    EXPECT_EQ(picture.texture->pixels(), first);
}

TEST(Picture, RefusesWhatIsNotAWholeJpegOrPngOfAFittingSize) {
    const std::string text = "<html>not found</html>";
    const std::string gif = "GIF89a\x01\x00\x01\x00\x00\x00\x00;";
    const auto png = bytes_of(test_support::tiny_png, sizeof test_support::tiny_png);
    // Whole chunks around image data that does not inflate: refused when it arrives, before any
    // view could show it, though only the full decode finds it.
    std::vector<std::uint8_t> bad_data(png.begin(), png.end());
    // The signature takes 8 bytes, the header chunk 25, and the next chunk's length and type 8, so
    // index 41 is the first byte of the compressed data. A zero there breaks the zlib header.
    bad_data[41] = 0;
    // Headers that claim 60000 pixels a side, more than the decoder itself will decode.
    std::vector<std::uint8_t> huge_png(png.begin(), png.end());
    // A PNG header keeps the width in bytes 16 to 19 and the height in 20 to 23, high byte first.
    // Writing 0xea60, which is 60000, into the low halves at 18 and 22 is enough, as the high
    // halves of such small sides are zero.
    for (const std::size_t at : {18u, 22u}) {
        huge_png[at] = 0xea;
        huge_png[at + 1] = 0x60;
    }
    std::vector<std::uint8_t> huge_jpeg(test_support::tiny_jpeg,
                                        test_support::tiny_jpeg + sizeof test_support::tiny_jpeg);
    const std::array<std::uint8_t, 2> frame_marker{0xff, 0xc0};
    const auto frame =
        std::search(huge_jpeg.begin(), huge_jpeg.end(), frame_marker.begin(), frame_marker.end());
    ASSERT_NE(frame, huge_jpeg.end());
    // Counted from the marker's 0xff, a JPEG frame has two bytes of marker, two of length and one
    // of precision, then the height at 5 and the width at 7, two bytes each.
    for (const std::size_t at : {5u, 7u}) {
        frame[static_cast<std::ptrdiff_t>(at)] = 0xea;
        frame[static_cast<std::ptrdiff_t>(at + 1)] = 0x60;
    }
    struct Case {
        const char* what;
        // Only a view: the strings and vectors above must outlive the loop that decodes them.
        std::span<const std::uint8_t> bytes;
        int largest_side;
        const char* reason;
    };
    const auto as_bytes = [](const std::string& s) {
        return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(s.data()),
                                             s.size());
    };
    // The cut at 40 bytes ends within the second chunk's type, one byte before its data. The 4x2
    // picture has a height that fits a limit of 3, so its width alone is what refuses it.
    for (const Case& c : {
             Case{"empty", {}, 4096, "not a JPEG or PNG"},
             Case{"a web page", as_bytes(text), 4096, "not a JPEG or PNG"},
             Case{"a GIF", as_bytes(gif), 4096, "not a JPEG or PNG"},
             Case{"a cut PNG", png.first(40), 4096, "does not decode"},
             Case{"a PNG whose image data does not inflate", bad_data, 4096, "does not decode"},
             Case{"a PNG wider than allowed", png, 3, "too large: 4x2, larger than 3"},
             Case{"a 60000x60000 PNG", huge_png, 4096, "too large: 60000x60000, larger than 4096"},
             Case{"a 60000x60000 JPEG", huge_jpeg, 4096,
                  "too large: 60000x60000, larger than 4096"},
         }) {
        const auto picture = engine::decode_picture(c.bytes, c.largest_side, "x");
        EXPECT_FALSE(picture.texture) << c.what;
        EXPECT_NE(picture.error.find(c.reason), std::string::npos)
            << c.what << ": " << picture.error;
    }
}

// A copy of the test JPEG with one marker's segment changed as a hostile web space could.
std::vector<std::uint8_t> tiny_jpeg_with(std::uint8_t marker, std::size_t offset,
                                         std::uint8_t byte) {
    std::vector<std::uint8_t> bytes(test_support::tiny_jpeg,
                                    test_support::tiny_jpeg + sizeof test_support::tiny_jpeg);
    // Skips the two-byte start marker and changes the first match only. The offset counts from the
    // marker's 0xff, so offset 1 replaces the marker's own code and offset 2 the high byte of the
    // segment's length.
    for (std::size_t at = 2; at + 1 < bytes.size(); ++at) {
        if (bytes[at] == 0xff && bytes[at + 1] == marker) {
            bytes[at + offset] = byte;
            return bytes;
        }
    }
    // Without this, a sample lacking the marker would come back unchanged, and the caller's
    // failure would not say why.
    ADD_FAILURE() << "no marker " << int(marker);
    return bytes;
}

TEST(Picture, RefusesJpegStructuresTheDecoderCannotBeTrustedWith) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    // In a DHT segment, byte 4 is the table's number and bytes 5 to 20 its code counts.
    for (const Case& c : {
             // Each case breaks one rule. Code 0xc2 in place of 0xc0 marks the frame progressive;
             // there are only two codes of one bit, so 3 cannot fit; 0x20 picks DC table 2 in its
             // high four bits and AC table 0 in its low ones; a length starting with 0xff claims
             // at least 65280 bytes.
             Case{"a progressive frame", tiny_jpeg_with(0xc0, 1, 0xc2), "only baseline"},
             Case{"more codes of length 1 than fit", tiny_jpeg_with(0xc4, 5, 3),
                  "more codes than fit"},
             Case{"a table numbered 9", tiny_jpeg_with(0xc4, 4, 0x09), "a wrong number"},
             Case{"a scan using DC table 2", tiny_jpeg_with(0xda, 6, 0x20),
                  "a Huffman table the file does not define"},
             Case{"a segment longer than the file", tiny_jpeg_with(0xdb, 2, 0xff), "cut short"},
         }) {
        const auto picture = engine::decode_picture(c.bytes, 4096, "x");
        EXPECT_FALSE(picture.texture) << c.what;
        EXPECT_NE(picture.error.find(c.reason), std::string::npos)
            << c.what << ": " << picture.error;
    }
}

// The decoder reads "FF FF 00" in a scan as one stuffed byte, so a table that follows is one it
// reads; the walk must read it too.
TEST(Picture, FindsATableAfterFillBytesInAScan) {
    std::vector<std::uint8_t> bytes(test_support::tiny_jpeg,
                                    test_support::tiny_jpeg + sizeof test_support::tiny_jpeg);
    // Relies on the sample having a scan marker, as the loop has no other end.
    std::size_t scan = 2;
    while (!(bytes[scan] == 0xff && bytes[scan + 1] == 0xda)) ++scan;
    // The segment's length is stored high byte first and counts its own two bytes but not the
    // marker, so this is the first byte of the compressed scan data.
    const std::size_t data = scan + 2 + (bytes[scan + 2] << 8 | bytes[scan + 3]);
    // After the fill bytes comes a table segment of length 0x13 = 19: two bytes of length, one for
    // the table's number and sixteen counts. Two codes of length 1 already use up the whole code
    // space, so the 255 asked for at each greater length cannot fit. No symbols follow, so the
    // refusal has to come from the counts.
    std::vector<std::uint8_t> hidden = {0xff, 0xff, 0x00, 0xff, 0xc4, 0x00, 0x13, 0x00};
    for (int length = 1; length <= 16; ++length) hidden.push_back(length == 1 ? 2 : 255);
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(data), hidden.begin(), hidden.end());
    const auto picture = engine::decode_picture(bytes, 4096, "x");
    EXPECT_FALSE(picture.texture);
    EXPECT_NE(picture.error.find("more codes than fit"), std::string::npos) << picture.error;
}

TEST(Picture, RefusesPngChunksThatRunPastTheEndOrHoldNoImageData) {
    const std::vector<std::uint8_t> png(test_support::tiny_png,
                                        test_support::tiny_png + sizeof test_support::tiny_png);
    // The signature and the header chunk (25 bytes), then a chunk cut after its length and type.
    const auto after_header = [&](std::initializer_list<std::uint8_t> chunk) {
        std::vector<std::uint8_t> bytes(png.begin(), png.begin() + 33);
        bytes.insert(bytes.end(), chunk);
        return bytes;
    };
    const auto cut = after_header({0, 0, 0, 0, 'I', 'D', 'A', 'T'});
    // The length claims 0x1000 = 4096 bytes while only three follow.
    const auto long_chunk = after_header({0, 0, 0x10, 0, 'I', 'D', 'A', 'T', 1, 2, 3});
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    for (const Case& c : {Case{"an empty image-data chunk", cut, "empty image-data chunk"},
                          Case{"a chunk longer than the file", long_chunk, "runs past the end"}}) {
        const auto picture = engine::decode_picture(c.bytes, 4096, "x");
        EXPECT_FALSE(picture.texture) << c.what;
        EXPECT_NE(picture.error.find(c.reason), std::string::npos)
            << c.what << ": " << picture.error;
    }
}

// A rectangle may touch the edge but not cross it: 384 + 128 = 512 fits the texture, while 400 +
// 128 = 528 does not. Rectangles that start below zero or have no width, and a missing texture,
// give no sprite. A sprite that is cut shares the texture it was given.
TEST(SpriteCut, CutsRectanglesInsideTheTextureOnly) {
    auto texture = std::make_shared<engine::Texture>("atlas", 512, 512);
    const auto icon = engine::cut_sprite(texture, {128, 384, 128, 128}, {0.5f, 0.5f}, "icon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->area(), (engine::PixelRect{128, 384, 128, 128}));
    EXPECT_EQ(icon->pivot(), glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(icon->texture(), texture);
    EXPECT_FALSE(engine::cut_sprite(texture, {400, 0, 128, 128}, {0.5f, 0.5f}, "past the edge"));
    EXPECT_FALSE(engine::cut_sprite(texture, {-1, 0, 8, 8}, {0.5f, 0.5f}, "before the edge"));
    EXPECT_FALSE(engine::cut_sprite(texture, {0, 0, 0, 8}, {0.5f, 0.5f}, "empty"));
    EXPECT_FALSE(engine::cut_sprite(nullptr, {0, 0, 8, 8}, {0.5f, 0.5f}, "no texture"));
}

}  // namespace
