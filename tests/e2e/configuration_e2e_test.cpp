// The colour and mouse dialogs of the real program on a pseudo-terminal.

#include <gtest/gtest.h>

#include <string>

#include "pty_harness.h"

#ifndef KORV_BINARY
#error "the end-to-end tests need the program"
#endif

namespace {

testing::AssertionResult StartProgram(TPtyHarness& h) {
    if (auto r = h.Start({KORV_BINARY}, 80, 25, {}, KORV_DATA_DIR); !r) return r;
    if (auto r = h.WaitFor("K O R V A N T I S   1.1"); !r) return r;
    if (auto r = h.Type("\r"); !r) return r;
    return h.WaitGone("K O R V A N T I S");
}

// Window, Configuration, then the item with the given letter.
testing::AssertionResult OpenConfiguration(TPtyHarness& h, const char* letter, const char* title) {
    if (auto r = h.Type("\x1bw"); !r) return r;
    if (auto r = h.WaitFor("Configuration"); !r) return r;
    if (auto r = h.Type(h.KeyBytes("kend")); !r) return r;
    if (auto r = h.Type("\r"); !r) return r;
    if (auto r = h.WaitFor("Mouse"); !r) return r;
    if (auto r = h.Type(letter); !r) return r;
    return h.WaitFor(title);
}

}  // namespace

TEST(Configuration, ColoursOkRecoloursTheMenuBarAtOnceCancelDoesNot) {
    TPtyHarness h;
    ASSERT_TRUE(StartProgram(h));
    const TPtyCell before = h.Cell(7, 0);  // 'p' of Applications

    // Menus, Normal, foreground one to the right, then Esc: nothing changes.
    ASSERT_TRUE(OpenConfiguration(h, "s", "Colors"));
    ASSERT_TRUE(h.Type(h.KeyBytes("kcud1")));
    ASSERT_TRUE(h.Type("\t\t"));
    ASSERT_TRUE(h.Type(h.KeyBytes("kcuf1")));
    ASSERT_TRUE(h.Type("\x1b"));
    ASSERT_TRUE(h.WaitGone("Colors"));
    ASSERT_TRUE(h.WaitQuiet());
    EXPECT_EQ(h.Cell(7, 0).Fg, before.Fg);

    // The same with OK.
    ASSERT_TRUE(OpenConfiguration(h, "s", "Colors"));
    ASSERT_TRUE(h.Type(h.KeyBytes("kcud1")));
    ASSERT_TRUE(h.Type("\t\t"));
    ASSERT_TRUE(h.Type(h.KeyBytes("kcuf1")));
    ASSERT_TRUE(h.Type("\r"));
    ASSERT_TRUE(h.WaitGone("Colors"));
    ASSERT_TRUE(h.WaitFor([&](const TPtyHarness& t) { return !(t.Cell(7, 0).Fg == before.Fg); }, 10000,
                          "the menu bar in its new colour"));
    EXPECT_EQ(h.Cell(7, 0).Bg, before.Bg);

    ASSERT_TRUE(h.Type("\x1bx"));
    ASSERT_TRUE(h.WaitExit());
    EXPECT_EQ(h.ExitCode(), 0);
}

TEST(Configuration, MouseTestTextAndReversedButtons) {
    TPtyHarness h;
    ASSERT_TRUE(StartProgram(h));
    ASSERT_TRUE(OpenConfiguration(h, "m", "Mouse options"));
    auto text = h.Find("Fast       Medium      Slow");
    ASSERT_TRUE(text.has_value()) << h.Dump();
    const TPtyCell normal = h.Cell(text->X, text->Y);

    // A double click switches the test text to the other label colour, the
    // next one back.
    ASSERT_TRUE(h.Click(text->X + 2, text->Y));
    ASSERT_TRUE(h.Click(text->X + 2, text->Y));
    ASSERT_TRUE(h.WaitFor([&](const TPtyHarness& t) { return !(t.Cell(text->X, text->Y).Fg == normal.Fg); }, 10000,
                          "the test text in the selected label colour"));
    ASSERT_TRUE(h.Click(text->X + 2, text->Y));
    ASSERT_TRUE(h.Click(text->X + 2, text->Y));
    ASSERT_TRUE(h.WaitFor([&](const TPtyHarness& t) { return t.Cell(text->X, text->Y).Fg == normal.Fg; }, 10000,
                          "the test text back in the normal label colour"));

    // Reverse the buttons and keep it.
    ASSERT_TRUE(h.Type("\t "));
    ASSERT_TRUE(h.WaitFor("[X] Reverse mouse buttons"));
    ASSERT_TRUE(h.Type("\r"));
    ASSERT_TRUE(h.WaitGone("Mouse options"));

    // Now the left button is ignored and the right one opens a menu.
    auto title = h.Find("Applications");
    ASSERT_TRUE(title.has_value());
    ASSERT_TRUE(h.Click(title->X + 1, title->Y, 0));
    ASSERT_TRUE(h.WaitQuiet());
    EXPECT_FALSE(h.Contains("Quit to DOS"));
    ASSERT_TRUE(h.Click(title->X + 1, title->Y, 2));
    ASSERT_TRUE(h.WaitFor("Quit to DOS"));
    ASSERT_TRUE(h.Type("\x1b"));
    ASSERT_TRUE(h.WaitGone("Quit to DOS"));

    ASSERT_TRUE(h.Type("\x1bx"));
    ASSERT_TRUE(h.WaitExit());
    EXPECT_EQ(h.ExitCode(), 0);
}
