/*
 * Checks the pseudo-terminal harness by running a small helper program on it and comparing the
 * helper's screen, raw output, exit status and failure messages with literals. The tests that need
 * the helper go through StartHelper, which returns once an empty key list shows, so row and colour
 * checks after it read a drawn frame. Later steps pair an action, such as typed keys or a new
 * size, with a wait for the text it brings about, because the screen accessors show only what
 * earlier waits have read. Harnesses are local to a test, block or loop pass and share no state.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "pty_harness.h"

namespace {

const std::string kHelper = KORV_PTY_HELPER;

// Starts the helper program and waits for its first complete frame.
testing::AssertionResult StartHelper(TPtyHarness& h, const std::vector<std::string>& args = {}, const TPtyEnv& env = {},
                                     const std::string& dir = {}) {
    std::vector<std::string> argv{kHelper};
    argv.insert(argv.end(), args.begin(), args.end());
    auto started = h.Start(argv, 80, 25, env, dir);
    // Returning the failed result itself keeps the harness's message, so the caller's ASSERT_TRUE
    // prints why the start failed.
    if (!started) {
        return started;
    }
    // The bar marks the end of the key list, so this text matches only while no keys are listed.
    return h.WaitFor("keys: |");
}

// The caller gives the width in cells because size() counts bytes: a box-drawing character takes
// three bytes but one cell, and 日 three bytes but two cells. With 15 cells and a width of 80, 65
// blanks are added. cells must not exceed width, or the negative difference would turn into a huge
// size_t.
std::string Padded(const std::string& text, int cells, int width = 80) {
    return text + std::string(static_cast<size_t>(width - cells), ' ');
}

std::string Hex(const std::string& bytes) {
    std::string out;
    // The unsigned type keeps bytes from 0x80 up from being sign-extended: "ä" gives "c3 a4 ",
    // with a blank after the last byte too.
    for (const unsigned char c : bytes) {
        // Two hex digits, the blank and the terminating zero fill the four bytes exactly.
        char buf[4];
        std::snprintf(buf, sizeof buf, "%02x ", c);
        out += buf;
    }
    return out;
}

}  // namespace

TEST(PtyHarness, ReadsTextColorsAndAttributes) {
    TPtyHarness h;
    ASSERT_TRUE(StartHelper(h));

    EXPECT_EQ(h.Row(0), Padded("┌─ helper ────┐", 15));
    // The wide characters take two cells each; Row gives each once.
    EXPECT_EQ(h.Row(1), Padded("│BRXY日本     │", 15));
    EXPECT_EQ(h.Row(2), Padded("└─────────────┘", 15));

    // The first match wins, so the order matters: the second cell of a wide character is marked
    // before its colours count, and bold or reverse hides the colours of a cell. A '?' in the
    // result means a cell with a combination the test does not expect.
    const auto legend = [](const TPtyCell& c) -> char {
        if (c.Width == 0) {
            return '+';
        }
        if (c.Bold) {
            return 'B';
        }
        if (c.Reverse) {
            return 'R';
        }
        if (c.Fg == TPtyColor::Indexed(208)) {
            return 'o';
        }
        if (c.Fg == TPtyColor::Rgb(10, 20, 30)) {
            return 'r';
        }
        if (c.Bg == TPtyColor::Indexed(17)) {
            return 'n';
        }
        if (c.Fg == TPtyColor::Indexed(3) && c.Bg == TPtyColor::Indexed(4)) {
            return 'y';
        }
        if (c.Fg == TPtyColor::Default() && c.Bg == TPtyColor::Default()) {
            return '.';
        }
        return '?';
    };
    // Fifteen letters for the fifteen cells of the box: the border, B, R, X and Y, two wide
    // characters as "y+" each, five blanks on colour 17 and the border. The other 65 cells have
    // default colours.
    EXPECT_EQ(h.MapRow(1, legend), "yBRory+y+nnnnny" + std::string(65, '.'));
    EXPECT_EQ(h.MapRow(0, legend), std::string(15, 'y') + std::string(65, '.'));

    const TPtyCell corner = h.Cell(0, 0);
    EXPECT_EQ(corner.Ch, U'┌');
    EXPECT_EQ(corner.Fg, TPtyColor::Indexed(3));
    EXPECT_EQ(corner.Bg, TPtyColor::Indexed(4));
    EXPECT_EQ(h.Cell(5, 1).Ch, U'日');
    EXPECT_EQ(h.Cell(5, 1).Width, 2);
    // Cell tells an unwritten cell (0) from a written blank, whereas Row shows both as a blank.
    EXPECT_EQ(h.Cell(0, 24).Ch, 0u);
    EXPECT_EQ(h.Cell(80, 0).Ch, 0u) << "a cell off the screen is empty";
    // Row 24 is the last one; a row off the screen gives an empty string, not 80 blanks.
    EXPECT_EQ(h.Row(25), "");

    // Positions are cells, also after a wide character.
    EXPECT_EQ(h.Find("helper"), (TPoint{3, 0}));
    // The border, four letters and the two cells of 日 come first, hence column 7; counting bytes
    // would give 10.
    EXPECT_EQ(h.Find("本"), (TPoint{7, 1}));
    EXPECT_EQ(h.Find("size 80x25"), (TPoint{0, 7}));
    EXPECT_FALSE(h.Find("not there").has_value());

    EXPECT_TRUE(h.AltScreen());
    EXPECT_FALSE(h.CursorVisible());
    // Both parameters of ESC[?1000;1006h count.
    EXPECT_EQ(h.PrivateMode(1000), true);
    EXPECT_EQ(h.PrivateMode(1006), true);
    // false means that the program turned the mode off, here to hide the cursor; a mode it never
    // touched gives nullopt, as 2004 does below.
    EXPECT_EQ(h.PrivateMode(25), false);
    EXPECT_EQ(h.PrivateMode(2004), std::nullopt);
    EXPECT_TRUE(h.OutputContains("\x1b[?1049h"));
}

TEST(PtyHarness, PassesEnvironmentAndWorkingDirectory) {
    // mkdtemp writes the final name over the X's, so this must be a writable array.
    char dirTemplate[] = "/tmp/korv_pty_XXXXXX";
    ASSERT_NE(mkdtemp(dirTemplate), nullptr);
    const std::string dir = dirTemplate;
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    // These two values show what the child inherits: HELPER_VAR passes through as "outer", while
    // the harness replaces LC_ALL unless a case overrides it.
    ASSERT_EQ(setenv("HELPER_VAR", "outer", 1), 0);
    ASSERT_EQ(setenv("LC_ALL", "POSIX", 1), 0);

    struct Case {
        TPtyEnv env;
        std::string dir;
        std::vector<std::string> rows;  // rows 3 to 6
    };
    const Case cases[] = {
        {{}, "", {"TERM=xterm-256color", "LC_ALL=C.UTF-8", "HELPER_VAR=outer", std::string("cwd=") + here}},
        {{{"TERM", "xterm"}, {"HELPER_VAR", "inner"}},
         dir,
         {"TERM=xterm", "LC_ALL=C.UTF-8", "HELPER_VAR=inner", "cwd=" + dir}},
        {{{"HELPER_VAR", std::nullopt}, {"LC_ALL", "C"}},
         "",
         {"TERM=xterm-256color", "LC_ALL=C", "HELPER_VAR=(unset)"}},
    };
    for (const auto& c : cases) {
        TPtyHarness h;
        ASSERT_TRUE(StartHelper(h, {}, c.env, c.dir));
        // Only the listed rows are compared, so the last case, with three, leaves the working
        // directory unchecked.
        for (size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(h.Row(3 + static_cast<int>(i)), Padded(c.rows[i], static_cast<int>(c.rows[i].size())))
                << c.rows[0];
        }
    }
    rmdir(dir.c_str());
}

TEST(PtyHarness, TypesKeysAndMouseReports) {
    TPtyHarness h;
    ASSERT_TRUE(StartHelper(h));

    struct Case {
        const char* name;
        std::function<testing::AssertionResult()> type;
        std::string bytes;
    };
    // Mouse reports count cells from 1, so the click at (4, 2) is sent as 5;3, with a final M for
    // the press and m for the release. Cell (79, 24) is the last one of an 80x25 screen.
    const Case cases[] = {
        {"plain text", [&] { return h.Type("ab"); }, "ab"},
        {"Alt-x in one write", [&] { return h.Type("\x1bx"); }, "\x1bx"},
        {"F10 from terminfo", [&] { return h.TypeKey("kf10"); }, "\x1b[21~"},
        {"Shift-Tab from terminfo", [&] { return h.TypeKey("kcbt"); }, "\x1b[Z"},
        {"left click", [&] { return h.Click(4, 2); }, "\x1b[<0;5;3M\x1b[<0;5;3m"},
        {"right button down", [&] { return h.MouseDown(79, 24, 2); }, "\x1b[<2;80;25M"},
        // The helper leaves cursor-key mode off, so Up is the normal-mode CSI.
        {"Up through libvterm", [&] { return h.Press(VTERM_KEY_UP); }, "\x1b[A"},
        {"Alt-x through libvterm", [&] { return h.PressChar(U'x', VTERM_MOD_ALT); }, "\x1bx"},
        {"a UTF-8 character", [&] { return h.PressChar(U'ä'); }, "ä"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.type()) << c.name;
        // The closing bar makes the match exact at the end: "ab" must show as "keys: 61 62 |",
        // with no further bytes.
        EXPECT_TRUE(h.WaitFor("keys: " + Hex(c.bytes) + "|")) << c.name;
        // The "!" empties the helper's key list; without it the next case would find its bytes
        // behind those of this one.
        ASSERT_TRUE(h.Type("!"));
        ASSERT_TRUE(h.WaitFor("keys: |"));
    }

    EXPECT_EQ(h.KeyBytes("kf10"), "\x1b[21~");
    EXPECT_EQ(TPtyHarness::KeyBytesFor("vt100", "kf10"), "\x1bOx");
    EXPECT_EQ(h.KeyBytes("kf99"), "");
    EXPECT_FALSE(h.TypeKey("kf99"));
    // Columns run from 0 to 79, so 80 is the first one refused.
    EXPECT_FALSE(h.Click(80, 0)) << "off the screen";
}

TEST(PtyHarness, AnswersQueriesInOrderWithTheTerminal) {
    struct Case {
        const char* name;
        const char* option;
        bool answerKitty;
    };
    const Case cases[] = {
        {"libvterm alone", "--query", false},
        {"with our answer", "--query", true},
        {"queries a byte at a time", "--slow-query", true},
    };
    for (const auto& c : cases) {
        TPtyHarness h;
        if (c.answerKitty) {
            // The answer is registered before the start because it applies only to output that
            // arrives later.
            h.AnswerQuery("\x1b[?u", "\x1b[?0u");
        }
        ASSERT_TRUE(StartHelper(h, {c.option})) << c.name;
        const std::string replies = h.Row(8);
        // libvterm answers the device attributes query; the kitty query only
        // with the hook, and before the device attributes as a kitty
        // terminal would.
        const std::string head = c.answerKitty ? "replies: \\e[?0u\\e[?" : "replies: \\e[?";
        EXPECT_EQ(replies.substr(0, head.size()), head) << c.name << "\n" << h.Dump();
        // The device attributes reply ends in "c"; directly before the closing bar it is the last
        // reply.
        EXPECT_NE(replies.find("c|"), std::string::npos) << c.name << ": " << replies;
        // A kitty reply right after another one's final "u" would mean that the query was answered
        // twice.
        EXPECT_EQ(replies.find("u\\e[?0u"), std::string::npos) << c.name << ": answered twice: " << replies;
        EXPECT_TRUE(h.OutputContains("\x1b[?u")) << c.name;
    }
}

TEST(PtyHarness, ReapsTheProgramAndChecksTheTerminalIsRestored) {
    TPtyHarness h;
    ASSERT_TRUE(StartHelper(h));
    ASSERT_TRUE(h.Type("q"));
    ASSERT_TRUE(h.WaitExit());
    EXPECT_FALSE(h.Running());
    EXPECT_EQ(h.ExitCode(), 3);
    EXPECT_EQ(h.TermSignal(), 0);
    EXPECT_TRUE(h.TerminalRestored());
    // The primary screen's text is back, with what came after it.
    EXPECT_FALSE(h.AltScreen());
    EXPECT_EQ(h.Row(0), Padded("primary screen text", 19));
    EXPECT_EQ(h.Row(1), Padded("bye", 3));
    EXPECT_FALSE(h.Type("x")) << "typing to an ended program";
    // The wait fails because the program has ended, and its message gives the exit code instead of
    // reporting a timeout.
    const auto wait = h.WaitFor("never", 2000);
    EXPECT_FALSE(wait);
    EXPECT_NE(std::string(wait.message()).find("ended with exit code 3"), std::string::npos) << wait.message();
}

TEST(PtyHarness, NoticesATerminalLeftInFullScreenMode) {
    TPtyHarness h;
    ASSERT_TRUE(StartHelper(h, {"--no-restore"}));
    EXPECT_FALSE(h.TerminalRestored()) << "while the program runs";
    ASSERT_TRUE(h.Type("q"));
    ASSERT_TRUE(h.WaitExit());
    EXPECT_EQ(h.ExitCode(), 3);
    const auto restored = h.TerminalRestored();
    ASSERT_FALSE(restored);
    const std::string message = restored.message();
    // One message has to name every fault, so a single failure shows all that was left unrestored.
    for (const char* fault :
         {"alternate screen is still shown", "?1049", "show the cursor", "mouse mode ?1000", "mouse mode ?1006"}) {
        EXPECT_NE(message.find(fault), std::string::npos) << fault << " in " << message;
    }
}

TEST(PtyHarness, ReportsSignals) {
    {
        TPtyHarness h;
        ASSERT_TRUE(StartHelper(h, {"--abort"}));
        ASSERT_TRUE(h.Type("q"));
        const auto exited = h.WaitExit();
        EXPECT_FALSE(exited) << "an unexpected signal is a failure";
        EXPECT_NE(std::string(exited.message()).find("signal 6"), std::string::npos) << exited.message();
        EXPECT_EQ(h.TermSignal(), SIGABRT);
        // An end by a signal leaves no exit code, so the value stays -1.
        EXPECT_EQ(h.ExitCode(), -1);
    }
    {
        TPtyHarness h;
        ASSERT_TRUE(StartHelper(h));
        // Signal records what was sent, which is why WaitExit accepts this end but not the abort
        // above.
        h.Signal(SIGTERM);
        EXPECT_TRUE(h.WaitExit()) << "the test sent this one";
        EXPECT_EQ(h.TermSignal(), SIGTERM);
    }
}

TEST(PtyHarness, FailsToStartWithAClearMessage) {
    struct Case {
        std::vector<std::string> argv;
        std::string dir;
        std::string message;
    };
    const Case cases[] = {
        {{"/nonexistent/program"}, "", "cannot run \"/nonexistent/program\": No such file or directory"},
        {{"korv-no-such-program-in-path"}, "", "cannot run \"korv-no-such-program-in-path\""},
        {{kHelper}, "/nonexistent/dir", "cannot change to directory \"/nonexistent/dir\""},
        {{}, "", "no program to start"},
    };
    for (const auto& c : cases) {
        TPtyHarness h;
        const auto started = h.Start(c.argv, 80, 25, {}, c.dir);
        EXPECT_FALSE(started) << c.message;
        EXPECT_NE(std::string(started.message()).find(c.message), std::string::npos) << started.message();
        EXPECT_FALSE(h.Running());
    }
    TPtyHarness h;
    // A width of zero is refused, which leaves a harness without a program for the next two
    // checks.
    EXPECT_FALSE(h.Start({kHelper}, 0, 25));
    EXPECT_FALSE(h.WaitFor("x")) << "waiting without a program";
    EXPECT_FALSE(h.Type("x"));
}

TEST(PtyHarness, TimeoutShowsTheScreen) {
    TPtyHarness h;
    ASSERT_TRUE(StartHelper(h));
    const auto wait = h.WaitFor("never shown", 100);
    ASSERT_FALSE(wait);
    const std::string message = wait.message();
    EXPECT_NE(message.find("\"never shown\""), std::string::npos) << message;
    // The dump numbers its rows, so the top row of the helper's box follows " 0 |".
    EXPECT_NE(message.find(" 0 |┌─ helper ────┐"), std::string::npos) << message;
    EXPECT_NE(message.find("alternate screen, cursor at"), std::string::npos) << message;
    EXPECT_TRUE(h.WaitQuiet(50));
    EXPECT_TRUE(h.WaitGone("not there"));
}

TEST(PtyHarness, ResizeReachesTheProgram) {
    TPtyHarness h;
    ASSERT_TRUE(StartHelper(h));
    ASSERT_TRUE(h.Resize(100, 30));
    // The helper prints its new size only after it has learnt of the change, so this wait must
    // come before the row checks.
    ASSERT_TRUE(h.WaitFor("size 100x30"));
    EXPECT_EQ(h.Cols(), 100);
    EXPECT_EQ(h.Rows(), 30);
    // Rows now have 100 cells: 11 for the text and 89 blanks.
    EXPECT_EQ(h.Row(7), Padded("size 100x30", 11, 100));
    EXPECT_EQ(h.Row(29), std::string(100, ' '));
    ASSERT_TRUE(h.Resize(40, 10));
    ASSERT_TRUE(h.WaitFor("size 40x10"));
    EXPECT_FALSE(h.Resize(0, 10));
}
