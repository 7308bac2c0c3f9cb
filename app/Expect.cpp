/*
 * Turns an operator such as "<=" into a Comparison and back through one table, and judges a
 * query's printed answer against an expected value. The two equality operators settle on the raw
 * texts and return early, so only the orderings parse numbers. An expected value that is no number
 * comes back as an error, which sets it apart from a comparison that merely fails.
 */
#include "app/Expect.h"

#include <array>
#include <utility>

#include "app/ConsoleText.h"

namespace app {

namespace {
constexpr std::array<std::pair<Comparison, std::string_view>, 6> comparison_names{{
    {Comparison::equal, "=="},
    {Comparison::not_equal, "!="},
    {Comparison::less, "<"},
    {Comparison::less_equal, "<="},
    {Comparison::greater, ">"},
    {Comparison::greater_equal, ">="},
}};

// compare settles equality before it calls this, so the default only completes the switch.
bool ordered(Comparison comparison, double printed, double expected) {
    switch (comparison) {
        case Comparison::less:
            return printed < expected;
        case Comparison::less_equal:
            return printed <= expected;
        case Comparison::greater:
            return printed > expected;
        case Comparison::greater_equal:
            return printed >= expected;
        default:
            return false;
    }
}
}  // namespace

std::optional<Comparison> comparison_named(std::string_view text) {
    for (const auto& [comparison, name] : comparison_names) {
        if (name == text) return comparison;
    }
    return std::nullopt;
}

std::string_view comparison_text(Comparison comparison) {
    for (const auto& [candidate, name] : comparison_names) {
        if (candidate == comparison) return name;
    }
    return {};
}

Verdict compare(Comparison comparison, std::string_view printed, std::string_view expected) {
    if (comparison == Comparison::equal) return {printed == expected, {}};
    if (comparison == Comparison::not_equal) return {printed != expected, {}};
    const auto expected_number = read_double(expected);
    if (!expected_number) {
        return {false, std::string(comparison_text(comparison)) +
                           " needs a number after it, not \"" + std::string(expected) + "\""};
    }
    // Printed "int 10" with less and "12" gives 10 < 12, which holds. With no number in the answer
    // the verdict is false and the error stays empty.
    const auto printed_number = last_number(printed);
    return {printed_number && ordered(comparison, *printed_number, *expected_number), {}};
}

}  // namespace app
