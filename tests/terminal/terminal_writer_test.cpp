#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/codepage.h"
#include "terminal/terminal_writer.h"

namespace {

TTerminalCaps XtermCaps(TColorMode mode) {
    TTerminalCaps c;
    c.EnterScreen = "\x1b[?1049h";
    c.LeaveScreen = "\x1b[?1049l";
    c.KeypadOn = "\x1b[?1h\x1b=";
    c.KeypadOff = "\x1b[?1l\x1b>";
    c.HideCursor = "\x1b[?25l";
    c.ShowCursor = "\x1b[?25h";
    c.CursorUnderline = "\x1b[4 q";
    c.CursorBlock = "\x1b[2 q";
    c.CursorReset = "\x1b[0 q";
    c.ResetAttributes = "\x1b(B\x1b[m";
    c.ClearScreen = "\x1b[H\x1b[2J";
    c.AutoMarginsOff = "\x1b[?7l";
    c.AutoMarginsOn = "\x1b[?7h";
    c.AutoMargins = true;
    c.Colors = mode;
    c.MoveCursor = [](int x, int y) { return "\x1b[" + std::to_string(y + 1) + ";" + std::to_string(x + 1) + "H"; };
    return c;
}

void Put(TScreenBuffer& s, int x, int y, const char* utf8, uint8_t attr) {
    for (char ch : Cp850FromUtf8(utf8)) s.At(x++, y) = {static_cast<uint8_t>(ch), attr};
}

// A 3x2 screen: "Hi☺" white on blue, "Ä│" and a no-break space below.
TScreenBuffer SmallScreen() {
    TScreenBuffer s(3, 2);
    Put(s, 0, 0, "Hi☺", 0x1F);
    Put(s, 0, 1, "Ä│", 0x07);
    s.At(2, 1) = {0xFF, 0x4E};
    return s;
}

const TCursorState kHidden{};

TEST(TerminalWriter, FirstFrameDrawsEveryCell) {
    TTerminalWriter w(XtermCaps(TColorMode::Ansi16));
    EXPECT_EQ(w.Enter(), "\x1b[?1049h\x1b[?1h\x1b=\x1b[?25l");
    EXPECT_EQ(w.Frame(SmallScreen(), kHidden),
              "\x1b(B\x1b[m\x1b[H\x1b[2J"
              "\x1b[0;97;44mHi☺"
              "\x1b[2;1H\x1b[37;40mÄ│"
              "\x1b[93;41m\x1b[?7l \x1b[?7h");
    EXPECT_EQ(w.Leave(), "\x1b(B\x1b[m\x1b[0 q\x1b[?25h\x1b[?1l\x1b>\x1b[?1049l");
}

TEST(TerminalWriter, LeavingATerminalWithoutAnAlternateScreenClearsIt) {
    TTerminalCaps caps = XtermCaps(TColorMode::Ansi16);
    caps.EnterScreen.clear();
    caps.LeaveScreen.clear();
    TTerminalWriter w(caps);
    EXPECT_EQ(w.Leave(), "\x1b(B\x1b[m\x1b[H\x1b[2J\x1b[0 q\x1b[?25h\x1b[?1l\x1b>");
}

TEST(TerminalWriter, LaterFramesSendOnlyChangedCells) {
    TTerminalWriter w(XtermCaps(TColorMode::Ansi16));
    w.Enter();
    TScreenBuffer s = SmallScreen();
    w.Frame(s, kHidden);
    EXPECT_EQ(w.Frame(s, kHidden), "");
    s.At(1, 0).Char = 'o';
    EXPECT_EQ(w.Frame(s, kHidden), "\x1b[1;2H\x1b[97;44mo");
    s.At(0, 1) = {'X', 0x70};
    EXPECT_EQ(w.Frame(s, kHidden), "\r\n\x1b[30;47mX");
    // The next cell on the same row needs no cursor movement; on the next
    // row a cell in between with the same attribute is written again.
    s.At(1, 1) = {'Y', 0x70};
    s.At(0, 0) = {'Z', 0x70};
    EXPECT_EQ(w.Frame(s, kHidden), "\x1b[1;1HZ\r\nXY");
}

// Between two changed cells the cursor takes the shortest way: the cells
// in between again (only with the attribute in effect), cuf or hpa, a new
// line, or cup; an attribute change sends only the colour that changes.
TEST(TerminalWriter, ShortestWayBetweenChangedCells) {
    TTerminalCaps caps = XtermCaps(TColorMode::Palette256);
    caps.MoveRight = [](int n) { return "\x1b[" + std::to_string(n) + "C"; };
    caps.MoveColumn = [](int x) { return "\x1b[" + std::to_string(x + 1) + "G"; };
    // Row 0: dots, grey on blue, one of them yellow; rows 1 and 2 blank.
    TScreenBuffer base(40, 3);
    for (int x = 0; x < 40; ++x) base.At(x, 0) = {'.', 0x17};
    base.At(20, 0).Attr = 0x1E;
    struct Case {
        std::vector<TPoint> Changed;
        std::string Expected;
    };
    const Case cases[] = {
        {{{1, 0}, {3, 0}}, "\x1b[1;2H\x1b[48;5;19m:.:"},
        {{{1, 0}, {15, 0}}, "\x1b[1;2H\x1b[48;5;19m:\x1b[13C:"},
        {{{19, 0}, {20, 0}}, "\x1b[1;20H\x1b[48;5;19m:\x1b[38;5;227m:"},
        {{{19, 0}, {22, 0}}, "\x1b[1;20H\x1b[48;5;19m:\x1b[2C:"},
        {{{5, 1}, {2, 2}}, "\x1b[2;6H:\r\n  :"},
        {{{39, 1}, {2, 2}}, "\x1b[2;40H:\x1b[3;3H:"},
    };
    for (const auto& c : cases) {
        TTerminalWriter w(caps);
        w.Enter();
        TScreenBuffer s = base;
        w.Frame(s, kHidden);
        for (TPoint p : c.Changed) s.At(p.X, p.Y).Char = ':';
        EXPECT_EQ(w.Frame(s, kHidden), c.Expected) << c.Changed[0].X << "," << c.Changed[0].Y;
    }
}

// A run of equal changed cells goes as one character and rep, where the
// terminal has rep and that is shorter; the last cell stays on its own.
// A character of several UTF-8 bytes is always written out.
TEST(TerminalWriter, RunsOfEqualCellsAreRepeated) {
    TTerminalCaps caps = XtermCaps(TColorMode::Ansi16);
    caps.RepeatLast = [](int n) { return "\x1b[" + std::to_string(n) + "b"; };
    TTerminalWriter w(caps);
    w.Enter();
    TScreenBuffer s(12, 2);
    for (int x = 0; x < 12; ++x) s.At(x, 0) = {0xB0, 0x17};  // ░
    for (int x = 0; x < 12; ++x) s.At(x, 1) = {'-', 0x17};
    s.At(1, 1).Char = 'a';
    EXPECT_EQ(w.Frame(s, kHidden),
              "\x1b(B\x1b[m\x1b[H\x1b[2J\x1b[0;37;44m░░░░░░░░░░░░"
              "\x1b[2;1H-a-\x1b[8b\x1b[2;12H\x1b[?7l-\x1b[?7h");
    // Two cells are cheaper written out than repeated.
    s.At(4, 1).Char = '=';
    s.At(5, 1).Char = '=';
    EXPECT_EQ(w.Frame(s, kHidden), "\x1b[2;5H==");
}

// After the last column the cursor is known to wait there only where the
// terminal keeps it (xenl) or never wraps; then a new line reaches the next
// row, elsewhere the cursor is placed afresh.
TEST(TerminalWriter, ARowThatEndsGoesOnWithANewLineWhereTheCursorWaits) {
    TScreenBuffer s(3, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) s.At(x, y) = {'a', 0x07};
    struct Case {
        bool autoMargins, glitch;
        const char* expected;
    } cases[] = {
        {true, true, "\x1b[0;37;40maaa\r\naaa\r\naa\x1b[?7la\x1b[?7h"},
        {true, false, "\x1b[0;37;40maaa\x1b[2;1Haaa\x1b[3;1Haa\x1b[?7la\x1b[?7h"},
        {false, false, "\x1b[0;37;40maaa\r\naaa\r\naaa"},
    };
    for (const Case& c : cases) {
        TTerminalCaps caps = XtermCaps(TColorMode::Ansi16);
        caps.AutoMargins = c.autoMargins;
        caps.NewlineGlitch = c.glitch;
        TTerminalWriter w(caps);
        w.Enter();
        EXPECT_EQ(w.Frame(s, kHidden), std::string("\x1b(B\x1b[m\x1b[H\x1b[2J") + c.expected)
            << c.autoMargins << c.glitch;
    }
}

TEST(TerminalWriter, InvalidateAndResizeDrawEverythingAgain) {
    TTerminalWriter fresh(XtermCaps(TColorMode::Ansi16));
    fresh.Enter();
    std::string whole = fresh.Frame(SmallScreen(), kHidden);

    TTerminalWriter w(XtermCaps(TColorMode::Ansi16));
    w.Enter();
    w.Frame(SmallScreen(), kHidden);
    w.Invalidate();
    EXPECT_EQ(w.Frame(SmallScreen(), kHidden), whole);

    TScreenBuffer wider(4, 2);
    std::string resized = w.Frame(wider, kHidden);
    EXPECT_EQ(resized.rfind("\x1b(B\x1b[m\x1b[H\x1b[2J", 0), 0u);
    EXPECT_NE(resized.find("\x1b[2;1H"), std::string::npos);
}

TEST(TerminalWriter, CursorShowsWhereAndHowTheStateSays) {
    TTerminalWriter w(XtermCaps(TColorMode::Ansi16));
    w.Enter();
    TScreenBuffer s = SmallScreen();
    w.Frame(s, kHidden);
    TCursorState c{true, false, {1, 1}};
    EXPECT_EQ(w.Frame(s, c), "\x1b[4 q\x1b[2;2H\x1b[?25h");
    EXPECT_EQ(w.Frame(s, c), "");
    c.Insert = true;
    EXPECT_EQ(w.Frame(s, c), "\x1b[2 q");
    // Drawing hides the cursor and puts it back afterwards.
    s.At(0, 0).Char = 'Z';
    EXPECT_EQ(w.Frame(s, c), "\x1b[?25l\x1b[1;1H\x1b[97;44mZ\x1b[2;2H\x1b[?25h");
    c.Where = {5, 5};  // off the screen
    EXPECT_EQ(w.Frame(s, c), "\x1b[?25l");
}

TEST(TerminalWriter, LastCellIsNeverDrawnWithAutomaticMarginsOn) {
    {
        // Without a way to switch the margins off the cell is left alone.
        TTerminalCaps caps = XtermCaps(TColorMode::Ansi16);
        caps.AutoMarginsOff.clear();
        caps.AutoMarginsOn.clear();
        TTerminalWriter w(caps);
        w.Enter();
        TScreenBuffer s = SmallScreen();
        std::string first = w.Frame(s, kHidden);
        EXPECT_EQ(first.find(' '), std::string::npos);
        s.At(2, 1).Char = 'Q';
        EXPECT_EQ(w.Frame(s, kHidden), "");
    }
    {
        TTerminalCaps caps = XtermCaps(TColorMode::Ansi16);
        caps.AutoMargins = false;
        TTerminalWriter w(caps);
        w.Enter();
        TScreenBuffer s = SmallScreen();
        w.Frame(s, kHidden);
        s.At(2, 1).Char = 'Q';
        EXPECT_EQ(w.Frame(s, kHidden), "\x1b[2;3HQ");
    }
}

// Removes the escape sequences the writer uses, failing on any other.
std::string WithoutEscapes(const std::string& bytes) {
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\x1b') {
            text += bytes[i];
            continue;
        }
        if (i + 1 >= bytes.size()) {
            ADD_FAILURE() << "Esc at the end";
            break;
        }
        char kind = bytes[i + 1];
        if (kind == '[') {
            size_t j = i + 2;
            while (j < bytes.size() && !(bytes[j] >= 0x40 && bytes[j] <= 0x7E)) ++j;
            i = j;
        } else if (kind == '(') {
            i += 2;
        } else if (kind == '=' || kind == '>') {
            i += 1;
        } else {
            ADD_FAILURE() << "unknown escape " << kind;
        }
    }
    return text;
}

