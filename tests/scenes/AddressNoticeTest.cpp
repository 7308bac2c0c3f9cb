/*
 * Opens an address through a stub opener and checks that the notice line appears with the words
 * for that outcome, then hides again. Each outcome runs as its own case, from a hidden line
 * through the report to the line's disappearance.
 */
#include "scenes/common/AddressNotice.h"

#include <gtest/gtest.h>

#include "engine/app/AddressOpener.h"
#include "engine/core/World.h"

namespace {

// Answers every address with the outcome it was made with.
class AnsweringOpener : public engine::AddressOpener {
public:
    explicit AnsweringOpener(engine::AddressOutcome outcome) : outcome_(outcome) {}
    // Reports before open returns, so one frame afterwards is enough for the line to show.
    void open(const std::string&) override { report(outcome_); }

private:
    engine::AddressOutcome outcome_;
};

struct NoticeCase {
    const char* name;
    engine::AddressOutcome outcome;
    std::string words;
};

class AddressNoticeTest : public testing::TestWithParam<NoticeCase> {};

TEST_P(AddressNoticeTest, SaysWhatBecameOfThePageForAFewSeconds) {
    engine::World world;
    world.create_scene("menu");
    world.set_address_opener(std::make_unique<AnsweringOpener>(GetParam().outcome));
    add_address_notice(world);
    // The line starts hidden, so the search has to include inactive objects; the reference then
    // serves for the whole test.
    engine::SceneObject& line =
        *world.find_object("address_notice/address_notice_text", engine::Search::include_inactive);
    world.run_frame();
    EXPECT_FALSE(line.active_self());
    world.open_address("https://example.org/");
    world.run_frame();
    EXPECT_TRUE(line.active_self());
    EXPECT_EQ(line.get<engine::Text>()->text, GetParam().words);
    // At 60 frames a second this is a little over three seconds, by which time the line must be
    // gone.
    for (int frame = 0; frame < 200; ++frame) world.run_frame();
    EXPECT_FALSE(line.active_self());
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, AddressNoticeTest,
    testing::Values(
        NoticeCase{"opened", engine::AddressOutcome::opened, "The page opened in your browser"},
        NoticeCase{"no_browser", engine::AddressOutcome::no_browser, "No browser could be started"},
        NoticeCase{"refused", engine::AddressOutcome::refused, "That page cannot be opened"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
