#include <gtest/gtest.h>

#include <set>

#include "terminal/colour_mapping.h"

namespace {

TEST(ColourMapping, AttributeGivesTheSgrOfEachMode) {
    struct Case {
        uint8_t Attr;
        TColourMode Mode;
        const char* Expected;
    };
    const Case cases[] = {
        // No colours: reverse for a background, bold for bright, underline
        // for blue on black as on a monochrome adapter.
        {0x07, TColourMode::None, "\x1b[0m"},
        {0x0F, TColourMode::None, "\x1b[0;1m"},
        {0x70, TColourMode::None, "\x1b[0;7m"},
        {0x01, TColourMode::None, "\x1b[0;4m"},
        {0x09, TColourMode::None, "\x1b[0;1;4m"},
        {0x1F, TColourMode::None, "\x1b[0;1;7m"},
        {0x71, TColourMode::None, "\x1b[0;7m"},
        {0x80, TColourMode::None, "\x1b[0;7m"},
        // Eight colours: bold makes the foreground bright, the bright
        // background is lost; blue and red trade places.
        {0x1E, TColourMode::Ansi8, "\x1b[0;1;33;44m"},
        {0x4F, TColourMode::Ansi8, "\x1b[0;1;37;41m"},
        {0xC7, TColourMode::Ansi8, "\x1b[0;37;41m"},
        {0x36, TColourMode::Ansi8, "\x1b[0;33;46m"},
        // Sixteen colours.
        {0x1E, TColourMode::Ansi16, "\x1b[0;93;44m"},
        {0xC7, TColourMode::Ansi16, "\x1b[0;37;101m"},
        {0x08, TColourMode::Ansi16, "\x1b[0;90;40m"},
        {0x30, TColourMode::Ansi16, "\x1b[0;30;46m"},
        {0x5D, TColourMode::Ansi16, "\x1b[0;95;45m"},
        // The fixed part of the 256-colour palette.
        {0x07, TColourMode::Palette256, "\x1b[0;38;5;248;48;5;16m"},
        {0x1F, TColourMode::Palette256, "\x1b[0;38;5;231;48;5;19m"},
        // True colour: the VGA colours themselves.
        {0x1E, TColourMode::TrueColour, "\x1b[0;38;2;255;255;85;48;2;0;0;170m"},
        {0x86, TColourMode::TrueColour, "\x1b[0;38;2;170;85;0;48;2;85;85;85m"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColourSgr(c.Attr, c.Mode), c.Expected) << std::hex << int(c.Attr) << " mode " << int(c.Mode);
}

TEST(ColourMapping, SixteenColoursStayApartInThe256Palette) {
    std::set<int> seen;
    for (uint8_t c = 0; c < 16; ++c) {
        int index = ColourNearestPaletteIndex(c);
        EXPECT_GE(index, 16) << int(c);
        seen.insert(index);
    }
    EXPECT_EQ(seen.size(), 16u);
}

}  // namespace
