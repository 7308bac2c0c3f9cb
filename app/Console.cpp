/*
 * Runs a script line by line: each line is split, handed to one of the two expectation words or to
 * the commands, and its reply printed. print counts the failed replies, and the exit code rests on
 * that count. After a line's reply, the game's log is checked for error lines that no expect-error
 * announced; when the input ends, the announced ones that never came are reported too. An
 * announcement therefore has to stand before the line that causes the error.
 */
#include "app/Console.h"

#include <algorithm>
#include <string>

#include "app/Expect.h"
#include "engine/core/PrintableText.h"

namespace app {

namespace {

// Makes one text of a listing so that it can be compared: the lines "a", "b" and "end" become "a;
// b; end", and no lines at all become an empty text.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "; ") + line;
    return text;
}

Reply failed_expectation(int line_number, std::string_view query, std::string_view printed,
                         Comparison comparison, std::string_view expected) {
    std::string message = "expect failed: line " + std::to_string(line_number) + ": " +
                          std::string(query) + " printed " + engine::quote(printed) +
                          ", expected " + std::string(comparison_text(comparison)) + " " +
                          std::string(expected);
    return {{std::move(message)}, true};
}

}  // namespace

void Console::run_line(std::string_view line) {
    // Counted before the early returns, so blank and faulty lines count too and a failed
    // expectation names its real place in the script.
    ++line_number_;
    const SplitLine split = split_line(line);
    if (!split.error.empty()) {
        print(Reply::error(split.error));
        return;
    }
    if (split.words.empty()) return;
    const Word& first = split.words.front();
    if (!first.quoted && first.text == "expect") {
        print(expect(split));
    } else if (!first.quoted && first.text == "expect-error") {
        print(expect_error(split));
    } else {
        print(commands_.run(split.words));
    }
    report_unexpected_errors();
}

int Console::run(std::istream& in) {
    std::string line;
    while (std::getline(in, line)) run_line(line);
    // Has to come before exit_code, because the errors it prints raise the failure count.
    report_errors_that_never_came();
    return exit_code();
}

// expect-error TEXT: from here on, error lines of the game containing TEXT are part of the script.
Reply Console::expect_error(const SplitLine& line) {
    if (line.words.size() < 2) return Reply::error("usage: expect-error TEXT");
    // A single quoted word gives its own text. Otherwise the rest of the line is taken as typed,
    // so several unquoted words keep the spacing between them.
    const std::string text = line.words.size() == 2 && line.words[1].quoted
                                 ? line.words[1].text
                                 : trim(std::string_view(line.code).substr(line.words[1].begin));
    expected_errors_.expect(text);
    return Reply::ok();
}

void Console::report_unexpected_errors() {
    for (const std::string& text : expected_errors_.unexpected_since_last(session_.world().log())) {
        print(Reply::error("unexpected error line: " + text));
    }
}

void Console::report_errors_that_never_came() {
    for (const std::string& text : expected_errors_.never_seen()) {
        print(Reply::error("expected error line never came: " + text));
    }
}

// expect QUERY OP VALUE: the query is run as a command and its printed answer compared.
Reply Console::expect(const SplitLine& line) {
    const auto& words = line.words;
    // The first unquoted operator splits the line, so a query can pass "==" as a quoted argument.
    // In "expect get A.b == 3" the query is "get A.b" and the expected value "3".
    const auto op = std::find_if(words.begin() + 1, words.end(), [](const Word& word) {
        return !word.quoted && comparison_named(word.text);
    });
    if (op == words.end() || op == words.begin() + 1) {
        return Reply::error("usage: expect QUERY OP VALUE, where OP is ==, !=, <, <=, > or >=");
    }
    if (words[1].text == "expect") return Reply::error("expect cannot check another expect");
    const Comparison comparison = *comparison_named(op->text);
    const std::string query = line.code.substr(words[1].begin, (op - 1)->end - words[1].begin);
    const std::string expected = trim(std::string_view(line.code).substr(op->end));

    // The operator is the exclusive end of the span. A failed answer is compared like any other,
    // so a script can expect the text of an error without that error counting as a failure.
    const Reply answer = commands_.run(std::span(words.begin() + 1, op));
    const std::string printed = joined(answer.lines);
    const Verdict verdict = compare(comparison, printed, expected);
    if (!verdict.error.empty()) return Reply::error(verdict.error);
    if (verdict.holds) return Reply::ok();
    return failed_expectation(line_number_, query, printed, comparison, expected);
}

// Replies echo what was typed or read (a command's name, a field's text), escaped so that no
// control character reaches the terminal.
void Console::print(const Reply& reply) {
    for (const std::string& text : reply.lines) out_ << engine::printable(text) << '\n';
    out_.flush();
    if (reply.failed) ++failures_;
}

}  // namespace app
