// The program itself on a pseudo-terminal: what a user at a real terminal
// sees and types.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "pty_harness.h"

#ifndef KORV_BINARY
#error "the end-to-end tests need the program"
#endif

namespace {

// Starts the program in its data folder and waits for its first frame: the
// start-up box and, drawn after it, the status line at the bottom.
testing::AssertionResult StartProgram(TPtyHarness& h, int cols = 80, int rows = 25, const TPtyEnv& env = {}) {
    if (auto r = h.Start({KORV_BINARY}, cols, rows, env, KORV_DATA_DIR); !r) return r;
    if (auto r = h.WaitFor("K O R V A N T I S   1.1"); !r) return r;
    return h.WaitFor([rows](const TPtyHarness& p) { return p.Row(rows - 1).find("F1 Help") != std::string::npos; },
                     10000, "the status line");
}

}  // namespace

TEST(Program, StartUpBoxMenuAndQuit) {
    TPtyHarness h;
    ASSERT_TRUE(StartProgram(h));
    EXPECT_NE(h.Row(8).find("Information"), std::string::npos);
    EXPECT_EQ(h.Row(0).substr(0, h.Row(0).find("Window") + 6), "  ☻  Applications  Practical help  Glossary  Window");
    EXPECT_EQ(h.Row(24).substr(0, 19), " F1 Help  Alt Menu ");
    // The menu bar is light grey with black text; the desktop pattern blue on grey.
    EXPECT_EQ(h.Cell(7, 0).Bg, h.Cell(8, 0).Bg);
    EXPECT_EQ(h.Cell(10, 3).Ch, U'░');
    EXPECT_TRUE(h.PrivateMode(1049).value_or(false));
    EXPECT_TRUE(h.PrivateMode(1006).value_or(false));

    // The box is modal: F10 does nothing until Enter has closed it.
    ASSERT_TRUE(h.Type("\r"));
    ASSERT_TRUE(h.WaitGone("K O R V A N T I S"));
    ASSERT_TRUE(h.TypeKey("kf10"));
    ASSERT_TRUE(h.Type(h.KeyBytes("kcud1")));
    ASSERT_TRUE(h.WaitFor("Program info"));
    EXPECT_NE(h.Row(2).find("│ Program info            F9 │"), std::string::npos);
    ASSERT_TRUE(h.Type("\x1b"));
    ASSERT_TRUE(h.WaitGone("Program info"));

    ASSERT_TRUE(h.Type("\x1bx"));  // Alt-X
    ASSERT_TRUE(h.WaitExit());
    EXPECT_EQ(h.ExitCode(), 0);
    EXPECT_TRUE(h.TerminalRestored());
}

TEST(Program, QuitToDosFromTheMenu) {
    TPtyHarness h;
    ASSERT_TRUE(StartProgram(h));
    ASSERT_TRUE(h.Type("\r"));
    ASSERT_TRUE(h.WaitGone("K O R V A N T I S"));
    ASSERT_TRUE(
        h.Type("\x1b"
               "a"));  // Alt-A opens Applications
    ASSERT_TRUE(h.WaitFor("Quit to DOS"));
    ASSERT_TRUE(h.Type(h.KeyBytes("kend")));
    ASSERT_TRUE(h.Type("\r"));
    ASSERT_TRUE(h.WaitExit());
    EXPECT_EQ(h.ExitCode(), 0);
    EXPECT_TRUE(h.TerminalRestored());
}

