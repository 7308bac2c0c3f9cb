/*
 * Checks that text from outside has its control characters and malformed bytes turned into visible
 * escapes, first by calling the function directly and then through the log. The log test compares
 * what the sink receives with the line the log keeps, since both must hold the escaped form.
 */
#include "engine/core/PrintableText.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace {

TEST(PrintableText, EscapesWhatCouldDriveATerminalAndKeepsEveryOtherCharacter) {
    struct Case {
        std::string given;
        std::string printed;
    };
    // The NUL case passes its length, 8, because a plain literal would end at the NUL. The C1 case
    // splits its literal, or the hex escape would swallow the digits "31".
    for (const Case& c : {
             Case{"plain text, \"quoted\" and \\ kept", "plain text, \"quoted\" and \\ kept"},
             Case{"\x1b[2J\x1b]0;owned\x07", "\\x1b[2J\\x1b]0;owned\\x07"},
             Case{"two\nlines\r\tand\x7f", "two\\nlines\\r\\tand\\x7f"},
             Case{std::string("nul\0byte", 8), "nul\\x00byte"},
             Case{"\xc2\x9b"
                  "31m C1 CSI",
                  "\\u009b31m C1 CSI"},
             Case{"\x9b\xff\xc0\xaf", "\\x9b\\xff\\xc0\\xaf"},
             Case{"cut \xd8", "cut \\xd8"},
             Case{"\xed\xa0\x80 surrogate", "\\xed\\xa0\\x80 surrogate"},
             Case{"مرحبا Привет © €", "مرحبا Привет © €"},
             Case{"\xf0\x9f\x8e\xaf", "\xf0\x9f\x8e\xaf"},
         }) {
        EXPECT_EQ(engine::printable(c.given), c.printed) << c.printed;
    }
}

// The log's own lines are what every writer prints (the terminal, a file, the console's `log`),
// so a line from outside is escaped once, where it is written.
TEST(PrintableText, TheLogKeepsOutsideTextEscaped) {
    engine::Log log;
    std::string printed;
    log.set_sink([&](const engine::LogLine& line) { printed = line.text; });
    log.debug("catalogue name \x1b[31mred\nerror: forged");
    EXPECT_EQ(printed, "catalogue name \\x1b[31mred\\nerror: forged");
    EXPECT_EQ(log.lines().back().text, printed);
}

}  // namespace
