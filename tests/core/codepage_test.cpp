/*
 * Checks the conversions between code page 850, Unicode and UTF-8, including characters that have
 * no counterpart and malformed byte sequences.
 */
#include <gtest/gtest.h>

#include "core/codepage.h"

TEST(Codepage, BytesAndCharactersRoundTrip) {
    struct Case {
        uint8_t byte;
        char32_t ch;
    };
    const Case cases[] = {
        {0x02, U'☻'}, {0x03, U'♥'}, {0x7F, U'⌂'}, {0xB3, U'│'}, {0xC4, U'─'}, {0xDB, U'█'}, {0xB2, U'▓'}, {0x84, U'ä'},
        {0x94, U'ö'}, {0x81, U'ü'}, {0x8E, U'Ä'}, {0x99, U'Ö'}, {0x9A, U'Ü'}, {0xB5, U'Á'}, {0x90, U'É'}, {0xD6, U'Í'},
        {0xE0, U'Ó'}, {0xE9, U'Ú'}, {0xD4, U'È'}, {0xE1, U'ß'}, {0xFE, U'■'}, {0xB0, U'░'}, {'A', U'A'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp850ToUnicode(c.byte), c.ch) << int(c.byte);
        // Stops here if there is no mapping, because the next line dereferences the optional.
        ASSERT_TRUE(UnicodeToCp850(c.ch).has_value()) << int(c.byte);
        EXPECT_EQ(*UnicodeToCp850(c.ch), c.byte);
    }
}

TEST(Codepage, PrintableBytesWinOverControlGlyphs) {
    // ¶ and § are both control glyphs (14h, 15h) and printable (F4h, F5h).
    EXPECT_EQ(*UnicodeToCp850(U'¶'), 0xF4);
    EXPECT_EQ(*UnicodeToCp850(U'§'), 0xF5);
}

TEST(Codepage, Utf8Conversions) {
    EXPECT_EQ(Cp850FromUtf8("ÁL-FA │"), std::string("\xB5L-FA \xB3"));
    // A character outside the code page becomes one question mark, although it takes three bytes
    // in UTF-8.
    EXPECT_EQ(Cp850FromUtf8("日"), "?");
    EXPECT_EQ(Utf8FromCp850("\x02\xDB"), "☻█");
    EXPECT_FALSE(UnicodeToCp850(U'€').has_value());
}

TEST(Codepage, DecodeUtf8RejectsMalformedInput) {
    char32_t ch = 0;
    // The result is the number of bytes used, 0 if the sequence is cut short and more bytes could
    // complete it, or -1 if no further byte could make it valid.
    EXPECT_EQ(DecodeUtf8("\xC3\xA4", ch), 2);
    EXPECT_EQ(ch, U'ä');
    EXPECT_EQ(DecodeUtf8("\xC3", ch), 0);       // incomplete
    EXPECT_EQ(DecodeUtf8("\xC3x", ch), -1);     // bad continuation
    EXPECT_EQ(DecodeUtf8("\xC0\x80", ch), -1);  // overlong
    EXPECT_EQ(DecodeUtf8("\xF8", ch), -1);
}