TEST(TerminalWriter, FrameOfEveryByteSendsNoControlCharacters) {
    for (auto mode :
         {TColorMode::None, TColorMode::Ansi8, TColorMode::Ansi16, TColorMode::Palette256, TColorMode::TrueColor}) {
        TScreenBuffer s(16, 16);
        for (int b = 0; b < 256; ++b) s.At(b % 16, b / 16) = {static_cast<uint8_t>(b), static_cast<uint8_t>(b)};
        TTerminalWriter w(XtermCaps(mode));
        w.Enter();
        std::string text = WithoutEscapes(w.Frame(s, kHidden));
        std::u32string chars;
        std::string_view rest = text;
        while (!rest.empty()) {
            char32_t ch = 0;
            int n = DecodeUtf8(rest, ch);
            ASSERT_GT(n, 0) << "not UTF-8 in mode " << int(mode);
            rest.remove_prefix(static_cast<size_t>(n));
            chars += ch;
        }
        ASSERT_EQ(chars.size(), 256u) << "mode " << int(mode);
        for (char32_t ch : chars) {
            EXPECT_FALSE(ch < 0x20 || (ch >= 0x7F && ch < 0xA0)) << std::hex << uint32_t(ch);
            EXPECT_NE(ch, U'\u00AD');
        }
        EXPECT_EQ(chars[0x00], U' ');
        EXPECT_EQ(chars[0x01], U'☺');
        EXPECT_EQ(chars[0x7F], U'⌂');
        EXPECT_EQ(chars[0xF0], U'-');
        EXPECT_EQ(chars[0xFF], U' ');
    }
}

}  // namespace
