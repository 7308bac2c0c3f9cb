#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

// How `expect` compares a query's printed answer with the value written after the operator.
enum class Comparison { equal, not_equal, less, less_equal, greater, greater_equal };

std::optional<Comparison> comparison_named(std::string_view text);
std::string_view comparison_text(Comparison comparison);

struct Verdict {
    bool holds = false;
    // Set when the comparison cannot be made at all: an ordering against a value that is not
    // a number.
    std::string error;
};

// == and != compare the texts; the orderings compare the last number of the printed answer
// with the expected value as numbers (an answer without a number does not hold).
Verdict compare(Comparison comparison, std::string_view printed, std::string_view expected);

}  // namespace app
