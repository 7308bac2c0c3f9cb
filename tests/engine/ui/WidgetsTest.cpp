/*
 * Checks the values widgets hold: how a slider fits what it is asked for into its range, when
 * sliders and toggles call their listeners, and how colours pass through reflection. The widgets
 * hang under the fixture's canvas, but no frame is run, so each result comes straight from the
 * call before it.
 */
#include "engine/ui/Widgets.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

namespace engine::ui_test {
namespace {

struct SliderCase {
    const char* name;
    float min_value, max_value;
    bool whole_numbers;
    float asked, expected;
};

class SliderFitting : public UiFixture, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderFitting, ValueIsKeptInTheRange) {
    const SliderCase& c = GetParam();
    auto& slider = canvas.add_child("slider").add<Slider>();
    // The range and rounding are set before the value, since the value is fitted to them when it
    // is set.
    slider.min_value = c.min_value;
    slider.max_value = c.max_value;
    slider.whole_numbers = c.whole_numbers;
    slider.set_value(c.asked);
    EXPECT_FLOAT_EQ(slider.value(), c.expected);
    slider.set_value_quietly(c.asked);
    EXPECT_FLOAT_EQ(slider.value(), c.expected);
}

// The backwards range runs from 10 down to 0 and still clamps 12 to 10, its larger end. In
// whole_clamped, 9.7 would round to 10, but the upper end holds it at 5.
INSTANTIATE_TEST_SUITE_P(Table, SliderFitting,
                         ::testing::Values(SliderCase{"inside", 0, 1, false, 0.4f, 0.4f},
                                           SliderCase{"below", 0, 1, false, -3, 0},
                                           SliderCase{"above", 0, 1, false, 7, 1},
                                           SliderCase{"whole_rounds_down", 0, 10, true, 3.4f, 3},
                                           SliderCase{"whole_rounds_up", 0, 10, true, 3.6f, 4},
                                           SliderCase{"whole_clamped", 1, 5, true, 9.7f, 5},
                                           SliderCase{"range_written_backwards", 10, 0, false, 12,
                                                      10}),
                         [](const auto& entry) { return std::string(entry.param.name); });

class WidgetValues : public UiFixture {};

TEST_F(WidgetValues, SliderTellsListenersOnlyOfRealChanges) {
    auto& slider = canvas.add_child("slider").add<Slider>();
    slider.max_value = 10;
    slider.whole_numbers = true;
    std::vector<float> heard;
    slider.on_value_changed.add([&](float value) { heard.push_back(value); });

    slider.set_value(4);
    slider.set_value(4.2f);  // rounds to the value it has
    // Stores 8 without a call, so setting 8 again on the next line is no change and stays silent
    // too.
    slider.set_value_quietly(8);
    slider.set_value(8);
    // Clamped to 10 before it is compared and announced, so listeners hear 10 and not 20.
    slider.set_value(20);

    EXPECT_EQ(heard, (std::vector<float>{4, 10}));
}

TEST_F(WidgetValues, ToggleTellsListenersOnlyOfRealChanges) {
    auto& toggle = canvas.add_child("toggle").add<Toggle>();
    int heard = 0;
    toggle.on_value_changed.add([&](bool) { ++heard; });
    // A new toggle is off, so this is silent; only the first switch to true and the flip back are
    // heard.
    toggle.set_is_on(false);
    toggle.set_is_on(true);
    toggle.set_is_on(true);
    toggle.flip();
    EXPECT_EQ(heard, 2);
    EXPECT_FALSE(toggle.is_on);
}

TEST_F(WidgetValues, ColourReadsAndWritesAsFourNumbers) {
    auto& image = canvas.add_child("tinted").add<Image>();
    const FieldInfo* field = image.type().find_field("color");
    // Stops the test here, because the pointer is used on the next line.
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->read(&image).to_text(), "[1, 1, 1, 1]");

    // Whole numbers count as numbers.
    ASSERT_TRUE(field->write(&image, Value(Value::List{0.5f, 0, 1, 0.25f})));
    EXPECT_EQ(image.color, (Color{0.5f, 0, 1, 0.25f}));

    // Too few numbers, a word among the numbers, a bare word and an empty value: each must be
    // refused.
    const Value wrong[] = {Value(Value::List{1.0f, 0.0f, 0.0f}),
                           Value(Value::List{1.0f, 0.0f, 0.0f, "a"}), Value("red"), Value()};
    for (const Value& value : wrong) {
        EXPECT_FALSE(field->write(&image, value)) << value.to_text();
    }
    // A refused write must leave no part behind, even where the first three of four entries were
    // good numbers.
    EXPECT_EQ(image.color, (Color{0.5f, 0, 1, 0.25f}));
}

TEST_F(WidgetValues, TextColourIsReflectedToo) {
    auto& text = canvas.add_child("label").add<Text>();
    const FieldInfo* field = text.type().find_field("color");
    ASSERT_NE(field, nullptr);
    // All four entries are whole numbers here, with no float among them.
    ASSERT_TRUE(field->write(&text, Value(Value::List{1, 0, 0, 1})));
    EXPECT_EQ(text.color, colors::red);
}

}  // namespace
}  // namespace engine::ui_test