TEST(Program, BandplanWindowShowsItsBoxCharacters) {
    TPtyHarness h;
    ASSERT_TRUE(StartProgram(h));
    ASSERT_TRUE(h.Type("\r"));
    ASSERT_TRUE(h.WaitGone("K O R V A N T I S"));
    ASSERT_TRUE(
        h.Type("\x1b"
               "b"));  // Alt-B
    ASSERT_TRUE(h.WaitFor("Shortwave bandplan"));
    ASSERT_TRUE(h.WaitFor("28.000 - 29.700 kHz"));
    EXPECT_NE(h.Row(3).find("───────────────────────┼───────────────────────┼────"), std::string::npos);
    EXPECT_NE(h.Row(4).find("│     120-meter-band    │     2.300 -  2.495 kHz"), std::string::npos);
    EXPECT_EQ(h.Cell(1, 1).Ch, U'═');
    // Light grey on blue inside the window.
    EXPECT_EQ(h.Cell(5, 4).Bg, h.Cell(30, 10).Bg);
    EXPECT_NE(h.Cell(5, 4).Bg, h.Cell(10, 24).Bg);
    ASSERT_TRUE(h.Type("\x1b"));
    ASSERT_TRUE(h.WaitGone("Shortwave bandplan"));
    EXPECT_EQ(h.Cell(10, 5).Ch, U'░');
    ASSERT_TRUE(h.Type("\x1bx"));
    ASSERT_TRUE(h.WaitExit());
    EXPECT_EQ(h.ExitCode(), 0);
}

TEST(Program, SmallAndChangingTerminalSizes) {
    TPtyHarness h;
    ASSERT_TRUE(StartProgram(h, 40, 12));
    ASSERT_TRUE(h.Type("\r"));
    ASSERT_TRUE(h.WaitGone("K O R V A N T I S"));
    ASSERT_TRUE(
        h.Type("\x1b"
               "b"));
    ASSERT_TRUE(h.WaitFor("Usage"));
    ASSERT_TRUE(h.Resize(100, 30));
    ASSERT_TRUE(h.WaitFor([](const TPtyHarness& t) { return t.Row(29).find("F1 Help") != std::string::npos; }, 10000,
                          "the status line on the new bottom row"));
    ASSERT_TRUE(h.Resize(30, 8));
    ASSERT_TRUE(h.WaitFor([](const TPtyHarness& t) { return t.Row(7).find("F1 Help") != std::string::npos; }, 10000,
                          "the status line after shrinking"));
    ASSERT_TRUE(h.Type("\x1bx"));
    ASSERT_TRUE(h.WaitExit());
    EXPECT_EQ(h.ExitCode(), 0);
}

