/*
 * Checks how numbers from data files are accepted or refused, down to the exact wording of the
 * errors. A table pairs JSON text with a range and either the number expected or the error
 * expected, and one loop parses each text and passes it to checked_number. A second test covers
 * checked_member, which looks the value up by name first.
 */
#include "kit/DataNumbers.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace kit {
namespace {

using nlohmann::json;

// The type held in range selects whole or real checking, and the type held in result says whether
// the value must be accepted or refused.
struct NumberCase {
    const char* text;  // the value as a data file writes it
    std::variant<WholeRange, RealRange> range;
    // The value read, or the error's text after "weapon 1: ".
    std::variant<double, std::string> result;
};

// Every value is judged as written, before any conversion: nothing out of range reaches an int
// or a float, and the error names the value and the limits.
TEST(DataNumbersTest, ValuesAreCheckedAgainstTheirLimitsBeforeConversion) {
    const WholeRange clips{1, 10000};
    const RealRange rates{0.01, 100.0};
    // The third argument shuts out the lower limit itself: 0 is refused and the message says
    // "above 0", while 179 still passes.
    const RealRange positive{0.0, 179.0, true};
    // The texts sit at the edges of the number types: -2147483649 is one below the smallest 32-bit
    // int, 18446744073709551615 is the largest unsigned 64-bit value, and 1e308 fits a double but
    // not a float. A whole range refuses 30.0 though it equals 30. In messages, lists and objects
    // are named by kind, and long text is cut after 40 characters, counting its opening quote.
    const NumberCase cases[] = {
        {"30", clips, 30.0},
        {"10000", clips, 10000.0},
        {"0", clips, std::string("\"k\" is 0, not a whole number from 1 to 10000")},
        {"-2147483649", clips,
         std::string("\"k\" is -2147483649, not a whole number from 1 to 10000")},
        {"18446744073709551615", clips,
         std::string("\"k\" is 18446744073709551615, not a whole number from 1 to 10000")},
        {"1e308", clips, std::string("\"k\" is 1e+308, not a whole number from 1 to 10000")},
        {"30.0", clips, std::string("\"k\" is 30.0, not a whole number from 1 to 10000")},
        {"true", clips, std::string("\"k\" is true, not a whole number from 1 to 10000")},
        {"\"30\"", clips, std::string("\"k\" is \"30\", not a whole number from 1 to 10000")},
        {"8", rates, 8.0},
        {"0.5", rates, 0.5},
        {"1e-45", rates, std::string("\"k\" is 1e-45, not a number from 0.01 to 100")},
        {"1e308", rates, std::string("\"k\" is 1e+308, not a number from 0.01 to 100")},
        {"false", rates, std::string("\"k\" is false, not a number from 0.01 to 100")},
        {"null", rates, std::string("\"k\" is null, not a number from 0.01 to 100")},
        {"0", positive, std::string("\"k\" is 0, not a number above 0 to 179")},
        {"179", positive, 179.0},
        {"[[[[1]]]]", positive, std::string("\"k\" is a list, not a number above 0 to 179")},
        {"{\"a\": 1}", positive, std::string("\"k\" is an object, not a number above 0 to 179")},
        {"\"a very long text that goes on and on and on\"", positive,
         std::string("\"k\" is \"a very long text that goes on and on an..., not a number above "
                     "0 to 179")},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.text);
        const json value = json::parse(c.text);
        // The read is wrapped in a lambda so that a refusal is thrown where it is called, inside
        // the try block below.
        auto read = [&]() -> double {
            return std::visit(
                [&](auto range) -> double { return checked_number(value, range, "weapon 1", "k"); },
                c.range);
        };
        if (const double* expected = std::get_if<double>(&c.result)) {
            EXPECT_FLOAT_EQ(read(), *expected);
            continue;
        }
        try {
            read();
            // Without this line a value wrongly accepted would pass unnoticed, as the catch block
            // would never run.
            ADD_FAILURE() << "accepted";
        } catch (const DataNumberError& error) {
            EXPECT_EQ(error.what(), "weapon 1: " + std::get<std::string>(c.result));
        }
    }
}

TEST(DataNumbersTest, AMissingMemberIsNamed) {
    const json entry = json::parse(R"({"clip_size": 3})");
    EXPECT_EQ(checked_member(entry, "clip_size", WholeRange{1, 9}, "weapon 2"), 3);
    // The inner catch checks the message and rethrows, so that EXPECT_THROW still sees the
    // exception. If nothing is thrown, the outer macro fails the test.
    EXPECT_THROW(
        {
            try {
                checked_member(entry, "fire_rate", RealRange{0, 1}, "weapon 2");
            } catch (const DataNumberError& error) {
                EXPECT_STREQ(error.what(), "weapon 2: missing \"fire_rate\"");
                throw;
            }
        },
        DataNumberError);
}

}  // namespace
}  // namespace kit
