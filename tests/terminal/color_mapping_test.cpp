#include <gtest/gtest.h>

#include <set>

#include "terminal/color_mapping.h"

namespace {

TEST(ColorMapping, AttributeGivesTheSgrOfEachMode) {
    struct Case {
        uint8_t Attr;
        TColorMode Mode;
        const char* Expected;
    };
    const Case cases[] = {
        // No colours: reverse for a background, bold for bright, underline
        // for blue on black as on a monochrome adapter.
        {0x07, TColorMode::None, "\x1b[0m"},
        {0x0F, TColorMode::None, "\x1b[0;1m"},
        {0x70, TColorMode::None, "\x1b[0;7m"},
        {0x01, TColorMode::None, "\x1b[0;4m"},
        {0x09, TColorMode::None, "\x1b[0;1;4m"},
        {0x1F, TColorMode::None, "\x1b[0;1;7m"},
        {0x71, TColorMode::None, "\x1b[0;7m"},
        {0x80, TColorMode::None, "\x1b[0;7m"},
        // Eight colours: bold makes the foreground bright, the bright
        // background is lost; blue and red trade places.
        {0x1E, TColorMode::Ansi8, "\x1b[0;1;33;44m"},
        {0x4F, TColorMode::Ansi8, "\x1b[0;1;37;41m"},
        {0xC7, TColorMode::Ansi8, "\x1b[0;37;41m"},
        {0x36, TColorMode::Ansi8, "\x1b[0;33;46m"},
        // Sixteen colours.
        {0x1E, TColorMode::Ansi16, "\x1b[0;93;44m"},
        {0xC7, TColorMode::Ansi16, "\x1b[0;37;101m"},
        {0x08, TColorMode::Ansi16, "\x1b[0;90;40m"},
        {0x30, TColorMode::Ansi16, "\x1b[0;30;46m"},
        {0x5D, TColorMode::Ansi16, "\x1b[0;95;45m"},
        // The fixed part of the 256-colour palette.
        {0x07, TColorMode::Palette256, "\x1b[0;38;5;248;48;5;16m"},
        {0x1F, TColorMode::Palette256, "\x1b[0;38;5;231;48;5;19m"},
        // True colour: the VGA colours themselves.
        {0x1E, TColorMode::TrueColor, "\x1b[0;38;2;255;255;85;48;2;0;0;170m"},
        {0x86, TColorMode::TrueColor, "\x1b[0;38;2;170;85;0;48;2;85;85;85m"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorSgr(c.Attr, c.Mode), c.Expected) << std::hex << int(c.Attr) << " mode " << int(c.Mode);
}

TEST(ColorMapping, SixteenColorsStayApartInThe256Palette) {
    std::set<int> seen;
    for (uint8_t c = 0; c < 16; ++c) {
        int index = ColorNearestPaletteIndex(c);
        EXPECT_GE(index, 16) << int(c);
        seen.insert(index);
    }
    EXPECT_EQ(seen.size(), 16u);
}

}  // namespace