TEST(Program, RefusesAnInputThatIsNotATerminal) {
    // Run with standard input from /dev/null: a message, a failure code and
    // no terminal sequences.
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(out[1], 1);
        dup2(out[1], 2);
        FILE* in = freopen("/dev/null", "r", stdin);
        (void)in;
        execl(KORV_BINARY, KORV_BINARY, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buf[256];
    ssize_t n;
    while ((n = read(out[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_EQ(text.find('\x1b'), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_EQ(text.rfind("korvantis: ", 0), 0u) << text;
}

// Text pasted into the program, Latin-1 or bracketed, never runs a command:
// F8h would be Alt-X (quit), the "ö" of Latin-1 "Hallöchen" Alt-V (the QSO
// abbreviations), E2h Alt-B (the band plan).
TEST(Program, PastedTextRunsNoCommand) {
    TPtyHarness h;
    ASSERT_TRUE(StartProgram(h));
    ASSERT_TRUE(h.Type("\r"));
    ASSERT_TRUE(h.WaitGone("K O R V A N T I S"));
    EXPECT_TRUE(h.PrivateMode(2004).value_or(false));
    ASSERT_TRUE(h.Type("\xf8"));
    ASSERT_TRUE(
        h.Type("Hall\xf6"
               "chen \xe2 "));
    ASSERT_TRUE(h.Type("\x1b[200~\x1bx\x1b[21~\xc3\xb8\x1bv\r\x1b[201~"));
    ASSERT_TRUE(h.WaitQuiet(300));
    EXPECT_TRUE(h.Running());
    EXPECT_FALSE(h.Contains("QSO")) << h.Screen();
    EXPECT_FALSE(h.Contains("bandplan")) << h.Screen();
    ASSERT_TRUE(h.Type("\x1bx"));
    ASSERT_TRUE(h.WaitExit());
    EXPECT_EQ(h.ExitCode(), 0);
    EXPECT_TRUE(h.TerminalRestored());
}

// Where there is no alternate screen to leave, the program's screen is
// cleared on the way out and the shell's prompt comes at the top.
TEST(Program, ExitWithoutAnAlternateScreenClearsTheScreen) {
    for (const char* term : {"vt100", "linux"}) {
        TPtyHarness h;
        ASSERT_TRUE(StartProgram(h, 80, 25, {{"TERM", term}})) << term;
        ASSERT_TRUE(h.Type("\r"));
        ASSERT_TRUE(h.WaitGone("K O R V A N T I S"));
        ASSERT_TRUE(h.Type("\x1bx"));
        ASSERT_TRUE(h.WaitExit());
        EXPECT_EQ(h.ExitCode(), 0);
        EXPECT_EQ(h.CursorPos(), (TPoint{0, 0})) << term;
        EXPECT_TRUE(h.CursorVisible()) << term;
        for (int y = 0; y < 25; ++y)
            EXPECT_EQ(h.Row(y).find_first_not_of(' '), std::string::npos) << term << " row " << y;
    }
}

// A stop (SIGTSTP) gives the shell its normal screen; "fg" (SIGCONT) brings
// the program's screen and modes back, redrawn whole.
TEST(Program, StopAndContinueGiveTheTerminalBackAndTakeItAgain) {
    TPtyHarness h;
    ASSERT_TRUE(StartProgram(h));
    kill(h.Pid(), SIGTSTP);
    // (The program leads its own session here, so the kernel does not
    // stop it; a shell's job is stopped. Either way SIGCONT follows.)
    ASSERT_TRUE(h.WaitFor(
        [](const TPtyHarness& p) { return !p.PrivateMode(1049).value_or(true) && !p.PrivateMode(2004).value_or(true); },
        10000, "the main screen without bracketed paste"));
    ASSERT_TRUE(h.WaitGone("K O R V A N T I S"));
    kill(h.Pid(), SIGCONT);
    ASSERT_TRUE(h.WaitFor(
        [](const TPtyHarness& p) {
            return p.PrivateMode(1049).value_or(false) && p.PrivateMode(2004).value_or(false) &&
                   p.Row(24).starts_with(" F1 Help  Alt Menu ");
        },
        10000, "the program's screen and modes again"));
    EXPECT_NE(h.Row(0).find("Applications"), std::string::npos);
    bool box = false;
    for (int y = 0; y < 25; ++y) box = box || h.Row(y).find("K O R V A N T I S") != std::string::npos;
    EXPECT_TRUE(box);
    // Keys work as before: raw mode is back.
    ASSERT_TRUE(h.Type("\r"));
    ASSERT_TRUE(h.WaitGone("K O R V A N T I S"));
    ASSERT_TRUE(h.Type("\x1bx"));
    ASSERT_TRUE(h.WaitExit());
    EXPECT_EQ(h.ExitCode(), 0);
    EXPECT_TRUE(h.TerminalRestored());
}

TEST(Program, SignalsRestoreTheTerminal) {
    for (int sig : {SIGTERM, SIGHUP, SIGUSR1, SIGALRM, SIGPIPE}) {
        TPtyHarness h;
        ASSERT_TRUE(StartProgram(h));
        h.Signal(sig);
        ASSERT_TRUE(h.WaitExit());
        EXPECT_EQ(h.TermSignal(), sig);
        EXPECT_TRUE(h.TerminalRestored()) << sig;
    }
}

TEST(Program, ContextHelpWithAndWithoutTheHelpFile) {
    // Without the file, in an empty folder.
    char dir[] = "/tmp/korv-e2e-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    {
        TPtyHarness h;
        ASSERT_TRUE(h.Start({KORV_BINARY}, 80, 25, {}, dir));
        ASSERT_TRUE(h.WaitFor("K O R V A N T I S"));
        ASSERT_TRUE(h.Type("\r"));
        ASSERT_TRUE(h.WaitGone("K O R V A N T I S"));
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(h.TypeKey("kf1"));
            ASSERT_TRUE(h.WaitFor("Helpfile not found."));
            ASSERT_TRUE(h.Type("\r"));
            ASSERT_TRUE(h.WaitGone("Helpfile not found."));
        }
        ASSERT_TRUE(h.Type("\x1bx"));
        ASSERT_TRUE(h.WaitExit());
        EXPECT_EQ(h.ExitCode(), 0);
    }
    rmdir(dir);
    // With the file: F1 on the highlighted Logbook item shows its topic.
    TPtyHarness h;
    ASSERT_TRUE(StartProgram(h));
    ASSERT_TRUE(h.Type("\r"));
    ASSERT_TRUE(h.WaitGone("K O R V A N T I S"));
    ASSERT_TRUE(
        h.Type("\x1b"
               "a"));
    ASSERT_TRUE(h.WaitFor("Logbook"));
    ASSERT_TRUE(h.TypeKey("kf1"));
    ASSERT_TRUE(h.WaitFor("Hilfe-System"));
    ASSERT_TRUE(h.WaitFor("freqsi.dat"));
    EXPECT_NE(h.Row(1).find("Hilfe-System"), std::string::npos);
    ASSERT_TRUE(h.Type("\x1b"));
    ASSERT_TRUE(h.WaitGone("Hilfe-System"));
    ASSERT_TRUE(h.Type("\x1b"));
    ASSERT_TRUE(h.Type("\x1bx"));
    ASSERT_TRUE(h.WaitExit());
    EXPECT_EQ(h.ExitCode(), 0);
}

TEST(Program, AltTapThroughTheKittyKeyboardProtocol) {
    TPtyHarness h;
    h.AnswerQuery("\x1b[?u", "\x1b[?0u");
    ASSERT_TRUE(StartProgram(h));
    ASSERT_TRUE(h.WaitFor([](const TPtyHarness& t) { return t.OutputContains("\x1b[>31u"); }, 10000,
                          "the program switching the protocol on"));
    ASSERT_TRUE(h.Type("\x1b[13u"));  // Enter closes the start-up box
    ASSERT_TRUE(h.WaitGone("K O R V A N T I S"));
    TPtyColor plain = h.Cell(2, 0).Bg;
    // Left Alt pressed and released alone: the first menu title lights up.
    ASSERT_TRUE(h.Type("\x1b[57443;3u"));
    ASSERT_TRUE(h.WaitQuiet(100));
    ASSERT_TRUE(h.Type("\x1b[57443;1:3u"));
    ASSERT_TRUE(h.WaitFor([&](const TPtyHarness& t) { return !(t.Cell(2, 0).Bg == plain); }, 10000,
                          "the menu bar active after an Alt tap"));
    ASSERT_TRUE(h.Type("\x1b[27u"));  // Esc leaves the menu bar
    ASSERT_TRUE(
        h.WaitFor([&](const TPtyHarness& t) { return t.Cell(2, 0).Bg == plain; }, 10000, "the menu bar idle again"));
    // Alt held with B opens the band plan, and no menu.
    ASSERT_TRUE(h.Type("\x1b[57443;3u"));
    ASSERT_TRUE(h.WaitQuiet(100));
    ASSERT_TRUE(h.Type("\x1b[98;3u"));
    ASSERT_TRUE(h.WaitFor("Shortwave bandplan"));
    ASSERT_TRUE(h.Type("\x1b[98;3:3u\x1b[57443;1:3u"));
    ASSERT_TRUE(h.WaitQuiet(200));
    EXPECT_EQ(h.Cell(2, 0).Bg, plain);
    // Alt-X quits and gives the keyboard mode back.
    ASSERT_TRUE(h.Type("\x1b[57443;3u\x1b[120;3u"));
    ASSERT_TRUE(h.WaitExit());
    EXPECT_EQ(h.ExitCode(), 0);
    EXPECT_TRUE(h.OutputContains("\x1b[<u"));
    EXPECT_TRUE(h.TerminalRestored());
}
