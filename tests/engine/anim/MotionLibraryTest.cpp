/*
 * Checks that a JSON motion document becomes named curves and animation clips, and that a
 * malformed one is refused with a reason naming the faulty part. One sound document serves the
 * reading tests; a table of broken ones covers the refusals. Looking up an unknown name gives
 * null, while a fault anywhere in a tested document makes the whole parse fail.
 */
#include "engine/anim/MotionLibrary.h"

#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

// A key is [time, value], or four numbers that add the incoming and outgoing slopes. The events of
// "open" are deliberately listed out of time order, and "still" has nothing but its length, to
// show what the optional parts default to.
constexpr const char* document = R"({
  "curves": {"ease": [[0, 0, 0, 2], [1, 1, 0, 0]], "flat": [[0, 3]]},
  "clips": {
    "open": {"length": 0.5, "loop": true,
             "tracks": [{"path": "lid", "property": "rotation_x", "keys": [[0, 0], [0.5, -90]]},
                        {"property": "scale", "keys": [[0, 1, 0, 0], [0.5, 2, 0, 0]]}],
             "events": [{"time": 0.5, "message": "OnThem"}, {"time": 0.1, "message": "creak"}]},
    "still": {"length": 2}
  }
})";

TEST(MotionLibrary, ReadsNamedCurvesAndClips) {
    std::string error;
    const auto library = MotionLibrary::parse(document, &error);
    ASSERT_TRUE(library) << error;

    ASSERT_NE(library->curve("ease"), nullptr);
    // Halfway through, a cubic Hermite curve gives 0.5 from the end value 1 plus 0.125 × 2 = 0.25
    // from the first key's outgoing slope. Swapping the two slopes in the reader would give 0.5
    // instead.
    EXPECT_FLOAT_EQ(library->curve("ease")->evaluate(0.5f), 0.75f);
    // A curve with one key holds that value at any time, here long after the key.
    EXPECT_FLOAT_EQ(library->curve("flat")->evaluate(9.0f), 3.0f);
    EXPECT_EQ(library->curve("missing"), nullptr);

    const AnimationClipRef open = library->clip("open");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->name(), "open");
    EXPECT_FLOAT_EQ(open->length(), 0.5f);
    EXPECT_TRUE(open->loops());
    ASSERT_EQ(open->tracks().size(), 2u);
    EXPECT_EQ(open->tracks()[0].path, "lid");
    EXPECT_EQ(open->tracks()[0].property, AnimatedProperty::rotation_x);
    EXPECT_FLOAT_EQ(open->tracks()[0].curve.evaluate(0.5f), -90.0f);
    EXPECT_EQ(open->tracks()[1].path, "");
    EXPECT_EQ(open->tracks()[1].property, AnimatedProperty::scale);
    ASSERT_EQ(open->events().size(), 2u);
    // Events come back sorted by time, so the one at 0.1 precedes the one at 0.5 that the document
    // lists first.
    EXPECT_EQ(open->events()[0].message, "creak");
    EXPECT_EQ(open->events()[1].message, "OnThem");

    const AnimationClipRef still = library->clip("still");
    ASSERT_TRUE(still);
    EXPECT_FALSE(still->loops());
    EXPECT_TRUE(still->tracks().empty());
    EXPECT_EQ(library->clip("missing"), nullptr);
}

TEST(MotionLibrary, EachAskGivesAClipOfItsOwn) {
    const auto library = MotionLibrary::parse(document);
    ASSERT_TRUE(library);
    const AnimationClipRef one = library->clip("open");
    // Changes only the clip in hand: if the library gave out a shared one, the next lookup would
    // count three events.
    one->add_event(0.2f, "extra");
    EXPECT_EQ(library->clip("open")->events().size(), 2u);
}

TEST(MotionLibrary, RefusesDocumentsThatAreNotMotionWithAReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Each row has one fault and a part of the message it must give. Keys, tracks and events are
    // numbered from 1 in messages, as are bytes: the cut-off text of 11 bytes fails at byte 12,
    // just past its end. 1e300 is a sound JSON number but lies beyond the range of a float, and a
    // loop of 1 is not taken as true.
    const Case cases[] = {
        {"", "the document is not JSON (at byte 1)"},
        {"{\"curves\": ", "the document is not JSON (at byte 12)"},
        {R"({"curves": {}, "curves": {}})", "the document repeats the key \"curves\""},
        {"[1, 2]", "must be an object"},
        {R"({"curves": []})", "\"curves\" must be an object"},
        {R"({"curves": {"c": 3}})", "curve \"c\" must be a list of keys"},
        {R"({"curves": {"c": [[0, 1, 2]]}})", "curve \"c\" key 1 must be [time, value]"},
        {R"({"curves": {"c": [[0, "one"]]}})", "curve \"c\" key 1 must be a number"},
        {R"({"curves": {"c": [[0, 1e300]]}})", "curve \"c\" key 1 is out of range"},
        {R"({"clips": {"k": {}}})", "clip \"k\" has no \"length\""},
        {R"({"clips": {"k": {"length": -1}}})", "clip \"k\" length must not be negative"},
        {R"({"clips": {"k": {"length": 1, "loop": 1}}})", "clip \"k\" loop must be true or false"},
        {R"({"clips": {"k": {"length": 1, "tracks": {}}}})", "clip \"k\" tracks must be a list"},
        {R"({"clips": {"k": {"length": 1, "tracks": [{"property": "colour", "keys": []}]}}})",
         "clip \"k\" track 1 has an unknown property"},
        {R"({"clips": {"k": {"length": 1, "tracks": [{"property": "alpha"}]}}})",
         "clip \"k\" track 1 has no \"keys\""},
        {R"({"clips": {"k": {"length": 1, "tracks": [{"path": 4, "property": "alpha", "keys": []}]}}})",
         "clip \"k\" track 1 path must be a string"},
        {R"({"clips": {"k": {"length": 1, "events": [{"time": 0, "message": ""}]}}})",
         "clip \"k\" event 1 message must be a name"},
        {R"({"clips": {"k": {"length": 1, "events": [{"message": "go"}]}}})",
         "clip \"k\" event 1 has no \"time\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(MotionLibrary::parse(c.text, &error)) << c.text;
        // Searches within the message, so wording around the reason may change without breaking
        // the table.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " gave: " << error;
    }
}

TEST(MotionLibrary, SaysWhichFileItCouldNotOpen) {
    std::string error;
    // The message must carry the path, or a failed load couldn't be traced to its file.
    EXPECT_FALSE(MotionLibrary::read("no/such/motion.json", &error));
    EXPECT_NE(error.find("no/such/motion.json"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
