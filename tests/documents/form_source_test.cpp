/*
 * Checks the conversion of UTF-8 form sources into code page 850 text with CR LF line ends, and
 * the messages for sources it refuses.
 */
#include "tools/form_source.h"

#include <gtest/gtest.h>

namespace {

TEST(FormSource, ConvertsToCodePage850WithCrLf) {
    std::string error;
    // The expected text is split after \x9A because b and e are hex digits and would be read as
    // part of the escape. The missing last line end is added.
    EXPECT_EQ(FormFromSource("Fréquence : ... kHz\nÜber ─┼│\n\nEnd", error),
              "Fr\x82quence : ... kHz\r\n\x9A"
              "ber \xC4\xC5\xB3\r\n\r\nEnd\r\n");
    EXPECT_EQ(error, "");
    EXPECT_EQ(FormFromSource("CR LF\r\nsource\r\n", error), "CR LF\r\nsource\r\n");
}

TEST(FormSource, RefusesWhatWouldNotPrintWell) {
    struct Case {
        std::string source;
        std::string error;
    };
    std::string tooMany;
    // 61 lines, one over the limit; the message names the first line too many.
    for (int i = 0; i < FormMaxLines + 1; ++i) tooMany += "x\n";
    const Case cases[] = {
        {"ok\n" + std::string(FormMaxLineLength + 1, 'x') + "\n", " 2: longer than 76 characters"},
        {std::string(FormMaxLineLength, 'x') + "é\n", " 1: longer than 76 characters"},
        {"a\tb\n", " 1: a tab (use blanks)"},
        {"trailing \n", " 1: trailing blanks"},
        {"euro \u20AC\n", " 1: a character code page 850 does not have"},
        {"quote \u201Cx\u201D\n", " 1: a character code page 850 does not have"},
        {"bad \xC3\n", " 1: invalid UTF-8"},
        {tooMany, " 61: more than 60 lines"},
    };
    for (const Case& c : cases) {
        std::string error;
        // A refused source gives an empty result, and the error starts with the line number.
        // Length counts characters: 76 x plus é is 77, though é is two bytes.
        EXPECT_EQ(FormFromSource(c.source, error), "") << c.source;
        EXPECT_EQ(error, c.error) << c.source;
    }
}

}  // namespace
