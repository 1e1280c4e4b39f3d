// The DOS shell of the real program on a pseudo-terminal: the terminal is
// handed to a real command interpreter and taken back.

#include <gtest/gtest.h>

#include <string>

#include "pty_harness.h"

#ifndef KORV_BINARY
#error "the end-to-end tests need the program"
#endif

namespace {

testing::AssertionResult StartProgram(TPtyHarness& h, const TPtyEnv& env) {
    if (auto r = h.Start({KORV_BINARY}, 80, 25, env, KORV_DATA_DIR); !r) return r;
    if (auto r = h.WaitFor("K O R V A N T I S   1.1"); !r) return r;
    if (auto r = h.Type("\r"); !r) return r;
    return h.WaitGone("K O R V A N T I S");
}

// Opens the band plan window and picks "~D~OS shell" in the Applications
// menu, just above "Quit to DOS".
testing::AssertionResult OpenWindowAndShell(TPtyHarness& h) {
    if (auto r = h.Type("\x1b"
                        "b");
        !r)
        return r;
    if (auto r = h.WaitFor("Shortwave bandplan"); !r) return r;
    if (auto r = h.Type("\x1b"
                        "a");
        !r)
        return r;
    if (auto r = h.WaitFor("Quit to DOS"); !r) return r;
    if (auto r = h.Type(h.KeyBytes("kend")); !r) return r;
    if (auto r = h.Type(h.KeyBytes("kcuu1")); !r) return r;
    return h.Type("\r");
}

testing::AssertionResult BackWithTheWindow(TPtyHarness& h) {
    if (auto r = h.WaitFor([](const TPtyHarness& t) { return t.AltScreen() && t.Contains("Shortwave bandplan"); },
                           10000, "the program's screen with the window");
        !r)
        return r;
    return h.WaitFor("28.000 - 29.700 kHz");
}

}  // namespace

TEST(Shell, RunsTheInterpreterOnAPlainTerminalAndComesBack) {
    TPtyHarness h;
    ASSERT_TRUE(StartProgram(h, {{"COMSPEC", "/bin/sh"}, {"PS1", "PROMPT> "}}));
    ASSERT_TRUE(OpenWindowAndShell(h));
    // The greeting with the prompt right after it: no line break.
    ASSERT_TRUE(h.WaitFor("Back to Korvantis with EXIT...PROMPT> "));
    EXPECT_FALSE(h.AltScreen());
    EXPECT_TRUE(h.CursorVisible());
    EXPECT_EQ(h.PrivateMode(1003), false);
    EXPECT_EQ(h.PrivateMode(1006), false);
    EXPECT_NE(h.PrivateMode(2004), true);

    // Typed in cooked mode, the terminal echoes the line; the command's own
    // output is the joined word, and the directory is the program's.
    ASSERT_TRUE(h.Type("echo \"mark\"\"er\"; pwd; exit\r"));
    ASSERT_TRUE(BackWithTheWindow(h));
    EXPECT_EQ(h.PrivateMode(1006), true);
    // Read from the raw output: the program's screen may be back within the
    // same read.
    EXPECT_TRUE(h.OutputContains("\r\nmarker\r\n"));
    EXPECT_TRUE(h.OutputContains(std::string("\r\n") + KORV_DATA_DIR + "\r\n"));

    // Menus and keys work as before.
    ASSERT_TRUE(h.Type("\x1b"));
    ASSERT_TRUE(h.WaitGone("Shortwave bandplan"));
    ASSERT_TRUE(h.Type("\x1bx"));
    ASSERT_TRUE(h.WaitExit());
    EXPECT_EQ(h.ExitCode(), 0);
    EXPECT_TRUE(h.TerminalRestored());
}

TEST(Shell, WithoutComspecTheUsersShellAndAMissingOneSimplyReturns) {
    {
        TPtyHarness h;
        ASSERT_TRUE(StartProgram(h, {{"COMSPEC", std::nullopt}, {"SHELL", "/bin/sh"}, {"PS1", "USER> "}}));
        ASSERT_TRUE(OpenWindowAndShell(h));
        ASSERT_TRUE(h.WaitFor("Back to Korvantis with EXIT...USER> "));
        ASSERT_TRUE(h.Type("exit\r"));
        ASSERT_TRUE(BackWithTheWindow(h));
        ASSERT_TRUE(h.Type("\x1bx"));
        ASSERT_TRUE(h.WaitExit());
        EXPECT_EQ(h.ExitCode(), 0);
    }
    {
        TPtyHarness h;
        ASSERT_TRUE(StartProgram(h, {{"COMSPEC", "/nonexistent/command.com"}}));
        ASSERT_TRUE(OpenWindowAndShell(h));
        ASSERT_TRUE(h.WaitFor([](const TPtyHarness& t) { return t.OutputContains("Back to Korvantis with EXIT..."); },
                              10000, "the greeting"));
        ASSERT_TRUE(BackWithTheWindow(h));
        ASSERT_TRUE(h.Type("\x1bx"));
        ASSERT_TRUE(h.WaitExit());
        EXPECT_EQ(h.ExitCode(), 0);
    }
}
