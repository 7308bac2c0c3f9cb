/*
 * Checks how limits for web requests are read from a JSON file, and that a value which cannot be
 * used leaves the default in place. settings_of puts a test's text in a temporary file and reads
 * it back through read_web_settings. Defaults are taken from a fresh engine::WebLimits rather than
 * written out, so changing one does not break these tests. The problem text names the refused
 * keys.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/WebSettings.h"
#include "kit/DataFiles.h"

namespace {

// Call it only from a running test, since the file is named after the current one and there is no
// such test outside. Repeated calls in one test overwrite the same file.
app::WebSettings settings_of(const std::string& text) {
    // A file of each test's own: the tests run side by side.
    const std::filesystem::path file =
        std::filesystem::path(testing::TempDir()) /
        (std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".web.json");
    std::ofstream(file) << text;
    return app::read_web_settings(file);
}

TEST(WebSettingsTest, TheShippedFileIsReadWhole) {
    const app::WebSettings settings = app::read_web_settings(kit::data_folder() / "web.json");
    EXPECT_EQ(settings.problem, "");
    // Connecting is only a part of a request, so the total must leave time beyond it.
    EXPECT_GT(settings.limits.total_timeout_seconds, settings.limits.connect_timeout_seconds);
}

// A timeout beyond an hour would overflow the milliseconds a request is told, so it keeps the
// default like any other value that is no limit.
TEST(WebSettingsTest, AConnectTimeoutIsTakenOnlyWhenItIsALimit) {
    // Each value is pasted into the JSON as it stands, so the last row is a quoted string and not
    // the number 10. The upper end belongs to the range: 3600 is taken and 3601 is not.
    const struct {
        const char* value;
        bool taken;
    } cases[] = {{"2.5", true},   {"3600", true},   {"0", false},     {"-4", false},
                 {"3601", false}, {"1e300", false}, {"\"10\"", false}};
    for (const auto& limit : cases) {
        SCOPED_TRACE(limit.value);
        const app::WebSettings settings =
            settings_of(std::string(R"({"connect_timeout_seconds": )") + limit.value + "}");
        // Only the chosen branch is evaluated, which matters for the quoted value: std::stod would
        // throw on it.
        const double expected =
            limit.taken ? std::stod(limit.value) : engine::WebLimits{}.connect_timeout_seconds;
        EXPECT_DOUBLE_EQ(settings.limits.connect_timeout_seconds, expected);
        EXPECT_EQ(settings.problem.find("connect_timeout_seconds") == std::string::npos,
                  limit.taken);
    }
}

TEST(WebSettingsTest, SizesMustBeWholeAndWithinReach) {
    // The first number, 2^64 - 1, is whole but too large, and the second is small enough but not
    // whole. Both stand in one file, so the problem text has to name both rather than stop at the
    // first.
    const app::WebSettings settings = settings_of(
        R"({"largest_reply_bytes": 18446744073709551615, "largest_picture_side": 2.5})");
    // The key largest_reply_bytes fills the member called largest_body_bytes.
    EXPECT_EQ(settings.limits.largest_body_bytes, engine::WebLimits{}.largest_body_bytes);
    EXPECT_EQ(settings.limits.largest_picture_side, engine::WebLimits{}.largest_picture_side);
    EXPECT_NE(settings.problem.find("largest_reply_bytes"), std::string::npos);
    EXPECT_NE(settings.problem.find("largest_picture_side"), std::string::npos);
}

}  // namespace
